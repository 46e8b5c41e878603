#pragma once
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "dictionary/catalogue.h"
#include "dictionary/markup_variant.h"

namespace lexorin {

// A coloured stretch of an entry an importer may mean.
enum class Span {
  Label,      // a subject, a kind of word, a transcription
  Example,    // an example of use
  Reference,  // a cross reference to another entry
};

// A mark at the start of a line, as in our own sources.
enum class LineMark { Headword, KindOfWord, Meaning, Example, Translation };

// What the importers write for a dictionary that a pane of the given
// variant will show: plain text with every code of the variant replaced by
// its look-alike, and only the codes a converter means.
class PaneMarkup {
 public:
  explicit PaneMarkup(MarkupVariant variant);

  MarkupVariant variant() const { return variant_; }

  // `utf8` as written: the codes and phonetic characters of the variant
  // become their look-alikes; everything else is copied. Malformed UTF-8 is
  // copied byte for byte (no code is a byte of a longer sequence).
  std::string Plain(std::string_view utf8) const;
  // Whether `c` would not be shown as itself by the variant: a code or a
  // phonetic character it swaps for a look-alike.
  bool IsSpecial(char32_t c) const;
  // Whether `c` is a code of the variant.
  bool IsCode(char32_t c) const;
  // The codes that colour the text between them (an opening code, then its
  // closing one), such as { and }. The variant's other codes are line marks.
  struct CodePair {
    char32_t open, close;
  };
  std::span<const CodePair> SpanCodes() const;

  // `text` (plain, escaped here) as a coloured span; just the plain text
  // when the variant has no codes for that span.
  std::string Coloured(Span span, std::string_view text) const;
  // The codes that open and close a span (both empty when there are none).
  std::string_view Open(Span span) const;
  std::string_view Close(Span span) const;
  // The code that starts a line of that kind; empty when the variant has
  // no line marks.
  std::string_view Mark(LineMark mark) const;

 private:
  MarkupVariant variant_;
  // The bytes that may start a character Plain replaces: the ASCII ones it
  // replaces, and the lead bytes of sequences that can decode to a replaced
  // character. Every other byte is copied without decoding.
  std::array<bool, 256> mayStartSpecial_{};
};

const PaneMarkup& MarkupOf(MarkupVariant variant);
inline const PaneMarkup& MarkupOf(PaneId pane) { return MarkupOf(Pane(pane).variant); }

}  // namespace lexorin
