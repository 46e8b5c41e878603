#include "app/shell/desktop_services.h"

#include <QDesktopServices>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QWidget>

#include "capture/ui/capture_tray_images.h"

namespace lexorin {

void DesktopDocumentOpener::Open(const std::filesystem::path& document) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(document.string())));
}

SystemTrayIcon::~SystemTrayIcon() { Remove(); }

bool SystemTrayIcon::Add(QWidget& window) {
  if (icon_) return true;
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
  programIcon_ = window.windowIcon();
  icon_ = new QSystemTrayIcon(captureImage_ < 0 ? programIcon_ : capture::CaptureImageIcon(captureImage_));
  icon_->setToolTip(window.windowTitle());
  QObject::connect(icon_, &QSystemTrayIcon::activated, icon_,
                   [target = QPointer<QWidget>(&window)](QSystemTrayIcon::ActivationReason reason) {
                     if (reason != QSystemTrayIcon::Trigger || !target) return;
                     target->showNormal();
                     target->raise();
                     target->activateWindow();
                   });
  icon_->show();
  return true;
}

void SystemTrayIcon::ShowCaptureImage(int image) {
  captureImage_ = image;
  if (icon_) icon_->setIcon(image < 0 ? programIcon_ : capture::CaptureImageIcon(image));
}

void SystemTrayIcon::Remove() {
  delete icon_;
  icon_ = nullptr;
}

}  // namespace lexorin
