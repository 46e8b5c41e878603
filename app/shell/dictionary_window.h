#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "app/settings/memory_settings_store.h"
#include "app/settings/session_state.h"
#include "app/shell/shell_services.h"
#include "app/shell/window_modes.h"
#include "app/shell/word_lists.h"
#include "dictionary/file_locations.h"
#include "dictionary/ui/window_services.h"
#include "userdict/ui/dictionary_file_chooser.h"

namespace lexorin {
namespace capture {
class CaptureModeController;
class CaptureTriggerController;
class CapturedWordLookup;
class EntryPaneLookup;
class WordAtPointer;
}  // namespace capture
namespace speech {
class GroupSpeech;
class GroupSpeechOutput;
class SpeechController;
class SpeechEngine;
}  // namespace speech

class CatalogueController;
class DropTarget;
class HelpCommands;
class EditorController;
class InterfaceMessageBoxes;
class LanguageSwitch;
class LifeCycleController;
class LookupController;
class MainForm;
class RenderController;
class SelectableController;
class WordFormController;
class WindowModesController;
class WordListController;

// What the window is given from outside: where the program lives (its
// dictionaries are in the folder Data there) and the services that later
// parts of the program fill in.
struct WindowServices {
  std::filesystem::path programFolder;
  MessageService* messages = nullptr;          // required
  BaseFormFinder* baseForms = nullptr;         // default: the window's own finders
  SpeechOutput* speech = nullptr;              // default: the groups' voices on speechEngine
  KeyboardLayoutSwitch* keyboard = nullptr;    // default: the layout stays
  SettingsStore* settings = nullptr;           // default: a tree in memory only
  DocumentOpener* documents = nullptr;         // default: nothing opens
  TrayIcon* tray = nullptr;                    // default: no notification area
  DictionaryFileChooser* dictionaryFiles = nullptr;  // default: the open-file dialog
  speech::SpeechEngine* speechEngine = nullptr;  // default: no voices, silent
  WordListFileChooser* wordListFiles = nullptr;  // default: the save and open dialogs
  FontChooser* fonts = nullptr;                  // default: the font dialog
  std::optional<FileLocations> files = std::nullopt;  // default: everything in programFolder/Data
  capture::WordAtPointer* wordAtPointer = nullptr;  // default: no word is ever found under the pointer
};

// The Dictionary window: the form and the controllers that give its menu
// items, lists and input boxes their behaviour. Creating it restores the
// stored settings; closing the form writes them back.
class DictionaryWindow {
 public:
  explicit DictionaryWindow(const WindowServices& services);
  ~DictionaryWindow();

  MainForm& form() { return *form_; }
  LanguageSwitch& language() { return *language_; }
  MessageBoxes& messageBoxes();
  CatalogueController& catalogue() { return *catalogue_; }
  RenderController& render() { return *render_; }
  LookupController& lookup() { return *lookup_; }
  EditorController& editor() { return *editor_; }
  WordFormController& wordForms() { return *wordForms_; }
  LifeCycleController& lifeCycle() { return *lifeCycle_; }
  speech::SpeechController& speech() { return *speech_; }
  SessionState& session() { return session_; }
  WindowModesController& windowModes() { return *windowModes_; }
  DropTarget& drops() { return *drops_; }
  capture::CaptureModeController& captureModes() { return *captureModes_; }
  capture::CapturedWordLookup& capturedWords() { return *capturedWords_; }
  capture::EntryPaneLookup& entryPanes() { return *entryPanes_; }
  capture::CaptureTriggerController& captureTriggers() { return *captureTriggers_; }

 private:
  FixedKeyboardLayout fixedLayout_;
  MemorySettingsStore memorySettings_;
  NoDocuments noDocuments_;
  NoTrayIcon noTrayIcon_;
  FileDialogChooser fileDialog_;
  WordListDialogs wordListDialogs_;
  FontDialogChooser fontDialog_;
  SessionState session_;
  std::unique_ptr<speech::SpeechEngine> noSpeechEngine_;
  speech::SpeechEngine& speechEngine_;
  std::unique_ptr<speech::GroupSpeech> groupSpeech_;
  std::unique_ptr<speech::GroupSpeechOutput> groupSpeechOutput_;
  SpeechOutput& speechOutput_;
  std::unique_ptr<MainForm> form_;
  std::unique_ptr<LanguageSwitch> language_;
  std::unique_ptr<InterfaceMessageBoxes> messageBoxes_;
  std::unique_ptr<RenderController> render_;
  std::unique_ptr<CatalogueController> catalogue_;
  std::unique_ptr<WordFormController> wordForms_;
  std::unique_ptr<LookupController> lookup_;
  std::unique_ptr<EditorController> editor_;
  std::unique_ptr<SelectableController> selectable_;
  std::unique_ptr<speech::SpeechController> speech_;
  class CaptureOutputs;
  std::unique_ptr<CaptureOutputs> captureOutputs_;
  std::unique_ptr<capture::WordAtPointer> noWordAtPointer_;
  std::unique_ptr<capture::CaptureModeController> captureModes_;
  std::unique_ptr<capture::CapturedWordLookup> capturedWords_;
  std::unique_ptr<capture::EntryPaneLookup> entryPanes_;
  std::unique_ptr<capture::CaptureTriggerController> captureTriggers_;
  std::unique_ptr<LifeCycleController> lifeCycle_;
  std::unique_ptr<WordListController> wordLists_;
  std::unique_ptr<DropTarget> drops_;
  std::unique_ptr<WindowModesController> windowModes_;
  std::unique_ptr<HelpCommands> help_;
};

}  // namespace lexorin
