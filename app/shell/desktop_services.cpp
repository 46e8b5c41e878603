/*
 * Opens documents and addresses through QDesktopServices, and keeps a notification-area icon. Add
 * creates the icon from the window's icon and title. SetClicks may come before or after Add,
 * because ApplyMenu attaches the menu only once both the icon and the menu exist. ShowCaptureImage
 * keeps its index, so a later Add still shows that picture; a negative index stands for the
 * program icon.
 */
#include "app/shell/desktop_services.h"

#include <QDesktopServices>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QUrl>
#include <QWidget>

#include "capture/ui/capture_tray_images.h"

namespace lexorin {

void DesktopDocumentOpener::Open(const std::filesystem::path& document) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(document.string())));
}

void DesktopDocumentOpener::OpenAddress(std::string_view address) {
  // StrictMode parses the address without Qt's tolerant corrections.
  QDesktopServices::openUrl(QUrl(QString::fromUtf8(address.data(), static_cast<qsizetype>(address.size())),
                                 QUrl::StrictMode));
}

SystemTrayIcon::~SystemTrayIcon() { Remove(); }

bool SystemTrayIcon::Add(QWidget& window) {
  // A second Add keeps the existing icon and still reports success.
  if (icon_) return true;
  if (!QSystemTrayIcon::isSystemTrayAvailable()) return false;
  programIcon_ = window.windowIcon();
  icon_ = new QSystemTrayIcon(captureImage_ < 0 ? programIcon_ : capture::CaptureImageIcon(captureImage_));
  icon_->setToolTip(window.windowTitle());
  // The desktop shows the context menu itself on a right click; only the
  // left click (Trigger) is ours. A double click starts with a Trigger too.
  QObject::connect(icon_, &QSystemTrayIcon::activated, icon_, [this](QSystemTrayIcon::ActivationReason reason) {
    if (reason == QSystemTrayIcon::Trigger && leftClick_) leftClick_();
  });
  ApplyMenu();
  icon_->show();
  return true;
}

void SystemTrayIcon::SetClicks(QMenu& menu, std::function<void()> leftClick) {
  menu_ = &menu;
  leftClick_ = std::move(leftClick);
  ApplyMenu();
}

void SystemTrayIcon::ApplyMenu() {
  // menu_ is a QPointer, so a menu destroyed elsewhere reads as null and is not attached.
  if (icon_ && menu_) icon_->setContextMenu(menu_);
}

void SystemTrayIcon::ShowCaptureImage(int image) {
  captureImage_ = image;
  if (icon_) icon_->setIcon(image < 0 ? programIcon_ : capture::CaptureImageIcon(image));
}

void SystemTrayIcon::Remove() {
  // Deleting null does nothing, so Remove may run again, as it does from the destructor.
  delete icon_;
  icon_ = nullptr;
}

}  // namespace lexorin
