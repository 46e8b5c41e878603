// The program's side of the command modules: each module command is
// registered with its usage, and running it loads its module.
#include <dlfcn.h>

#include <filesystem>
#include <iostream>
#include <string>

#include "tools/cli.h"
#include "tools/module_commands.h"

namespace lexorin::cli {
namespace {

int RunInModule(const ModuleCommand& command, CommandContext& context) {
  std::error_code error;
  const std::filesystem::path file =
      std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / (std::string(command.module) + ".so");
  void* handle = error ? nullptr : dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    // dlerror() names the file and says why.
    std::cerr << "lexorin " << command.name << ": cannot load " << (why ? why : file.c_str()) << "\n";
    return kDataError;
  }
  using Entry = int (*)(const char*, CommandContext*);
  const auto entry = reinterpret_cast<Entry>(dlsym(handle, kModuleEntry));
  if (!entry) {
    std::cerr << "lexorin " << command.name << ": " << file.string() << " is not a command module\n";
    return kDataError;
  }
  // The module stays loaded until the program ends: what it started (the
  // speech engine's threads) may still refer to it.
  return entry(std::string(command.name).c_str(), &context);
}

const bool kRegistered = [] {
  for (const ModuleCommand& command : kModuleCommands) {
    static_cast<void>(CommandRegistration(command.name, command.usage,
                                          [&command](CommandContext& context) { return RunInModule(command, context); }));
  }
  return true;
}();

}  // namespace
}  // namespace lexorin::cli
