/*
 * Holds the fixed table of the Russian and English word-form groups and finds an entry in it by
 * group id or by code, giving null when none matches.
 */
#include "morphology/word_form_groups.h"

namespace lexorin {
namespace {

// The order fixes each group's position in WordFormGroups, which callers use to keep state per
// group.
constexpr WordFormGroup kGroups[] = {
    {GroupId::Russian, "ru", PaneId::RusViet, PaneId::RusRus, &FindRussianBaseForm},
    {GroupId::English, "en", PaneId::EngViet, PaneId::EngEng, &FindEnglishBaseForm},
};

}  // namespace

std::span<const WordFormGroup, 2> WordFormGroups() { return kGroups; }

const WordFormGroup* WordFormGroupOf(GroupId group) {
  for (const WordFormGroup& entry : kGroups) {
    if (entry.group == group) return &entry;
  }
  return nullptr;
}

const WordFormGroup* WordFormGroupByCode(std::string_view code) {
  for (const WordFormGroup& entry : kGroups) {
    if (entry.code == code) return &entry;
  }
  return nullptr;
}

}  // namespace lexorin
