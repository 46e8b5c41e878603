/*
 * Turns a rendered entry into a list of formatted runs and writes them out as JSON or terminal
 * text. RunCollector receives runs through the RunSink interface and appends each one to the last
 * run when their formats compare equal. The list therefore holds no empty runs and no two
 * neighbours with the same format. RunsToJson and RunsToTerminal then read that list. With escape
 * codes on, the terminal form resets and sets all attributes again at the start of every run and
 * adds one reset after the last.
 */
#include "tools/run_collector.h"

#include "dictionary/text_encoding.h"
#include "tools/json.h"

namespace lexorin::cli {
namespace {

// Terminal colours of the entry colour states.
std::string_view AnsiColour(int state) {
  // The automatic and view-default states fall through to 39, the terminal's default foreground.
  switch (ColourOfState(state)) {
    case EntryColour::Red: return "31";
    case EntryColour::Desktop: return "36";
    case EntryColour::Purple: return "35";
    case EntryColour::Blue: return "34";
    case EntryColour::Automatic:
    case EntryColour::ViewDefault: break;
  }
  return "39";
}

// Appends text as UTF-8 with each CR or CR LF written as one LF.
void AppendWithLineFeeds(std::u16string_view text, std::string& out) {
  size_t from = 0;
  // Each search starts again from `from`, which skips the LF of a CR LF pair: "a\r\nb\rc" gives
  // "a\nb\nc", and a lone LF is copied as it is.
  for (size_t cr = text.find(u'\r'); cr != std::u16string_view::npos; cr = text.find(u'\r', from)) {
    AppendUtf16AsUtf8(text.substr(from, cr - from), out);
    out.push_back('\n');
    from = cr + 1;
    if (from < text.size() && text[from] == u'\n') ++from;
  }
  AppendUtf16AsUtf8(text.substr(from), out);
}

}  // namespace

void RunCollector::WriteRun(std::u16string_view text, const RunFormat& format) {
  if (text.empty()) return;
  // The merge relies on RunFormat's equality; equal text runs grow the last run instead of adding
  // a new one.
  if (!runs_.empty() && runs_.back().format == format) {
    runs_.back().text.append(text);
  } else {
    runs_.push_back({std::u16string(text), format});
  }
}

std::string RunsToJson(const std::vector<CollectedRun>& runs) {
  std::string out = "[";
  for (size_t i = 0; i < runs.size(); ++i) {
    const CollectedRun& run = runs[i];
    if (i) out += ", ";
    out += "{\"text\": " + JsonString(run.text) + ", \"bold\": " + (run.format.bold ? "true" : "false") +
           ", \"italic\": " + (run.format.italic ? "true" : "false") +
           ", \"colour\": " + std::to_string(run.format.colourState) + "}";
  }
  return out + "]";
}

std::string RunsToTerminal(const std::vector<CollectedRun>& runs, bool ansi) {
  std::string out;
  for (const CollectedRun& run : runs) {
    if (ansi) {
      // The leading 0 clears the previous run's bold and italic before the new attributes: a bold
      // run in colour state Red gives ESC[0;1;31m.
      out += "\x1b[0;";
      if (run.format.bold) out += "1;";
      if (run.format.italic) out += "3;";
      out += AnsiColour(run.format.colourState);
      out += 'm';
    }
    AppendWithLineFeeds(run.text, out);
  }
  // A final reset gives the terminal back its own formatting; an empty list gets no codes at all.
  if (ansi && !runs.empty()) out += "\x1b[0m";
  return out;
}

}  // namespace lexorin::cli
