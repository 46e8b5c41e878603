#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace lexorin {

// Helpers for reading the plain-text layouts of dict-server articles.

// Runs of spaces, tabs and line breaks as single spaces, without spaces at
// either end.
std::string CollapseSpaces(std::string_view text);

// The lines of an article, split at LF (a CR before it is dropped).
std::vector<std::string_view> SplitLines(std::string_view text);

// The number of spaces a line starts with.
size_t Indentation(std::string_view line);

}  // namespace lexorin
