/*
 * Starts a fixture program as a child process with its standard output piped back, then reads that
 * output line by line until the child prints "ready", the timeout passes, or the pipe closes. Each
 * "WORD<TAB>X<TAB>Y" line before "ready" becomes a ShownWord, and every line goes into output_.
 * The destructor sends SIGTERM to the child and reaps it.
 */
#include "tests/capture/pointer/fixture_window.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>

extern char** environ;

namespace lexorin::test {

FixtureWindow::FixtureWindow(const std::string& program, const std::vector<std::string>& arguments,
                             const std::vector<std::string>& environment, std::chrono::milliseconds timeout) {
  int out[2];
  if (pipe(out) != 0) return;
  std::vector<std::string> environmentCopy;
  for (char** variable = environ; *variable != nullptr; ++variable) environmentCopy.emplace_back(*variable);
  // The added variables follow the inherited ones in the child's environment.
  environmentCopy.insert(environmentCopy.end(), environment.begin(), environment.end());
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  // argv and envp point into program, arguments and environmentCopy, so these must outlive execve.
  for (std::string& variable : environmentCopy) envp.push_back(variable.data());
  envp.push_back(nullptr);

  pid_ = fork();
  if (pid_ == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    close(out[1]);
    execve(program.c_str(), argv.data(), envp.data());
    // Reached only if execve failed, so the child exits without running the rest of this
    // constructor.
    _exit(127);
  }
  // The parent closes its write end so that read returns 0 once the child exits, ending the loop.
  close(out[1]);
  if (pid_ < 0) {
    close(out[0]);
    return;
  }
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string buffer;
  while (!ready_) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd waiting{out[0], POLLIN, 0};
    if (poll(&waiting, 1, static_cast<int>(left.count())) <= 0) break;
    char chunk[4096];
    const ssize_t got = read(out[0], chunk, sizeof chunk);
    if (got <= 0) break;
    buffer.append(chunk, static_cast<std::size_t>(got));
    // Takes only complete lines; a partial line stays in the buffer until the next read finishes
    // it.
    for (std::size_t end; !ready_ && (end = buffer.find('\n')) != std::string::npos; buffer.erase(0, end + 1)) {
      const std::string line = buffer.substr(0, end);
      output_ += line + '\n';
      if (line == "ready") {
        ready_ = true;
        break;
      }
      std::istringstream fields(line);
      ShownWord shown;
      std::string x;
      std::string y;
      // A space's line, "<TAB>X<TAB>Y", gives an empty word; a line without three tab-separated
      // fields is skipped.
      if (std::getline(fields, shown.word, '\t') && std::getline(fields, x, '\t') && std::getline(fields, y)) {
        shown.at = {std::atoi(x.c_str()), std::atoi(y.c_str())};
        words_.push_back(std::move(shown));
      }
    }
  }
  close(out[0]);
}

FixtureWindow::~FixtureWindow() {
  // pid_ stays -1 when pipe or fork failed, so there is no child to stop.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

std::vector<ShownWord> WordsOnly(const std::vector<ShownWord>& shown) {
  std::vector<ShownWord> words;
  for (const ShownWord& word : shown) {
    if (!word.word.empty()) words.push_back(word);
  }
  return words;
}

}  // namespace lexorin::test
