// Start-up, settings and shutdown: the settings file read at start and
// written at close, re-opened from disk between runs; the version check;
// "Default settings"; starting hidden; the help document at start.
#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSplitter>
#include <QTest>
#include <chrono>
#include <fstream>
#include <sstream>

#include "dictionary/ui/catalogue_controller.h"
#include "dictionary/ui/qt_text.h"
#include "dictionary/ui/form_tables.h"
#include "dictionary/group_marks.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/headword_list_model.h"
#include "app/language/interface_captions.h"
#include "capture/capture_modes.h"
#include "app/settings/ini_settings_store.h"
#include "app/shell/program_start.h"
#include "app/settings/settings_schema.h"
#include "tests/app/window_fixture.h"

namespace lexorin::test {

namespace {


// Tests start-up, settings and shutdown of the dictionary window against a real INI file in a
// temporary folder, re-read from disk between runs. ProgramRuns plays successive runs of the
// program: each Start builds a new IniSettingsStore over the same file, clears the recording
// fakes, builds a WindowFixture with those services and calls StartDictionaryWindow, while Reopen
// reads the file with a fresh QSettings as the next run would. A typical test writes a file with
// WriteFile, starts a run, checks the form, closes it so the settings are saved, then reopens the
// file to check what was written. kStamp supplies the exact version stamp, without which the
// stored values are discarded at start.
class RecordingDocuments final : public DocumentOpener {
 public:
  // Each opened path is appended in order, so tests can compare the whole list, for example
  // exactly one FAQ.html at a first start and none after ShowHelp=0.
  void Open(const std::filesystem::path& document) override { opened.push_back(document); }
  void OpenAddress(std::string_view) override {}
  std::vector<std::filesystem::path> opened;
};

class FakeTray final : public TrayIcon {
 public:
  // Counts an add only when the tray accepts it, and returns that same flag, so a test that clears
  // `available` sees added stay at 0 and the window take its no-tray path.
  bool Add(QWidget&) override {
    if (available) ++added;
    return available;
  }
  // Counted on every call, whether or not Add succeeded.
  void Remove() override { ++removed; }
  void SetClicks(QMenu&, std::function<void()>) override {}
  bool available = true;
  int added = 0;
  int removed = 0;
};

// Successive runs of the program over one settings file.
class ProgramRuns {
 public:
  // Same location as path(), as a QString for QSettings and IniSettingsStore, which take Qt
  // strings.
  QString file() const { return QString::fromStdString((folder_.path() / "Tavrel" / "Dictionary.ini").string()); }
  std::filesystem::path path() const { return folder_.path() / "Tavrel" / "Dictionary.ini"; }

  // The Tavrel folder does not exist in a fresh temporary folder, so it is created first; binary
  // and trunc write the bytes exactly, including the NUL and high bytes of the "binary" row.
  void WriteFile(std::string_view text) const {
    std::filesystem::create_directories(path().parent_path());
    std::ofstream(path(), std::ios::binary | std::ios::trunc) << text;
  }
  // Reads the file raw, so tests can compare it byte for byte with an earlier copy or check its
  // size.
  std::string FileBytes() const {
    std::ifstream in(path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  // The file as the next run finds it.
  std::unique_ptr<QSettings> Reopen() const { return std::make_unique<QSettings>(file(), QSettings::IniFormat); }

  // Creates the window (which restores the settings) and starts it as the
  // program does. `beforeShow` runs between the two.
  std::unique_ptr<WindowFixture> Start(StartMode mode = StartMode::Shown,
                                       const std::function<void(WindowFixture&)>& beforeShow = {}) {
    // Every run gets its own store, kept in stores_ so the raw pointer handed to the window stays
    // valid as long as ProgramRuns lives; earlier stores are not destroyed when a later run
    // starts.
    stores_.push_back(std::make_unique<IniSettingsStore>(file()));
    // The recordings are shared by all runs, so they are cleared here; otherwise a second run's
    // check that nothing was opened or spoken would see the first run's entries.
    documents.opened.clear();
    speech.spoken.clear();
    speech.greetings = 0;
    WindowServices services;
    services.settings = stores_.back().get();
    services.documents = &documents;
    services.tray = &tray;
    services.speech = &speech;
    auto fixture = std::make_unique<WindowFixture>(services);
    // Runs after the window has restored its settings but before it is shown, so a test can attach
    // handlers that the first show will reach.
    if (beforeShow) beforeShow(*fixture);
    StartDictionaryWindow(fixture->window(), mode);
    return fixture;
  }

  // Public so tests can read what a run did and set tray.available before Start.
  RecordingDocuments documents;
  FakeTray tray;
  RecordingSpeech speech;

 private:
  TempDir folder_;
  std::vector<std::unique_ptr<IniSettingsStore>> stores_;
};

// The stamp must match exactly, including case, or the stored tree is wiped at start; ShowHelp=0
// keeps the FAQ from opening, and tests append their own sections after it.
constexpr std::string_view kStamp = "[Version]\nVerion=Lexorin 9.0\n[ShowHelp]\nShowHelp=0\n";

// Sorted so comparisons with a fixed list do not depend on the order QSettings returns groups in.
QStringList Keys(const QSettings& settings) {
  QStringList keys = settings.childGroups();
  keys.sort();
  return keys;
}

// Looks the splitter up by object name; the callers dereference the result, so the name must exist
// on the form.
QSplitter* Splitter(MainForm& form, std::string_view name) { return form.findChild<QSplitter*>(Q(name)); }

// The first pane's size is the handle's position; value(0) gives 0 if the splitter has no panes.
int Edge(MainForm& form, std::string_view name) { return Splitter(form, name)->sizes().value(0); }

// Drags a splitter's handle to `edge`.
void MoveEdge(MainForm& form, std::string_view name, int edge) {
  QSplitter* splitter = Splitter(form, name);
  const QList<int> sizes = splitter->sizes();
  // The second pane takes the rest, so the total is kept: sizes {250, 490} with edge 180 become
  // {180, 560}.
  splitter->setSizes({edge, sizes.value(0) + sizes.value(1) - edge});
}

}  // namespace

// QTEST_MAIN runs each private slot in turn; a slot ending in _data supplies the rows its namesake
// is run once per.
class SettingsTest : public QObject {
  Q_OBJECT
 private slots:
  void initTestCase();
  void firstStartStampsTheTreeAndOpensTheFaq();
  void laterStartsFollowShowHelpAndKeepPath();
  void storedTreeIsWipedBeforeAnythingIsRead_data();
  void storedTreeIsWipedBeforeAnythingIsRead();
  void everyValueSurvivesCloseAndNextStart();
  void savedGroupIsActivatedAtStart_data();
  void savedGroupIsActivatedAtStart();
  void guardedValuesAndBlocks();
  void miniModeStepDecidesWhichEdgesAreRestored_data();
  void miniModeStepDecidesWhichEdgesAreRestored();
  void firstShowReappliesRestoredModes();
  void defaultSettingsLeavesNoTreeAfterClose();
  void startWithAnArgument_data();
  void startWithAnArgument();
  void closeReplacesTheFileInOneStep();
  void copiesLeftByKilledSavesAreRemovedAtStart();
  void exitClosesAndTheNextStartReturns();
  void doNotShowOnStartupIsStoredAtOnce();
  void userFileFollowsXdgConfigHome();
  void writesThatCannotBeKeptAreReported();
  void restoredGroupThatCannotLoadFallsBackToOneThatLoads();
  void unshownSplittersKeepTheirEdgesAndTheDesignStartsTheWindow();
  void windowStoredOffScreenComesBackOnScreen_data();
  void windowStoredOffScreenComesBackOnScreen();
  void hostileValuesKeepTheDesignAndAreNotWrittenBack();
};

// Tests close forms again and again; with the default, closing the first window would quit the
// application and stop the later slots.
void SettingsTest::initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

// With no file at all, the run is a first start: the FAQ opens, the editable group is in front,
// and the file is written before any close with exactly three groups.
void SettingsTest::firstStartStampsTheTreeAndOpensTheFaq() {
  ProgramRuns runs;
  auto run = runs.Start();
  // The FAQ's HTML form: Linux desktops do not open web archives.
  const std::vector<std::filesystem::path> faq = {run->folder().path() / "FAQ.html"};
  QCOMPARE(runs.documents.opened, faq);
  QCOMPARE(run->form().Marks(), MarksFor(GroupId::Editable));
  QCOMPARE(run->form().GroupPanelInFront(), GroupId::Editable);

  // Written at start, before any close.
  auto stored = runs.Reopen();
  QCOMPARE(stored->status(), QSettings::NoError);
  QCOMPARE(Keys(*stored), QStringList({"Path", "ShowHelp", "Version"}));
  QCOMPARE(stored->value("Version/Verion").toString(), QString("Lexorin 9.0"));
  // Stored as 1 at a first start, so later starts keep opening the FAQ until the user turns it
  // off.
  QCOMPARE(stored->value("ShowHelp/ShowHelp").toString(), QString("1"));
  QCOMPARE(stored->value("Path/Path").toString(), QString::fromStdString(run->folder().path().string()));
}

// ShowHelp=1 opens the FAQ, ShowHelp=0 does not, and a section without the key behaves like 0 and
// gets no key added; a stored Path is kept rather than replaced by the new folder.
void SettingsTest::laterStartsFollowShowHelpAndKeepPath() {
  struct Case {
    std::string_view showHelp;
    bool opened;
  };
  const Case cases[] = {{"ShowHelp=1\n", true}, {"ShowHelp=0\n", false}, {"Other=1\n", false}};
  for (const Case& c : cases) {
    ProgramRuns runs;
    runs.WriteFile("[Version]\nVerion=Lexorin 9.0\n[Path]\nPath=/where/it/was\n[ShowHelp]\n" + std::string(c.showHelp));
    auto run = runs.Start();
    // True exactly when the expectation holds: for ShowHelp=1, opened is not empty, so false !=
    // true passes.
    QVERIFY2(runs.documents.opened.empty() != c.opened, c.showHelp.data());
    auto stored = runs.Reopen();
    QCOMPARE(stored->value("Path/Path").toString(), QString("/where/it/was"));
    QCOMPARE(stored->contains("ShowHelp/ShowHelp"), c.showHelp.starts_with("ShowHelp"));
  }
}

// Each row damages the stamp differently while the same values follow; the values differ from the
// design (AutoTranslate off, width 300, a word count of 9) so that reading any of them would show.
void SettingsTest::storedTreeIsWipedBeforeAnythingIsRead_data() {
  const std::string values = "[Options]\nAutoTranslate=0\n[Positions]\nFormWidth=300\n[Words]\nNgaViet=9\n";
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("other version") << QByteArray::fromStdString("[Version]\nVerion=Lexorin 8.0\n" + values);
  QTest::newRow("stamp in other case") << QByteArray::fromStdString("[Version]\nVerion=lexorin 9.0\n" + values);
  QTest::newRow("no stamp") << QByteArray::fromStdString(values);
  QTest::newRow("unfinished section") << QByteArray::fromStdString("[Version]\nVerion=Lexorin 9.0\n" + values + "[Br");
  // The explicit length of 9 keeps the bytes after the leading NUL, which the C-string constructor
  // would stop at.
  QTest::newRow("binary") << QByteArray("\0\xff\x01[\x80]\n=\xfe", 9) + QByteArray::fromStdString(values);
}

// None of the values take effect and the run is treated as a first start with the FAQ opened; the
// file then holds only the three stamp groups, and close writes the design values.
void SettingsTest::storedTreeIsWipedBeforeAnythingIsRead() {
  QFETCH(QByteArray, content);
  ProgramRuns runs;
  runs.WriteFile(content.toStdString());
  auto run = runs.Start();
  QVERIFY(run->form().MenuItem("Tdngdch1")->isChecked());
  QVERIFY(run->form().width() != 300);
  QCOMPARE(runs.documents.opened.size(), size_t{1});
  {
    auto stored = runs.Reopen();
    QCOMPARE(stored->status(), QSettings::NoError);
    QCOMPARE(Keys(*stored), QStringList({"Path", "ShowHelp", "Version"}));
    QCOMPARE(stored->value("Version/Verion").toString(), QString("Lexorin 9.0"));
  }
  run->form().close();
  auto stored = runs.Reopen();
  QCOMPARE(stored->status(), QSettings::NoError);
  QCOMPARE(stored->value("Options/AutoTranslate").toString(), QString("1"));
  QCOMPARE(stored->value("Words/NgaViet").toString(), QString("0"));
  QCOMPARE(stored->value("DicActive/DicActive").toString(), QString("Tunhap"));
}

void SettingsTest::everyValueSurvivesCloseAndNextStart() {
  ProgramRuns runs;
  const QString families[] = {"DejaVu Serif", "DejaVu Sans Mono"};
  // Each control gets its own family and size: control 3 gets DejaVu Sans Mono at 10 points and
  // colour (30, 100, 197).
  const auto fontOf = [&](size_t i) {
    QFont font(families[i % 2]);
    font.setPointSize(static_cast<int>(7 + i));
    return font;
  };
  const auto colourOf = [](size_t i) { return QColor(static_cast<int>(10 * i), 100, static_cast<int>(200 - i)); };
  struct GroupEdges {
    GroupId group;
    std::string_view lower;
    int lowerEdge;
    std::string_view right;
    int rightEdge;
  };
  const GroupEdges edges[] = {
      {GroupId::Russian, "TntSplitter1", 180, "TntSplitter2", 450},
      {GroupId::English, "TntSplitter3", 190, "TntSplitter4", 460},
      {GroupId::French, "TntSplitter5", 200, "TntSplitter6", 470},
  };
  // Options whose marks are flipped from the design's; Language is flipped
  // by its own command.
  std::vector<std::string_view> flipped = {"Tdngdch1", "Tdngtimnguyenth1", "Tdngphatam1", "Luonhinth1",
                                           "Cdnhtdintchn1"};
  // Capture modes that can be on together: at the first show, a mode
  // switches off the modes it excludes.
  for (const CaptureMode& mode : kCaptureModes) {
    // A mode is added only if it excludes none of the items already flipped, including modes added
    // earlier in this loop, so no flipped mode is switched off by another at the first show.
    const auto excluded = [&](std::string_view item) {
      return std::find(mode.excludes.begin(), mode.excludes.end(), item) != mode.excludes.end();
    };
    if (std::none_of(flipped.begin(), flipped.end(), excluded)) flipped.push_back(mode.item);
  }
  std::map<PaneId, size_t> wordCounts;
  {
    auto run = runs.Start();
    MainForm& form = run->form();
    for (const std::string_view item : flipped) form.MenuItem(item)->toggle();
    // The one further change the `changed` check below allows for besides the flipped items.
    run->ClickMenuItem("GiaodintingAnh1");
    // Within the offscreen screen (800 x 600): a window is kept on screen.
    form.move(60, 70);
    form.resize(700, 500);
    for (const GroupEdges& group : edges) {
      // A group's page is shown before its splitters are moved, and the moves are checked at once
      // so a later mismatch can only come from save or restore.
      run->ClickMenuItem(WidgetsOf(group.group).menuItem.name);
      MoveEdge(form, group.lower, group.lowerEdge);
      MoveEdge(form, group.right, group.rightEdge);
      QCOMPARE(Edge(form, group.lower), group.lowerEdge);
      QCOMPARE(Edge(form, group.right), group.rightEdge);
    }
    const auto controls = FontControls();
    for (size_t i = 0; i < controls.size(); ++i) {
      QWidget* control = form.findChild<QWidget*>(Q(controls[i]));
      control->setFont(fontOf(i));
      QPalette palette = control->palette();
      palette.setColor(QPalette::Text, colourOf(i));
      control->setPalette(palette);
    }
    // The click that leaves DicActive=Tuchon and the DucViet paths that the next start is checked
    // against.
    run->ClickMenuItem("cVit1");
    run->window().session().speakers = {1, 2, 3, 4, 5};
    // Recorded before close, since close writes these counts under the Words keys checked next.
    for (const PaneInfo& pane : Panes()) wordCounts[pane.id] = form.Controls(pane.id).model->size();
    form.close();
  }
  {
    auto stored = runs.Reopen();
    QCOMPARE(stored->value("DicActive/DicActive").toString(), QString("Tuchon"));
    // The keys map to panes: NgaViet to RusViet, Tuchon to Selectable1, Tunhap to UserEdit.
    QCOMPARE(stored->value("Words/NgaViet").toInt(), static_cast<int>(wordCounts[PaneId::RusViet]));
    QCOMPARE(stored->value("Words/VietViet").toInt(), static_cast<int>(wordCounts[PaneId::VietViet]));
    QCOMPARE(stored->value("Words/Tuchon").toInt(), static_cast<int>(wordCounts[PaneId::Selectable1]));
    QCOMPARE(stored->value("Words/Tunhap").toInt(), static_cast<int>(wordCounts[PaneId::UserEdit]));
    // Without this, equal counts of zero would pass without anything having been saved.
    QVERIFY(wordCounts[PaneId::VietViet] > 0 && wordCounts[PaneId::Selectable1] > 0);
  }

  auto run = runs.Start();
  MainForm& form = run->form();
  // Every checkable item outside the group items must end up as its default unless it was changed:
  // checked equals default XOR changed.
  for (const CaptionRow& row : CaptionRows()) {
    if (!row.checkable) continue;
    const bool group = std::any_of(GroupWidgetTable().begin(), GroupWidgetTable().end(),
                                   [&](const GroupWidgets& g) { return g.menuItem == row.item; });
    if (group) continue;
    const bool changed = row.item == item::GiaodintingAnh1 ||
                         std::find(flipped.begin(), flipped.end(), row.item.name) != flipped.end();
    QVERIFY2(form.Item(row.item).isChecked() == (row.checkedByDefault != changed), row.item.name.data());
  }
  QCOMPARE(form.MenuItem("Tdngdch1")->text(), QString("Auto translate"));
  QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QCOMPARE(form.pos(), QPoint(60, 70));
  QCOMPARE(form.size(), QSize(700, 500));
  const auto controls = FontControls();
  for (size_t i = 0; i < controls.size(); ++i) {
    const QWidget* control = form.findChild<QWidget*>(Q(controls[i]));
    QCOMPARE(control->font().family(), fontOf(i).family());
    QCOMPARE(control->font().pointSize(), fontOf(i).pointSize());
    QCOMPARE(control->palette().color(QPalette::Text), colourOf(i));
  }
  // The speakers set directly on the session come back from the file in the same order.
  QCOMPARE(run->window().session().speakers, (std::array<int32_t, kGroupCount>{1, 2, 3, 4, 5}));
  const SelectablePaths paths = run->window().catalogue().selectablePaths();
  QCOMPARE(paths.headwords, std::string("Data/DucViet.index1"));
  QCOMPARE(paths.entries, std::string("Data/DucViet.dict"));
  // The saved group is the selectable one, showing the single dictionary.
  QCOMPARE(form.Marks(), MarksFor(GroupId::Selectable));
  QCOMPARE(form.Controls(PaneId::Selectable1).model->size(), wordCounts[PaneId::Selectable1]);
  // Each group's edges wait until its page is first shown.
  for (const GroupEdges& group : edges) {
    run->ClickMenuItem(WidgetsOf(group.group).menuItem.name);
    QCOMPARE(Edge(form, group.lower), group.lowerEdge);
    QCOMPARE(Edge(form, group.right), group.rightEdge);
  }
}

void SettingsTest::savedGroupIsActivatedAtStart_data() {
  QTest::addColumn<QString>("dicActive");
  QTest::addColumn<int>("group");
  const auto row = [](const char* name, const char* key, GroupId group) {
    QTest::newRow(name) << QString(key) << static_cast<int>(group);
  };
  // Only the exact stored names select a group; an empty value, another case, a section without
  // the key and no section at all all fall to the editable group.
  row("Russian", "[DicActive]\nDicActive=NgaVietNga\n", GroupId::Russian);
  row("English", "[DicActive]\nDicActive=AnhVietAnh\n", GroupId::English);
  row("French", "[DicActive]\nDicActive=PhapVietViet\n", GroupId::French);
  // The selectable group is given its four paths so it can load.
  row("selectable", "[DicActive]\nDicActive=Tuchon\nUserList=Data/HanViet.index1\nUserSeg=Data/HanViet.index2\n"
      "UserOff=Data/HanViet.index3\nUserDict=Data/HanViet.dict\n", GroupId::Selectable);
  row("editable", "[DicActive]\nDicActive=Tunhap\n", GroupId::Editable);
  row("empty", "[DicActive]\nDicActive=\n", GroupId::Editable);
  row("other case", "[DicActive]\nDicActive=ngavietnga\n", GroupId::Editable);
  row("no value", "[DicActive]\nUserList=x\n", GroupId::Editable);
  row("no key", "", GroupId::Editable);
}

void SettingsTest::savedGroupIsActivatedAtStart() {
  QFETCH(QString, dicActive);
  QFETCH(int, group);
  ProgramRuns runs;
  runs.WriteFile(std::string(kStamp) + dicActive.toStdString());
  auto run = runs.Start();
  QCOMPARE(run->form().Marks(), MarksFor(static_cast<GroupId>(group)));
  QCOMPARE(run->form().GroupPanelInFront(), static_cast<GroupId>(group));
  // Falling back on a bad name shows no message.
  QCOMPARE(run->messages().shown.size(), size_t{0});
}

void SettingsTest::guardedValuesAndBlocks() {
  ProgramRuns runs;
  // AutoTranslate and the font size hold words where numbers are read, the font name is empty,
  // UserSeg and engineen are missing; the values around them are well formed.
  runs.WriteFile(std::string(kStamp) +
                 "[Options]\nAutoTranslate=yes\nAutoSpeak=0\n"
                 "[Font]\nTntListBox3FontName=\nTntListBox3FontSize=big\nTntListBox3FontColor=-2147483640\n"
                 "TntListBox4FontSize=21\n"
                 "[DicActive]\nUserList=Data/HanViet.index1\nUserOff=Data/HanViet.index3\nUserDict=Data/HanViet.dict\n"
                 "[SpeechEngine]\nengineru=3\nenginefr=5\nengineuser=6\n");
  QFont designFont;
  QColor designColour;
  {
    // A window built without this file gives the design's font and colour; scoped so it is gone
    // before the run starts.
    WindowFixture untouched;
    QWidget* list = untouched.form().findChild<QWidget*>("TntListBox3");
    designFont = list->font();
    designColour = list->palette().color(QPalette::Text);
  }
  auto run = runs.Start();
  MainForm& form = run->form();
  // A value of another type keeps the design's state; the next is read.
  QVERIFY(form.MenuItem("Tdngdch1")->isChecked());
  QVERIFY(!form.MenuItem("Tdngphatam1")->isChecked());
  const QWidget* list3 = form.findChild<QWidget*>("TntListBox3");
  QCOMPARE(list3->font(), designFont);
  QCOMPARE(list3->palette().color(QPalette::Text), designColour);
  QCOMPARE(form.findChild<QWidget*>("TntListBox4")->font().pointSize(), 21);
  // Without "UserSeg" the two paths after it stay unread; the same for the
  // speakers after a missing "engineen".
  const SelectablePaths paths = run->window().catalogue().selectablePaths();
  QCOMPARE(paths.headwords, std::string("Data/HanViet.index1"));
  QCOMPARE(paths.offsets, std::string());
  QCOMPARE(paths.lengths, std::string());
  QCOMPARE(paths.entries, std::string());
  // engineru is read; engineen is missing, so enginefr and engineuser after it are not read even
  // though present, and stay 0.
  QCOMPARE(run->window().session().speakers, (std::array<int32_t, kGroupCount>{3, 0, 0, 0, 0}));
  // An untouched colour is written back as the system's text colour.
  form.close();
  // The stored -2147483640 is the same 32-bit value, so the untouched colour is written back as it
  // was read.
  QCOMPARE(runs.Reopen()->value("Font/TntListBox3FontColor").toInt(), static_cast<int>(0x80000008u));
}

void SettingsTest::miniModeStepDecidesWhichEdgesAreRestored_data() {
  QTest::addColumn<int>("step");
  QTest::addColumn<bool>("lowerRestored");
  QTest::addColumn<bool>("rightRestored");
  // Steps 0 and 1 restore the lower edge, only step 0 restores the right one, steps 2 and 3
  // neither.
  QTest::newRow("full") << 0 << true << true;
  QTest::newRow("no right column") << 1 << true << false;
  QTest::newRow("main pane only") << 2 << false << false;
  QTest::newRow("no right column again") << 3 << false << false;
}

void SettingsTest::miniModeStepDecidesWhichEdgesAreRestored() {
  QFETCH(int, step);
  QFETCH(bool, lowerRestored);
  QFETCH(bool, rightRestored);
  ProgramRuns runs;
  // The Russian group is made active so TntSplitter1 and TntSplitter2 are the page's edges that
  // the test reads.
  runs.WriteFile(std::string(kStamp) + "[Options]\nMiniMode=" + std::to_string(step) +
                 "\n[Positions]\nTntSplitter1Top=150\nTntSplitter2Left=400\n"
                 "[DicActive]\nDicActive=NgaVietNga\n");
  auto run = runs.Start();
  MainForm& form = run->form();
  QCOMPARE(form.GroupPanelInFront(), GroupId::Russian);
  // Compared as booleans: an edge left at the design value fails the check when the row expects it
  // restored.
  QCOMPARE(Edge(form, "TntSplitter1") == 150, lowerRestored);
  QCOMPARE(Edge(form, "TntSplitter2") == 400, rightRestored);
  // The mini-mode command does not exist yet: the step is kept as it was.
  QCOMPARE(run->window().session().miniModeCounter, step);
  form.close();
  // The step goes back to the file unchanged.
  QCOMPARE(runs.Reopen()->value("Options/MiniMode").toInt(), step);
}

void SettingsTest::firstShowReappliesRestoredModes() {
  ProgramRuns runs;
  runs.WriteFile(std::string(kStamp) + "[Options]\nAutoSpeak=1\nOnTop=1\nMiniMode=2\nGlanceMouse=1\nSelectCtrl=1\n");
  std::vector<bool> marksWhenRun;
  auto run = runs.Start(StartMode::Shown, [&](WindowFixture& fixture) {
    // Commands that later parts of the program give these items.
    QAction* mode = fixture.form().MenuItem("miPointRightMouse");
    // Enabled and connected before the first show, so the test sees whether starting triggers the
    // item and with what check state.
    mode->setEnabled(true);
    QObject::connect(mode, &QAction::triggered, [&, mode] { marksWhenRun.push_back(mode->isChecked()); });
  });
  MainForm& form = run->form();
  // Triggered once, with the mark already checked when it ran.
  QCOMPARE(marksWhenRun, std::vector<bool>{true});
  QVERIFY(form.MenuItem("miPointRightMouse")->isChecked());
  // Without a command the mark stays, to be written again at close.
  QVERIFY(form.MenuItem("miSelectAndPressCtrl")->isChecked());
  // The mini-mode command ran from the step before the stored one.
  QCOMPARE(run->window().session().miniModeCounter, 2);
  // These panels are hidden by mini-mode step 2.
  QVERIFY(form.Controls(PaneId::RusRus).panel->isHidden());
  QVERIFY(form.Controls(PaneId::VietRus).panel->isHidden());
  QVERIFY(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  QVERIFY(form.isVisible());
  // AutoSpeak=1 gives one greeting at start and no other speech.
  QCOMPARE(runs.speech.greetings, size_t{1});
  QVERIFY(runs.speech.spoken.empty());
  // The window is closed and destroyed before the file is rewritten, so its close cannot overwrite
  // the new content.
  form.close();
  run.reset();

  // With both options off there is no greeting and no stay-on-top flag.
  runs.WriteFile(std::string(kStamp) + "[Options]\nAutoSpeak=0\nOnTop=0\n");
  run = runs.Start();
  QCOMPARE(runs.speech.greetings, size_t{0});
  QVERIFY(!run->form().windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

void SettingsTest::defaultSettingsLeavesNoTreeAfterClose() {
  ProgramRuns runs;
  {
    auto run = runs.Start();
    MainForm& form = run->form();
    // The file exists before any action, written by the start itself.
    QVERIFY(QFile::exists(runs.file()));
    QCOMPARE(form.MenuItem("Thitlpmcdnh1")->shortcut(), QKeySequence("Ctrl+D"));
    // Ctrl+D removes the file at once.
    QTest::keyClick(&form, Qt::Key_D, Qt::ControlModifier);
    QVERIFY(!QFile::exists(runs.file()));
    // The running program keeps its state; a second time, in English.
    form.MenuItem("Tdngdch1")->setChecked(false);
    run->ClickMenuItem("GiaodintingAnh1");
    run->ClickMenuItem("Thitlpmcdnh1");
    const std::vector<std::pair<std::string, std::string>> shown = {
        {"tavrel", "Thiết lập mặc định thành công. Bạn cần khởi động lại từ điển."},
        {"tavrel", "Default settings reset successfully. Please restart dictionary."},
    };
    QCOMPARE(run->messages().shown, shown);
    QVERIFY(!form.MenuItem("Tdngdch1")->isChecked());
    // Closing, even twice, must not write the file back.
    form.close();
    QVERIFY(!QFile::exists(runs.file()));
    form.close();
    QVERIFY(!QFile::exists(runs.file()));
  }
  // The next start is a first start.
  auto run = runs.Start();
  // The next start opens the FAQ, checks Tdngdch1 and leaves GiaodintingAnh1 unchecked, as at a
  // first start, and stamps the file again.
  QCOMPARE(runs.documents.opened.size(), size_t{1});
  QVERIFY(run->form().MenuItem("Tdngdch1")->isChecked());
  QVERIFY(!run->form().MenuItem("GiaodintingAnh1")->isChecked());
  QCOMPARE(runs.Reopen()->value("Version/Verion").toString(), QString("Lexorin 9.0"));
}

void SettingsTest::startWithAnArgument_data() {
  QTest::addColumn<bool>("hidden");
  QTest::addColumn<bool>("trayAvailable");
  QTest::addColumn<bool>("visible");
  QTest::addColumn<bool>("minimised");
  // Hidden with a tray: not visible; hidden without a tray: shown minimised; no argument: shown
  // normally.
  QTest::newRow("argument, tray") << true << true << false << false;
  QTest::newRow("argument, no tray") << true << false << true << true;
  QTest::newRow("no argument") << false << true << true << false;
}

void SettingsTest::startWithAnArgument() {
  QFETCH(bool, hidden);
  QFETCH(bool, trayAvailable);
  QFETCH(bool, visible);
  QFETCH(bool, minimised);
  ProgramRuns runs;
  runs.tray.available = trayAvailable;
  // A non-default option and group, to check settings are applied even when the window starts
  // hidden.
  runs.WriteFile(std::string(kStamp) + "[Options]\nAutoTranslate=0\n[DicActive]\nDicActive=AnhVietAnh\n");
  {
    auto run = runs.Start(hidden ? StartMode::Hidden : StartMode::Shown);
    MainForm& form = run->form();
    QCOMPARE(form.isVisible(), visible);
    QCOMPARE(form.isMinimized(), minimised);
    // Fully started all the same.
    QVERIFY(!form.MenuItem("Tdngdch1")->isChecked());
    QCOMPARE(form.Marks(), MarksFor(GroupId::English));
    QVERIFY(form.Controls(PaneId::EngViet).model->size() > 0);
    // The tray icon is added once when available and removed only when the window goes away at the
    // end of the block.
    QCOMPARE(runs.tray.added, trayAvailable ? 1 : 0);
    QCOMPARE(runs.tray.removed, 0);
  }
  QCOMPARE(runs.tray.removed, trayAvailable ? 1 : 0);
}

void SettingsTest::exitClosesAndTheNextStartReturns() {
  ProgramRuns runs;
  {
    auto run = runs.Start();
    // The English group is made active before exit, so the next start shows whether exit saved the
    // settings.
    run->form().MenuItem("AnhVitAnh1")->trigger();
    run->form().MenuItem("Thoat2")->trigger();
    QVERIFY(!run->form().isVisible());
  }
  auto next = runs.Start();
  QCOMPARE(next->form().GroupPanelInFront(), GroupId::English);
}

void SettingsTest::doNotShowOnStartupIsStoredAtOnce() {
  ProgramRuns runs;
  auto run = runs.Start();
  QCOMPARE(runs.documents.opened.size(), size_t{1});
  // This item writes ShowHelp=0 at once, not at close.
  run->form().MenuItem("Khonghinthkhikhidng1")->trigger();
  // On disk before any close.
  QCOMPARE(runs.Reopen()->value("ShowHelp/ShowHelp").toString(), QString("0"));
  // Destroyed before the next start, and opened is cleared so only the new run's opens are
  // counted.
  run.reset();
  runs.documents.opened.clear();
  auto next = runs.Start();
  QVERIFY(runs.documents.opened.empty());
}

void SettingsTest::closeReplacesTheFileInOneStep() {
  ProgramRuns runs;
  // A first close writes the design values, including AutoTranslate=1.
  runs.Start()->form().close();
  const std::string before = runs.FileBytes();
  QVERIFY(before.find("AutoTranslate=1") != std::string::npos);
  // A second name for the file as it is now: a file rewritten in place
  // would change under both names.
  const auto link = runs.path().parent_path() / "before.ini";
  // A hard link shares the file's inode, so an in-place rewrite would show up through it.
  std::filesystem::create_hard_link(runs.path(), link);

  auto run = runs.Start();
  run->form().MenuItem("Tdngdch1")->setChecked(false);
  run->form().close();
  std::ifstream linked(link, std::ios::binary);
  // The link still holds the old bytes while the file holds AutoTranslate=0, so the new content
  // went to a new file.
  QCOMPARE(std::string(std::istreambuf_iterator<char>(linked), {}), before);
  QVERIFY(runs.FileBytes().find("AutoTranslate=0") != std::string::npos);
  struct stat file {}, old {};
  QCOMPARE(::stat(runs.path().c_str(), &file), 0);
  QCOMPARE(::stat(link.c_str(), &old), 0);
  // Different inodes: the file was replaced by another, not rewritten.
  QVERIFY(file.st_ino != old.st_ino);
  // Nothing is left beside it.
  QStringList names = QDir(QString::fromStdString(runs.path().parent_path().string())).entryList(QDir::Files);
  names.sort();
  // No copy from the save is left in the folder.
  QCOMPARE(names, QStringList({"Dictionary.ini", "before.ini"}));
}

// A save killed between writing its copy and the rename leaves the copy
// (the file's name and six random letters); the next start removes it once
// it is too old to belong to a save still under way. Other names stay.
void SettingsTest::copiesLeftByKilledSavesAreRemovedAtStart() {
  ProgramRuns runs;
  runs.WriteFile(std::string(kStamp) + "[Options]\nMiniMode=1\n");
  const auto folder = runs.path().parent_path();
  // An hour old is old enough to be removed.
  const auto hourAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  const auto leave = [&](const char* name, bool old) {
    std::ofstream(folder / name) << kStamp;
    if (old) std::filesystem::last_write_time(folder / name, hourAgo);
  };
  // Only QwErTy is removed: AbCdEf is recent, backup is lower case, BaCkUp1 has seven letters,
  // Ab3dEf has a digit, XyZwVu is a folder.
  leave("Dictionary.ini.QwErTy", true);    // a killed save's copy
  leave("Dictionary.ini.AbCdEf", false);   // a save that may still be under way
  leave("Dictionary.ini.backup", true);    // the user's own names
  leave("Dictionary.ini.BaCkUp1", true);
  leave("Dictionary.ini.Ab3dEf", true);
  std::filesystem::create_directory(folder / "Dictionary.ini.XyZwVu");
  std::filesystem::last_write_time(folder / "Dictionary.ini.XyZwVu", hourAgo);

  auto run = runs.Start();
  // AllEntries also lists the folder, so a removed XyZwVu folder would show up here.
  QStringList names = QDir(QString::fromStdString(folder.string())).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
  names.sort();
  QCOMPARE(names, QStringList({"Dictionary.ini", "Dictionary.ini.Ab3dEf", "Dictionary.ini.AbCdEf",
                               "Dictionary.ini.BaCkUp1", "Dictionary.ini.XyZwVu", "Dictionary.ini.backup"}));
}

void SettingsTest::userFileFollowsXdgConfigHome() {
  TempDir config;
  // isNull tells an unset variable from one set to empty, so the old state can be put back
  // exactly.
  const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
  qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path().string()));
  const QString file = IniSettingsStore::UserFile();
  // The variable is restored before the comparison, so a failure does not leave it changed for
  // later tests.
  if (previous.isNull()) {
    qunsetenv("XDG_CONFIG_HOME");
  } else {
    qputenv("XDG_CONFIG_HOME", previous);
  }
  QCOMPARE(file, QString::fromStdString((config.path() / "Tavrel" / "Dictionary.ini").string()));
}

void SettingsTest::writesThatCannotBeKeptAreReported() {
  TempDir folder;
  // A regular file where a folder is needed makes the path unwritable.
  std::ofstream(folder.path() / "not-a-folder") << "x";
  IniSettingsStore nowhere(QString::fromStdString((folder.path() / "not-a-folder" / "Dictionary.ini").string()));
  // Both writes report failure instead of being silently lost.
  QVERIFY(!nowhere.WriteInteger("Options", "MiniMode", 1));
  QVERIFY(!nowhere.WriteText("DicActive", "UserDict", "x.dict"));

  IniSettingsStore store(QString::fromStdString((folder.path() / "Dictionary.ini").string()));
  // In a writable folder the writes and the save succeed, and the value reads back as 1.
  QVERIFY(store.WriteInteger("Options", "MiniMode", 1));
  QVERIFY(store.WriteText("DicActive", "UserDict", "x.dict"));
  QVERIFY(store.Save());
  QCOMPARE(store.ReadInteger("Options", "MiniMode"), std::optional<int32_t>(1));
}

void SettingsTest::restoredGroupThatCannotLoadFallsBackToOneThatLoads() {
  // The selectable dictionary was a single dictionary whose files have gone.
  ProgramRuns runs;
  // A selectable group whose four files are missing cannot load.
  runs.WriteFile(std::string(kStamp) +
                 "[DicActive]\nDicActive=Tuchon\nUserList=Data/gone.index1\nUserSeg=Data/gone.index2\n"
                 "UserOff=Data/gone.index3\nUserDict=Data/gone.dict\n");
  auto run = runs.Start();
  // The start falls back to the Russian group, which loads words.
  QCOMPARE(run->form().Marks(), MarksFor(GroupId::Russian));
  QCOMPARE(run->form().GroupPanelInFront(), GroupId::Russian);
  QVERIFY(run->form().Controls(PaneId::RusViet).model->size() > 0);
  // Said once, with the message of a selectable dictionary that is not there.
  QCOMPARE(run->messages().shown.size(), size_t{1});
  QCOMPARE(QString::fromStdString(run->messages().shown[0].second),
           QString::fromUtf8(MessageText(Message::ConfigureSelectableFirst, InterfaceLanguage::Vietnamese).data()));
}

void SettingsTest::unshownSplittersKeepTheirEdgesAndTheDesignStartsTheWindow() {
  ProgramRuns runs;
  {
    auto run = runs.Start();
    MainForm& form = run->form();
    // The first start: the design's place (as far as the offscreen screen
    // of 800 x 600 lets it be) and edges.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // On the 800 x 600 screen: min(309, 799 + 1 - 740) = 60, so the window starts at x 60 with the
    // design's top of 179.
    QCOMPARE(form.pos(), QPoint(std::min(309, screen.right() + 1 - 740), 179));
    QCOMPARE(form.size(), QSize(740, 510));
    QCOMPARE(Edge(form, "TntSplitter1"), 250);
    QCOMPARE(Edge(form, "TntSplitter2"), 522);
    QCOMPARE(form.Controls(PaneId::RusViet).view->font().family(), QString("DejaVu Sans"));
    // The French page is never shown, so its edges are written without having been laid out.
    form.close();  // the French page was never shown
  }
  {
    auto stored = runs.Reopen();
    // The French splitters are written with the same design edges as the shown Russian ones, 250
    // and 522.
    for (const char* name : {"Positions/TntSplitter1Top", "Positions/TntSplitter5Top"}) {
      QCOMPARE(stored->value(name).toInt(), 250);
    }
    for (const char* name : {"Positions/TntSplitter2Left", "Positions/TntSplitter6Left"}) {
      QCOMPARE(stored->value(name).toInt(), 522);
    }
  }
  // A stored edge of a page not shown in a run is written back unchanged.
  runs.WriteFile(std::string(kStamp) + "[Positions]\nTntSplitter5Top=300\nTntSplitter6Left=480\n");
  runs.Start()->form().close();
  QCOMPARE(runs.Reopen()->value("Positions/TntSplitter5Top").toInt(), 300);
  QCOMPARE(runs.Reopen()->value("Positions/TntSplitter6Left").toInt(), 480);
}

void SettingsTest::windowStoredOffScreenComesBackOnScreen_data() {
  QTest::addColumn<QString>("positions");
  // Positions far off any screen, past its left and top, larger than it, at the extremes of a
  // 32-bit integer, and too small.
  QTest::newRow("unplugged monitor") << "FormLeft=3000\nFormTop=2000\n";
  QTest::newRow("left and above") << "FormLeft=-5000\nFormTop=-400\n";
  QTest::newRow("larger than the screen") << "FormLeft=10\nFormTop=10\nFormWidth=5000\nFormHeight=4000\n";
  QTest::newRow("largest numbers") << "FormLeft=2147483647\nFormTop=-2147483648\nFormWidth=2147483647\n"
                                      "FormHeight=2147483647\n";
  QTest::newRow("too small") << "FormWidth=10\nFormHeight=10\n";
}

void SettingsTest::windowStoredOffScreenComesBackOnScreen() {
  QFETCH(QString, positions);
  ProgramRuns runs;
  runs.WriteFile(std::string(kStamp) + "[Positions]\n" + positions.toStdString());
  auto run = runs.Start();
  MainForm& form = run->form();
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // The whole window rectangle lies in the screen's available area; the message gives its place
  // and size when not.
  QVERIFY2(screen.contains(QRect(form.pos(), form.size())),
           qPrintable(QString("%1,%2 %3x%4").arg(form.x()).arg(form.y()).arg(form.width()).arg(form.height())));
  // Large enough for the quick buttons.
  QVERIFY(form.width() >= form.minimumWidth() && form.minimumWidth() >= 500);
}

// The values of a damaged or hand-edited file: the window starts as
// designed, and what it writes back is only what it can read again.
void SettingsTest::hostileValuesKeepTheDesignAndAreNotWrittenBack() {
  ProgramRuns runs;
  std::string file(kStamp);
  file += "[Options]\nMiniMode=-2147483648\nLanguage=5\n"
          "[Positions]\nTntSplitter1Top=-2147483648\nTntSplitter2Left=2147483647\n"
          "[Font]\nTntListBox3FontSize=100000\n"
          "[SpeechEngine]\nengineru=99999\nengineen=2\nenginefr=0\nengineuser=0\nengineedit=0\n";
  // 10 << 20 is 10,485,760 bytes in one value, followed by 2000 unknown sections.
  file += "[Junk]\nBig=" + std::string(10 << 20, 'x') + "\n";
  for (int i = 0; i < 2000; ++i) file += "[Unknown" + std::to_string(i) + "]\nValue=1\n";
  runs.WriteFile(file);

  int designEdge = 0;
  QFont designFont;
  {
    WindowFixture untouched;
    // Shown so the splitter has a laid-out edge to compare with.
    untouched.form().show();
    designEdge = Edge(untouched.form(), "TntSplitter1");
    designFont = untouched.form().findChild<QWidget*>("TntListBox3")->font();
  }
  {
    auto run = runs.Start();
    MainForm& form = run->form();
    // Every value out of range keeps the design: mini mode 0, the interface language unchanged,
    // the design edge and font.
    QCOMPARE(run->window().session().miniModeCounter, 0);
    QVERIFY(!form.MenuItem("GiaodintingAnh1")->isChecked());
    QCOMPARE(Edge(form, "TntSplitter1"), designEdge);
    QCOMPARE(form.findChild<QWidget*>("TntListBox3")->font(), designFont);
    // engineru=99999 is rejected, yet engineen=2 after it is still read, so an out-of-range value
    // does not stop reading the way a missing key does.
    QCOMPARE(run->window().session().speakers, (std::array<int32_t, kGroupCount>{0, 2, 0, 0, 0}));
    form.close();
  }
  const auto settings = runs.Reopen();
  // What close writes is the design's values, none of the stored ones.
  QCOMPARE(settings->value("Options/MiniMode").toInt(), 0);
  QCOMPARE(settings->value("Options/Language").toInt(), 0);
  QCOMPARE(settings->value("Positions/TntSplitter1Top").toInt(), designEdge);
  QCOMPARE(settings->value("Font/TntListBox3FontSize").toInt(), designFont.pointSize());
  QCOMPARE(settings->value("SpeechEngine/engineru").toInt(), 0);
  // Unknown sections are dropped, so the file goes from over 10 MB to under 20000 bytes.
  QVERIFY(!Keys(*settings).contains("Junk"));
  QVERIFY(!Keys(*settings).contains("Unknown0"));
  QVERIFY2(runs.FileBytes().size() < 20000, qPrintable(QString::number(runs.FileBytes().size())));
}

}  // namespace lexorin::test

// Builds the application object that the widgets need and runs every slot of SettingsTest.
QTEST_MAIN(lexorin::test::SettingsTest)
#include "window_settings_test.moc"
