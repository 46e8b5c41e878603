/*
 * Builds the Dictionary window by wiring the form to its controllers. Each service that
 * WindowServices leaves null is replaced by a member default: settings in memory, no tray, the
 * stock dialogs, a silent speech engine, no word under the pointer. Members are initialised in
 * their declaration order in the header, so a controller may only be handed objects declared above
 * it. The constructor calls FormCreate once every controller exists. The destructor calls
 * FormDestroy first, then tears controllers down explicitly, stopping background workers before
 * the views they write to.
 */
#include "app/shell/dictionary_window.h"


#include "app/form/main_form.h"
#include "app/language/language_switch.h"
#include "app/shell/drop_target.h"
#include "app/shell/help_commands.h"
#include "app/shell/life_cycle.h"
#include "capture/ui/capture_mode_controller.h"
#include "capture/ui/capture_trigger_controller.h"
#include "capture/ui/captured_word_lookup.h"
#include "capture/ui/entry_pane_lookup.h"
#include "dictionary/ui/qt_text.h"
#include "dictionary/ui/catalogue_controller.h"
#include "dictionary/ui/lookup_controller.h"
#include "dictionary/ui/render_controller.h"
#include "morphology/ui/word_form_controller.h"
#include "userdict/ui/editor_controller.h"
#include "userdict/ui/selectable_controller.h"
#include "speech/group_speech.h"
#include "speech/ui/group_speech_output.h"
#include "speech/ui/speech_controller.h"

namespace lexorin {
namespace {

// Explicit locations win; otherwise they are derived from the program folder by Beside.
FileLocations FilesOf(const WindowServices& services) {
  return services.files ? *services.files : FileLocations::Beside(services.programFolder);
}

// Until the desktop's provider is given, no word is found under the pointer.
class NoWordAtPointer final : public capture::WordAtPointer {
 public:
  // The request and stop token are ignored; the answer is always empty.
  std::optional<capture::PointerWord> Find(const capture::PointerWordRequest&, std::stop_token) override {
    return std::nullopt;
  }
};

}  // namespace

// The capture modes write their values into the settings' Options key at
// once, and show their picture in the notification area.
class DictionaryWindow::CaptureOutputs final : public capture::CaptureValueWriter, public capture::CaptureImageDisplay {
 public:
  // Only references are held. Both targets are either outside services or members declared before
  // captureOutputs_, so they outlive it.
  CaptureOutputs(SettingsStore& store, TrayIcon& tray) : store_(store), tray_(tray) {}
  // Beside the modes' check marks, in the Options key.
  void Write(std::string_view name, std::uint32_t value) override {
    // The unsigned value is converted to signed 32 bits, so 0x80000000 is stored as -2147483648.
    // Save follows only a successful write, so a mode change lasts at once rather than waiting for
    // exit.
    if (store_.WriteInteger("Options", name, static_cast<int32_t>(value))) store_.Save();
  }
  void ShowCaptureImage(int image) override { tray_.ShowCaptureImage(image); }

 private:
  SettingsStore& store_;
  TrayIcon& tray_;
};

// services.messages is dereferenced without a check, so it must be set. The reference members bind
// only after their fallback is built: noSpeechEngine_ is declared before speechEngine_, and
// groupSpeechOutput_ before speechOutput_. When no baseForms service is given, wordForms_ serves
// lookup_, capturedWords_ and entryPanes_. The lambdas capture this and run later. The tray lambda
// tests lifeCycle_ and answers false while it is null.
DictionaryWindow::DictionaryWindow(const WindowServices& services)
    : noSpeechEngine_(services.speechEngine ? nullptr : std::make_unique<speech::NoSpeechEngine>()),
      speechEngine_(services.speechEngine ? *services.speechEngine : *noSpeechEngine_),
      groupSpeech_(std::make_unique<speech::GroupSpeech>(speechEngine_, session_.speakers)),
      groupSpeechOutput_(std::make_unique<speech::GroupSpeechOutput>(*groupSpeech_)),
      speechOutput_(services.speech ? *services.speech : *groupSpeechOutput_),
      form_(std::make_unique<MainForm>()),
      language_(std::make_unique<LanguageSwitch>(*form_)),
      messageBoxes_(std::make_unique<InterfaceMessageBoxes>(*language_, *services.messages)),
      render_(std::make_unique<RenderController>(*form_, *messageBoxes_)),
      catalogue_(std::make_unique<CatalogueController>(*form_, *messageBoxes_, FilesOf(services))),
      wordForms_(std::make_unique<WordFormController>(*form_, *render_)),
      lookup_(std::make_unique<LookupController>(*form_, *render_,
                                                 services.baseForms ? *services.baseForms : *wordForms_,
                                                 speechOutput_,
                                                 services.keyboard ? *services.keyboard : fixedLayout_)),
      editor_(std::make_unique<EditorController>(*form_, *messageBoxes_, catalogue_->EditablePaths(),
                                                   catalogue_->StarterPaths())),
      selectable_(std::make_unique<SelectableController>(
          *form_, *catalogue_, services.dictionaryFiles ? *services.dictionaryFiles : fileDialog_)),
      speech_(std::make_unique<speech::SpeechController>(*form_, speechOutput_, speechEngine_.Voices(),
                                                         session_.speakers)),
      captureOutputs_(std::make_unique<CaptureOutputs>(services.settings ? *services.settings : memorySettings_,
                                                       services.tray ? *services.tray : noTrayIcon_)),
      noWordAtPointer_(services.wordAtPointer ? nullptr : std::make_unique<NoWordAtPointer>()),
      captureModes_(std::make_unique<capture::CaptureModeController>(*form_, *captureOutputs_, *captureOutputs_)),
      capturedWords_(std::make_unique<capture::CapturedWordLookup>(
          *form_, *lookup_, services.baseForms ? *services.baseForms : *wordForms_)),
      entryPanes_(std::make_unique<capture::EntryPaneLookup>(*form_, *lookup_,
                                                              services.baseForms ? *services.baseForms : *wordForms_)),
      captureTriggers_(std::make_unique<capture::CaptureTriggerController>(
          *captureModes_, *capturedWords_, services.wordAtPointer ? *services.wordAtPointer : *noWordAtPointer_,
          capture::CaptureTriggerController::DesktopSelection(),
          [this] { return capture::LanguagesOfGroup(ActiveGroup(MarksOf(*form_))); })),
      lifeCycle_(std::make_unique<LifeCycleController>(
          *form_, session_, *language_, *messageBoxes_, *render_, *catalogue_, FilesOf(services).home,
          LifeCycleController::Services{services.settings ? *services.settings : memorySettings_,
                                        services.documents ? *services.documents : noDocuments_,
                                        services.tray ? *services.tray : noTrayIcon_,
                                        speechOutput_})),
      wordLists_(std::make_unique<WordListController>(
          *form_, *messageBoxes_, services.wordListFiles ? *services.wordListFiles : wordListDialogs_)),
      drops_(std::make_unique<DropTarget>(*form_, *lookup_)),
      windowModes_(std::make_unique<WindowModesController>(
          *form_, session_,
          WindowModesController::Services{services.tray ? *services.tray : noTrayIcon_,
                                           services.fonts ? *services.fonts : fontDialog_,
                                           [this] { return lifeCycle_ && lifeCycle_->TrayIconShown(); }})),
      help_(std::make_unique<HelpCommands>(*form_, services.documents ? *services.documents : noDocuments_,
                                           [this](std::string_view name) { return lifeCycle_->HelpDocument(name); })) {
  // FormCreate runs only after every controller exists, so what it applies reaches fully wired
  // controls.
  lifeCycle_->FormCreate();
  // Nothing triggers without X11: the modes are still checked and stored.
  captureTriggers_->WatchX11();
}

// Defined here because turning InterfaceMessageBoxes into a MessageBoxes reference needs the
// complete type, which the header only declares.
MessageBoxes& DictionaryWindow::messageBoxes() { return *messageBoxes_; }

DictionaryWindow::~DictionaryWindow() {
  // FormDestroy runs while the form and every controller still exist. The resets that follow fix
  // the teardown order. Members not reset here are destroyed after the body, in reverse
  // declaration order.
  lifeCycle_->FormDestroy();
  help_.reset();
  windowModes_.reset();
  drops_.reset();
  wordLists_.reset();
  lifeCycle_.reset();
  // The point-mode worker stops before the window it hands words to.
  captureTriggers_.reset();
  entryPanes_.reset();
  capturedWords_.reset();
  captureModes_.reset();
  // No worker may outlive the views it writes to.
  render_->StopAll();
  selectable_.reset();
  editor_.reset();
  speech_.reset();
  lookup_.reset();
  wordForms_.reset();
  catalogue_.reset();
  // The form goes last among the explicit resets, after every controller that held a reference to
  // it.
  form_.reset();
}

}  // namespace lexorin
