#pragma once
// A test program started by another, with its standard output read line by
// line as it comes, and the waits of the tests: condition-based, generous
// and bounded, since the machine may be heavily loaded.
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace lexorin::capture::win32::test {

inline constexpr DWORD kPatienceMs = 30000;

// The path of a file in this program's folder.
std::string BesideThisProgram(const char* fileName);

class ChildProgram {
 public:
  // Starts `fileName` (in this program's folder) with `arguments`.
  ChildProgram(const char* fileName, const std::string& arguments = {});
  ~ChildProgram();
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  // Reads what the program has written so far.
  void Poll();
  const std::vector<std::string>& Lines() const { return lines_; }
  // The lines that start with `kind` and a space (or equal it), without it.
  std::vector<std::string> Reports(const std::string& kind) const;
  // The first "window <handle>" report.
  HWND Window() const;
  // The "point <name> <x> <y>" report of `name`.
  POINT Point(const std::string& name) const;

  bool Running() const;
  // Waits for the program to end and gives its exit code.
  DWORD Finish();

 private:
  PROCESS_INFORMATION process_{};
  HANDLE output_ = nullptr;
  std::string pending_;
  std::vector<std::string> lines_;
};

// Keeps this thread's messages flowing, polls `programs` and waits until
// `done` holds, for at most `timeoutMs`.
bool WaitUntil(const std::function<bool()>& done, std::initializer_list<ChildProgram*> programs,
               DWORD timeoutMs = kPatienceMs);

// Starts xdotool with `actions` on the X server Wine draws to. It is not
// waited for: a test ends its actions with one the target program reports.
void Xdotool(const std::string& actions);
std::string MoveTo(POINT p);

}  // namespace lexorin::capture::win32::test
