/*
 * Works out where the programs find their data, from an optional Data folder beside the program,
 * the environment and the account's home folder. A Data folder beside the program keeps every path
 * there; otherwise <prefix>/lib/lexorin maps to <prefix>/share/lexorin for the shipped files and
 * the user's data folder for the editable one. Environment lookups go through an
 * EnvironmentReader, so LocateFiles can be given a substitute environment.
 */
#include "dictionary/file_locations.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace lexorin {
namespace {

std::filesystem::path FromEnvironment(const EnvironmentReader& environment, const char* name) {
  const char* value = environment(name);
  // An unset variable gives an empty path, which callers test with is_absolute or empty.
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

// $XDG_DATA_HOME, else ~/.local/share. A relative value is ignored, as the
// base-directory rules ask.
std::filesystem::path UserDataFolder(const EnvironmentReader& environment, const std::filesystem::path& home) {
  const std::filesystem::path xdg = FromEnvironment(environment, "XDG_DATA_HOME");
  // An empty path is not absolute either, so unset and relative values both fall back to the home
  // folder.
  if (xdg.is_absolute()) return xdg;
  return home / ".local" / "share";
}

// The home folder of the account, for a process started without $HOME.
std::filesystem::path AccountHome() {
  std::vector<char> buffer(16384);
  passwd entry{};
  passwd* found = nullptr;
  // A buffer too small for the entry makes getpwuid_r fail, which, like a missing entry or home
  // directory, ends at the root folder.
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir) {
    return found->pw_dir;
  }
  return "/";
}

bool IsFolder(const std::filesystem::path& path) {
  std::error_code error;
  // The error_code overload makes a missing or unreadable folder read as false instead of
  // throwing.
  return std::filesystem::is_directory(path, error);
}

}  // namespace

FileLocations FileLocations::Beside(const std::filesystem::path& folder) {
  const std::filesystem::path data = folder / "Data";
  // Fields in order are home, data, editable, starter and dialogStart, so the editable dictionary
  // lives in Data and has no starter.
  return {folder, data, data, {}, data};
}

FileLocations FileLocations::InDataFolder(const std::filesystem::path& dataFolder) {
  // A bare name such as "dicts" has no parent, so home becomes the current folder ".".
  const std::filesystem::path home = dataFolder.has_parent_path() ? dataFolder.parent_path() : ".";
  return {home, dataFolder, dataFolder, {}, dataFolder};
}

const char* ProcessEnvironment(const char* name) {
  const char* value = std::getenv(name);
  // An empty value counts as unset, so the callers' fallbacks cover it too.
  return value != nullptr && *value != '\0' ? value : nullptr;
}

FileLocations LocateFiles(const std::filesystem::path& programFolder, const EnvironmentReader& environment) {
  if (IsFolder(programFolder / "Data")) return FileLocations::Beside(programFolder);
  // <prefix>/lib/lexorin/ -> <prefix>/share/lexorin/
  const std::filesystem::path prefix = programFolder.parent_path().parent_path();
  const std::filesystem::path shared = prefix / "share" / "lexorin";
  std::filesystem::path home = FromEnvironment(environment, "HOME");
  if (home.empty()) home = AccountHome();
  FileLocations files;
  files.home = shared;
  files.data = shared / "Data";
  files.editable = UserDataFolder(environment, home) / "lexorin";
  files.starter = files.data;
  files.dialogStart = home;
  return files;
}

std::filesystem::path RunningProgramFolder() {
  std::error_code error;
  const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
  // Any failure, such as no /proc, gives an empty path instead of an exception.
  return error ? std::filesystem::path() : self.parent_path();
}

std::filesystem::path HelpDocumentPath(const std::filesystem::path& home, std::string_view storedName) {
  std::filesystem::path document = home / storedName;
#ifndef _WIN32
  // Only a .mht extension changes: "Help.mht" becomes home/Help.html, and other names pass
  // through.
  if (document.extension() == ".mht") document.replace_extension(".html");
#endif
  return document;
}

}  // namespace lexorin
