#include "dictionary/render.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>

#include "dictionary/unit_words.h"

namespace lexorin {
namespace {

// Bit masks of the variants a code belongs to.
enum : unsigned {
  kIpaFull = 1u << static_cast<int>(MarkupVariant::IpaFull),
  kIpaCore = 1u << static_cast<int>(MarkupVariant::IpaCore),
  kCore = 1u << static_cast<int>(MarkupVariant::Core),
  kCoreHash = 1u << static_cast<int>(MarkupVariant::CoreHash),
  kBracketOnly = 1u << static_cast<int>(MarkupVariant::BracketOnly),
  kIpa = kIpaFull | kIpaCore,
  kAllButBrackets = kIpaFull | kIpaCore | kCore | kCoreHash,
};

struct MarkupCode {
  char16_t code;
  std::u16string_view ipaOutput;   // output in IpaFull and IpaCore
  std::u16string_view coreOutput;  // output in Core, CoreHash and BracketOnly
  bool bold;
  int colourState;
  unsigned variants;
};

// The codes: character, output, bold after it, colour state after it, and
// the variants that know it. The bullets are those of kBulletTable.
constexpr MarkupCode kCodes[] = {
    {u'@', u"◊ ", u"◊ ", true, 1, kAllButBrackets},
    {u'*', u" ", u"  ", false, 5, kAllButBrackets},
    {u'-', u"▪", u"▪ ", false, 4, kAllButBrackets},
    {u'=', u"◦ ", u"◦ ", false, 3, kAllButBrackets},
    {u'+', u" ", u" ", false, 4, kAllButBrackets},
    {u'!', u"▫ ", u"▫ ", false, 2, kIpa},
    {u'#', u" ", u" ", false, 2, kCoreHash},
    {u'{', u" ", u" ", false, 3, kIpaFull},
    {u'}', u" ", u" ", false, 4, kIpaFull},
    {u'[', u" ", u" ", false, 2, kIpaFull},
    {u']', u" ", u" ", false, 4, kIpaFull},
    {u'‡', u" ", u" ", false, 4, kIpaFull},
    {u'†', u" ", u" ", false, 3, kIpaFull},
    // The English-English brackets.
    {u'{', u" ", u" ", false, 3, kBracketOnly},
    {u'}', u" ", u" ", false, 4, kBracketOnly},
    {u'[', u" ", u" ", false, 5, kBracketOnly},
    {u']', u" ", u" ", false, 4, kBracketOnly},
};

// Phonetic characters the pane fonts lack, and the look-alikes shown instead.
constexpr std::pair<char16_t, char16_t> kPhoneticSubstitutions[] = {
    {u'ə', u'з'}, {u'ɔ', u'o'}, {u'ʃ', u'∫'}, {u'ɳ', u'ŋ'}, {u'ɑ', u'α'}, {u'ʌ', u'Δ'}, {u'ʤ', u'З'},
};

bool HasPhoneticSubstitutions(MarkupVariant variant) {
  return variant == MarkupVariant::IpaFull || variant == MarkupVariant::IpaCore;
}

// Every character with a look-alike lies in the IPA extensions block.
constexpr char16_t kFirstPhonetic = 0x0250;
constexpr char16_t kLastPhonetic = 0x02AF;

char16_t Substitute(char16_t c) {
  if (c < kFirstPhonetic || c > kLastPhonetic) return c;
  for (const auto& [from, to] : kPhoneticSubstitutions) {
    if (c == from) return to;
  }
  return c;
}

}  // namespace

CharacterRole RoleOf(char16_t c, MarkupVariant variant) {
  const unsigned bit = 1u << static_cast<int>(variant);
  for (const MarkupCode& code : kCodes) {
    if (code.code == c && (code.variants & bit)) return CharacterRole::Code;
  }
  if (HasPhoneticSubstitutions(variant) && Substitute(c) != c) return CharacterRole::PhoneticSwap;
  return CharacterRole::Itself;
}

namespace {

// The codes of one variant, looked up by character, and a quick test of
// which characters need a second look: the variant's ASCII codes by table,
// and the daggers and phonetic characters by range.
class CodeTable {
 public:
  explicit CodeTable(MarkupVariant variant) : substitute_(HasPhoneticSubstitutions(variant)) {
    const unsigned bit = 1u << static_cast<int>(variant);
    for (const MarkupCode& code : kCodes) {
      if (!(code.variants & bit)) continue;
      if (code.code < 0x80) {
        asciiCodes_[code.code] = &code;
        asciiStops_[code.code] = 1;
      } else {
        otherCodes_[otherCount_++] = &code;
      }
    }
    asciiStops_[0] = 1;  // NUL, where the text ends
  }
  const MarkupCode* Find(char16_t c) const {
    if (c < 0x80) return asciiCodes_[c];
    for (size_t i = 0; i < otherCount_; ++i) {
      if (otherCodes_[i]->code == c) return otherCodes_[i];
    }
    return nullptr;
  }
  std::u16string_view OutputOf(const MarkupCode& code) const { return substitute_ ? code.ipaOutput : code.coreOutput; }
  bool substitute() const { return substitute_; }

  // Where the first character from `from` on (before `end`) that may be a
  // code, a look-alike swap or the ending NUL lies, or `end`: every
  // character before it is written as itself.
  size_t PlainUntil(std::u16string_view text, size_t from, size_t end) const {
    const char16_t* c = text.data() + from;
    const char16_t* const stop = text.data() + end;
    while (c < stop) {
      // Four ASCII units at a time, none of them a code or the NUL.
      if (stop - c >= static_cast<std::ptrdiff_t>(kUnitsPerWord) && UnitsAreAscii(LoadWord(c)) &&
          (IsAsciiStop(c[0]) | IsAsciiStop(c[1]) | IsAsciiStop(c[2]) | IsAsciiStop(c[3])) == 0) {
        c += kUnitsPerWord;
        continue;
      }
      const char16_t unit = *c;
      if (unit < 0x80) {
        if (IsAsciiStop(unit)) break;
      } else if (unit == u'‡' || unit == u'†' || (substitute_ && unit >= kFirstPhonetic && unit <= kLastPhonetic)) {
        break;
      }
      ++c;
    }
    return static_cast<size_t>(c - text.data());
  }

 private:
  // 1 when the ASCII unit is a code of the variant or the NUL, else 0.
  unsigned IsAsciiStop(char16_t asciiUnit) const { return asciiStops_[asciiUnit]; }

  const MarkupCode* asciiCodes_[0x80] = {};
  const MarkupCode* otherCodes_[std::size(kCodes)] = {};
  size_t otherCount_ = 0;
  uint8_t asciiStops_[0x80] = {};
  bool substitute_;
};

static_assert([] {
  for (const auto& [from, to] : kPhoneticSubstitutions) {
    if (from < kFirstPhonetic || from > kLastPhonetic) return false;
  }
  return true;
}());

// How often a long entry checks whether a newer render took over.
constexpr size_t kStopCheckInterval = 256;

}  // namespace

bool RenderEntry(std::u16string_view text, MarkupVariant variant, RunSink& sink, std::stop_token stop) {
  const CodeTable codes(variant);

  sink.Clear();
  RunFormat inForce;  // the formatting the pending run is written with
  std::u16string pending;
  pending.reserve(256);
  size_t i = 0;
  while (i < text.size()) {
    if (stop.stop_requested()) return false;
    // Characters shown as themselves are copied a stretch at a time.
    const size_t blockEnd = std::min(text.size(), i + kStopCheckInterval);
    const size_t plain = codes.PlainUntil(text, i, blockEnd);
    pending.append(text.substr(i, plain - i));
    i = plain;
    if (i == blockEnd) continue;
    if (text[i] == u'\0') break;  // the text ends at its first NUL

    char16_t c = text[i++];
    if (codes.substitute()) c = Substitute(c);
    const MarkupCode* code = codes.Find(c);
    if (!code) {
      pending.push_back(c);
      continue;
    }
    pending.append(codes.OutputOf(*code));
    sink.WriteRun(pending, inForce);
    pending.clear();
    inForce.bold = code->bold;
    inForce.italic = false;
    inForce.colourState = code->colourState;
  }
  if (stop.stop_requested()) return false;
  if (!pending.empty()) sink.WriteRun(pending, inForce);
  sink.ShowBeginning();
  return true;
}

}  // namespace lexorin
