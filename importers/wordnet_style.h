#pragma once
#include <string>
#include <string_view>

namespace lexorin {

class PaneMarkup;

// Rewrites a WordNet article as served by a dict server into the mark-up of
// `markup`'s variant. The article is the headword line followed by
// senses such as
//     n 1: a container; "a box of parts" [syn: {box}, {case}]
//     2: ...
//     v 1: ...
// wrapped onto indented lines. The entry becomes
//   box
//   [noun]
//   1. a container {"a box of parts"}
//      Synonyms: case
// (shown so in the English-English pane) with the kind of word as a label,
// each example as an example span, and the synonyms (other than the
// headword itself) and antonyms on labelled lines. All text is plain text
// of the variant (shown as written); text the layout does not match is kept
// as plain lines.
std::string WordNetToMarkup(std::u16string_view headword, std::string_view article, const PaneMarkup& markup);

}  // namespace lexorin
