/*
 * Keeps the constant tables that give, by object name, the widgets of each pane, each group and
 * each single dictionary, and answers lookups over them. Pane and group rows sit at the index of
 * their id's numeric value. The compile-time checks below enforce that order, and WidgetsOf
 * depends on it. The span accessors expose these same static arrays in row order, so
 * HostsInputBox's answer also follows from where rows stand.
 */
#include "dictionary/ui/form_tables.h"

namespace lexorin {
namespace {

using enum PaneId;

// Three box names occur twice: TntComboBox3 (RusViet, RusRus), TntComboBox6 (EngViet, EngEng) and
// TntComboBox15 (FraViet, VietFra). Moving one of those rows can change which pane hosts the box.
constexpr PaneWidgets kPanes[kPaneCount] = {
    // pane       word list       view                  input box        find           show           result list
    {RusViet,     "TntListBox3",  "TntRichEdit2",       "TntComboBox3",  "TntButton3",  "Button4",     "TntListBox5"},
    {RusRus,      "TntListBox4",  "TntRichEdit1",       "TntComboBox3",  "TntButton4",  "Button10",    ""},
    {VietRus,     "TntListBox1",  "TntRichEdit3",       "TntComboBox1",  "Button2",     "TntButton1",  ""},
    {EngViet,     "TntListBox6",  "TntRichEdit4",       "TntComboBox6",  "TntButton5",  "",            "TntListBox8"},
    {EngEng,      "TntListBox9",  "TntRichEdit5",       "TntComboBox6",  "TntButton6",  "TntButton8",  ""},
    {VietEng,     "TntListBox12", "TntRichEdit6",       "TntComboBox12", "TntButton9",  "TntButton10", ""},
    {FraViet,     "TntListBox15", "TntRichEdit7",       "TntComboBox15", "TntButton11", "TntButton12", ""},
    {VietFra,     "TntListBox18", "TntRichEdit8",       "TntComboBox15", "TntButton13", "TntButton14", ""},
    {VietViet,    "TntListBox21", "TntRichEdit9",       "TntComboBox21", "TntButton15", "TntButton16", ""},
    {Selectable1, "TntListBox10", "MeaningSelectable1", "TntComboBox10", "TntButton17", "TntButton18", "TntListBox11"},
    {UserEdit,    "TntListBox13", "TntRichEdit11",      "TntComboBox2",  "TntButton19", "TntButton20", ""},
};

using enum GroupSource;

// Only the three built-in groups name splitters. Russian is the only group with both load flags
// set, and Editable also selects its first headword at load.
constexpr GroupWidgets kGroups[kGroupCount] = {
    // group            panel          tab caption       menu item
    {GroupId::Russian, "Russian", 0, "Russian", item::NgaVitNga1,
     {"TntSplitter2", "TntSplitter1", "RusVietandRusRus"}, BuiltIn, true, true},
    {GroupId::English, "English", 1, "English", item::AnhVitAnh1,
     {"TntSplitter4", "TntSplitter3", "EngVietandEngEng"}, BuiltIn, false, false},
    {GroupId::French, "France", 2, "French", item::PhapVitVitPhapVitVit1,
     {"TntSplitter6", "TntSplitter5", "FraVietandVietFra"}, BuiltIn, false, false},
    {GroupId::Selectable, "Selectable1", 3, "Selectable", item::Nguidungtchn1, {}, Configured, false, false},
    {GroupId::Editable, "UserEdit", 4, "Editable", item::Nguidngtnhp1, {}, Editable, false, true},
};

// The TinhcAnhAnh1 row has neither a quick button nor a hint; every other row has both.
constexpr SingleDictionary kSingles[6] = {
    {item::cVit1, "TntSpeedButton13", "German - Vietnamese Dictionary", "DucViet"},
    {item::Vitc1, "TntSpeedButton14", "Vietnamese - German Dictionary", "VietDuc"},
    {item::TinhcAnhAnh1, "", "", "AnhAnhTinHoc"},
    {item::TinhcAnhVit1, "TntSpeedButton12", "English - Vietnamese Computing Dictionary", "AnhVietTinHoc"},
    {item::NhtVit1, "TntSpeedButton15", "Japanese - Vietnamese Dictionary", "NhatViet"},
    {item::miKoreanVietnameseDictionary, "btnKoreanVietnameseDictionary", "Korean - Vietnamese Dictionary", "HanViet"},
};

// WidgetsOf indexes these arrays by casting the id, so a row out of id order would hand back
// another pane's or group's widgets.
static_assert(RowsFollowIdOrder(kPanes, &PaneWidgets::pane));
static_assert(RowsFollowIdOrder(kGroups, &GroupWidgets::group));

}  // namespace

std::span<const PaneWidgets, kPaneCount> PaneWidgetTable() { return kPanes; }
std::span<const GroupWidgets, kGroupCount> GroupWidgetTable() { return kGroups; }
std::span<const SingleDictionary, 6> SingleDictionaries() { return kSingles; }

const PaneWidgets& WidgetsOf(PaneId pane) { return kPanes[static_cast<size_t>(pane)]; }
const GroupWidgets& WidgetsOf(GroupId group) { return kGroups[static_cast<size_t>(group)]; }

// Walks kPanes from the top, and the pane's own row returns true before its box is compared.
// RusRus meets RusViet's TntComboBox3 one row earlier and gets false; RusViet reaches its own row
// first and gets true.
bool HostsInputBox(PaneId pane) {
  const std::string_view box = WidgetsOf(pane).inputBox;
  for (const PaneWidgets& earlier : kPanes) {
    if (earlier.pane == pane) return true;
    if (earlier.inputBox == box) return false;
  }
  // Reached only for a pane that has no row.
  return true;
}

}  // namespace lexorin
