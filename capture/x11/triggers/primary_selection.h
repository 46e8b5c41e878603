#pragma once
// The text selected in any program: the X11 PRIMARY selection, read on an
// X connection of its own. The program that owns the selection answers when
// it likes; a slow owner, or one that never answers, costs the deadline and
// never more, so the reader may run on any thread but the window's. Plain
// C++ over Xlib. Use one reader from one thread at a time.
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>

namespace lexorin::capture::x11 {

class PrimarySelection {
 public:
  // Nothing without an X server.
  static std::unique_ptr<PrimarySelection> Open(const char* displayName = nullptr);
  ~PrimarySelection();
  PrimarySelection(const PrimarySelection&) = delete;
  PrimarySelection& operator=(const PrimarySelection&) = delete;

  // The selected text as UTF-8 when the owner offers it, else as Latin-1;
  // at most kMaxBytes of it (cut at a character's start). Nothing when no
  // program owns the selection, the owner refuses, or the deadline or a stop
  // comes first.
  std::optional<std::u16string> Read(std::chrono::steady_clock::time_point deadline, std::stop_token stop = {});

  // A look-up takes a word or a phrase: more than this is never read.
  static constexpr size_t kMaxBytes = size_t{1} << 20;

 private:
  struct Connection;
  explicit PrimarySelection(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
};

}  // namespace lexorin::capture::x11
