// An installed window: its dictionaries come from the share folder, which it
// never writes; the editable dictionary is the user's, a copy of the shipped
// one at first; the dialog that picks a dictionary opens in the user's home.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <fstream>
#include <sstream>

#include "dictionary/dictionary_writer.h"
#include "dictionary/text_encoding.h"
#include "dictionary/ui/catalogue_controller.h"
#include "dictionary/ui/entry_view.h"
#include "dictionary/ui/headword_list_model.h"
#include "tests/app/window_fixture.h"
#include "userdict/ui/dictionary_file_chooser.h"

namespace lexorin::test {
namespace {

class RecordingChooser final : public DictionaryFileChooser {
 public:
  std::optional<std::string> ChooseDictionaryFile(const DictionaryFileRequest& request) override {
    folders.push_back(request.folder);
    return std::nullopt;
  }
  std::vector<std::filesystem::path> folders;
};

std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every file under a folder with its bytes.
std::map<std::filesystem::path, std::string> Contents(const std::filesystem::path& folder) {
  std::map<std::filesystem::path, std::string> files;
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
    if (file.is_regular_file()) files[file.path()] = FileBytes(file.path());
  }
  return files;
}

QStringList Headwords(MainForm& form, PaneId pane) {
  QStringList headwords;
  const HeadwordListModel& model = *form.Controls(pane).model;
  for (size_t row = 0; row < model.size(); ++row) headwords << model.HeadwordAt(row);
  return headwords;
}

void WriteShared(const std::filesystem::path& data, std::string_view base, std::vector<std::u16string> headwords) {
  std::vector<DictionaryEntry> entries;
  for (const auto& headword : headwords) entries.push_back({headword, "@" + Utf16ToUtf8(headword) + "-shared"});
  SortEntries(entries);
  WriteDictionary(DictionaryPaths::ForBase(data, base), entries);
}

}  // namespace

class FileLocationsTest : public QObject {
  Q_OBJECT
 private slots:
  void installedWindowReadsTheShareFolderAndWritesOnlyTheUsersFolder();
};

void FileLocationsTest::installedWindowReadsTheShareFolderAndWritesOnlyTheUsersFolder() {
  TempDir share, user, home;
  std::filesystem::create_directories(share / "Data");
  // Headwords the fixture's own Data folder does not have, so that each
  // list shows where it was read from.
  WriteShared(share / "Data", "ngaviet", {u"вода", u"лес"});
  WriteShared(share / "Data", "nganga", {u"вода"});
  WriteShared(share / "Data", "vietnga", {u"nước"});
  WriteShared(share / "Data", "edit", {u"chào", u"sách"});
  WriteShared(share / "Data", "DucViet", {u"Wasser"});
  const auto shipped = Contents(share.path());

  RecordingChooser chooser;
  WindowServices services;
  services.dictionaryFiles = &chooser;
  services.files = FileLocations{share.path(), share / "Data", user / "lexorin", share / "Data", home.path()};
  WindowFixture fixture(services);
  MainForm& form = fixture.form();

  // The editable group shows the shipped dictionary, copied to the user's
  // folder.
  fixture.ClickMenuItem("Nguidngtnhp1");
  const QStringList starter = {QString::fromUtf16(u"chào"), QString::fromUtf16(u"sách")};
  QCOMPARE(Headwords(form, PaneId::UserEdit), starter);
  QCOMPARE(FileBytes(user / "lexorin" / "edit.dict"), shipped.at(share / "Data" / "edit.dict"));

  // Save word writes there.
  const PaneControls& pane = form.Controls(PaneId::UserEdit);
  pane.input->setFocus();
  WindowFixture::Type(pane.input, QString::fromUtf16(u"mới"));
  QTRY_COMPARE(pane.view->completedGeneration(), pane.view->generation());
  pane.view->setPlainText("new");
  fixture.ClickMenuItem("Luutmi1");
  QCOMPARE(Headwords(form, PaneId::UserEdit).size(), 3);
  QVERIFY(FileBytes(user / "lexorin" / "edit.dict").ends_with("@mới\nnew\n"));

  // The built-in groups and the single dictionaries come from the share
  // folder; the single dictionary by the relative path the settings keep.
  fixture.ClickMenuItem("NgaVitNga1");
  QCOMPARE(Headwords(form, PaneId::RusViet), QStringList({QString::fromUtf16(u"вода"), QString::fromUtf16(u"лес")}));
  fixture.ClickMenuItem("cVit1");
  QCOMPARE(Headwords(form, PaneId::Selectable1), QStringList({"Wasser"}));
  QCOMPARE(fixture.window().catalogue().selectablePaths().entries, std::string("Data/DucViet.dict"));

  // The dialog opens in the user's home, not in the share folder.
  QTest::keyClick(&form, Qt::Key_T, Qt::ControlModifier | Qt::AltModifier);
  QCOMPARE(chooser.folders, std::vector<std::filesystem::path>{home.path()});

  QCOMPARE(Contents(share.path()), shipped);
  QVERIFY(fixture.messages().shown.size() == 1);  // only "Word saved"
}

}  // namespace lexorin::test

QTEST_MAIN(lexorin::test::FileLocationsTest)
#include "window_file_locations_test.moc"
