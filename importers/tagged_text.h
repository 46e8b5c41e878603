#pragma once
#include <string>
#include <string_view>

#include "importers/pane_markup.h"

namespace lexorin {

// Articles written in a tag language.
//   Html: HTML, and Pango mark-up, which uses a subset of its tags.
//   Xdxf: the XDXF article mark-up.
enum class TagDialect { Html, Xdxf };

// The text of a tagged article, with its structure mapped onto our line
// marks where it maps cleanly: an XDXF key becomes an @ line, its
// transcription [..], a part of speech or grammar note a * line, a
// translation a - line, an example an = line; an HTML list item becomes a -
// line and block elements become line breaks (where `markup`'s variant has
// no line marks, only the line breaks are written). Other tags are dropped,
// character references decoded, and the content of HTML script and style
// elements left out; the text is plain text of the variant, shown as
// written. HTML collapses white space; XDXF keeps line breaks.
std::string TaggedTextToMarkup(std::string_view text, TagDialect dialect, const PaneMarkup& markup);

}  // namespace lexorin
