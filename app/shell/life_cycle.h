#pragma once
#include <QObject>
#include <filesystem>

#include "app/settings/form_settings.h"
#include "app/shell/shell_services.h"
#include "dictionary/file_locations.h"
#include "dictionary/ui/window_services.h"

namespace lexorin {

class CatalogueController;
class LanguageSwitch;
class MainForm;
class RenderController;

// The window's life: restoring the settings when it is created, re-applying
// the restored modes when it is first shown, writing the settings back when
// it closes, the notification-area icon, and the "Default settings"
// command.
class LifeCycleController : public QObject {
  Q_OBJECT
 public:
  struct Services {
    SettingsStore& store;
    DocumentOpener& documents;
    TrayIcon& tray;
    SpeechOutput& speech;
  };

  LifeCycleController(MainForm& form, SessionState& session, LanguageSwitch& language, MessageBoxes& messages,
                      RenderController& render, CatalogueController& catalogue, std::filesystem::path programFolder,
                      const Services& services);

  // The window was created: the tray icon, the version check, every stored
  // value, and the FAQ document while it is wanted at start.
  void FormCreate();
  // The window is shown for the first time: the restored mini mode, "stay on
  // top", the welcome words and the capture modes take effect.
  void FormShow();
  // The window closes: the render workers stop, and the settings are
  // written unless "Default settings" ran.
  void FormClose();
  // The window goes: the tray icon goes with it.
  void FormDestroy();
  // Exit: closes the main window, which writes the settings back.
  void Thoat2Click();
  // "Default settings": deletes the stored tree; this run writes none.
  void Thitlpmcdnh1Click();
  // "Do not show on startup": the FAQ stops opening at start, stored at once.
  void Khonghinthkhikhidng1Click();

  // A start with arguments: the window lives in the tray, or is minimised
  // on a desktop without one, from where it could never come back.
  void HideAtStart();
  // Activates the group that was active at the last exit.
  void ActivateSavedGroup();

  bool TrayIconShown() const { return trayIconShown_; }
  // A help document by its stored name ("Help.mht"): the form the desktop
  // opens, in the folder of the program's documents.
  std::filesystem::path HelpDocument(std::string_view name) const { return HelpDocumentPath(programFolder_, name); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void RestorePath();
  void ShowHelpAtStart();

  MainForm& form_;
  SessionState& session_;
  MessageBoxes& messages_;
  RenderController& render_;
  std::filesystem::path programFolder_;
  Services services_;
  FormSettings live_;
  bool trayIconShown_ = false;
};

}  // namespace lexorin
