// The headword order, the nearest-headword search and the exact index.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "dictionary/exact_index.h"
#include "dictionary/headword_compare.h"
#include "dictionary/loaded_dictionary.h"
#include "dictionary/locate.h"

namespace lexorin {
namespace {

// Keeps the items in the order given, without sorting, so the unsorted-list test can use it too.
HeadwordList ListOf(std::initializer_list<std::u16string_view> items) {
  HeadwordList list;
  for (auto item : items) list.push_back(item);
  return list;
}

struct CompareCase {
  std::u16string_view a;
  std::u16string_view b;
  int sign;
};

// Each UTF-16 unit is upper-cased on its own before the values are compared. So "b_" against "ba"
// becomes "B_" against "BA", and '_' (0x5F) is greater than 'A' (0x41), which makes the result
// positive.
TEST(HeadwordOrder, UpperCasesEachUnitThenComparesValues) {
  const CompareCase cases[] = {
      {u"book", u"BOOK", 0},
      {u"Đọc", u"đỌC", 0},
      {u"читать", u"ЧИТАТЬ", 0},
      {u"ß", u"ß", 0},            // no upper-case single unit: stays
      {u"book", u"books", -1},    // a prefix sorts first
      {u"a", u"B", -1},
      {u"Z", u"a", 1},            // 'Z' (0x5A) against 'A' (0x41)
      {u"b_", u"ba", 1},          // '_' (0x5F) sorts after 'A' (0x41), not before 'a'
      {u"ăn", u"an", 1},
      {u"", u"a", -1},
  };
  for (const CompareCase& c : cases) {
    const int got = CompareHeadwords(c.a, c.b);
    // Only the sign of CompareHeadwords is specified, so the result is folded to -1, 0 or 1 before
    // it is checked.
    EXPECT_EQ((got > 0) - (got < 0), c.sign) << std::string(c.a.begin(), c.a.end());
  }
}

struct LocateCase {
  std::u16string_view query;
  int selected;  // -1: nothing selected
};

// Maps an empty result to -1 so that it can be compared with selected.
void ExpectLocates(const HeadwordList& list, std::initializer_list<LocateCase> cases) {
  for (const LocateCase& c : cases) {
    const auto got = LocateHeadword(c.query, list);
    EXPECT_EQ(got ? static_cast<int>(*got) : -1, c.selected)
        << "query '" << std::string(c.query.begin(), c.query.end()) << "' in a list of " << list.size();
  }
}

// In the four-item list, a query between two headwords selects the one before it, a query before
// the first selects 0, and a query after the last selects the last. In the two-item list a query
// before the first selects nothing. A one-item list selects only on a match regardless of case,
// and an empty list never selects.
TEST(LocateHeadword, EndRulesOfTheSearch) {
  ExpectLocates(ListOf({u"b", u"d", u"f", u"h"}),
                {{u"a", 0}, {u"b", 0}, {u"c", 0}, {u"d", 1}, {u"e", 1}, {u"g", 3}, {u"z", 3}, {u"F", 2}, {u"H", 3}});
  ExpectLocates(ListOf({u"b", u"d"}), {{u"a", -1}, {u"c", 1}, {u"b", 0}, {u"D", 1}, {u"z", 1}});
  ExpectLocates(ListOf({u"b"}), {{u"b", 0}, {u"B", 0}, {u"a", -1}, {u"c", -1}});
  ExpectLocates(ListOf({}), {{u"a", -1}});
  ExpectLocates(ListOf({u"b", u"d", u"f"}), {{u"a", 0}, {u"z", 2}});
}

// Seed 7 makes the 50 rounds repeatable. Each round draws 1 to 300 words of 1 to 6 letters from a
// to e, sorts them with CompareHeadwords and removes duplicates. Each word's upper-cased form must
// then locate its own index.
TEST(LocateHeadword, AlwaysFindsAnExactMatchInASortedList) {
  std::mt19937 random(7);
  for (int round = 0; round < 50; ++round) {
    std::vector<std::u16string> words;
    const size_t count = 1 + random() % 300;
    for (size_t i = 0; i < count; ++i) {
      std::u16string word;
      for (size_t k = 0, n = 1 + random() % 6; k < n; ++k) word.push_back(static_cast<char16_t>(u'a' + random() % 5));
      words.push_back(word);
    }
    std::sort(words.begin(), words.end(), [](auto& a, auto& b) { return CompareHeadwords(a, b) < 0; });
    // All the words are lower case, so neighbours equal under CompareHeadwords are identical
    // strings, and std::unique removes every duplicate.
    words.erase(std::unique(words.begin(), words.end()), words.end());
    HeadwordList list;
    for (const auto& w : words) list.push_back(w);
    for (size_t i = 0; i < words.size(); ++i) {
      const auto got = LocateHeadword(UpperCased(words[i]), list);
      ASSERT_TRUE(got.has_value());
      EXPECT_EQ(*got, i);
    }
  }
}

// On an unsorted list the search only has to end. "b" at index 3 is still found.
TEST(LocateHeadword, TerminatesOnAnUnsortedList) {
  const HeadwordList list = ListOf({u"z", u"a", u"y", u"b", u"x", u"c", u"w"});
  for (std::u16string_view query : {u"a", u"m", u"zz", u""}) (void)LocateHeadword(query, list);
  EXPECT_EQ(LocateHeadword(u"b", list), std::optional<size_t>(3));
}

// Among items equal apart from case, Find returns the first: "Book" at 1 wins over 3 and 4. The
// empty headword can be found. A prefix such as "boo" or a longer word such as "books" is not a
// match.
TEST(ExactMatchIndex, FindsTheFirstEqualItemIgnoringCase) {
  const HeadwordList list = ListOf({u"zebra", u"Book", u"apple", u"book", u"BOOK", u"Đọc", u""});
  const ExactMatchIndex index(list);
  EXPECT_EQ(index.Find(u"book"), std::optional<size_t>(1));
  EXPECT_EQ(index.Find(u"BoOk"), std::optional<size_t>(1));
  EXPECT_EQ(index.Find(u"đọc"), std::optional<size_t>(5));
  EXPECT_EQ(index.Find(u"ZEBRA"), std::optional<size_t>(0));
  EXPECT_EQ(index.Find(u""), std::optional<size_t>(6));
  EXPECT_FALSE(index.Find(u"boo").has_value());
  EXPECT_FALSE(index.Find(u"books").has_value());
  EXPECT_FALSE(ExactMatchIndex(HeadwordList()).Find(u"a").has_value());
}

TEST(ExactMatchIndex, ADictionaryAnswersAlikeBeforeAndAfterItsIndexIsBuilt) {
  // Until a worker has built the index, a keystroke's look-up scans the list
  // instead of waiting for the build: both must give the same answers.
  const auto dictionary = LoadedDictionary::FromParts(
      ListOf({u"zebra", u"Book", u"apple", u"book", u"BOOK", u"Đọc", u""}), NumberLines(), NumberLines(),
      DictionaryPaths{}, EntryFileMode::ReopenPerRead);
  const std::u16string_view queries[] = {u"book", u"BoOk", u"đọc", u"ZEBRA", u"", u"boo", u"books"};
  std::vector<std::optional<size_t>> scanned;
  // These answers are collected before exactIndex() is first called, so they come from the look-up
  // made without the index.
  for (const auto query : queries) scanned.push_back(dictionary->Find(query));
  const ExactMatchIndex& index = dictionary->exactIndex();
  for (size_t i = 0; i < std::size(queries); ++i) {
    EXPECT_EQ(dictionary->Find(queries[i]), scanned[i]) << i;
    EXPECT_EQ(index.Find(queries[i]), scanned[i]) << i;
  }
  // Checks that the answers are right, not merely alike: "book" finds index 1 and "boo" finds
  // nothing.
  EXPECT_EQ(scanned[0], std::optional<size_t>(1));
  EXPECT_FALSE(scanned[5].has_value());
}

}  // namespace
}  // namespace lexorin
