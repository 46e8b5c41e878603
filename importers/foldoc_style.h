#pragma once
#include <string>
#include <string_view>

namespace lexorin {

class PaneMarkup;

// Rewrites a FOLDOC article as served by a dict server into the mark-up of
// `markup`'s variant. The article is its names, one a line, then
// paragraphs indented and wrapped:
//      <messaging> To rant ... in any medium (e.g. {Usenet}).
//      ["A book", Author, 1990].
// Each paragraph becomes one line (lines indented deeper than the paragraph,
// such as code, stay lines of their own); the subject area in angle brackets
// that opens a sense becomes a label and the cross references in braces
// reference spans. Everything else, square brackets and hyphens included, is
// plain text of the variant, shown as written. The entry starts with the
// headword.
std::string FoldocToMarkup(std::u16string_view headword, std::string_view article, const PaneMarkup& markup);

}  // namespace lexorin
