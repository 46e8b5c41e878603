#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/entry_file.h"

namespace lexorin {

// The largest entry the reader takes whole is kMaxEntryBytes of UTF-8 (a
// UTF-8 entry never converts to more UTF-16 units than it has bytes).
inline constexpr size_t kMaxEntrySize = static_cast<size_t>(kMaxEntryBytes);

// The longest headword an import takes, in UTF-8 bytes: several times the
// longest phrase a real dictionary lists as one headword (a few hundred
// letters even in Vietnamese or Russian, where a letter takes two or three
// bytes), and short enough that a line of the word list shows most of it.
// A longer "headword" is a damaged or hostile source, and such lines would
// slow every nearest-headword search.
inline constexpr size_t kMaxHeadwordBytes = 1000;

// The longest article an import reads from an article file: a thousand
// times the largest entry, room for articles that shrink a lot when their
// mark-up is converted (HTML with pictures written into it). A longer one
// is refused rather than inflated from a compressed file.
inline constexpr uint64_t kMaxArticleBytes = uint64_t{64} << 20;

// Why a headword cannot stand in a headword file (it holds a line break,
// U+2028 or NUL, is empty or blank, or is longer than kMaxHeadwordBytes), or
// empty when it can.
std::string HeadwordProblem(std::u16string_view headword);
// The same for a headword in valid UTF-8, without converting it.
std::string HeadwordProblemOfUtf8(std::string_view utf8);

// Shortens a body above kMaxEntrySize to its last whole line within the
// limit, or, for a first line that long, to the last whole character.
// Returns true when it cut.
bool FitEntryBody(std::string& body);

}  // namespace lexorin
