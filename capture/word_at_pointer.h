#pragma once
// The word under the mouse pointer in another program. The point capture
// modes ask for it when their trigger fires; a provider finds it (on X11:
// the accessibility tree first, the pixels around the pointer second).
//
// A provider is called on one worker thread, always the same one, never on
// the GUI thread; it may keep state between calls (a recogniser per language
// set, say) without locks. It returns as soon as `stop` is requested: a newer
// trigger has superseded the request, or the program is closing.
#include <chrono>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

namespace lexorin::capture {

// A point on the screen, in the X server's root-window pixels.
struct ScreenPoint {
  int x = 0;
  int y = 0;
};

struct PointerWordRequest {
  ScreenPoint at;
  // The languages of the active group, as Tesseract names them ("eng",
  // "rus", "fra", "vie"): what a recogniser should expect to see.
  std::vector<std::string> languages;
  // When the whole request must be answered; a provider gives up after it.
  std::chrono::steady_clock::time_point deadline;
};

struct PointerWord {
  std::u16string word;  // never empty
  std::string method;   // how it was found: "atspi", "ocr", "test"...
};

class WordAtPointer {
 public:
  virtual ~WordAtPointer() = default;
  // The word at the request's point, or nothing when there is none, the
  // deadline passed or `stop` was requested.
  virtual std::optional<PointerWord> Find(const PointerWordRequest& request, std::stop_token stop) = 0;
  // Loads ahead what the first request for these languages would otherwise
  // wait for (a recogniser takes seconds to load). Called on the same
  // worker thread, when it has no request to answer.
  virtual void Prepare(const std::vector<std::string>& languages) { static_cast<void>(languages); }
};

}  // namespace lexorin::capture
