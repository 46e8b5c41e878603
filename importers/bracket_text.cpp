/*
 * Text helpers for dict-server articles: collapsing whitespace, splitting at LF and counting
 * leading spaces.
 */
#include "importers/bracket_text.h"

namespace lexorin {

std::string CollapseSpaces(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  bool space = false;
  for (const char c : text) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
      // The flag is set only once there is output, and a space is written only before the next
      // other character. So leading and trailing runs vanish: " a \t b\n" gives "a b".
      space = !out.empty();
    } else {
      if (space) out += ' ';
      space = false;
      out += c;
    }
  }
  return out;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // A final LF yields no empty last line: "a\n" gives one line, "a\n\nb" gives three.
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

size_t Indentation(std::string_view line) {
  const size_t first = line.find_first_not_of(' ');
  // A line of only spaces counts its whole length.
  return first == std::string_view::npos ? line.size() : first;
}

}  // namespace lexorin
