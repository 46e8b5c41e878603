#include "dictionary/line_scan.h"

#include <algorithm>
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

// Finds the line starts of a text fed to it in pieces, in order.
template <class Units>
class Scanner {
 public:
  using Char = typename Units::Char;
  explicit Scanner(size_t size) : size_(size) {
    if (size > std::numeric_limits<uint32_t>::max()) throw std::length_error("file too large");
    starts_.push_back(0);
  }

  // Scans the units [base, base + count) held at `window`, which holds
  // `available` units from `base` (count and up to kLookAhead more, for
  // the skips after a break at the end of the piece). False once the
  // text's NUL is found.
  bool Feed(const Char* window, size_t base, size_t count, size_t available) {
    window_ = window;
    base_ = base;
    available_ = available;
    size_t pos = base;
    const size_t end = base + count;
#if defined(__SSE2__)
    for (; pos + Units::kBlockUnits <= end; pos += Units::kBlockUnits) {
      for (uint32_t mask = Units::Mask(window + (pos - base)); mask != 0; mask &= mask - 1) {
        if (!AtStop(pos + static_cast<size_t>(std::countr_zero(mask)) / Units::kBitsPerUnit)) return false;
      }
    }
#endif
    for (; pos < end; ++pos) {
      if (Units::Stops(window[pos - base]) && !AtStop(pos)) return false;
    }
    return true;
  }

  size_t lines() const { return starts_.size(); }
  void Reserve(size_t n) { starts_.reserve(n); }

  std::vector<uint32_t> Finish() {
    if (!ended_) end_ = size_;
    if (starts_.back() != end_) starts_.push_back(static_cast<uint32_t>(end_));
    return std::move(starts_);
  }

 private:
  Char At(size_t pos) const { return pos - base_ < available_ ? window_[pos - base_] : Char(0); }

  // A break or NUL at `pos`; false at the NUL that ends the text.
  bool AtStop(size_t pos) {
    if (At(pos) == 0) {
      end_ = pos;
      ended_ = true;
      return false;
    }
    if (pos < read_) return true;  // skipped after the previous line
    read_ = pos;
    for (Char skipped : Units::kSkipAfter) {
      if (read_ < size_ && At(read_) == skipped) ++read_;
    }
    starts_.push_back(static_cast<uint32_t>(read_));
    return true;
  }

  size_t size_;
  const Char* window_ = nullptr;
  size_t base_ = 0;
  size_t available_ = 0;
  size_t read_ = 0;
  size_t end_ = 0;
  bool ended_ = false;
  std::vector<uint32_t> starts_;
};

template <class Units>
std::vector<uint32_t> ScanWhole(const typename Units::Char* text, size_t size) {
  Scanner<Units> scanner(size);
  scanner.Feed(text, 0, size, size);
  return scanner.Finish();
}

template <class Units>
std::vector<uint32_t> ScanPieces(size_t units, const PieceReader& read) {
  using Char = typename Units::Char;
  constexpr size_t kPieceUnits = 64 * 1024;
  constexpr size_t kLookAhead = std::size(Units::kSkipAfter);
  Scanner<Units> scanner(units);
  std::vector<Char> window(kPieceUnits + kLookAhead);
  for (size_t base = 0; base < units; base += kPieceUnits) {
    const size_t wanted = std::min(window.size(), units - base);
    const size_t got = read(reinterpret_cast<char*>(window.data()), base * sizeof(Char), wanted * sizeof(Char)) /
                       sizeof(Char);
    if (got < wanted) {
      // The file ended sooner than it did: the text ends where it stopped.
      window[got] = Char(0);
      scanner.Feed(window.data(), base, got + 1, got + 1);
      break;
    }
    if (!scanner.Feed(window.data(), base, std::min(kPieceUnits, units - base), got)) break;
    // The first piece tells about how many lines to expect: room for them
    // at once instead of copying the starts as they grow.
    if (base == 0) scanner.Reserve(scanner.lines() * (units / kPieceUnits + 1) * 9 / 8 + 16);
  }
  return scanner.Finish();
}

}  // namespace

std::vector<uint32_t> ScanLineStarts(const char* text, size_t size) { return ScanWhole<ByteUnits>(text, size); }

std::vector<uint32_t> ScanLineStarts(const char16_t* text, size_t size) { return ScanWhole<WideUnits>(text, size); }

std::vector<uint32_t> ScanLineStartsInPieces(uint32_t unitSize, size_t units, const PieceReader& read) {
  return unitSize == 2 ? ScanPieces<WideUnits>(units, read) : ScanPieces<ByteUnits>(units, read);
}

}  // namespace lexorin
