#pragma once
// Runs a shell command line, as a user runs a program: its standard output
// and its exit status (-1 when it did not exit normally or could not start).
#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace lexorin::test {

struct CommandOutput {
  int status = -1;
  std::string out;
};

inline CommandOutput RunCommand(const std::string& command) {
  FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return {};
  std::string out;
  char buffer[4096];
  while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, read);
  const int status = ::pclose(pipe);
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, std::move(out)};
}

}  // namespace lexorin::test
