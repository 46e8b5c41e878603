// Any bytes as the data of a WM_COPYDATA message: decoded with their own
// size, and with a size claiming more than there is only when at least a
// record's worth is there (the receiver never reads past the record).
#include <cstddef>
#include <cstdint>
#include <optional>

#include "capture/capture_record.h"
#include "capture/win32/received_record.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using lexorin::capture::win32::DecodeCaptureRecord;
  std::optional<lexorin::capture::win32::CapturedText> text = DecodeCaptureRecord(size == 0 ? nullptr : data, size);
  if (text && text->wideText.size() >= lexorin::kCaptureTextUnits) __builtin_trap();
  if (text && text->narrowText.size() >= lexorin::kCaptureTextUnits) __builtin_trap();
  if (size >= lexorin::kCaptureRecordSize) text = DecodeCaptureRecord(data, size + (1u << 20));
  return 0;
}
