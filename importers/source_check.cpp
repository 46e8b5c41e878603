/*
 * Reports the faults of a source in our own text format that a pane of the given mark-up would
 * show wrongly. CheckSource first lets ParseTextSource throw on what does not parse, then walks
 * the lines. The first non-blank line of each entry is a headword, remembered so that repeats are
 * caught. Every later line up to a blank one is widened to UTF-32 for CheckBodyLine, which follows
 * the variant's span codes and line marks.
 */
#include "importers/source_check.h"

#include <map>

#include "dictionary/text_encoding.h"
#include "importers/text_source.h"

namespace lexorin {
namespace {

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

// Above U+FFFF a surrogate pair is built: 0xD7C0 + (c >> 10) equals 0xD800 + ((c - 0x10000) >>
// 10), so U+1F600 gives 0xD83D and then 0xDE00.
std::string Quoted(char32_t c) {
  std::u16string unit;
  if (c > 0xFFFF) {
    unit = {static_cast<char16_t>(0xD7C0 + (c >> 10)), static_cast<char16_t>(0xDC00 | (c & 0x3FF))};
  } else {
    unit = {static_cast<char16_t>(c)};
  }
  return "'" + Utf16ToUtf8(unit) + "'";
}

// The faults of one body line.
void CheckBodyLine(std::u32string_view line, size_t lineNumber, const PaneMarkup& markup,
                   std::vector<SourceProblem>& problems) {
  const auto report = [&](size_t column, std::string message) {
    problems.push_back({lineNumber, column + 1, std::move(message)});
  };
  const auto closerOf = [&](char32_t c) -> char32_t {
    for (const PaneMarkup::CodePair& pair : markup.SpanCodes()) {
      if (pair.open == c) return pair.close;
    }
    return 0;
  };
  const auto isCloser = [&](char32_t c) {
    for (const PaneMarkup::CodePair& pair : markup.SpanCodes()) {
      if (pair.close == c) return true;
    }
    return false;
  };
  const auto isEmpty = [](std::u32string_view text) { return text.find_first_not_of(U" \t") == text.npos; };

  // Only the innermost span is tracked: a span opened inside another replaces it, so the outer
  // span's closer is later reported as closing no span.
  char32_t openCloser = 0;  // the code that closes the span that is open
  size_t openAt = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    const char32_t c = line[i];
    if (!markup.IsCode(c)) continue;
    if (const char32_t closer = closerOf(c)) {
      if (openCloser) {
        report(i, "span " + Quoted(c) + " opened inside the span opened at column " + std::to_string(openAt + 1));
      }
      openCloser = closer;
      openAt = i;
    } else if (isCloser(c)) {
      if (c != openCloser) {
        report(i, "span end " + Quoted(c) + " closes no span it opened");
      } else if (isEmpty(line.substr(openAt + 1, i - openAt - 1))) {
        report(openAt, "empty span " + Quoted(line[openAt]) + Quoted(c));
      }
      if (c == openCloser) openCloser = 0;
    } else if (i > 0) {
      report(i, "mark " + Quoted(c) + " inside the text shows as a bullet or space; write its look-alike " +
                    markup.Plain(Utf16ToUtf8(std::u16string(1, static_cast<char16_t>(c)))) + " instead");
    } else if (isEmpty(line.substr(1))) {
      report(i, "mark " + Quoted(c) + " with nothing after it");
    }
  }
  if (openCloser) report(openAt, "span " + Quoted(line[openAt]) + " is not closed on its line");
}

// Joins each high surrogate with the unit after it, so that columns count characters rather than
// UTF-16 units.
std::u32string ToUtf32(std::string_view utf8) {
  const std::u16string utf16 = Utf8ToUtf16(utf8);
  std::u32string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    const char16_t c = utf16[i];
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < utf16.size()) {
      out.push_back(0x10000 + ((static_cast<char32_t>(c) - 0xD800) << 10) + (utf16[i + 1] - 0xDC00));
      ++i;
    } else {
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::vector<SourceProblem> CheckSource(std::string_view bytes, const std::filesystem::path& name,
                                       const PaneMarkup& markup) {
  ParseTextSource(bytes, name);  // throws where the source does not parse
  // The byte-order mark is dropped so that it is not taken into the first headword.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  std::vector<SourceProblem> problems;
  std::map<std::string, size_t> firstLineOf;
  bool inEntry = false;
  size_t lineNumber = 0;
  while (!bytes.empty()) {
    ++lineNumber;
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (IsBlank(line)) {
      inEntry = false;
      continue;
    }
    if (inEntry) {
      CheckBodyLine(ToUtf32(line), lineNumber, markup, problems);
      continue;
    }
    inEntry = true;
    // Headwords are compared as the raw bytes of their line; a repeat gets column 0, meaning the
    // whole line.
    const auto [first, added] = firstLineOf.emplace(std::string(line), lineNumber);
    if (!added) {
      problems.push_back({lineNumber, 0, "headword '" + std::string(line) + "' again (first at line " +
                                             std::to_string(first->second) + ")"});
    }
  }
  return problems;
}

}  // namespace lexorin
