// The check of our own sources: each fault is found at its line and column,
// in the mark-up of the pane that shows the source, and sound text is left
// alone.
#include <gtest/gtest.h>

#include "importers/import_error.h"
#include "importers/source_check.h"

namespace lexorin {
namespace {

struct Found {
  size_t line;
  size_t column;
  std::string start;  // how the message starts
};

TEST(SourceCheck, FaultsAreFoundWhereTheyAre) {
  struct Case {
    MarkupVariant variant;
    std::string source;
    std::vector<Found> found;
  };
  const Case cases[] = {
      // Sound entries: line marks at line starts, paired spans, IPA letters
      // (which the pane swaps for look-alikes by design).
      {MarkupVariant::IpaFull, "word\n@word [wɜːd]\n*noun\n-từ\n=a word\n+một từ\n{see} †also‡\n", {}},
      {MarkupVariant::BracketOnly, "e-mail\ne-mail /ˈiːmeɪl/\n[noun]\n1. mail {\"send e-mail\"}\n", {}},
      {MarkupVariant::Core, "ai\n@ai\n-who [sic] {x}\n", {}},
      // A mark inside the text, and one with nothing after it.
      {MarkupVariant::IpaFull, "a\n-x-ray\n=\n", {{2, 3, "mark '-'"}, {3, 1, "mark '='"}}},
      {MarkupVariant::IpaCore, "a\n-C++ and C#\n", {{2, 3, "mark '+'"}, {2, 4, "mark '+'"}}},
      {MarkupVariant::CoreHash, "a\n-C# only\n", {{2, 3, "mark '#'"}}},
      // Spans: not closed, closed without opening, nested, empty, the wrong end.
      {MarkupVariant::BracketOnly, "a\n{open\nshut]\n[a {b} c]\n{ }\n[x}\n",
       {{2, 1, "span '{'"}, {3, 5, "span end ']'"}, {4, 4, "span '{'"}, {4, 9, "span end ']'"}, {5, 1, "empty span"},
        {6, 3, "span end '}'"}, {6, 1, "span '['"}}},
      // Brackets are ordinary text where the pane has no spans.
      {MarkupVariant::IpaCore, "a\n-[x {y\n", {}},
      // A headword that occurs again.
      {MarkupVariant::IpaFull, "go\n-đi\n\nbook\n-sách\n\ngo\n-đi tiếp\n", {{7, 0, "headword 'go' again (first at line 1)"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    const std::vector<SourceProblem> problems = CheckSource(c.source, "src.txt", MarkupOf(c.variant));
    ASSERT_EQ(problems.size(), c.found.size());
    for (size_t i = 0; i < problems.size(); ++i) {
      EXPECT_EQ(problems[i].line, c.found[i].line) << problems[i].message;
      EXPECT_EQ(problems[i].column, c.found[i].column) << problems[i].message;
      EXPECT_TRUE(problems[i].message.starts_with(c.found[i].start)) << problems[i].message;
    }
  }
}

TEST(SourceCheck, ASourceThatDoesNotParseIsAnImportError) {
  EXPECT_THROW(CheckSource("headword without body\n", "src.txt", MarkupOf(MarkupVariant::IpaFull)), ImportError);
}

}  // namespace
}  // namespace lexorin
