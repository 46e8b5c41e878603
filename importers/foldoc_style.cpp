#include "importers/foldoc_style.h"

#include <vector>

#include "dictionary/text_encoding.h"
#include "importers/bracket_text.h"
#include "importers/pane_markup.h"

namespace lexorin {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text of a line with FOLDOC's cross references, {name}, as reference
// spans; a brace that opens no closed, non-empty reference is plain text.
std::string MarkReferences(std::string_view line, const PaneMarkup& markup) {
  std::string out;
  while (!line.empty()) {
    const size_t open = line.find('{');
    const size_t close = open == std::string_view::npos ? open : line.find('}', open + 1);
    const size_t reopen = open == std::string_view::npos ? open : line.find('{', open + 1);
    if (close == std::string_view::npos) break;
    if (reopen < close || close == open + 1) {
      out += markup.Plain(line.substr(0, open + 1));
      line.remove_prefix(open + 1);
      continue;
    }
    out += markup.Plain(line.substr(0, open));
    out += markup.Coloured(Span::Reference, line.substr(open + 1, close - open - 1));
    line.remove_prefix(close + 1);
  }
  return out + markup.Plain(line);
}

// "<subject, subject> text" (after an optional sense number "2. ") with the
// subject as a label.
std::string MarkSubject(std::string_view line, const PaneMarkup& markup) {
  size_t at = 0;
  while (at < line.size() && IsDigit(line[at])) ++at;
  if (at > 0 && line.substr(at).starts_with(". ")) {
    at += 2;
  } else {
    at = 0;
  }
  const size_t close = line.find('>', at);
  if (at >= line.size() || line[at] != '<' || close == std::string_view::npos || close == at + 1) {
    return MarkReferences(line, markup);
  }
  return markup.Plain(line.substr(0, at)) + markup.Coloured(Span::Label, line.substr(at + 1, close - at - 1)) +
         MarkReferences(line.substr(close + 1), markup);
}

// The lines a paragraph becomes: its lines at the paragraph's own
// indentation are joined, deeper ones kept apart with their extra indent.
std::vector<std::string> Unwrap(const std::vector<std::string_view>& paragraph) {
  std::vector<std::string> lines;
  const size_t base = Indentation(paragraph.front());
  bool joinable = false;
  for (const std::string_view line : paragraph) {
    const size_t indent = Indentation(line);
    const std::string_view content = line.substr(indent);
    if (indent <= base && joinable) {
      lines.back() += ' ';
      lines.back() += content;
    } else {
      lines.emplace_back(std::string(indent > base ? indent - base : 0, ' ') + std::string(content));
    }
    joinable = indent <= base;
  }
  return lines;
}

}  // namespace

std::string FoldocToMarkup(std::u16string_view headword, std::string_view article, const PaneMarkup& markup) {
  std::string out = markup.Plain(Utf16ToUtf8(headword));
  const std::vector<std::string_view> lines = SplitLines(article);
  size_t at = 0;
  // The names the article is filed under, up to the first blank line.
  while (at < lines.size() && !lines[at].empty() && Indentation(lines[at]) == 0) ++at;
  while (at < lines.size()) {
    std::vector<std::string_view> paragraph;
    for (; at < lines.size() && Indentation(lines[at]) < lines[at].size(); ++at) paragraph.push_back(lines[at]);
    for (; at < lines.size() && Indentation(lines[at]) == lines[at].size(); ++at) {
    }
    if (paragraph.empty()) continue;
    const std::vector<std::string> unwrapped = Unwrap(paragraph);
    for (size_t i = 0; i < unwrapped.size(); ++i) {
      out += '\n';
      out += i == 0 ? MarkSubject(unwrapped[i], markup) : MarkReferences(unwrapped[i], markup);
    }
  }
  return out;
}

}  // namespace lexorin
