// lexorin: the dictionary on the command line.
//   lexorin [--data DIR] COMMAND ...
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "dictionary/file_locations.h"
#include "tools/cli.h"

namespace {

using namespace lexorin::cli;

// --data DIR, else $LEXORIN_DATA, else where the program's files live:
// Data beside the program, or the installed folders.
lexorin::FileLocations FilesFor(const std::filesystem::path& dataDir) {
  // An explicit --data folder wins over the environment and over the program's location.
  if (!dataDir.empty()) return lexorin::FileLocations::InDataFolder(dataDir);
  if (const char* env = lexorin::ProcessEnvironment("LEXORIN_DATA")) return lexorin::FileLocations::InDataFolder(env);
  const std::filesystem::path programFolder = lexorin::RunningProgramFolder();
  // When the program's own folder cannot be found, "Data" is taken relative to the current
  // directory.
  if (programFolder.empty()) return lexorin::FileLocations::InDataFolder("Data");
  return lexorin::LocateFiles(programFolder);
}

void PrintUsage(std::ostream& out) {
  out << "usage: lexorin [--data DIR] COMMAND ...\n\ncommands:\n";
  for (const Command& command : Commands()) out << "  " << command.usage << "\n";
}

}  // namespace

int main(int argc, char** argv) {
  // Options are read only from the front of the words. The first word not starting with "--" is
  // the command, and everything after it goes to the command untouched, so "lexorin CMD --data X"
  // passes "--data X" to CMD.
  std::vector<std::string> args(argv + 1, argv + argc);
  std::filesystem::path dataDir;
  size_t next = 0;
  while (next < args.size() && args[next].starts_with("--")) {
    // A "--data" with no word after it fails this test and is reported as an unknown option.
    if (args[next] == "--data" && next + 1 < args.size()) {
      dataDir = args[next + 1];
      next += 2;
    } else if (args[next] == "--help") {
      PrintUsage(std::cout);
      return kSuccess;
    } else {
      std::cerr << "lexorin: unknown option " << args[next] << "\n";
      PrintUsage(std::cerr);
      return kUsageError;
    }
  }
  if (next >= args.size()) {
    PrintUsage(std::cerr);
    return kUsageError;
  }
  // Files are located only after the options are parsed, so --help and the usage errors return
  // before FilesFor runs.
  const lexorin::FileLocations files = FilesFor(dataDir);

  const std::string name = args[next];
  for (const Command& command : Commands()) {
    if (command.name != name) continue;
    // The command's arguments begin one word past the command name.
    CommandContext context{files.data, std::vector<std::string>(args.begin() + static_cast<long>(next) + 1, args.end()),
                           files.editable, files.starter};
    return RunCommand(command, context);
  }
  std::cerr << "lexorin: unknown command " << name << "\n";
  PrintUsage(std::cerr);
  return kUsageError;
}
