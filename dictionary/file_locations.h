#pragma once
#include <filesystem>
#include <functional>
#include <string_view>

namespace lexorin {

// Where the programs find their files.
//
// A build tree or a portable folder keeps everything in the folder Data
// beside the programs: the built-in dictionaries, the editable dictionary,
// and the help documents beside Data. An installed copy (programs in
// <prefix>/lib/lexorin/) has no Data there: it reads the built-in
// dictionaries from <prefix>/share/lexorin/Data/, which it never writes, and
// keeps the editable dictionary under $XDG_DATA_HOME/lexorin/, where the
// first use copies the shipped starter dictionary.
struct FileLocations {
  // The folder relative paths are taken from: it holds Data/ and the help
  // documents. The window makes it the current folder.
  std::filesystem::path home;
  // The built-in and single dictionaries.
  std::filesystem::path data;
  // The folder of the editable dictionary (edit.*).
  std::filesystem::path editable;
  // Where a missing editable dictionary is copied from at its first use;
  // empty: it is created empty.
  std::filesystem::path starter;
  // Where the dialog that picks the selectable dictionary opens.
  std::filesystem::path dialogStart;

  // Everything in `folder`/Data: a build tree, a portable folder.
  static FileLocations Beside(const std::filesystem::path& folder);
  // Every dictionary, the editable one too, in `dataFolder` (lexorin --data,
  // $LEXORIN_DATA).
  static FileLocations InDataFolder(const std::filesystem::path& dataFolder);
};

// Reads an environment variable: nullptr or empty when unset.
using EnvironmentReader = std::function<const char*(const char* name)>;
// The process's environment.
const char* ProcessEnvironment(const char* name);

// The locations of a program in `programFolder`: beside it when a Data
// folder is there, else the installed layout.
FileLocations LocateFiles(const std::filesystem::path& programFolder,
                          const EnvironmentReader& environment = ProcessEnvironment);

// The folder of the running program (from /proc/self/exe); empty when it
// cannot be read.
std::filesystem::path RunningProgramFolder();

// A help document in `home` (FileLocations::home) by its stored name ("Help.mht", "FAQ.mht"): the web
// archive on Windows; on Linux, whose desktops do not open web archives, the
// HTML page of the same name beside it ("Help.html").
std::filesystem::path HelpDocumentPath(const std::filesystem::path& home, std::string_view storedName);

}  // namespace lexorin
