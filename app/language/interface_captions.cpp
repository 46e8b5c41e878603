/*
 * Holds the menu captions as one constexpr table of 67 rows, each a menu, an item, an item
 * standing in the menu bar, or a blank where a separator may go. MainForm::BuildMenus reads the
 * rows in order to build the menu bar. The language switch rewrites every caption from the same
 * rows, and the quick buttons take their captions through CaptionRowOf. The capture-mode items
 * take their names from the capture-mode table by index 0 to 7.
 */
#include "app/language/interface_captions.h"

#include "capture/capture_modes.h"
#include "dictionary/catalogue.h"

namespace lexorin {
namespace {

using enum MenuRowKind;

// The capture-mode items are named by the capture-mode table.
constexpr MenuItemId CaptureItem(size_t mode) { return {kCaptureModes[mode].item}; }

// Captions of the TopItem row at the end of the table, one per interface language; that row goes
// onto the menu bar itself rather than into a menu.
constexpr std::string_view kVersionVietnamese = "Phiên bản 9.0 - Liên hệ: support@lexorin.example";
constexpr std::string_view kVersionEnglish = "Version 9.0 - Contact: support@lexorin.example";

// Check marks: the capture modes, the options and the group items are
// checkable; three options start checked.
constexpr CaptionRow kRows[kCaptionRowCount] = {
    {0, Menu, item::Chucnang1, "Chức năng", "Services", "", ""},
    {1, Item, item::Timnguyenth1, "Tìm nguyên thể", "Find infinitive", "F9", ""},
    {2, Item, item::Timgndungvit1, "Tìm gần đúng với từ", "Find approach", "F10", ""},
    {3, Item, item::Phatam1, "Phát âm", "Speak word or sentence", "F11", ""},
    {4, Item, item::Dcdonvan1, "Đọc đoạn văn", "Speak paragraph", "F12", ""},
    {5, Item, item::Xoacactdaxem1, "Xóa danh sách các từ đã xem", "Clear found list words", "Shift+Del", ""},
    {6, Item, item::Luudanhsach1, "Lưu danh sách", "Save list", "Shift+F1", ""},
    {7, Item, item::Mdanhsach1, "Mở danh sách", "Load list", "Shift+F2", ""},
    {8, Item, item::HpnhpNgaVit1, "Xóa nhanh hộp nhập góc trái", "Clear left input box", "F4", ""},
    {9, Item, item::HpnhpVitNga1, "Xóa nhanh hộp nhập góc phải", "Clear right input box", "F3", ""},
    {10, Blank, {}, "", "", "", ""},
    {11, Item, item::Thoat2, "Thoát", "Exit", "Ctrl+Alt+Q", ""},
    {12, Blank, {}, "", "", "", ""},
    {13, Menu, item::Bientp1, "Biên tập", "Edit", "", ""},
    {14, Item, item::Cachdc1, "Cách đọc", "Pronouncing", "Ctrl+F1", ""},
    {15, Item, item::Tloi1, "Từ loại", "Kind of word", "Ctrl+F2", ""},
    {16, Item, item::Cachchia1, "Cách chia", "Conjugating", "Ctrl+F3", ""},
    {17, Item, item::Nghia1, "Nghĩa", "Meaning", "Ctrl+F4", ""},
    {18, Item, item::Ngonngu1, "Ngôn ngữ 1", "Language 1", "Ctrl+F5", ""},
    {19, Item, item::Ngonngu2, "Ngôn ngữ 2", "Language 2", "Ctrl+F6", ""},
    {20, Item, item::Vid1, "Ví dụ", "Example", "Ctrl+F7", ""},
    {21, Item, item::Chuthich1, "Chú thích", "Note", "Ctrl+F8", ""},
    {22, Item, item::Dutrngam1, "Dấu trọng âm", "Stress", "Ctrl+F9", ""},
    {23, Item, item::Luutmi1, "Lưu từ  mới", "Save word", "F8", ""},
    {24, Item, item::Xoat1, "Xóa từ", "Delete word", "Ctrl+Del", ""},
    {25, Blank, {}, "", "", "", ""},
    {26, Menu, item::Tuychn1, "Tùy chọn", "Options", "", ""},
    {27, Item, CaptureItem(0), "Tra từ bằng cách: Chỉ từ - Kích chuột phải",
     "Translate by: Point mouse - Right click", "Ctrl+H", "", true},
    {28, Item, CaptureItem(1), "Tra từ bằng cách: Chỉ từ - Nhấn và giữ Shift - Kích chuột phải",
     "Translate by: Point mouse - Press and hold Shift - Right click", "Ctrl+P", "", true},
    {29, Item, CaptureItem(2), "Tra từ bằng cách: Chỉ từ - Nhấn và giữ Ctrl - Kích chuột phải",
     "Translate by: Point mouse - Press and hold Ctrl - Right click", "Ctrl+Q", "", true},
    {30, Item, CaptureItem(3), "Tra từ bằng cách: Chỉ từ - Nhấn Shift",
     "Translate by: Point mouse - Press Shift", "Ctrl+Y", "", true},
    {31, Item, CaptureItem(4), "Tra từ bằng cách: Chỉ từ - Nhấn Ctrl", "Translate by: Point mouse - Press Ctrl",
     "Ctrl+W", "", true},
    {32, Item, CaptureItem(5), "Tra từ bằng cách: Đánh dấu từ - Kích chuột phải",
     "Translate by: Select word - Right click", "Ctrl+M", "", true},
    {33, Item, CaptureItem(6), "Tra từ bằng cách: Đánh dấu từ - Nhấn Shift",
     "Translate by: Select word - Press Shift", "Ctrl+T", "", true},
    {34, Item, CaptureItem(7), "Tra từ bằng cách: Đánh dấu từ - Nhấn Ctrl",
     "Translate by: Select word - Press Ctrl", "Ctrl+K", "", true},
    {35, Item, item::Luonhinth1, "Luôn hiển thị", "Stay on top", "Ctrl+O", "", true},
    {36, Item, item::Cdnhtdintchn1, "Thiết lập từ điển tự chọn", "Configure selectable dictionary", "Ctrl+Alt+T", "", true},
    {37, Item, item::Tdngdch1, "Tự động dịch", "Auto translate", "Ctrl+Alt+A", "", true, true},
    {38, Item, item::Tdngtimnguyenth1, "Tự động tìm nguyên thể", "Auto find infinitive", "Ctrl+Alt+I", "", true, true},
    {39, Item, item::Tdngphatam1, "Tự động phát âm", "Auto pronounce", "Ctrl+Alt+S", "", true, true},
    {40, Item, item::Chnnguidc1, "Chọn người đọc", "Select speaker", "Ctrl+Alt+R", ""},
    {41, Item, item::Fontch1, "Font chữ", "Font", "Ctrl+F", ""},
    {42, Item, item::Chdthugn1, "Chế độ thu gọn", "Mini mode", "Ctrl+S", ""},
    // The language item names the other language.
    {43, Item, item::GiaodintingAnh1, "English Interface", "Giao diện tiếng Việt", "Ctrl+I",
     "Giao diện tiếng Anh (English Interface)", true},
    {44, Item, item::Thitlpmcdnh1, "Thiết lập mặc định", "Default settings", "Ctrl+D", ""},
    {45, Blank, {}, "", "", "", ""},
    {46, Menu, item::Tdin1, "Từ điển", "Dictionaries", "", ""},
    {47, Item, item::NgaVitNga1, "Nga - Việt, Việt - Nga, Nga - Nga",
     "Russian - Vietnamese, Vietnamese - Russian, Russian - Russian", "Ctrl+Shift+F1", "", true},
    {48, Item, item::AnhVitAnh1, "Anh - Việt, Việt - Anh, Anh - Anh",
     "English - Vietnamese, Vietnamese - English, English - English", "Ctrl+Shift+F2", "", true},
    {49, Item, item::PhapVitVitPhapVitVit1, "Pháp - Việt, Việt - Pháp, Việt - Việt",
     "French - Vietnamese, Vietnamese - French, Vietnamese - Vietnamese", "Ctrl+Shift+F3", "", true},
    {50, Item, item::TinhcAnhAnh1, "Anh - Anh Tin học", "English - English Computing", "Ctrl+Shift+F4", ""},
    {51, Item, item::TinhcAnhVit1, "Anh - Việt Tin học", "English - Vietnamese Computing", "Ctrl+Shift+F5", ""},
    {52, Item, item::cVit1, "Đức Việt", "German - Vietnamese", "Ctrl+Shift+F6", "Đức - Việt"},
    {53, Item, item::Vitc1, "Việt - Đức", "Vietnamese - German", "Ctrl+Shift+F7", ""},
    {54, Item, item::NhtVit1, "Nhật - Việt", "Japanese - Vietnamese", "Ctrl+Shift+F8", ""},
    {55, Item, item::miKoreanVietnameseDictionary, "Hàn - Việt", "Korean - Vietnamese", "Ctrl+Shift+F9", ""},
    {56, Item, item::Nguidungtchn1, "Người dùng tự chọn", "Selectable", "Ctrl+Shift+F10", "", true},
    {57, Item, item::Nguidngtnhp1, "Người dùng tự nhập", "Editable", "Ctrl+Shift+F11", "", true},
    {58, Item, item::Tdintrctuyn1, "Từ điển trực tuyến", "Online dictionaries", "Ctrl+Shift+F12", ""},
    {59, Blank, {}, "", "", "", ""},
    {60, Menu, item::Huongdan1, "Hướng dẫn", "Help", "", ""},
    {61, Item, item::Hie1, "Hiển thị", "Show", "F1", ""},
    {62, Item, item::Cccuhithunggp1, "Các câu hỏi thường gặp", "FAQ", "Ctrl+Alt+F", ""},
    {63, Item, item::Khonghinthkhikhidng1, "Không hiển thị khi khởi động", "Do not show on startup", "Ctrl+E", ""},
    {64, Item, item::Thongtinvphienbnmi1, "Thông tin về phiên bản mới", "Information about new version", "Ctrl+Alt+U", ""},
    {65, Blank, {}, "", "", "", ""},
    {66, TopItem, item::Phienban1, kVersionVietnamese, kVersionEnglish, "", ""},
};

// The build fails unless RowsFollowIdOrder accepts the table's row numbers.
static_assert(RowsFollowIdOrder(kRows, &CaptionRow::row));

}  // namespace

// The fixed extent in the span's type lets callers rely on exactly kCaptionRowCount rows without
// checking a size.
std::span<const CaptionRow, kCaptionRowCount> CaptionRows() { return kRows; }

// Any language other than English gets the Vietnamese caption; a blank row gives empty text either
// way.
std::string_view CaptionOf(const CaptionRow& row, InterfaceLanguage language) {
  return language == InterfaceLanguage::English ? row.english : row.vietnamese;
}

// The caption a menu shows before any language table is applied: the Vietnamese caption unless the
// row names its own. The interface-language row and the German–Vietnamese row name their own, so
// the built menus open with those rather than their table captions.
std::string_view DesignCaptionOf(const CaptionRow& row) {
  return row.designCaption.empty() ? row.vietnamese : row.designCaption;
}

// Linear search in table order that returns the first matching row, or nullptr.
const CaptionRow* CaptionRowOf(MenuItemId item) {
  for (const CaptionRow& row : kRows) {
    // Blank rows carry no item and are skipped, so a default item never matches one.
    if (row.kind != Blank && row.item == item) return &row;
  }
  return nullptr;
}

}  // namespace lexorin
