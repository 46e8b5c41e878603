#include "importers/pane_markup.h"

#include <array>

#include "dictionary/render.h"

namespace lexorin {
namespace {

// One character of plain text that the mark-up of some variant would read
// as a code (or swap for a phonetic look-alike), and what an importer writes
// in its place so the text is shown as written.
struct LookAlike {
  char32_t character;
  std::string_view replacement;  // UTF-8
  std::string_view name;
};

// Each look-alike is a character the pane fonts (DejaVu Sans, with a
// fallback for the full-width @) show and that no variant reads as a code.
// Which variants need it is the renderer's to say (RoleOf).
constexpr std::array<LookAlike, 20> kRows{{
    {U'@', "\uFF20", "full-width commercial at"},
    {U'*', "\u2217", "asterisk operator"},
    {U'-', "\u2010", "hyphen"},
    {U'=', "\uA78A", "modifier letter short equals sign"},
    {U'+', "\u02D6", "modifier letter plus sign"},
    {U'!', "\u01C3", "Latin letter retroflex click"},
    {U'#', "\u266F", "music sharp sign"},
    {U'{', "\u2774", "medium left curly bracket ornament"},
    {U'}', "\u2775", "medium right curly bracket ornament"},
    {U'[', "\u2045", "left square bracket with quill"},
    {U']', "\u2046", "right square bracket with quill"},
    {U'\u2021', "\u01C2", "Latin letter alveolar click"},
    {U'\u2020', "\u271D", "Latin cross"},
    // Phonetic letters the IPA variants would swap for look-alikes of
    // their own; these keep the letter the text means.
    {U'\u0259', "\u01DD", "Latin small letter turned e"},
    {U'\u0254', "\u2184", "Latin small letter reversed c"},
    {U'\u0283', "\u222B", "integral"},
    {U'\u0273', "n\u0322", "n with combining retroflex hook below"},
    {U'\u0251', "\u03B1", "Greek small letter alpha"},
    {U'\u028C', "\u1D27", "Greek letter small capital lambda"},
    {U'\u02A4', "d\u0292", "d and ezh"},
}};

// How the variant's renderer shows `c`.
CharacterRole RoleIn(char32_t c, MarkupVariant variant) {
  return c > 0xFFFF ? CharacterRole::Itself : RoleOf(static_cast<char16_t>(c), variant);
}

// The look-alike of a character the variant does not show as itself.
const LookAlike* RowOf(char32_t c, MarkupVariant variant) {
  if (RoleIn(c, variant) == CharacterRole::Itself) return nullptr;
  for (const LookAlike& row : kRows) {
    if (row.character == c) return &row;
  }
  return nullptr;
}

// The codes that open and close each span, per variant (empty: none).
struct SpanCodes {
  std::string_view open, close;
};
struct VariantCodes {
  SpanCodes label, example, reference;
  bool lineMarks;
};
constexpr VariantCodes kVariantCodes[] = {
    /* IpaFull */ {{"[", "]"}, {"{", "}"}, {"{", "}"}, true},
    /* IpaCore */ {{"*", "+"}, {"=", "+"}, {}, true},
    /* Core */ {{"*", "+"}, {"=", "+"}, {}, true},
    /* CoreHash */ {{"#", "+"}, {"=", "+"}, {}, true},
    /* BracketOnly */ {{"[", "]"}, {"{", "}"}, {"{", "}"}, false},
};
constexpr std::string_view kLineMarkCodes[] = {"@", "*", "-", "=", "+"};

constexpr PaneMarkup::CodePair kIpaFullSpans[] = {{U'{', U'}'}, {U'[', U']'}, {U'\u2020', U'\u2021'}};
constexpr PaneMarkup::CodePair kBracketSpans[] = {{U'{', U'}'}, {U'[', U']'}};

// The length of the UTF-8 sequence at `at` and its value; 0 when it is
// malformed.
size_t DecodeUtf8(std::string_view text, size_t at, char32_t& value) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    value = lead;
    return 1;
  }
  const size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  value = lead & (0x7F >> length);
  for (size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return 0;
    value = (value << 6) | (byte(at + i) & 0x3F);
  }
  return length;
}

}  // namespace

PaneMarkup::PaneMarkup(MarkupVariant variant) : variant_(variant) {
  for (const LookAlike& row : kRows) {
    if (RoleIn(row.character, variant) == CharacterRole::Itself) continue;
    if (row.character < 0x80) {
      mayStartSpecial_[row.character] = true;
      continue;
    }
    // Every lead byte whose sequences decode (as DecodeUtf8 reads them) to a
    // range of values that holds the character.
    for (unsigned lead = 0xC0; lead <= 0xFF; ++lead) {
      const unsigned length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
      const unsigned shift = 6 * (length - 1);
      const char32_t lowest = static_cast<char32_t>(lead & (0x7Fu >> length)) << shift;
      const char32_t highest = lowest + ((char32_t{1} << shift) - 1);
      if (row.character >= lowest && row.character <= highest) mayStartSpecial_[lead] = true;
    }
  }
}

bool PaneMarkup::IsSpecial(char32_t c) const { return RowOf(c, variant_) != nullptr; }

bool PaneMarkup::IsCode(char32_t c) const {
  return RowOf(c, variant_) != nullptr && RoleIn(c, variant_) == CharacterRole::Code;
}

std::span<const PaneMarkup::CodePair> PaneMarkup::SpanCodes() const {
  if (variant_ == MarkupVariant::IpaFull) return kIpaFullSpans;
  if (variant_ == MarkupVariant::BracketOnly) return kBracketSpans;
  return {};
}

std::string PaneMarkup::Plain(std::string_view utf8) const {
  std::string out;
  out.reserve(utf8.size());
  for (size_t at = 0; at < utf8.size();) {
    // Most text holds nothing to replace (ASCII without codes, Cyrillic,
    // Vietnamese): copied a run at a time.
    size_t run = at;
    while (run < utf8.size() && !mayStartSpecial_[static_cast<unsigned char>(utf8[run])]) ++run;
    if (run > at) {
      out.append(utf8.substr(at, run - at));
      at = run;
      continue;
    }
    char32_t c = 0;
    const size_t length = DecodeUtf8(utf8, at, c);
    if (length == 0) {
      out += utf8[at++];
      continue;
    }
    if (const LookAlike* row = RowOf(c, variant_)) {
      out += row->replacement;
    } else {
      out.append(utf8.substr(at, length));
    }
    at += length;
  }
  return out;
}

static const SpanCodes& CodesOf(MarkupVariant variant, Span span) {
  const VariantCodes& codes = kVariantCodes[static_cast<size_t>(variant)];
  return span == Span::Label ? codes.label : span == Span::Example ? codes.example : codes.reference;
}

std::string_view PaneMarkup::Open(Span span) const { return CodesOf(variant_, span).open; }
std::string_view PaneMarkup::Close(Span span) const { return CodesOf(variant_, span).close; }

std::string PaneMarkup::Coloured(Span span, std::string_view text) const {
  std::string out(Open(span));
  out += Plain(text);
  out += Close(span);
  return out;
}

std::string_view PaneMarkup::Mark(LineMark mark) const {
  if (!kVariantCodes[static_cast<size_t>(variant_)].lineMarks) return {};
  return kLineMarkCodes[static_cast<size_t>(mark)];
}

const PaneMarkup& MarkupOf(MarkupVariant variant) {
  static const PaneMarkup kMarkups[] = {PaneMarkup(MarkupVariant::IpaFull), PaneMarkup(MarkupVariant::IpaCore),
                                        PaneMarkup(MarkupVariant::Core), PaneMarkup(MarkupVariant::CoreHash),
                                        PaneMarkup(MarkupVariant::BracketOnly)};
  return kMarkups[static_cast<size_t>(variant)];
}

}  // namespace lexorin
