#pragma once
// Stopping the editable dictionary's writer at each of its file operations.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

#include "userdict/file_steps.h"

namespace lexorin::test {

// Flushing to the disk matters only when the whole machine stops: the
// writes of a killed process stay in the page cache. These tests therefore
// write without flushing, which keeps hundreds of runs within seconds; the
// order of the file operations is the same, and the order of the flushes is
// checked on its own below.
inline WriterOptions WithoutFlush() {
  WriterOptions options;
  options.flush = false;
  return options;
}

// Runs `work` in a child process that is killed by SIGKILL just before its
// file operation number `killAt` (counting from 0). Returns whether the
// child was killed; a child that reaches its end exits normally.
inline bool RunKilledAt(size_t killAt, const std::function<void(const WriterOptions&)>& work) {
  const pid_t child = fork();
  if (child == 0) {
    size_t operations = 0;
    WriterOptions options = WithoutFlush();
    options.beforeOperation = [&operations, killAt](std::string_view) {
      if (operations++ == killAt) raise(SIGKILL);
    };
    work(options);
    _exit(0);
  }
  int status = 0;
  EXPECT_EQ(waitpid(child, &status, 0), child);
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL;
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  return false;
}

}  // namespace lexorin::test
