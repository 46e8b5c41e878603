/*
 * Starts a helper program from this test's folder with its standard output on a pipe, collects
 * that output as complete lines, and reads reports out of them. Poll drains the pipe without
 * blocking and splits it at newlines, so Reports, Window and Point see only what earlier Polls
 * collected. WaitUntil calls Poll on each program while pumping this thread's messages until a
 * condition holds. The destructor asks the child's reported window to close, and terminates the
 * child if it has not ended within ten seconds. Xdotool and MoveTo build and start xdotool
 * commands without waiting for them.
 */
#include "tests/win32/child_program.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace lexorin::capture::win32::test {

std::string BesideThisProgram(const char* fileName) {
  char path[MAX_PATH];
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string result(path);
  // With no separator, find_last_of gives npos and npos + 1 wraps to 0, so the result is fileName
  // alone; "C:\t\run.exe" with "a.exe" gives "C:\t\a.exe".
  return result.substr(0, result.find_last_of("\\/") + 1) + fileName;
}

ChildProgram::ChildProgram(const char* fileName, const std::string& arguments) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE writeEnd = nullptr;
  if (!CreatePipe(&output_, &writeEnd, &inherit, 0)) throw std::runtime_error("no pipe");
  // Only the write end is meant for the child; the read end stays with this process.
  SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
  // Quoted so that a folder with spaces stays one argument.
  std::string command = "\"" + BesideThisProgram(fileName) + "\"";
  if (!arguments.empty()) command += " " + arguments;
  // CreateProcessA may write into the command line, hence the writable buffer; inheritance TRUE is
  // what hands writeEnd to the child.
  const BOOL started =
      CreateProcessA(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process_);
  // Closed whether or not the start worked, so afterwards only the child holds a write end.
  CloseHandle(writeEnd);
  if (!started) throw std::runtime_error("cannot start " + command);
}

ChildProgram::~ChildProgram() {
  // Window() reads only lines already polled; without a "window" report no close is asked for, and
  // the wait below runs its full ten seconds.
  if (const HWND window = Window(); window != nullptr) PostMessageA(window, WM_CLOSE, 0, 0);
  if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(process_.hProcess, 1);
  CloseHandle(process_.hProcess);
  CloseHandle(process_.hThread);
  CloseHandle(output_);
}

void ChildProgram::Poll() {
  DWORD available = 0;
  // PeekNamedPipe only reports how much is waiting, so the loop ends on an empty or broken pipe
  // instead of blocking.
  while (PeekNamedPipe(output_, nullptr, 0, nullptr, &available, nullptr) && available > 0) {
    char buffer[512];
    DWORD read = 0;
    // Never asks for more than is available, so ReadFile returns at once.
    if (!ReadFile(output_, buffer, std::min<DWORD>(available, sizeof buffer), &read, nullptr)) return;
    pending_.append(buffer, read);
  }
  // Only complete lines move to lines_; a trailing partial line waits in pending_ for a later Poll
  // to bring its newline, and a CR before the newline is dropped.
  for (std::size_t end; (end = pending_.find('\n')) != std::string::npos; pending_.erase(0, end + 1)) {
    std::string line = pending_.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines_.push_back(line);
  }
}

std::vector<std::string> ChildProgram::Reports(const std::string& kind) const {
  std::vector<std::string> reports;
  for (const std::string& line : lines_) {
    // A line equal to kind gives an empty report, e.g. "armed" for Reports("armed").
    if (line == kind) reports.emplace_back();
    // "point blank 240 290" for kind "point" gives "blank 240 290"; "pointer" does not match,
    // since its sixth character is not a space.
    if (line.size() > kind.size() && line.compare(0, kind.size() + 1, kind + " ") == 0) {
      reports.push_back(line.substr(kind.size() + 1));
    }
  }
  return reports;
}

HWND ChildProgram::Window() const {
  const std::vector<std::string> windows = Reports("window");
  if (windows.empty()) return nullptr;
  // The child prints the handle in decimal; std::stoull throws if the report is not a number.
  return reinterpret_cast<HWND>(static_cast<UINT_PTR>(std::stoull(windows.front())));
}

POINT ChildProgram::Point(const std::string& name) const {
  for (const std::string& report : Reports("point")) {
    std::istringstream words(report);
    std::string pointName;
    POINT p{};
    // Missing fields leave x and y at 0; the first report with the name wins.
    words >> pointName >> p.x >> p.y;
    if (pointName == name) return p;
  }
  throw std::runtime_error("no point " + name);
}

// A zero timeout only probes whether the process has ended.
bool ChildProgram::Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }

DWORD ChildProgram::Finish() {
  // If the child is still running after kPatienceMs, GetExitCodeProcess gives STILL_ACTIVE, not an
  // exit code.
  WaitForSingleObject(process_.hProcess, kPatienceMs);
  DWORD code = 0;
  GetExitCodeProcess(process_.hProcess, &code);
  return code;
}

bool WaitUntil(const std::function<bool()>& done, std::initializer_list<ChildProgram*> programs, DWORD timeoutMs) {
  const DWORD start = GetTickCount();
  for (;;) {
    for (ChildProgram* program : programs) program->Poll();
    if (done()) return true;
    // Unsigned subtraction stays right across a GetTickCount wrap; done() is tested first, so a
    // condition met at the deadline still counts.
    if (GetTickCount() - start > timeoutMs) return false;
    // Sleeps at most 20 ms or until a message arrives, then dispatches, so windows of this thread
    // keep answering messages sent by the children.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
  }
}

void Xdotool(const std::string& actions) {
  std::string command = std::string(LEXORIN_XDOTOOL) + " " + actions;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // No handles are inherited and the process is not waited for; both handles are closed at once.
  if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process)) {
    throw std::runtime_error("cannot start xdotool");
  }
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
}

// The trailing space lets several actions be concatenated into one command.
std::string MoveTo(POINT p) { return "mousemove " + std::to_string(p.x) + " " + std::to_string(p.y) + " "; }

}  // namespace lexorin::capture::win32::test
