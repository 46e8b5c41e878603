// lexorin word-at X Y: the word at a point of the screen of the current X
// display, and how it was found.
#include <charconv>
#include <chrono>
#include <iostream>
#include <sstream>

#include "capture/x11/pointer/desktop_word_at_pointer.h"
#include "capture/x11/pointer/word_bounds.h"
#include "tools/cli.h"
#include "tools/json.h"
#include "tools/module_commands.h"

namespace lexorin::cli {
namespace {

namespace pointer = capture::pointer;

// Accepts only a whole decimal number of 0 or more that fits in an int. "12px", "-3", an empty
// text and overflowing digits all throw a UsageError naming `what`.
int ParseNonNegative(const std::string& text, const char* what) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < 0) {
    throw UsageError(std::string("not ") + what + ": " + text);
  }
  return value;
}

pointer::PointerWordMethod ParseMethod(const std::string& name) {
  if (name == "auto") return pointer::PointerWordMethod::kAuto;
  if (name == "atspi") return pointer::PointerWordMethod::kAccessibility;
  if (name == "ocr") return pointer::PointerWordMethod::kRecognition;
  throw UsageError("unknown method " + name + " (auto, atspi or ocr)");
}

// "eng,rus" or "eng+rus" to the list the recogniser is asked with.
std::vector<std::string> ParseLanguages(std::string text) {
  // '+' is turned into ',' so that one split handles both forms.
  for (char& c : text) {
    if (c == '+') c = ',';
  }
  std::vector<std::string> languages;
  std::istringstream parts(text);
  // Empty parts are dropped, so "eng,,rus," gives just eng and rus, and an empty text gives an
  // empty list.
  for (std::string part; std::getline(parts, part, ',');) {
    if (!part.empty()) languages.push_back(part);
  }
  return languages;
}

int RunWordAt(CommandContext& context) {
  const Arguments args(context.args, {"--json"}, {"--method", "--languages", "--timeout"});
  if (args.Positional().size() != 2) throw UsageError("takes the two coordinates X Y");
  pointer::DesktopWordOptions options;
  options.method = ParseMethod(args.Value("--method").value_or("auto"));
  // A one-off process loads the recognisers first: a second or two.
  const int timeoutMs = args.Value("--timeout") ? ParseNonNegative(*args.Value("--timeout"), "a time in milliseconds") : 5000;
  // The clock starts before the provider is made, so the deadline and the reported ms both include
  // the provider's setup.
  const auto started = std::chrono::steady_clock::now();
  capture::PointerWordRequest request;
  request.at = {ParseNonNegative(args.Positional()[0], "a screen coordinate"), ParseNonNegative(args.Positional()[1], "a screen coordinate")};
  request.languages = ParseLanguages(args.Value("--languages").value_or("eng,rus,fra,vie"));
  request.deadline = started + std::chrono::milliseconds(timeoutMs);

  auto provider = pointer::MakeDesktopWordAtPointer(options);
  // A default-constructed stop_token can never be asked to stop, so only the deadline ends the
  // search early.
  const auto word = provider->Find(request, std::stop_token());
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  // When no word is found, JSON mode prints null and plain mode prints nothing; either way the
  // exit code is kNothingFound.
  if (!word) {
    if (args.Has("--json")) std::cout << "null\n";
    return kNothingFound;
  }
  if (args.Has("--json")) {
    std::cout << "{\"word\": " << JsonString(std::u16string_view(word->word))
              << ", \"method\": " << JsonString(std::string_view(word->method)) << ", \"ms\": " << ms.count() << "}\n";
  } else {
    // The word is held as UTF-16 and is converted to UTF-8 only for plain output; JSON gets it
    // through JsonString.
    std::cout << pointer::Utf16ToUtf8(word->word) << '\t' << word->method << '\t' << ms.count() << " ms\n";
  }
  return kSuccess;
}

const CommandRegistration kWordAt{"word-at", UsageOfModuleCommand("word-at"), &RunWordAt};

}  // namespace
}  // namespace lexorin::cli
