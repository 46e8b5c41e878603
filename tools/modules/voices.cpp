// lexorin voices: the speech modes, numbered as the window's mode list
// numbers them.
#include <iostream>

#include "speech/espeak_engine.h"
#include "speech/wav.h"
#include "tools/cli.h"
#include "tools/module_commands.h"
#include "tools/json.h"

namespace lexorin::cli {
namespace {

int RunVoices(CommandContext& context) {
  // Only the --json flag is accepted; this command takes no option with a value.
  const Arguments args(context.args, {"--json"}, {});
  if (!args.Positional().empty()) throw UsageError("takes no words");
  speech::SampleRecorder silent;
  // The recorder is needed only to build the engine; nothing is spoken here.
  const speech::EspeakEngine engine(silent);
  if (!engine.Available()) {
    std::cerr << "lexorin voices: the speech engine (espeak-ng) could not start: is espeak-ng-data installed?\n";
    return kDataError;
  }
  const auto voices = engine.Voices();
  std::string out;
  if (args.Has("--json")) {
    out += '[';
    // Mode numbers are 1-based positions in engine.Voices(), and ChooseMode in speak checks --mode
    // against the same voice count.
    for (size_t i = 0; i < voices.size(); ++i) {
      // Each voice after the first is put after a comma, a newline and a space, so the array
      // prints one voice per line.
      if (i) out += ",\n ";
      out += "{\"mode\": " + std::to_string(i + 1) + ", \"name\": " + JsonString(std::string_view(voices[i].name)) +
             ", \"language\": " + JsonString(std::string_view(voices[i].language)) + "}";
    }
    out += "]\n";
  } else {
    // Plain output is one tab-separated line per voice: mode, name, language.
    for (size_t i = 0; i < voices.size(); ++i) {
      out += std::to_string(i + 1) + '\t' + voices[i].name + '\t' + voices[i].language + '\n';
    }
  }
  std::cout << out;
  return kSuccess;
}

const CommandRegistration kVoices{"voices", UsageOfModuleCommand("voices"), &RunVoices};

}  // namespace
}  // namespace lexorin::cli
