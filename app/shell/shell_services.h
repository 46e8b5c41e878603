#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

class QMenu;
class QWidget;

namespace lexorin {

// Opens a document in the desktop's program for it (the help documents in
// a browser). Documents that cannot be opened are not reported.
class DocumentOpener {
 public:
  virtual ~DocumentOpener() = default;
  virtual void Open(const std::filesystem::path& document) = 0;
  // Opens a web or mail address ("https://...", "mailto:...") the same way.
  virtual void OpenAddress(std::string_view address) = 0;
};

// The program's icon in the desktop's notification area.
class TrayIcon {
 public:
  virtual ~TrayIcon() = default;
  // False when the desktop has no notification area.
  virtual bool Add(QWidget& window) = 0;
  virtual void Remove() = 0;
  // What the icon's clicks do: a left click runs `leftClick`, a right click
  // shows `menu` at the pointer. May be called before or after Add.
  virtual void SetClicks(QMenu& menu, std::function<void()> leftClick) = 0;
  // The picture of the capture mode that is on (0 to 5), or the program's
  // icon (-1).
  virtual void ShowCaptureImage(int /*image*/) {}
};

// What a window that is not the program's own has: no documents are opened
// and there is no notification area.
class NoDocuments final : public DocumentOpener {
 public:
  void Open(const std::filesystem::path&) override {}
  void OpenAddress(std::string_view) override {}
};
class NoTrayIcon final : public TrayIcon {
 public:
  bool Add(QWidget&) override { return false; }
  void Remove() override {}
  void SetClicks(QMenu&, std::function<void()>) override {}
};

}  // namespace lexorin
