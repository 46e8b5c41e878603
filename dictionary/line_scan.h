#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace lexorin {

// The line rules of the index files. A headword file's lines end at CR, LF
// or U+2028; a number file's at CR or LF. After a line, one CR, then one LF,
// then (headwords only) one U+2028 are skipped when they come next, so CR LF
// is one break and LF CR two. A NUL ends the text, and a break at the very
// end adds no empty line.
inline bool IsLineBreakUnit(char unit) { return unit == '\r' || unit == '\n'; }
inline bool IsLineBreakUnit(char16_t unit) { return unit == u'\r' || unit == u'\n' || unit == u'\u2028'; }

// The line starts of `text` under those rules, found with a vectorised
// search for breaks: the start of every line, then where the text ends (the
// first NUL, or `size`). Line i is [starts[i], starts[i + 1]) without the
// break units at its end. An empty text gives {0}. Throws std::length_error
// above 2^32 - 1 units.
std::vector<uint32_t> ScanLineStarts(const char* text, size_t size);
std::vector<uint32_t> ScanLineStarts(const char16_t* text, size_t size);

// The same over a text of `units` units of `unitSize` bytes (1, or 2 for
// UTF-16 in native order) read a piece at a time, so a big file is scanned
// through one small buffer. `read(buffer, byteOffset, bytes)` gives fewer
// bytes only where the text ends; the text then ends there.
using PieceReader = std::function<size_t(char* buffer, size_t byteOffset, size_t bytes)>;
std::vector<uint32_t> ScanLineStartsInPieces(uint32_t unitSize, size_t units, const PieceReader& read);

}  // namespace lexorin
