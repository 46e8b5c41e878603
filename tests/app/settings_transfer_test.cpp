/*
 * Tests how settings move between a persistent store and the running program. RestoreSettings
 * reads stored values into a LiveSettings, StoreSettings writes the live values back, and
 * EnsureCurrentVersion wipes a store whose stamp differs. The group-name helpers map a saved group
 * name to the group activated at start. MapLiveSettings stands in for the program state, and
 * StoreFailingWrites makes chosen writes fail. The cases show that some values are read alone
 * while blocks stop at their first gap or failed write, and that out-of-range values never cross
 * in either direction.
 */
#include "app/settings/settings_transfer.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <set>

#include "app/settings/memory_settings_store.h"

namespace lexorin {
namespace {

// Live state as a map from value name to data: what the store handed over,
// and what is there to write.
class MapLiveSettings final : public LiveSettings {
 public:
  // A value that was set is returned as set. Otherwise a text value gets "text of <name>" and any
  // other value gets the maximum of its first valid range, so StoreSettings always has an in-range
  // value to write.
  std::optional<StoredData> Get(const StoredValue& value) override {
    const auto found = values.find(value.name);
    if (found != values.end()) return found->second;
    if (value.kind == ValueKind::Text) return std::string("text of " + value.name);
    return value.valid.ranges.front().max;
  }
  // Each value RestoreSettings hands over is recorded by name, so a test can see exactly which
  // values were applied.
  void Set(const StoredValue& value, const StoredData& data) override { values[value.name] = data; }

  std::map<std::string, StoredData> values;
};

// A store in which chosen values cannot be written.
class StoreFailingWrites final : public MemorySettingsStore {
 public:
  explicit StoreFailingWrites(std::set<std::string> failing) : failing_(std::move(failing)) {}
  // && short-circuits, so a listed name is reported as failed and is never stored. Any other name
  // goes through the memory store.
  bool WriteInteger(std::string_view key, std::string_view name, int32_t value) override {
    return !failing_.contains(std::string(name)) && MemorySettingsStore::WriteInteger(key, name, value);
  }
  bool WriteText(std::string_view key, std::string_view name, std::string_view value) override {
    return !failing_.contains(std::string(name)) && MemorySettingsStore::WriteText(key, name, value);
  }

 private:
  std::set<std::string> failing_;
};

TEST(SettingsTransfer, ReadsEachGuardedValueAloneAndStopsABlockAtItsFirstGap) {
  MemorySettingsStore store;
  store.WriteText("Options", "AutoTranslate", "not a number");  // foreign type: skipped alone
  store.WriteInteger("Options", "AutoSpeak", 0);
  store.WriteInteger("Options", "MiniMode", 3);
  // engineen is not stored, so the SpeechEngine block ends after engineru.
  store.WriteInteger("SpeechEngine", "engineru", 2);
  store.WriteInteger("SpeechEngine", "enginefr", 4);             // after the gap: unread
  store.WriteText("DicActive", "UserList", "a.index1");
  store.WriteText("DicActive", "UserSeg", "a.index2");
  store.WriteText("DicActive", "UserOff", "a.index3");
  store.WriteText("DicActive", "UserDict", "a.dict");
  store.WriteText("DicActive", "DicActive", "AnhVietAnh");       // read by the entry point only
  store.WriteInteger("Words", "NgaViet", 12);                     // never read

  MapLiveSettings live;
  RestoreSettings(store, live);

  // AutoTranslate is missing because its text cannot be read as a number. The DicActive group name
  // and the Words value are missing because RestoreSettings does not read them.
  const std::map<std::string, StoredData> expected = {
      {"AutoSpeak", 0},
      {"MiniMode", 3},
      {"engineru", 2},
      {"UserList", std::string("a.index1")},
      {"UserSeg", std::string("a.index2")},
      {"UserOff", std::string("a.index3")},
      {"UserDict", std::string("a.dict")},
  };
  // The map compares both names and data, so a value read with the wrong type or from past a gap
  // fails the test.
  EXPECT_EQ(live.values, expected);
}

TEST(SettingsTransfer, AFailedWriteEndsABlockButSkipsOnlyItselfElsewhere) {
  // UserSeg fails inside the DicActive block, so UserOff and UserDict after it go unwritten while
  // UserList before it is written. engineen does the same to enginefr. AutoTranslate and FormTop
  // fail alone, and their neighbours are still written.
  StoreFailingWrites store({"UserSeg", "engineen", "AutoTranslate", "FormTop"});
  MapLiveSettings live;
  // MapLiveSettings supplies an in-range default for every value nobody set, so each write is
  // attempted and only the failing names stop.
  StoreSettings(store, live);

  struct Case {
    std::string_view key;
    std::string_view name;
    bool written;
  };
  const Case cases[] = {
      {"Options", "AutoTranslate", false}, {"Options", "AutoFindInfinitive", true}, {"Options", "Language", true},
      {"Positions", "FormTop", false},     {"Positions", "FormLeft", true},         {"DicActive", "DicActive", true},
      {"DicActive", "UserList", true},     {"DicActive", "UserOff", false},         {"DicActive", "UserDict", false},
      {"SpeechEngine", "engineru", true},  {"SpeechEngine", "enginefr", false},     {"Words", "Tunhap", true},
      {"Font", "TntListBox13FontColor", true},
  };
  for (const Case& c : cases) {
    // A value counts as written when it reads back as either an integer or text.
    const bool written = store.ReadInteger(c.key, c.name) || store.ReadText(c.key, c.name);
    EXPECT_EQ(written, c.written) << c.key << "/" << c.name;
  }
}

// What a damaged or hand-edited tree may hold, value by value: only what
// the table allows reaches the program; the rest keeps the default.
TEST(SettingsTransfer, ReadsOnlyValuesWithinTheirRanges) {
  struct Case {
    std::string_view key;
    std::string_view name;
    StoredData stored;
    bool applied;
  };
  // 10 << 20 is 10 MiB of text, far past any name limit.
  const std::string tenMegabytes(10 << 20, 'x');
  // Each row is the edge of a range. MiniMode takes 3 but not 4, FormTop takes -32768 but FormLeft
  // rejects 40000, and a font size must be above 0. A colour value 0x80000008 passes while
  // 0x80000100 fails, and a font name fails on a line break or on 129 characters.
  const Case cases[] = {
      {"Options", "AutoSpeak", 1, true},
      {"Options", "Language", 5, false},
      {"Options", "OnTop", -1, false},
      {"Options", "MiniMode", 3, true},
      {"Options", "MiniMode", 4, false},
      {"Options", "MiniMode", std::numeric_limits<int32_t>::min(), false},
      {"Positions", "FormTop", -32768, true},
      {"Positions", "FormLeft", 40000, false},
      {"Positions", "FormWidth", std::numeric_limits<int32_t>::max(), false},
      {"Positions", "FormHeight", 0, false},
      {"Positions", "TntSplitter1Top", std::numeric_limits<int32_t>::min(), false},
      {"Positions", "TntSplitter2Left", 522, true},
      {"Font", "TntListBox3FontSize", 100000, false},
      {"Font", "TntListBox3FontSize", 0, false},
      {"Font", "TntListBox4FontSize", 12, true},
      {"Font", "TntListBox3FontColor", static_cast<int32_t>(0x80000008u), true},
      {"Font", "TntListBox4FontColor", static_cast<int32_t>(0x80000100u), false},
      {"Font", "TntListBox6FontColor", 0x01000000, false},
      {"Font", "TntListBox9FontColor", 0x00FF8000, true},
      {"Font", "TntListBox3FontName", std::string("DejaVu Sans"), true},
      {"Font", "TntListBox4FontName", tenMegabytes, false},
      {"Font", "TntListBox6FontName", std::string("Deja\nVu"), false},
      {"Font", "TntListBox9FontName", std::string(129, 'f'), false},
  };
  for (const Case& c : cases) {
    // Each case starts from a fresh store that holds only its own value, so one rejected row
    // cannot affect another.
    MemorySettingsStore store;
    if (const auto* text = std::get_if<std::string>(&c.stored)) {
      store.WriteText(c.key, c.name, *text);
    } else {
      store.WriteInteger(c.key, c.name, std::get<int32_t>(c.stored));
    }
    MapLiveSettings live;
    RestoreSettings(store, live);
    EXPECT_EQ(live.values.contains(std::string(c.name)), c.applied) << c.key << "/" << c.name;
  }
}

TEST(SettingsTransfer, AnInvalidValueInABlockIsSkippedAloneAndTheBlockGoesOn) {
  MemorySettingsStore store;
  // 99999 is out of range. Unlike a missing value, an invalid one is skipped alone, and engineen
  // after it is still read.
  store.WriteInteger("SpeechEngine", "engineru", 99999);
  store.WriteInteger("SpeechEngine", "engineen", 2);
  store.WriteText("DicActive", "UserList", "a\nb");
  // 5000 characters exceed the text limit, and the line break in UserList is rejected as well, yet
  // UserOff, the third value of the block, still arrives.
  store.WriteText("DicActive", "UserSeg", std::string(5000, 'p'));
  store.WriteText("DicActive", "UserOff", "a.index3");
  MapLiveSettings live;
  RestoreSettings(store, live);
  EXPECT_FALSE(live.values.contains("engineru"));
  EXPECT_EQ(live.values["engineen"], StoredData(2));
  EXPECT_FALSE(live.values.contains("UserList"));
  EXPECT_FALSE(live.values.contains("UserSeg"));
  EXPECT_EQ(live.values["UserOff"], StoredData(std::string("a.index3")));
}

TEST(SettingsTransfer, WritesOnlyValidValuesAndDropsWhatNoTableNames) {
  MemorySettingsStore store;
  // What an older or damaged tree left: unknown keys and values go, the
  // values the program itself keeps outside the table stay.
  for (int i = 0; i < 1000; ++i) store.WriteText("Group" + std::to_string(i), "Value", std::string(100, 'v'));
  // Unknown is in no table, so StoreSettings drops it even though its key is a known one.
  store.WriteInteger("Options", "Unknown", 1);
  store.WriteText("Version", "Verion", "Lexorin 9.0");
  store.WriteText("Path", "Path", "/opt/lexorin");
  store.WriteInteger("ShowHelp", "ShowHelp", 0);
  store.WriteInteger("Options", "GlanceRightMouse", 1);
  store.WriteInteger("Options", "SelectSeeHotKeyWParam", 16);
  store.WriteInteger("Options", "OnTop", 1);

  MapLiveSettings live;
  live.values["OnTop"] = 9;                       // not a flag: not written, and the stored one goes
  live.values["MiniMode"] = 9;                    // beyond the last step
  live.values["FormWidth"] = 1 << 20;
  live.values["TntListBox3FontSize"] = -1;        // a font sized in pixels has no point size
  live.values["NoChangeUserDic"] = 0;
  StoreSettings(store, live);

  EXPECT_EQ(store.ReadInteger("Options", "OnTop"), std::nullopt);
  EXPECT_EQ(store.ReadInteger("Options", "MiniMode"), std::nullopt);
  EXPECT_EQ(store.ReadInteger("Positions", "FormWidth"), std::nullopt);
  EXPECT_EQ(store.ReadInteger("Font", "TntListBox3FontSize"), std::nullopt);
  // NoChangeUserDic 0 is in range, so the live value is written.
  EXPECT_EQ(store.ReadInteger("Options", "NoChangeUserDic"), 0);
  EXPECT_EQ(store.ReadInteger("Options", "Unknown"), std::nullopt);
  // Each of the 1000 unknown keys is removed, the first and the last included.
  EXPECT_FALSE(store.KeyExists("Group0"));
  EXPECT_FALSE(store.KeyExists("Group999"));
  EXPECT_EQ(store.ReadText("Version", "Verion"), "Lexorin 9.0");
  EXPECT_EQ(store.ReadText("Path", "Path"), "/opt/lexorin");
  EXPECT_EQ(store.ReadInteger("ShowHelp", "ShowHelp"), 0);
  EXPECT_EQ(store.ReadInteger("Options", "GlanceRightMouse"), 1);
  EXPECT_EQ(store.ReadInteger("Options", "SelectSeeHotKeyWParam"), 16);
  // Everything left is something the program reads back as valid.
  for (const auto& [key, name] : store.Values()) EXPECT_TRUE(IsKnownValue(key, name)) << key << "/" << name;
}

TEST(SettingsTransfer, VersionCheckWipesEveryTreeButTheCurrentOne) {
  struct Case {
    std::optional<std::string_view> stamp;
    bool wiped;
  };
  // Only the exact stamp survives. A different version, other letter case, a trailing space, an
  // empty stamp or no stamp at all wipes the tree.
  const Case cases[] = {
      {"Lexorin 9.0", false}, {"Lexorin 8.0", true}, {"lexorin 9.0", true},
      {"Lexorin 9.0 ", true}, {"", true},            {std::nullopt, true},
  };
  for (const Case& c : cases) {
    MemorySettingsStore store;
    store.WriteInteger("Options", "OnTop", 1);
    if (c.stamp) store.WriteText("Version", "Verion", *c.stamp);
    // The return value says whether a wipe happened, and in every case the current stamp is
    // written afterwards.
    EXPECT_EQ(EnsureCurrentVersion(store), c.wiped) << c.stamp.value_or("(none)");
    EXPECT_EQ(store.KeyExists("Options"), !c.wiped) << c.stamp.value_or("(none)");
    EXPECT_EQ(store.ReadText("Version", "Verion"), "Lexorin 9.0");
  }
}

TEST(SettingsTransfer, SavedGroupNamesMapBothWays) {
  struct Case {
    std::optional<std::string_view> saved;
    GroupId activated;
  };
  // Names match exactly and by case, so "tuchon", an empty name or no name fall back to the
  // editable group.
  const Case cases[] = {
      {"NgaVietNga", GroupId::Russian}, {"AnhVietAnh", GroupId::English}, {"PhapVietViet", GroupId::French},
      {"Tuchon", GroupId::Selectable},  {"Tunhap", GroupId::Editable},    {"", GroupId::Editable},
      {"tuchon", GroupId::Editable},    {std::nullopt, GroupId::Editable},
  };
  for (const Case& c : cases) EXPECT_EQ(GroupToActivateAtStart(c.saved), c.activated) << c.saved.value_or("(none)");

  for (const GroupInfo& group : Groups()) {
    // A round trip over every group: the name saved for that group's marks must activate the same
    // group at start.
    EXPECT_EQ(GroupToActivateAtStart(SavedNameOfActiveGroup(MarksFor(group.id))), group.id) << group.savedName;
  }
  // With no marks set, "Tuchon" is saved, and the rows above show that it starts the selectable
  // group.
  EXPECT_EQ(SavedNameOfActiveGroup(GroupMarks{}), "Tuchon");
}

}  // namespace
}  // namespace lexorin
