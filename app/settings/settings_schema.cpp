#include "app/settings/settings_schema.h"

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
  static const std::vector<StoredGroup> kGroups = {Options(),          Positions(), Fonts(),     ActiveGroupName(),
                                                   SelectablePaths(), Speakers(),  WordCounts()};
  return kGroups;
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
