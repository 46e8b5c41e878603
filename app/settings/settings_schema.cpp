#include "app/settings/settings_schema.h"

#include <algorithm>
#include <limits>

#include "capture/capture_modes.h"
#include "dictionary/catalogue.h"
#include "dictionary/ui/form_tables.h"

namespace lexorin {
namespace {

using enum LiveTarget;
using enum ValueKind;

constexpr std::string_view kFontControls[] = {
    "TntComboBox3",  "TntListBox3",   "TntListBox4",  "TntComboBox1",  "TntListBox1",  "TntComboBox6",
    "TntListBox6",   "TntListBox9",   "TntComboBox12", "TntListBox12", "TntComboBox15", "TntListBox15",
    "TntListBox18",  "TntComboBox21", "TntListBox21", "TntComboBox2",  "TntListBox13",
};

struct WordCountRow {
  std::string_view name;
  PaneId pane;
};
constexpr WordCountRow kWordCounts[] = {
    {"NgaViet", PaneId::RusViet},     {"NgaNga", PaneId::RusRus},     {"VietNga", PaneId::VietRus},
    {"AnhViet", PaneId::EngViet},     {"AnhAnh", PaneId::EngEng},     {"VietAnh", PaneId::VietEng},
    {"PhapViet", PaneId::FraViet},    {"VietPhap", PaneId::VietFra},  {"VietViet", PaneId::VietViet},
    {"Tuchon", PaneId::Selectable1},  {"Tunhap", PaneId::UserEdit},
};

// What each kind of stored value may hold. A value outside these is what a
// damaged or hand-edited file holds: the program keeps its default instead.
constexpr IntegerRange kFlag[] = {{0, 1}};
constexpr IntegerRange kMiniModeSteps[] = {{0, 3}};
// Window positions and sizes are 16-bit on X11 and in Win32 messages; the
// window is kept on its screen after it is placed.
constexpr IntegerRange kScreenCoordinates[] = {{-32768, 32767}};
constexpr IntegerRange kScreenLengths[] = {{1, 32767}};
constexpr IntegerRange kSplitterEdges[] = {{0, 32767}};
// The sizes a font dialog offers; beyond them a word list shows empty boxes.
constexpr IntegerRange kFontPoints[] = {{6, 72}};
// A colour of its own (0x00BBGGRR) or one of the system colours' numbers
// (0 to 30) with the high bit set.
constexpr IntegerRange kColourValues[] = {{std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::min() + 30},
                                          {0, 0x00FFFFFF}};
constexpr IntegerRange kCounts[] = {{0, std::numeric_limits<int32_t>::max()}};
// A speaker is a speech mode's number, 0 for none; an installed voice that
// is not there any more speaks with the default voice.
constexpr IntegerRange kSpeakers[] = {{0, 1024}};
constexpr size_t kFontNameBytes = 128;
constexpr size_t kPathBytes = 4096;
constexpr size_t kGroupNameBytes = 32;

ValidValues ValidValuesOf(LiveTarget target) {
  switch (target) {
    case CheckMark:
    case InterfaceLanguage: return {kFlag};
    case MiniModeCounter: return {kMiniModeSteps};
    case WindowTop:
    case WindowLeft: return {kScreenCoordinates};
    case WindowWidth:
    case WindowHeight: return {kScreenLengths};
    case LowerPaneEdge:
    case RightColumnEdge: return {kSplitterEdges};
    case FontName: return {{}, kFontNameBytes};
    case FontSize: return {kFontPoints};
    case FontColour: return {kColourValues};
    case WordCount: return {kCounts};
    case SelectablePath: return {{}, kPathBytes};
    case Speaker: return {kSpeakers};
    case ActiveGroup: return {{}, kGroupNameBytes};
  }
  return {};
}

StoredGroup WithValidValues(StoredGroup group) {
  for (StoredValue& value : group.values) value.valid = ValidValuesOf(value.target);
  return group;
}

StoredGroup Options() {
  StoredGroup group{"Options", Reading::AtCreateWhenKeyExists, Guard::EachValue, {}};
  auto& v = group.values;
  v.push_back({"AutoTranslate", Flag, CheckMark, "Tdngdch1"});
  v.push_back({"AutoFindInfinitive", Flag, CheckMark, "Tdngtimnguyenth1"});
  v.push_back({"AutoSpeak", Flag, CheckMark, "Tdngphatam1"});
  v.push_back({"MiniMode", Integer, MiniModeCounter, ""});
  v.push_back({"OnTop", Flag, CheckMark, "Luonhinth1"});
  v.push_back({"NoChangeUserDic", Flag, CheckMark, "Cdnhtdintchn1"});
  for (const CaptureMode& mode : kCaptureModes) v.push_back({std::string(mode.storedName), Flag, CheckMark, mode.item});
  // Last, so that the menus change language once every mark is in place.
  v.push_back({"Language", Flag, InterfaceLanguage, "GiaodintingAnh1"});
  return group;
}

StoredGroup Positions() {
  // The window first; then the edges above the lower panes, then the edges
  // left of the right-hand columns.
  StoredGroup group{"Positions",
                    Reading::AtCreateWhenKeyExists,
                    Guard::EachValue,
                    {
                        {"FormTop", Integer, WindowTop, ""},
                        {"FormLeft", Integer, WindowLeft, ""},
                        {"FormWidth", Integer, WindowWidth, ""},
                        {"FormHeight", Integer, WindowHeight, ""},
                    }};
  for (const GroupWidgets& widgets : GroupWidgetTable()) {
    const std::string_view splitter = widgets.splitters.lowerPane;
    if (!splitter.empty()) group.values.push_back({std::string(splitter) + "Top", Integer, LowerPaneEdge, splitter});
  }
  for (const GroupWidgets& widgets : GroupWidgetTable()) {
    const std::string_view splitter = widgets.splitters.rightColumn;
    if (!splitter.empty()) group.values.push_back({std::string(splitter) + "Left", Integer, RightColumnEdge, splitter});
  }
  return group;
}

StoredGroup Fonts() {
  StoredGroup group{"Font", Reading::AtCreateWhenKeyExists, Guard::EachValue, {}};
  for (const std::string_view control : kFontControls) {
    const std::string stem(control);
    group.values.push_back({stem + "FontName", Text, FontName, control});
    group.values.push_back({stem + "FontSize", Integer, FontSize, control});
    group.values.push_back({stem + "FontColor", Integer, FontColour, control});
  }
  return group;
}

StoredGroup ActiveGroupName() {
  return {kDicActiveKey, Reading::Never, Guard::EachValue, {{std::string(kDicActiveValue), Text, ActiveGroup, ""}}};
}

StoredGroup SelectablePaths() {
  return {kDicActiveKey,
          Reading::AtCreateWhenKeyExists,
          Guard::WholeBlock,
          {
              {"UserList", Text, SelectablePath, "", 0},
              {"UserSeg", Text, SelectablePath, "", 1},
              {"UserOff", Text, SelectablePath, "", 2},
              {"UserDict", Text, SelectablePath, "", 3},
          }};
}

StoredGroup Speakers() {
  // In group order: Russian, English, French, selectable, editable.
  StoredGroup group{"SpeechEngine", Reading::AtCreateWhenKeyExists, Guard::WholeBlock, {}};
  constexpr std::string_view kNames[kGroupCount] = {"engineru", "engineen", "enginefr", "engineuser", "engineedit"};
  for (size_t i = 0; i < kGroupCount; ++i) group.values.push_back({std::string(kNames[i]), Integer, Speaker, "", i});
  return group;
}

StoredGroup WordCounts() {
  StoredGroup group{"Words", Reading::Never, Guard::EachValue, {}};
  for (const WordCountRow& row : kWordCounts) {
    group.values.push_back({std::string(row.name), Integer, WordCount, "", static_cast<size_t>(row.pane)});
  }
  return group;
}

}  // namespace

std::span<const StoredGroup> StoredGroups() {
  static const std::vector<StoredGroup> kGroups = [] {
    std::vector<StoredGroup> groups = {Options(),          Positions(), Fonts(),     ActiveGroupName(),
                                       SelectablePaths(), Speakers(),  WordCounts()};
    for (StoredGroup& group : groups) group = WithValidValues(std::move(group));
    return groups;
  }();
  return kGroups;
}

bool IsValid(const StoredValue& value, int32_t data) {
  return std::ranges::any_of(value.valid.ranges, [data](const IntegerRange& range) { return range.Holds(data); });
}

bool IsValid(const StoredValue& value, std::string_view data) {
  return data.size() <= value.valid.maxTextBytes &&
         std::ranges::none_of(data, [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

bool IsKnownValue(std::string_view key, std::string_view name) {
  const std::pair<std::string_view, std::string_view> kOthers[] = {
      {kVersionKey, kVersionValue}, {kPathKey, kPathValue}, {kShowHelpKey, kShowHelpValue}};
  if (std::ranges::find(kOthers, std::pair(key, name)) != std::end(kOthers)) return true;
  for (const StoredGroup& group : StoredGroups()) {
    if (group.key != key) continue;
    if (std::ranges::any_of(group.values, [name](const StoredValue& value) { return value.name == name; })) return true;
  }
  // The capture modes' values for the hook libraries live in the options key.
  if (key != "Options") return false;
  for (const CaptureMode& mode : kCaptureModes) {
    for (const auto values : {mode.whenChecked, mode.whenUnchecked}) {
      if (std::ranges::any_of(values, [name](const CaptureValue& value) { return value.name == name; })) return true;
    }
  }
  return false;
}

std::span<const std::string_view, 17> FontControls() { return kFontControls; }

bool EdgeAppliesAtMiniModeStep(LiveTarget edge, int32_t step) {
  switch (edge) {
    case LowerPaneEdge: return step == 0 || step == 1;
    case RightColumnEdge: return step == 0;
    default: return true;
  }
}

}  // namespace lexorin
