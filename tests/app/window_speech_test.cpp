// Speech in the window: Speak word, Speak paragraph, the speak buttons, the
// list of speakers, the greeting and the words spoken after a look-up, over
// an engine that records what it is asked to say.
#include <QAction>
#include <QComboBox>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>

#include "app/settings/memory_settings_store.h"
#include "app/settings/settings_transfer.h"
#include "app/shell/program_start.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/word_list_view.h"
#include "speech/speech_engine.h"
#include "tests/app/window_fixture.h"

namespace lexorin::test {
namespace {

// Mode numbers of the recording engine's voices.
constexpr int kBritish = 1, kAmerican = 2, kFrench = 3, kRussian = 4;

// An engine that records every utterance; it "speaks" until the test says
// the utterance has been heard.
class RecordingEngine final : public speech::SpeechEngine {
 public:
  // Five voices in a fixed order. A mode number is a voice's row in the mode list plus one:
  // kBritish (1) is the first voice and kRussian (4) the fourth, which is why the tests click row
  // kAmerican - 1 and set row kRussian - 1. The fifth voice has no constant here and is only
  // checked by its text in the list.
  RecordingEngine()
      : voices_{{"English (Great Britain, en-gb)", "en-gb", "gmw/en", {{"en-gb", 2}, {"en", 2}}},
                {"English (America, en-us)", "en-us", "gmw/en-US", {{"en-us", 2}, {"en", 3}}},
                {"French (France, fr-fr)", "fr-fr", "roa/fr", {{"fr-fr", 5}, {"fr", 5}}},
                {"Russian (ru)", "ru", "zle/ru", {{"ru", 5}}},
                {"Vietnamese (Northern, vi)", "vi", "aav/vi", {{"vi", 2}}}} {}

  // Hands the window a view over voices_, so the list it builds has exactly the five entries set
  // up in the constructor.
  std::span<const speech::Voice> Voices() const override { return voices_; }
  // Records the mode and the text, converted from UTF-8 with its explicit length, then marks the
  // engine busy. It never refuses while busy: any dropping of requests seen in the tests is the
  // window's choice, made through IsSpeaking.
  void Speak(int mode, std::string_view text) override {
    said.emplace_back(mode, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    speaking = true;
  }
  // Only clears the busy flag; utterances already recorded in said stay, so a replaced utterance
  // still shows up in the comparisons.
  void Stop() override { speaking = false; }
  bool IsSpeaking() const override { return speaking; }

  // Every utterance in call order as (mode, text); tests compare it whole against a Said list or
  // look at its last element, and clear it to start counting afresh.
  std::vector<std::pair<int, QString>> said;
  // Stays true from Speak until Stop or SpeakingWindow::Heard, which is how a test keeps an
  // utterance in progress across later commands.
  bool speaking = false;

 private:
  std::vector<speech::Voice> voices_;
};

using Said = std::vector<std::pair<int, QString>>;

// A window whose speech goes to a recording engine.
class SpeakingWindow {
 public:
  // engine is declared before fixture, so it is built first and the pointer handed to the window
  // is live; members are destroyed in reverse order, so the window goes before the engine it talks
  // to.
  explicit SpeakingWindow(SettingsStore* settings = nullptr) {
    WindowServices services;
    services.speechEngine = &engine;
    services.settings = settings;
    fixture = std::make_unique<WindowFixture>(services);
  }
  MainForm& form() { return fixture->form(); }
  // Per-group mode numbers held by the window's session, 0 for none picked; the tests show the
  // Russian group at index 0 and the English group at index 1. Returned by reference so a test can
  // also write an out-of-range value.
  std::array<int32_t, kGroupCount>& speakers() { return fixture->window().session().speakers; }
  QListWidget* ModeList() { return form().findChild<QListWidget*>("TntListBoxSpeechSelect"); }
  QToolButton* Button(const char* name) { return form().QuickButton(name); }
  // A row selects through SelectFromCode; std::nullopt clears the selection, leaving the speak
  // commands nothing to say.
  void Select(PaneId pane, std::optional<size_t> row) {
    WordListView* list = form().Controls(pane).list;
    if (row) {
      list->SelectFromCode(row);
    } else {
      list->clearSelection();
    }
  }
  void Run(const char* item) { fixture->ClickMenuItem(item); }
  // Heard: the engine has finished the utterance.
  void Heard() { engine.speaking = false; }

  // Must stay above fixture: the constructor's pointer and the destruction order depend on it.
  RecordingEngine engine;
  std::unique_ptr<WindowFixture> fixture;
};

}  // namespace

class SpeechTest : public QObject {
  Q_OBJECT
 private slots:
  void speechItemsAreBoundWithTheirShortcuts();
  void speakWordSpeaksTheSelectedHeadwordOfEveryGroup();
  void englishWithoutAModeDropsRequestsWhileItSpeaks();
  void aPickedEnglishModeNeverTakesTheDefaultPath();
  void speakButtonTakesTheInputThenTheSelection();
  void speakParagraphSpeaksTheWholeView();
  void selectSpeakerShowsTheModeListOverTheGroupPages();
  void aModePickWithoutAnActiveGroupOnlyClosesTheList();
  void storedSpeakersStopAtAMissingEnglishValue();
  void greetingUsesTheEnglishSpeakerNotTheDefaultPath();
  void lookUpsSpeakWithTheirGroupsVoice();
};

// Checks that the four speech menu items are enabled and carry their shortcuts in portable form,
// that the seven speak buttons exist and are enabled, and that Tdngphatam1 starts checked and
// Ctrl+Alt+S unchecks it.
void SpeechTest::speechItemsAreBoundWithTheirShortcuts() {
  SpeakingWindow window;
  const struct {
    const char* item;
    const char* keys;
  } kItems[] = {{"Phatam1", "F11"}, {"Dcdonvan1", "F12"}, {"Chnnguidc1", "Ctrl+Alt+R"}, {"Tdngphatam1", "Ctrl+Alt+S"}};
  for (const auto& row : kItems) {
    QAction* action = window.form().MenuItem(row.item);
    QVERIFY2(action->isEnabled(), row.item);
    QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), QString(row.keys));
  }
  for (const char* button : {"TntSpeedButton1", "TntSpeedButton2", "TntSpeedButton3", "TntSpeedButton4",
                             "TntSpeedButton5", "TntSpeedButton11", "TntSpeedButton16"}) {
    // Button is called twice so a missing button fails on the null check instead of crashing on
    // isEnabled.
    QVERIFY2(window.Button(button) && window.Button(button)->isEnabled(), button);
  }
  // Auto pronounce is a check mark the shortcut turns off and on.
  QAction* autoPronounce = window.form().MenuItem("Tdngphatam1");
  QVERIFY(autoPronounce->isChecked());
  // The key goes to the form, not to the action, so the check passes only if the shortcut is
  // wired.
  QTest::keyClick(&window.form(), Qt::Key_S, Qt::ControlModifier | Qt::AltModifier);
  QVERIFY(!autoPronounce->isChecked());
}

void SpeechTest::speakWordSpeaksTheSelectedHeadwordOfEveryGroup() {
  SpeakingWindow window;
  // With no mode picked every group speaks with its own language's voice.
  const struct {
    const char* activate;
    PaneId pane;
    int mode;
    QString headword;
  } kGroups[] = {
      {"NgaVitNga1", PaneId::RusViet, kRussian, QString::fromUtf16(u"дом")},
      {"AnhVitAnh1", PaneId::EngViet, kBritish, "box"},
      {"PhapVitVitPhapVitVit1", PaneId::FraViet, kFrench, "maison"},
      {"cVit1", PaneId::Selectable1, kBritish, "Haus"},
      {"Nguidngtnhp1", PaneId::UserEdit, kBritish, QString::fromUtf16(u"từ")},
  };
  // Selectable1 and UserEdit speak with kBritish while the language groups use their own voice,
  // with no mode picked anywhere.
  for (const auto& group : kGroups) {
    window.Run(group.activate);
    // Cleared after activating the group, so only what the F11 presses below produce is compared.
    window.engine.said.clear();
    window.Select(group.pane, std::nullopt);
    QTest::keyClick(&window.form(), Qt::Key_F11);
    QVERIFY2(window.engine.said.empty(), group.activate);  // no selection: nothing
    window.Select(group.pane, 1);
    // The previous group's F11 left the engine busy; since an English group without a picked mode
    // drops requests while the engine speaks, the engine is marked idle before every second press.
    window.Heard();
    QTest::keyClick(&window.form(), Qt::Key_F11);
    QCOMPARE(window.engine.said, (Said{{group.mode, group.headword}}));
  }
}

// Row 0 is "book" and row 1 "box". The second Phatam1 and the click on TntSpeedButton2 arrive
// while "book" is still being said and are dropped; after Heard the third Phatam1 says "box", so
// exactly two utterances are recorded.
void SpeechTest::englishWithoutAModeDropsRequestsWhileItSpeaks() {
  SpeakingWindow window;
  window.Run("AnhVitAnh1");
  window.Select(PaneId::EngViet, 0);
  window.Run("Phatam1");
  window.Select(PaneId::EngViet, 1);
  window.Run("Phatam1");                                // "book" is still being said
  QTest::mouseClick(window.Button("TntSpeedButton2"), Qt::LeftButton);  // so is this dropped
  window.Heard();
  window.Run("Phatam1");
  QCOMPARE(window.engine.said, (Said{{kBritish, "book"}, {kBritish, "box"}}));
}

// Once a mode is picked for the English group, the same busy-engine sequence that drops requests
// without a mode records both words.
void SpeechTest::aPickedEnglishModeNeverTakesTheDefaultPath() {
  SpeakingWindow window;
  window.Run("AnhVitAnh1");
  window.Run("Chnnguidc1");
  QListWidget* list = window.ModeList();
  // Clicks in viewport coordinates at the centre of row kAmerican - 1, that is row 1, which holds
  // mode 2.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(kAmerican - 1)).center());
  // Only index 1, the English group's slot, changes, and the pick also closes the list.
  QCOMPARE(window.speakers(), (std::array<int32_t, kGroupCount>{0, kAmerican, 0, 0, 0}));
  QVERIFY(list->isHidden());

  window.Select(PaneId::EngViet, 0);
  window.Run("Phatam1");
  window.Select(PaneId::EngViet, 1);
  window.Run("Phatam1");  // replaces what is being said
  QCOMPARE(window.engine.said, (Said{{kAmerican, "book"}, {kAmerican, "box"}}));
}

// Order of sources for the Russian speak button: typed text first, then the selected headword,
// then nothing; a click while another group is active says nothing at all.
void SpeechTest::speakButtonTakesTheInputThenTheSelection() {
  SpeakingWindow window;
  window.Run("NgaVitNga1");  // the first load empties the input box and selects the first headword
  QToolButton* russian = window.Button("TntSpeedButton3");
  QComboBox* input = window.fixture->Input("TntComboBox3");
  // Precondition for the first click: the input is empty, so the button falls back to the
  // selection, the first headword "брат".
  QVERIFY(input->currentText().isEmpty());
  QTest::mouseClick(russian, Qt::LeftButton);
  QCOMPARE(window.engine.said, (Said{{kRussian, QString::fromUtf16(u"брат")}}));

  // Typing also looks up and selects a headword; the button still speaks the typed "ок".
  WindowFixture::Type(input, QString::fromUtf16(u"ок"));
  QTest::mouseClick(russian, Qt::LeftButton);  // the typed text, not the headword it found
  QCOMPARE(window.engine.said.back(), std::make_pair(kRussian, QString::fromUtf16(u"ок")));

  // Cleared so the two remaining clicks can be shown to add nothing.
  window.engine.said.clear();
  input->setEditText("");
  window.Select(PaneId::RusViet, std::nullopt);
  QTest::mouseClick(russian, Qt::LeftButton);  // nothing typed, nothing selected
  // Row 2 is selected again before switching group, so the last click is silent only because its
  // group is inactive.
  window.Select(PaneId::RusViet, 2);
  window.Run("AnhVitAnh1");
  QTest::mouseClick(russian, Qt::LeftButton);  // its group is not active
  QVERIFY(window.engine.said.empty());
}

// Tdngphatam1 starts checked, so clicking row 0 already speaks a word; the paragraph button and
// F12 then hand over the view's whole plain text in the French voice.
void SpeechTest::speakParagraphSpeaksTheWholeView() {
  SpeakingWindow window;
  window.Run("PhapVitVitPhapVitVit1");
  window.fixture->ClickWordList(PaneId::FraViet, 0);  // speaks "livre" with Auto pronounce
  // The entry view fills in after the click, so the check is retried until its text is there.
  QTRY_VERIFY(!window.fixture->ViewText(PaneId::FraViet).isEmpty());
  QTest::mouseClick(window.Button("TntSpeedButton11"), Qt::LeftButton);
  QCOMPARE(window.engine.said.back(), std::make_pair(kFrench, window.fixture->ViewText(PaneId::FraViet)));
  // The test data's entry text carries this string, which shows the whole view was spoken and not
  // just the headword.
  QVERIFY(window.engine.said.back().second.contains("phapviet"));

  // An empty view is handed over as it is.
  window.form().Controls(PaneId::FraViet).view->clear();
  // F12 with a cleared view still reaches the engine, with an empty QString as the text.
  QTest::keyClick(&window.form(), Qt::Key_F12);
  QCOMPARE(window.engine.said.back(), std::make_pair(kFrench, QString()));
}

// Ctrl+Alt+R and TntSpeedButton16 both toggle the mode list and keep the button's check state in
// step with its visibility; the list takes the exact geometry of the GroupPages stack and lies
// above it.
void SpeechTest::selectSpeakerShowsTheModeListOverTheGroupPages() {
  SpeakingWindow window;
  window.Run("NgaVitNga1");
  QListWidget* list = window.ModeList();
  QToolButton* button = window.Button("TntSpeedButton16");
  QVERIFY(list->isHidden());
  // One row per engine voice, in the engine's order.
  QCOMPARE(list->count(), 5);
  QCOMPARE(list->item(4)->text(), QString("Vietnamese (Northern, vi)"));

  QTest::keyClick(&window.form(), Qt::Key_R, Qt::ControlModifier | Qt::AltModifier);
  QVERIFY(list->isVisible());
  QVERIFY(button->isChecked());
  const auto* pages = window.form().findChild<QStackedWidget*>("GroupPages");
  QCOMPARE(list->geometry(), pages->geometry());
  // Same geometry alone does not prove the list is on top; asking the form which child is at the
  // list's centre and getting the list's viewport does.
  QCOMPARE(window.form().childAt(list->mapTo(&window.form(), list->rect().center())), list->viewport());

  QTest::mouseClick(button, Qt::LeftButton);  // the button runs the same command
  QVERIFY(list->isHidden());
  QVERIFY(!button->isChecked());
  QTest::mouseClick(button, Qt::LeftButton);
  QVERIFY(list->isVisible());
  QVERIFY(button->isChecked());

  // Enter picks the current mode, as a click does.
  list->setCurrentRow(kRussian - 1);
  // Return on row kRussian - 1 = 3 stores mode 4 in the Russian group's slot 0, then hides the
  // list and unchecks the button.
  QTest::keyClick(list, Qt::Key_Return);
  QCOMPARE(window.speakers(), (std::array<int32_t, kGroupCount>{kRussian, 0, 0, 0, 0}));
  QVERIFY(list->isHidden());
  QVERIFY(!button->isChecked());
}

// With every group mark cleared no group is active: a pick in the list still closes it and
// unchecks the button, but stores nothing, and both speech commands stay silent.
void SpeechTest::aModePickWithoutAnActiveGroupOnlyClosesTheList() {
  SpeakingWindow window;
  SetMarks(window.form(), GroupMarks{});
  window.Run("Chnnguidc1");
  QListWidget* list = window.ModeList();
  QVERIFY(list->isVisible());
  // Row 2 would be mode 3 if a group were active.
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
  QVERIFY(list->isHidden());
  QVERIFY(!window.Button("TntSpeedButton16")->isChecked());
  QCOMPARE(window.speakers(), (std::array<int32_t, kGroupCount>{}));
  // With no group active the speech commands say nothing.
  window.Run("Phatam1");
  window.Run("Dcdonvan1");
  QVERIFY(window.engine.said.empty());
}

// The stored speakers are read in order and stop at the first missing value: engineru is read,
// engineen is absent, so enginefr is never reached and the French group keeps 0.
void SpeechTest::storedSpeakersStopAtAMissingEnglishValue() {
  MemorySettingsStore store;
  EnsureCurrentVersion(store);
  store.WriteInteger("SpeechEngine", "engineru", kBritish);
  store.WriteInteger("SpeechEngine", "enginefr", kAmerican);  // after the missing "engineen": unread
  SpeakingWindow window(&store);
  QCOMPARE(window.speakers(), (std::array<int32_t, kGroupCount>{kBritish, 0, 0, 0, 0}));

  const struct {
    const char* activate;
    PaneId pane;
    int mode;
  } kGroups[] = {
      {"NgaVitNga1", PaneId::RusViet, kBritish},
      {"AnhVitAnh1", PaneId::EngViet, kBritish},  // the default-voice path
      {"PhapVitVitPhapVitVit1", PaneId::FraViet, kFrench},
  };
  // Russian speaks with the stored kBritish, English with no stored mode falls back to the British
  // voice, and French with no mode uses its own kFrench.
  for (const auto& group : kGroups) {
    window.Run(group.activate);
    window.Select(group.pane, 0);
    window.Run("Phatam1");
    QCOMPARE(window.engine.said.back().first, group.mode);
  }
  // A mode number beyond the voices counts as none picked.
  window.speakers()[static_cast<size_t>(GroupId::Russian)] = 99;
  // 99 in the Russian slot lies beyond the five voices, so the Russian group falls back to its own
  // voice, kRussian.
  window.Run("NgaVitNga1");
  window.Run("Phatam1");
  QCOMPARE(window.engine.said.back().first, kRussian);
}

// The greeting follows AutoSpeak and the stored English speaker: 0 gives the British voice,
// kAmerican the American one, and AutoSpeak 0 gives no greeting at all.
void SpeechTest::greetingUsesTheEnglishSpeakerNotTheDefaultPath() {
  const struct {
    int englishSpeaker;
    bool autoPronounce;
    Said said;
  } kCases[] = {
      {0, true, {{kBritish, "Wellcome to Lexorin"}}},
      {kAmerican, true, {{kAmerican, "Wellcome to Lexorin"}}},
      {0, false, {}},
  };
  for (const auto& run : kCases) {
    MemorySettingsStore store;
    EnsureCurrentVersion(store);
    store.WriteInteger("Options", "AutoSpeak", run.autoPronounce ? 1 : 0);
    // engineru is stored ahead of engineen because reading stops at the first missing value, as
    // the previous test shows.
    store.WriteInteger("SpeechEngine", "engineru", 0);
    store.WriteInteger("SpeechEngine", "engineen", run.englishSpeaker);
    SpeakingWindow window(&store);
    // The greeting comes from the start sequence, not from building the window, so said is checked
    // only after it.
    StartDictionaryWindow(window.fixture->window(), StartMode::Shown);
    QCOMPARE(window.engine.said, run.said);
    if (run.said.empty()) continue;
    // The greeting is not the default voice's utterance: it does not hold
    // up the English group.
    window.Run("AnhVitAnh1");
    window.Select(PaneId::EngViet, 0);
    window.Run("Phatam1");
    // The greeting is never marked Heard, so the engine is still busy; two entries prove the
    // English group's request was not dropped because of it.
    QCOMPARE(window.engine.said.size(), size_t{2});
  }
}

// Enter in the English input speaks the selected headword even with Tdngphatam1 unchecked; with it
// checked, clicks in the EngEng and RusRus lists speak, while clicks in VietEng and VietRus add
// nothing.
void SpeechTest::lookUpsSpeakWithTheirGroupsVoice() {
  SpeakingWindow window;
  window.Run("AnhVitAnh1");
  QComboBox* input = window.fixture->Input("TntComboBox6");
  // Enter speaks the selected headword, Auto pronounce or not.
  window.form().MenuItem("Tdngphatam1")->setChecked(false);
  WindowFixture::Type(input, "bo");
  // Typing "bo" selects "book", the headword Enter then speaks.
  QTest::keyClick(input, Qt::Key_Return);
  QCOMPARE(window.engine.said, (Said{{kBritish, "book"}}));

  // With Auto pronounce a click on a word list speaks, except in the
  // Vietnamese-to-X lists.
  window.form().MenuItem("Tdngphatam1")->setChecked(true);
  // Each English click is preceded by Heard, since the English group without a picked mode would
  // otherwise drop it while the engine still speaks.
  window.Heard();
  window.fixture->ClickWordList(PaneId::EngEng, 2);
  window.Heard();
  // The engine is idle here, so nothing being recorded is due to the list, not to dropping.
  window.fixture->ClickWordList(PaneId::VietEng, 1);
  window.Run("NgaVitNga1");
  window.fixture->ClickWordList(PaneId::RusRus, 3);
  window.fixture->ClickWordList(PaneId::VietRus, 0);
  QCOMPARE(window.engine.said, (Said{{kBritish, "book"}, {kBritish, "go"}, {kRussian, QString::fromUtf16(u"окно")}}));
}

}  // namespace lexorin::test

// Runs each private slot as a test; the moc include follows because SpeechTest is declared with
// Q_OBJECT inside this .cpp.
QTEST_MAIN(lexorin::test::SpeechTest)
#include "window_speech_test.moc"
