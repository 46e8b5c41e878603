// The selectable dictionary's paths from a chosen file, and the selection
// typing leaves in a word list.
#include <gtest/gtest.h>

#include "userdict/selectable_choice.h"
#include "userdict/typed_selection.h"

namespace lexorin {
namespace {

TEST(PathsForChosenDictionary, TheLastFourCharactersMakeWayForTheIndexNames) {
  const struct {
    std::string chosen;
    std::string stem;
  } cases[] = {
      {"/home/lan/dicts/mine.dict", "/home/lan/dicts/mine."},
      {"/home/lan/user_dictionary.dict", "/home/lan/user_dictionary."},
      {"/d/words.txt", "/d/words"},               // not "dict": four characters still go
      {"/d/old.dictionary", "/d/old.dictio"},
      {"/d/từ.điển", "/d/từ."},                   // four characters, not four bytes
      {"abc", ""},
  };
  for (const auto& c : cases) {
    const ChosenDictionaryPaths paths = PathsForChosenDictionary(c.chosen);
    EXPECT_EQ(paths.headwords, c.stem + "index1") << c.chosen;
    EXPECT_EQ(paths.offsets, c.stem + "index2") << c.chosen;
    EXPECT_EQ(paths.lengths, c.stem + "index3") << c.chosen;
    EXPECT_EQ(paths.entries, c.chosen);
  }
}

HeadwordList List(std::u16string lines) { return HeadwordList::FromText(std::move(lines)); }

TEST(SelectionAfterTyping, ASearchThatFindsNothingKeepsTheSelection) {
  // Before the first of two headwords the search selects nothing.
  EXPECT_EQ(SelectionAfterTyping(List(u"b\nd\n"), u"a", 1), 1u);
  EXPECT_EQ(SelectionAfterTyping(List(u"b\nd\n"), u"a", std::nullopt), std::nullopt);
  // A one-headword list selects only on an exact match: the prefix "ap"
  // selected nothing, "apple" does.
  EXPECT_EQ(SelectionAfterTyping(List(u"apple\n"), u"apx", std::nullopt), std::nullopt);
  EXPECT_EQ(SelectionAfterTyping(List(u"apple\n"), u"APPLE", std::nullopt), 0u);
  // An exact match ignoring case wins in a longer list.
  EXPECT_EQ(SelectionAfterTyping(List(u"b\nd\nf\nh\n"), u"F", 0), 2u);
  EXPECT_EQ(SelectionAfterTyping(List(u""), u"a", std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace lexorin
