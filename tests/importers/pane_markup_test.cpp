// Imported text is shown as written: every character of plain text comes
// out of the renderer as itself or as its look-alike, in every variant, and
// the spans and line marks an importer writes are the codes it means.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dictionary/render.h"
#include "dictionary/text_encoding.h"
#include "importers/importer.h"
#include "importers/pane_markup.h"
#include "tests/importers/fixtures.h"
#include "tests/support/temp_dir.h"

namespace lexorin {
namespace {

constexpr MarkupVariant kVariants[] = {MarkupVariant::IpaFull, MarkupVariant::IpaCore, MarkupVariant::Core,
                                       MarkupVariant::CoreHash, MarkupVariant::BracketOnly};

struct RenderedRun {
  std::u16string text;
  RunFormat format;
};

class CollectRuns final : public RunSink {
 public:
  void Clear() override { runs.clear(); }
  void WriteRun(std::u16string_view text, const RunFormat& format) override { runs.push_back({std::u16string(text), format}); }
  std::vector<RenderedRun> runs;
};

std::vector<RenderedRun> Render(std::string_view utf8, MarkupVariant variant) {
  CollectRuns sink;
  RenderEntry(Utf8ToUtf16(utf8), variant, sink);
  return sink.runs;
}

// Every character of the Basic Multilingual Plane but NUL and the surrogates,
// as UTF-8.
std::string EveryCharacter() {
  std::u16string all;
  for (char32_t c = 1; c <= 0xFFFF; ++c) {
    if (c < 0xD800 || c > 0xDFFF) all.push_back(static_cast<char16_t>(c));
  }
  return Utf16ToUtf8(all);
}

TEST(PaneMarkup, PlainTextRendersAsOneRunOfItself) {
  // Would fail for a code missing from the look-alike table, or a look-alike
  // that is itself a code or a phonetic character of the variant.
  const std::string all = EveryCharacter();
  for (const MarkupVariant variant : kVariants) {
    const std::string plain = MarkupOf(variant).Plain(all);
    const std::vector<RenderedRun> runs = Render(plain, variant);
    ASSERT_EQ(runs.size(), 1u) << "variant " << static_cast<int>(variant);
    EXPECT_EQ(runs[0].text, Utf8ToUtf16(plain)) << "variant " << static_cast<int>(variant);
    EXPECT_EQ(runs[0].format, RunFormat{});
  }
}

TEST(PaneMarkup, OnlyTheVariantsOwnCodesAreReplaced) {
  struct Case {
    MarkupVariant variant;
    std::string text;
    std::string plain;
  };
  const Case cases[] = {
      {MarkupVariant::IpaFull, "al-Khwarizmi (2002-02-05) *ptr [1] {a} @b = c+d! #1 † ‡",
       "al‐Khwarizmi (2002‐02‐05) ∗ptr ⁅1⁆ ❴a❵ ＠b ꞊ c˖dǃ #1 ✝ ǂ"},
      {MarkupVariant::IpaFull, "/ˈdʒʌmpə/ ʤ ɔ ʃ ɳ ɑ ʒ ː", "/ˈdʒᴧmpǝ/ dʒ ↄ ∫ n̢ α ʒ ː"},
      {MarkupVariant::IpaCore, "[a-b] {c} ! ə", "[a‐b] {c} ǃ ǝ"},
      {MarkupVariant::Core, "[a-b] ! ə #", "[a‐b] ! ə #"},
      {MarkupVariant::CoreHash, "C# a-b", "C♯ a‐b"},
      {MarkupVariant::BracketOnly, "[a-b] {c} <d> @ ə", "⁅a-b⁆ ❴c❵ <d> @ ə"},
  };
  for (const Case& c : cases) EXPECT_EQ(MarkupOf(c.variant).Plain(c.text), c.plain) << c.text;
  // Malformed UTF-8 passes through untouched.
  EXPECT_EQ(MarkupOf(MarkupVariant::IpaFull).Plain("a\xC3-\xFF"), "a\xC3\xE2\x80\x90\xFF");
}

TEST(PaneMarkup, SpansColourTheirTextAndEndInTheTextColour) {
  for (const MarkupVariant variant : kVariants) {
    for (const Span span : {Span::Label, Span::Example, Span::Reference}) {
      const PaneMarkup& markup = MarkupOf(variant);
      const std::vector<RenderedRun> runs = Render("x " + markup.Coloured(span, "a-b") + " y", variant);
      std::u16string shown;
      for (const RenderedRun& run : runs) shown += run.text;
      EXPECT_NE(shown.find(Utf8ToUtf16(markup.Plain("a-b"))), std::u16string::npos);
      if (markup.Open(span).empty()) {
        EXPECT_EQ(runs.size(), 1u);
        continue;
      }
      // The span's text is in a colour of its own, what follows it in the
      // automatic text colour, and no bullet is written.
      ASSERT_EQ(runs.size(), 3u) << "variant " << static_cast<int>(variant);
      EXPECT_NE(runs[1].format.colourState, 0);
      EXPECT_NE(runs[1].format.colourState, 4);
      EXPECT_FALSE(runs[1].format.bold);
      EXPECT_EQ(runs[2].format.colourState, 4);
    }
  }
}

TEST(ImportedDictionary, HeadwordsAreComposedAndStayInSearchOrder) {
  // "Cà" written with a combining grave accent would sort first, as "Ca";
  // composed it is one letter À, which the search puts after "Cz".
  test::TempDir dir;
  const auto path = dir.Write("composed.txt", "Ca\xCC\x80\n-x\n\nCz\n-y\n\nCb\n-z\n");
  ImportDictionary(*ImportFormatByName("text"), path, dir / "out", ArticleStyle::AsIs);
  const auto entries = test::ReadBack(dir / "out");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].first, "Cb");
  EXPECT_EQ(entries[1].first, "Cz");
  EXPECT_EQ(entries[2].first, "C\xC3\xA0");
}

}  // namespace
}  // namespace lexorin
