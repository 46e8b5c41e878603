#pragma once
#include <QPointer>

#include <QIcon>

#include "app/shell/shell_services.h"

class QSystemTrayIcon;

namespace lexorin {

// Opens documents with the desktop's program for their type, and addresses
// with the desktop's browser or mail program.
class DesktopDocumentOpener final : public DocumentOpener {
 public:
  void Open(const std::filesystem::path& document) override;
  void OpenAddress(std::string_view address) override;
};

// A notification-area icon showing the window's icon. The desktop shows the
// icon's menu on a right click; a left click runs what SetClicks gave.
class SystemTrayIcon final : public TrayIcon {
 public:
  ~SystemTrayIcon() override;
  bool Add(QWidget& window) override;
  void Remove() override;
  void SetClicks(QMenu& menu, std::function<void()> leftClick) override;
  void ShowCaptureImage(int image) override;

 private:
  void ApplyMenu();

  QSystemTrayIcon* icon_ = nullptr;
  QPointer<QMenu> menu_;
  std::function<void()> leftClick_;
  QIcon programIcon_;
  int captureImage_ = -1;
};

}  // namespace lexorin
