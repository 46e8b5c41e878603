/*
 * Names the menus and menu items as constants that wrap their object names, so code compares a
 * typed MenuItemId rather than a loose string. Each constant's text equals its identifier, which
 * keeps the C++ name and the object name in step.
 */
#pragma once
#include <string_view>

namespace lexorin {

// A menu, or an item of the menus, by its object name. Controllers name the
// items they bind by these constants; the caption table gives each its
// captions and shortcut. The capture-mode items are named by the capture-mode
// table.
struct MenuItemId {
  std::string_view name;
  // The defaulted equality compares the names by their characters, as string_view's operator==
  // does, so two ids with the same text are equal.
  friend constexpr bool operator==(MenuItemId, MenuItemId) = default;
};

namespace item {
// As inline constexpr values, these have one definition shared by every includer and can be used
// in the constexpr tables.
inline constexpr MenuItemId Chucnang1{"Chucnang1"};
inline constexpr MenuItemId Timnguyenth1{"Timnguyenth1"};
inline constexpr MenuItemId Timgndungvit1{"Timgndungvit1"};
// LookupController triggers this item after Enter shows a box's panes.
inline constexpr MenuItemId Phatam1{"Phatam1"};
inline constexpr MenuItemId Dcdonvan1{"Dcdonvan1"};
inline constexpr MenuItemId Xoacactdaxem1{"Xoacactdaxem1"};
inline constexpr MenuItemId Luudanhsach1{"Luudanhsach1"};
inline constexpr MenuItemId Mdanhsach1{"Mdanhsach1"};
// This item and the next run LookupController's left-hand and right-hand clear commands.
inline constexpr MenuItemId HpnhpNgaVit1{"HpnhpNgaVit1"};
inline constexpr MenuItemId HpnhpVitNga1{"HpnhpVitNga1"};
inline constexpr MenuItemId Thoat2{"Thoat2"};
inline constexpr MenuItemId Bientp1{"Bientp1"};
inline constexpr MenuItemId Cachdc1{"Cachdc1"};
inline constexpr MenuItemId Tloi1{"Tloi1"};
inline constexpr MenuItemId Cachchia1{"Cachchia1"};
inline constexpr MenuItemId Nghia1{"Nghia1"};
inline constexpr MenuItemId Ngonngu1{"Ngonngu1"};
inline constexpr MenuItemId Ngonngu2{"Ngonngu2"};
inline constexpr MenuItemId Vid1{"Vid1"};
inline constexpr MenuItemId Chuthich1{"Chuthich1"};
inline constexpr MenuItemId Dutrngam1{"Dutrngam1"};
inline constexpr MenuItemId Luutmi1{"Luutmi1"};
inline constexpr MenuItemId Xoat1{"Xoat1"};
inline constexpr MenuItemId Tuychn1{"Tuychn1"};
inline constexpr MenuItemId Luonhinth1{"Luonhinth1"};
inline constexpr MenuItemId Cdnhtdintchn1{"Cdnhtdintchn1"};
// LookupController reads this item and the next two as check marks: Tdngdch1 gates show-on-change,
// Tdngtimnguyenth1 the base-form finder, Tdngphatam1 speaking.
inline constexpr MenuItemId Tdngdch1{"Tdngdch1"};
inline constexpr MenuItemId Tdngtimnguyenth1{"Tdngtimnguyenth1"};
inline constexpr MenuItemId Tdngphatam1{"Tdngphatam1"};
inline constexpr MenuItemId Chnnguidc1{"Chnnguidc1"};
inline constexpr MenuItemId Fontch1{"Fontch1"};
inline constexpr MenuItemId Chdthugn1{"Chdthugn1"};
inline constexpr MenuItemId GiaodintingAnh1{"GiaodintingAnh1"};
inline constexpr MenuItemId Thitlpmcdnh1{"Thitlpmcdnh1"};
inline constexpr MenuItemId Tdin1{"Tdin1"};
// This item and the next two are the built-in groups' menu items in the group table. Nguidungtchn1
// and Nguidngtnhp1 below serve the Selectable and Editable groups.
inline constexpr MenuItemId NgaVitNga1{"NgaVitNga1"};
inline constexpr MenuItemId AnhVitAnh1{"AnhVitAnh1"};
inline constexpr MenuItemId PhapVitVitPhapVitVit1{"PhapVitVitPhapVitVit1"};
// These six items, through miKoreanVietnameseDictionary, are the menu items of the
// single-dictionary table.
inline constexpr MenuItemId TinhcAnhAnh1{"TinhcAnhAnh1"};
inline constexpr MenuItemId TinhcAnhVit1{"TinhcAnhVit1"};
inline constexpr MenuItemId cVit1{"cVit1"};
inline constexpr MenuItemId Vitc1{"Vitc1"};
inline constexpr MenuItemId NhtVit1{"NhtVit1"};
inline constexpr MenuItemId miKoreanVietnameseDictionary{"miKoreanVietnameseDictionary"};
inline constexpr MenuItemId Nguidungtchn1{"Nguidungtchn1"};
inline constexpr MenuItemId Nguidngtnhp1{"Nguidngtnhp1"};
inline constexpr MenuItemId Tdintrctuyn1{"Tdintrctuyn1"};
inline constexpr MenuItemId Huongdan1{"Huongdan1"};
inline constexpr MenuItemId Hie1{"Hie1"};
inline constexpr MenuItemId Cccuhithunggp1{"Cccuhithunggp1"};
inline constexpr MenuItemId Khonghinthkhikhidng1{"Khonghinthkhikhidng1"};
inline constexpr MenuItemId Thongtinvphienbnmi1{"Thongtinvphienbnmi1"};
inline constexpr MenuItemId Phienban1{"Phienban1"};
// The notification-area icon's menu and its one item, Exit.
inline constexpr MenuItemId popupMenu{"popupMenu"};
inline constexpr MenuItemId Thoat1{"Thoat1"};
}  // namespace item

}  // namespace lexorin
