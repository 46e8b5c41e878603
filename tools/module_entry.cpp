// The entry of a command module: runs one of the commands registered in the
// module, as the program runs its own.
#include <iostream>

#include "tools/cli.h"

extern "C" __attribute__((visibility("default"))) int lexorin_run_command(const char* name,
                                                                           lexorin::cli::CommandContext* context) {
  using namespace lexorin::cli;
  for (const Command& command : Commands()) {
    if (command.name == name) return RunCommand(command, *context);
  }
  std::cerr << "lexorin: this module has no command " << name << "\n";
  return kUsageError;
}
