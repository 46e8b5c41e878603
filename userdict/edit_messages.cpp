/*
 * Maps an edit refusal to its message in Vietnamese or English by a linear search of a small table
 * keyed by status; a status without a row gets no text.
 */
#include "userdict/edit_messages.h"

namespace lexorin {
namespace {

// Rows are found by their status, not by position, so their order is free; Done, NothingToDo and
// LastEntryKept have no row and so show nothing.
constexpr EditStatusText kTexts[] = {
    {EditStatus::EntryTooLong, "Từ và nghĩa quá dài: mỗi mục từ chỉ được tối đa 64000 byte. Từ chưa được lưu.",
     "The word and its meaning are too long: an entry holds at most 64000 bytes. The word was not saved."},
    {EditStatus::HeadwordHasBreak, "Từ không được chứa dấu xuống dòng. Từ chưa được lưu.",
     "A word cannot contain a line break. The word was not saved."},
    {EditStatus::DictionaryFull, "Từ điển tự nhập đã đầy (2 GB). Từ chưa được lưu.",
     "The editable dictionary is full (2 GB). The word was not saved."},
    {EditStatus::ListsDiffer, "Các file của từ điển tự nhập không khớp nhau. Từ điển chưa được thay đổi.",
     "The files of the editable dictionary do not match each other. Nothing was changed."},
    {EditStatus::FileError, "Không ghi được từ điển tự nhập.", "The editable dictionary could not be written."},
};

}  // namespace

const EditStatusText* FindEditStatusText(EditStatus status) {
  for (const EditStatusText& text : kTexts) {
    if (text.status == status) return &text;
  }
  return nullptr;
}

std::string EditOutcomeText(const EditOutcome& outcome, bool english) {
  const EditStatusText* text = FindEditStatusText(outcome.status);
  // The empty string tells the caller to show nothing.
  if (!text) return {};
  std::string out(english ? text->english : text->vietnamese);
  // The detail goes on its own line after the message; in the edit code only FileError refusals
  // fill it.
  if (!outcome.detail.empty()) out += "\n" + outcome.detail;
  return out;
}

}  // namespace lexorin
