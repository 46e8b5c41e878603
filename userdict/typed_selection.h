#pragma once
#include <optional>
#include <string_view>

#include "dictionary/headword_list.h"

namespace lexorin {

// The word list's selection after `word` is typed into an input box one
// character at a time: after each character the nearest-headword search
// runs on the text so far, and a search that finds nothing leaves the
// selection as it was. `start` is the selection before typing.
std::optional<size_t> SelectionAfterTyping(const HeadwordList& headwords, std::u16string_view word,
                                           std::optional<size_t> start);

}  // namespace lexorin
