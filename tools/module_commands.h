#pragma once
// Commands that live in modules beside the program and are loaded only when
// one of them runs, so that the dictionary commands start without the speech
// engine, the accessibility bus, X and the text recogniser.
#include <string_view>

namespace lexorin::cli {

struct ModuleCommand {
  std::string_view name;
  std::string_view usage;
  std::string_view module;  // the file beside the program, without ".so"
};

inline constexpr ModuleCommand kModuleCommands[] = {
    {"speak", "speak [--mode N | --voice LANG] [--wav FILE] TEXT", "lexorin_speech_commands"},
    {"voices", "voices [--json]", "lexorin_speech_commands"},
    {"word-at", "word-at [--json] [--method auto|atspi|ocr] [--languages eng,rus,fra,vie] [--timeout MS] X Y",
     "lexorin_word_at"},
};

constexpr std::string_view UsageOfModuleCommand(std::string_view name) {
  for (const ModuleCommand& command : kModuleCommands) {
    if (command.name == name) return command.usage;
  }
  return {};
}

// The name of the function every command module exports:
//   extern "C" int lexorin_run_command(const char* name, CommandContext* context);
inline constexpr const char* kModuleEntry = "lexorin_run_command";

}  // namespace lexorin::cli
