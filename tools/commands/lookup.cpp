// lexorin lookup: the nearest headword of a word and its rendered entry,
// exactly as the pane's input box and render worker would show it.
#include <iostream>

#include "dictionary/messages.h"
#include "dictionary/locate.h"
#include "dictionary/pane_render.h"
#include "dictionary/text_encoding.h"
#include "dictionary/unit_words.h"
#include "tools/cli.h"
#include "tools/dictionary_choice.h"
#include "tools/json.h"
#include "tools/run_collector.h"

namespace lexorin::cli {
namespace {

struct LookupResult {
  std::optional<size_t> index;
  std::u16string headword;
  PaneRenderOutcome outcome = PaneRenderOutcome::NoSelection;
  std::vector<CollectedRun> runs;
};

LookupResult Lookup(const LoadedDictionary& dictionary, PaneId pane, std::string_view word) {
  LookupResult result;
  result.index = HeadwordForInput(Utf8ToUtf16(word), dictionary.headwords());
  if (!result.index) return result;
  result.headword = std::u16string(dictionary.headwords()[*result.index]);
  RunCollector collector;
  result.outcome = RenderPaneEntry(dictionary, pane, result.index, collector);
  result.runs = collector.TakeRuns();
  return result;
}

// The message box the pane's worker would show, in the English table.
std::optional<std::string_view> MessageOf(PaneRenderOutcome outcome) {
  if (outcome == PaneRenderOutcome::ReadError) return kReadFileError;
  if (outcome == PaneRenderOutcome::ConversionError) {
    return MessageText(Message::IncreaseVirtualMemory, InterfaceLanguage::English);
  }
  return std::nullopt;
}

std::string ToJson(const LookupResult& result) {
  if (!result.index) return "{\"index\": null}";
  std::string out = "{\"index\": " + std::to_string(*result.index) + ", \"headword\": " + JsonString(result.headword);
  if (result.outcome == PaneRenderOutcome::Rendered) {
    out += ", \"runs\": " + RunsToJson(result.runs);
  } else {
    out += ", \"runs\": null";
    if (const auto message = MessageOf(result.outcome)) out += ", \"message\": " + JsonString(*message);
  }
  return out + "}";
}

void PrintPlain(const LookupResult& result, bool ansi) {
  std::cout << Utf16ToUtf8(result.headword) << "\n";
  if (const auto message = MessageOf(result.outcome)) {
    std::cout << *message << "\n";
  } else if (result.outcome == PaneRenderOutcome::Rendered) {
    std::cout << RunsToTerminal(result.runs, ansi) << "\n";
  }
}

// Writes a rendered entry straight into a batch line as UTF-8, each line
// break (CR, CR LF or LF) shown as " | "; a failed render leaves nothing.
class BatchLineSink final : public RunSink {
 public:
  explicit BatchLineSink(std::string& out) : out_(out), start_(out.size()) {}
  void Clear() override { out_.resize(start_); }
  void WriteRun(std::u16string_view text, const RunFormat&) override {
    // One pass: ASCII is copied, a line break becomes " | " (three bytes for
    // one or two units), anything else is encoded; never more than three
    // bytes a unit.
    const size_t at = out_.size();
    out_.resize(at + 3 * text.size());
    char* to = out_.data() + at;
    for (size_t i = 0; i < text.size(); ++i) {
      // Four printable ASCII units at a time.
      while (text.size() - i >= kUnitsPerWord) {
        const uint64_t word = LoadWord(text.data() + i);
        if (!UnitsAreAscii(word) || SomeAsciiUnitBelow(word, u' ')) break;
        to = NarrowAsciiWord(word, to);
        i += kUnitsPerWord;
      }
      if (i == text.size()) break;
      const char16_t unit = text[i];
      if (unit == u'\r' || unit == u'\n') {
        *to++ = ' ';
        *to++ = '|';
        *to++ = ' ';
        if (unit == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
      } else if (unit < 0x80) {
        *to++ = static_cast<char>(unit);
      } else {
        // The rest of the run up to its next line break, through the
        // common encoder (surrogate pairs, unpaired surrogates).
        size_t end = i;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n') ++end;
        out_.resize(static_cast<size_t>(to - out_.data()));
        AppendUtf16AsUtf8(text.substr(i, end - i), out_);
        const size_t written = out_.size();
        out_.resize(written + 3 * (text.size() - end));
        to = out_.data() + written;
        i = end - 1;
      }
    }
    out_.resize(static_cast<size_t>(to - out_.data()));
  }

 private:
  std::string& out_;
  size_t start_;
};

// One line per word in a batch, appended to `out`: the headword, a tab, and
// the entry text with its line breaks shown as " | ".
void AppendBatchLine(const LoadedDictionary& dictionary, PaneId pane, std::string_view word, std::string& out) {
  const std::optional<size_t> index = HeadwordForInput(Utf8ToUtf16(word), dictionary.headwords());
  if (!index) {
    out += '\n';
    return;
  }
  AppendUtf16AsUtf8(dictionary.headwords()[*index], out);
  out += '\t';
  BatchLineSink sink(out);
  const PaneRenderOutcome outcome = RenderPaneEntry(dictionary, pane, index, sink);
  if (outcome != PaneRenderOutcome::Rendered) sink.Clear();
  if (const auto message = MessageOf(outcome)) out += *message;
  out += '\n';
}

int RunLookup(CommandContext& context) {
  const Arguments args(context.args, {"--json"}, {"--pane", "--files", "--batch"});
  const DictionaryChoice choice = ChooseDictionary(args, context);
  const bool json = args.Has("--json");
  const auto batch = args.Value("--batch");
  if (batch && !args.Positional().empty()) throw UsageError("give either WORD or --batch FILE");
  if (!batch && args.Positional().size() != 1) throw UsageError("give one WORD");

  const auto dictionary = LoadChosen(choice);
  if (batch) {
    // Written a block at a time: a batch is often tens of thousands of lines.
    constexpr size_t kBlockBytes = 1 << 16;
    std::string out;
    for (const std::string& word : ReadBatchLines(*batch)) {
      if (json) {
        out += ToJson(Lookup(*dictionary, choice.pane, word));
        out += '\n';
      } else {
        AppendBatchLine(*dictionary, choice.pane, word, out);
      }
      if (out.size() >= kBlockBytes) {
        std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
        out.clear();
      }
    }
    std::cout.write(out.data(), static_cast<std::streamsize>(out.size()));
    return kSuccess;
  }
  const LookupResult result = Lookup(*dictionary, choice.pane, args.Positional()[0]);
  if (json) {
    std::cout << ToJson(result) << "\n";
  } else if (result.index) {
    PrintPlain(result, StdoutIsTerminal());
  }
  return result.index ? kSuccess : kNothingFound;
}

const CommandRegistration kLookup{
    "lookup", "lookup [--pane PANE | --files BASEPATH] [--json] [--batch FILE] [WORD]", &RunLookup};

}  // namespace
}  // namespace lexorin::cli
