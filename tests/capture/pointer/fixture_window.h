#pragma once
// A fixture window in a process of its own (the GTK, Qt and plain X text
// windows of this folder): started with its arguments, read until it has
// printed where its words are, killed when this object goes.
#include <chrono>
#include <string>
#include <vector>

#include "capture/word_at_pointer.h"

namespace lexorin::test {

struct ShownWord {
  std::string word;  // UTF-8; empty for a point on a space
  capture::ScreenPoint at;
};

class FixtureWindow {
 public:
  // Runs `program` with `arguments` and `environment` ("NAME=value", added to
  // this process's) and waits up to `timeout` for its "ready" line.
  FixtureWindow(const std::string& program, const std::vector<std::string>& arguments,
                const std::vector<std::string>& environment = {},
                std::chrono::milliseconds timeout = std::chrono::seconds(20));
  ~FixtureWindow();
  FixtureWindow(const FixtureWindow&) = delete;
  FixtureWindow& operator=(const FixtureWindow&) = delete;

  bool Ready() const { return ready_; }
  const std::vector<ShownWord>& Words() const { return words_; }
  // What it printed before "ready" (for a failure's message).
  const std::string& Output() const { return output_; }

 private:
  int pid_ = -1;
  bool ready_ = false;
  std::vector<ShownWord> words_;
  std::string output_;
};

// Words only, the spaces left out.
std::vector<ShownWord> WordsOnly(const std::vector<ShownWord>& shown);

}  // namespace lexorin::test
