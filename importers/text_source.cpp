/*
 * Reads the text source format line by line and hands each entry to `take` as soon as a blank line
 * or the end of the input completes it; ParseTextSource only gathers those entries into a vector.
 * The entry being built, whether one is open and the line of its headword are shared with the
 * finishEntry lambda, which checks the body's presence and size before handing the entry over.
 */
#include "importers/text_source.h"

#include "dictionary/text_encoding.h"
#include "importers/entry_limits.h"
#include "importers/import_error.h"

namespace lexorin {
namespace {

bool IsBlank(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

}  // namespace

std::vector<DictionaryEntry> ParseTextSource(std::string_view bytes, const std::filesystem::path& name) {
  std::vector<DictionaryEntry> entries;
  ForEachTextSourceEntry(bytes, name, [&](DictionaryEntry&& entry) { entries.push_back(std::move(entry)); });
  return entries;
}

void ForEachTextSourceEntry(std::string_view bytes, const std::filesystem::path& name,
                            const std::function<void(DictionaryEntry&&)>& take) {
  // A UTF-8 byte-order mark is dropped before line one, so it never ends up in the first headword.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  DictionaryEntry entry;
  bool inEntry = false;
  size_t entryLine = 0;
  const auto finishEntry = [&] {
    // Runs of blank lines, and blank lines before the first headword, do nothing because no entry
    // is open.
    if (!inEntry) return;
    if (entry.body.empty()) throw ImportError(name, kAtLine, entryLine, "the headword has no body lines");
    if (entry.body.size() > kMaxEntrySize) {
      throw ImportError(name, kAtLine, entryLine,
                        "the entry is " + std::to_string(entry.body.size()) + " bytes long; an entry holds at most " +
                            std::to_string(kMaxEntrySize));
    }
    inEntry = false;
    take(std::move(entry));
    // The moved-from entry is reset so the next headword starts with an empty body.
    entry = {};
  };

  size_t lineNumber = 0;
  while (!bytes.empty()) {
    ++lineNumber;
    const size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // With no LF left, the rest is the last line, so a file without a final newline still yields
    // it.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!IsValidUtf8(line)) throw ImportError(name, kAtLine, lineNumber, "the line is not UTF-8");
    if (line.find('\0') != std::string_view::npos) throw ImportError(name, kAtLine, lineNumber, "the line holds a NUL");
    // Only one trailing CR was stripped, so any CR still present stands alone.
    if (line.find('\r') != std::string_view::npos) throw ImportError(name, kAtLine, lineNumber, "the line holds a lone CR");

    if (IsBlank(line)) {
      finishEntry();
      continue;
    }
    if (!inEntry) {
      entry = {Utf8ToUtf16(line), {}};
      if (const std::string problem = HeadwordProblem(entry.headword); !problem.empty()) {
        throw ImportError(name, kAtLine, lineNumber, std::string(problem));
      }
      inEntry = true;
      entryLine = lineNumber;
      continue;
    }
    std::string& body = entry.body;
    // Body lines are joined with LF; the first one gets no separator.
    if (!body.empty()) body += '\n';
    body += line;
  }
  finishEntry();
}

}  // namespace lexorin
