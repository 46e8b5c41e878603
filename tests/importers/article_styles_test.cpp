// Articles rewritten into our mark-up: WordNet and FOLDOC into coloured
// spans, HTML and XDXF into line marks, each for the variant of the pane
// that shows them, with the article's own text shown as written.
#include <gtest/gtest.h>

#include "importers/foldoc_style.h"
#include "importers/pane_markup.h"
#include "importers/tagged_text.h"
#include "importers/wordnet_style.h"

namespace lexorin {
namespace {

const PaneMarkup& kBrackets = MarkupOf(MarkupVariant::BracketOnly);
const PaneMarkup& kIpaFull = MarkupOf(MarkupVariant::IpaFull);
const PaneMarkup& kCore = MarkupOf(MarkupVariant::Core);

TEST(WordNetStyle, SensesExamplesAndRelationsAreSetApart) {
  const std::string article =
      "Box\n"
      "    n 1: a (usually rectangular) container; may have a lid; \"he\n"
      "         rummaged through a box of spare parts\" [syn: {box},\n"
      "         {case}]\n"
      "    2: the driver's seat on a coach; \"an armed guard sat in the box\n"
      "       with the driver\"; \"a [raised] box\" [syn: {box}, {box\n"
      "       seat}] [ant: {unbox}]\n"
      "    v 1: to compose or represent:\"This wall forms the background\"\n"
      "    2: hit with the fist\n";
  EXPECT_EQ(WordNetToMarkup(u"Box", article, kBrackets),
            "Box\n"
            "[noun]\n"
            "1. a (usually rectangular) container; may have a lid {\"he rummaged through a box of spare parts\"}\n"
            "   Synonyms: case\n"
            "2. the driver's seat on a coach {\"an armed guard sat in the box with the driver\"} {\"a ⁅raised⁆ box\"}\n"
            "   Synonyms: box seat\n"
            "   Antonyms: unbox\n"
            "[verb]\n"
            "1. to compose or represent {\"This wall forms the background\"}\n"
            "2. hit with the fist");
}

TEST(WordNetStyle, TextOutsideTheSenseLayoutIsKeptAsWritten) {
  EXPECT_EQ(WordNetToMarkup(u"x", "x\n    WordNet {3.0} [2006]\n", kBrackets), "x\nWordNet ❴3.0❵ ⁅2006⁆");
}

TEST(WordNetStyle, EachVariantGetsItsOwnSpansAndPlainText) {
  const std::string article = "e-mail\n    n 1: a system; \"send e-mail\" [syn: {electronic mail}]\n";
  const std::pair<const PaneMarkup*, std::string> cases[] = {
      {&kBrackets, "e-mail\n[noun]\n1. a system {\"send e-mail\"}\n   Synonyms: electronic mail"},
      {&kIpaFull, "e‐mail\n[noun]\n1. a system {\"send e‐mail\"}\n   Synonyms: electronic mail"},
      {&kCore, "e‐mail\n*noun+\n1. a system =\"send e‐mail\"+\n   Synonyms: electronic mail"},
  };
  for (const auto& [markup, expected] : cases) {
    EXPECT_EQ(WordNetToMarkup(u"e-mail", article, *markup), expected) << static_cast<int>(markup->variant());
  }
}

TEST(FoldocStyle, ParagraphsSubjectsAndReferences) {
  const std::string article =
      "flame\n"
      "flamage\n"
      "\n"
      "   <messaging> To rant, in any medium (e.g. {electronic\n"
      "   mail}, {Usenet} news).  See {flame [war]}.\n"
      "\n"
      "      flame on\n"
      "        flame off\n"
      "\n"
      "   2. <jargon> A reply ]that flames.\n"
      "   [\"The Jargon File\", 1990].\n"
      "\n"
      "   (1996-06-06) {open {x} {}\n"
      "\n";
  EXPECT_EQ(FoldocToMarkup(u"flamage", article, kBrackets),
            "flamage\n"
            "[messaging] To rant, in any medium (e.g. {electronic mail}, {Usenet} news).  See {flame ⁅war⁆}.\n"
            "flame on\n"
            "  flame off\n"
            "2. [jargon] A reply ⁆that flames. ⁅\"The Jargon File\", 1990⁆.\n"
            "(1996-06-06) ❴open {x} ❴❵");
  // In the selectable pane the hyphens of names and dates stay hyphens.
  EXPECT_EQ(FoldocToMarkup(u"al-Khwarizmi", "al-Khwarizmi\n\n   <person> Born in 780 {CE}. [Muslim-Heritage]\n\n   (2008-07-08)\n", kIpaFull),
            "al‐Khwarizmi\n[person] Born in 780 {CE}. ⁅Muslim‐Heritage⁆\n(2008‐07‐08)");
}

TEST(TaggedText, HtmlBecomesLinesWithMarks) {
  const std::pair<std::string, std::string> cases[] = {
      {"<b>book</b> <i>n</i><br/>a  written\n work", "book n\na written work"},
      {"<p>one</p><p>two</p>", "one\ntwo"},
      {"intro<ul><li>first</li><li> second </li></ul>end", "intro\n-first\n-second\nend"},
      {"a &lt;b&gt; &amp; &quot;c&quot; &#x1EA1;&#273; &unknown; &", "a <b> & \"c\" ạđ &unknown; &"},
      {"<p>e-mail *now* = 2+2 &#64; [ok]!</p>", "e‐mail ∗now∗ ꞊ 2˖2 ＠ ⁅ok⁆ǃ"},
      {"<style>p{color:red}</style><SCRIPT>x<y</script>text<!-- note -->!", "textǃ"},
      {"<br><br><div></div>only", "only"},
      {"unclosed <tag", "unclosed <tag"},
  };
  for (const auto& [html, expected] : cases) EXPECT_EQ(TaggedTextToMarkup(html, TagDialect::Html, kIpaFull), expected) << html;
}

TEST(TaggedText, XdxfStructureBecomesLineMarks) {
  const std::string xdxf =
      "<k>read</k> <tr>riːd</tr>\n"
      "<pos><abr>v.</abr></pos>\n"
      "<def><dtrn>đọc</dtrn>\n"
      "<ex>read a <kref>book</kref></ex>\n"
      "<co>ir-regular</co></def>";
  EXPECT_EQ(TaggedTextToMarkup(xdxf, TagDialect::Xdxf, kIpaFull), "@read [riːd]\n*v.\n-đọc\n=read a book\nir‐regular");
  // The English-English pane has no line marks; the transcription is a label.
  EXPECT_EQ(TaggedTextToMarkup(xdxf, TagDialect::Xdxf, kBrackets), "read [riːd]\nv.\nđọc\nread a book\nir-regular");
}

TEST(TaggedText, UnpairedTranscriptionTagsStillGivePairedSpans) {
  // A label is closed at the end of its line, opened once, and a closing
  // tag without an opening one writes nothing.
  const std::pair<std::string, std::string> cases[] = {
      {"<tr>>", "[>]"},
      {"a <tr>b\nc</tr> d", "a [b]\nc d"},
      {"<tr><tr>x</tr></tr>y", "[x]y"},
      {"</tr>z", "z"},
      // A reference to a line break is a line break, which closes the label;
      // to other space characters, a space.
      {"<tr>a&#xA;b</tr>", "[a]\nb"},
      {"<tr>a&#13;&#9;&#12;b</tr>", "[a b]"},
  };
  for (const auto& [xdxf, expected] : cases) EXPECT_EQ(TaggedTextToMarkup(xdxf, TagDialect::Xdxf, kBrackets), expected) << xdxf;
  // HTML keeps no line breaks of its own: the reference is a space.
  EXPECT_EQ(TaggedTextToMarkup("<tt>a&#10;b</tt> c&#xD;&#xA;d", TagDialect::Html, kBrackets), "a b c d");
}

}  // namespace
}  // namespace lexorin
