#include "capture/win32/received_record.h"

#include <cstring>

#include "capture/capture_record.h"

namespace lexorin::capture::win32 {

namespace {

// The text before the first NUL of a field, or nothing when the field has
// no NUL: the capture hook always terminates what it sends.
template <class Char>
std::optional<std::basic_string<Char>> terminatedText(const Char* field, std::size_t units) {
  const std::basic_string_view<Char> view(field, units);
  const std::size_t end = view.find(Char{});
  if (end == std::basic_string_view<Char>::npos) return std::nullopt;
  return std::basic_string<Char>(view.substr(0, end));
}

}  // namespace

std::optional<CapturedText> DecodeCaptureRecord(const void* data, std::size_t size) {
  if (data == nullptr || size < kCaptureRecordSize) return std::nullopt;
  // A copy, so that the fields are read aligned whatever the sender's address.
  CaptureRecord record;
  std::memcpy(&record, data, sizeof record);
  CapturedText text;
  text.wide = record.wideFlag != 0;
  if (text.wide) {
    auto wide = terminatedText(record.wideText, kCaptureTextUnits);
    if (!wide) return std::nullopt;
    text.wideText = std::move(*wide);
  } else {
    auto narrow = terminatedText(record.narrowText, kCaptureTextUnits);
    if (!narrow) return std::nullopt;
    text.narrowText = std::move(*narrow);
  }
  return text;
}

}  // namespace lexorin::capture::win32
