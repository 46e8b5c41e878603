#include "dictionary/line_scan.h"

#include <bit>
#include <cstring>
#include <limits>
#include <stdexcept>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace lexorin {
namespace {

// The break units plus NUL, tested 16 bytes at a time: a bit mask with one
// bit per unit that is one of them.
struct ByteUnits {
  using Char = char;
  static constexpr char kSkipAfter[] = {'\r', '\n'};
#if defined(__SSE2__)
  static uint32_t Mask(const char* at) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    const __m128i hit = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, _mm_set1_epi8('\r')),
                                                  _mm_cmpeq_epi8(v, _mm_set1_epi8('\n'))),
                                     _mm_cmpeq_epi8(v, _mm_setzero_si128()));
    return static_cast<uint32_t>(_mm_movemask_epi8(hit));
  }
  static constexpr size_t kBlockUnits = 16;
  static constexpr unsigned kBitsPerUnit = 1;
#endif
  static bool Stops(char c) { return c == '\r' || c == '\n' || c == '\0'; }
};

struct WideUnits {
  using Char = char16_t;
  static constexpr char16_t kSkipAfter[] = {u'\r', u'\n', u'\u2028'};
#if defined(__SSE2__)
  static uint32_t Mask(const char16_t* at) {
    __m128i v;
    std::memcpy(&v, at, sizeof v);
    const __m128i hit = _mm_or_si128(
        _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16('\r')), _mm_cmpeq_epi16(v, _mm_set1_epi16('\n'))),
        _mm_or_si128(_mm_cmpeq_epi16(v, _mm_set1_epi16(0x2028)), _mm_cmpeq_epi16(v, _mm_setzero_si128())));
    return static_cast<uint32_t>(_mm_movemask_epi8(hit)) & 0x5555u;  // one bit per unit
  }
  static constexpr size_t kBlockUnits = 8;
  static constexpr unsigned kBitsPerUnit = 2;
#endif
  static bool Stops(char16_t c) { return c == u'\r' || c == u'\n' || c == u'\u2028' || c == 0; }
};

template <class Units>
class Scanner {
 public:
  using Char = typename Units::Char;
  Scanner(const Char* text, size_t size) : text_(text), size_(size) {
    if (size > std::numeric_limits<uint32_t>::max()) throw std::length_error("file too large");
    starts_.push_back(0);
  }

  std::vector<uint32_t> Run() {
    size_t pos = 0;
#if defined(__SSE2__)
    for (; pos + Units::kBlockUnits <= size_; pos += Units::kBlockUnits) {
      for (uint32_t mask = Units::Mask(text_ + pos); mask != 0; mask &= mask - 1) {
        if (!AtStop(pos + static_cast<size_t>(std::countr_zero(mask)) / Units::kBitsPerUnit)) return Finish();
      }
    }
#endif
    for (; pos < size_; ++pos) {
      if (Units::Stops(text_[pos]) && !AtStop(pos)) return Finish();
    }
    end_ = size_;
    return Finish();
  }

 private:
  // A break or NUL at `pos`; false at the NUL that ends the text.
  bool AtStop(size_t pos) {
    if (text_[pos] == 0) {
      end_ = pos;
      return false;
    }
    if (pos < read_) return true;  // skipped after the previous line
    read_ = pos;
    for (Char skipped : Units::kSkipAfter) {
      if (read_ < size_ && text_[read_] == skipped) ++read_;
    }
    starts_.push_back(static_cast<uint32_t>(read_));
    return true;
  }

  std::vector<uint32_t> Finish() {
    if (starts_.back() != end_) starts_.push_back(static_cast<uint32_t>(end_));
    return std::move(starts_);
  }

  const Char* text_;
  size_t size_;
  size_t read_ = 0;
  size_t end_ = 0;
  std::vector<uint32_t> starts_;
};

}  // namespace

std::vector<uint32_t> ScanLineStarts(const char* text, size_t size) { return Scanner<ByteUnits>(text, size).Run(); }

std::vector<uint32_t> ScanLineStarts(const char16_t* text, size_t size) {
  return Scanner<WideUnits>(text, size).Run();
}

}  // namespace lexorin
