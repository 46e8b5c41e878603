// Any bytes as a line-start cache file. The key the reader expects is taken
// from the bytes themselves, so the fuzzer gets past the header to the block
// checks. Whatever the reader accepts must be safe to use: every block it
// hands out rises and stays within the text.
#include <cstdint>
#include <cstring>
#include <string_view>

#include "dictionary/line_start_cache.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  constexpr size_t kMaxUnits = 1 << 16;
  lexorin::LineStartKey key;
  if (size >= 64) {
    std::memcpy(&key.unitSize, data + 16, 4);
    std::memcpy(&key.textOffset, data + 20, 4);
    std::memcpy(&key.file.device, data + 24, 8);
    std::memcpy(&key.file.inode, data + 32, 8);
    std::memcpy(&key.file.size, data + 40, 8);
    std::memcpy(&key.file.modifiedSeconds, data + 48, 8);
    std::memcpy(&key.file.modifiedNanoseconds, data + 56, 8);
  }
  const auto cached = lexorin::CachedLineStarts::FromBytes(bytes, key, kMaxUnits);
  if (!cached) return 0;
  if (cached->count() == 0 || cached->count() > kMaxUnits + 1) __builtin_trap();
  const size_t blocks = (cached->count() + lexorin::CachedLineStarts::kBlockStarts - 1) /
                        lexorin::CachedLineStarts::kBlockStarts;
  for (size_t b = 0; b <= blocks; ++b) {
    const auto block = cached->Block(b);
    if (!block) continue;
    if (b == blocks) __builtin_trap();  // past the last block
    for (size_t i = 0; i < block->size(); ++i) {
      if ((*block)[i] > kMaxUnits || (i > 0 && (*block)[i] <= (*block)[i - 1])) __builtin_trap();
    }
  }
  return 0;
}
