#include "userdict/typed_selection.h"

#include "dictionary/locate.h"

namespace lexorin {
namespace {

bool IsLeadSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

std::optional<size_t> SelectionAfterTyping(const HeadwordList& headwords, std::u16string_view word,
                                           std::optional<size_t> start) {
  std::optional<size_t> selection = start;
  for (size_t end = 1; end <= word.size(); ++end) {
    // A character outside the basic plane is typed as its two units at once.
    if (end < word.size() && IsLeadSurrogate(word[end - 1])) continue;
    if (const auto found = LocateHeadword(word.substr(0, end), headwords)) selection = found;
  }
  return selection;
}

}  // namespace lexorin
