#pragma once
// The look-up of the Windows capture tests: keeps every word handed to it.
#include <string>
#include <vector>

#include "capture/captured_word_sink.h"

namespace lexorin::capture::win32::test {

class RecordingSink final : public CapturedWordSink {
 public:
  void OnCapturedWord(std::u16string word) override { captured.push_back(std::move(word)); }
  void OnSelectedWord(std::u16string text) override { selected.push_back(std::move(text)); }

  std::vector<std::u16string> captured;
  std::vector<std::u16string> selected;
};

// UTF-16 units as four hex digits each, separated by spaces; the form in
// which the receiver program reports words on its output.
std::string HexUnits(std::u16string_view text);
std::u16string FromHexUnits(std::string_view hex);

}  // namespace lexorin::capture::win32::test
