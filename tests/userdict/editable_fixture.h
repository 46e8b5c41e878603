#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "dictionary/dictionary_writer.h"
#include "dictionary/loaded_dictionary.h"
#include "dictionary/radix64.h"
#include "tests/support/temp_dir.h"

namespace lexorin::test {

// One entry of a dictionary as the pane shows it: the headword and the text
// its entry reads back as.
struct ShownEntry {
  std::u16string headword;
  std::u16string text;
  bool operator==(const ShownEntry&) const = default;
};

inline std::string FileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Every entry of a dictionary, checking on the way that the three lists have
// one length and that every entry reads back whole.
inline std::vector<ShownEntry> ShownEntries(const LoadedDictionary& dictionary) {
  EXPECT_EQ(dictionary.offsets().size(), dictionary.size());
  EXPECT_EQ(dictionary.lengths().size(), dictionary.size());
  std::vector<ShownEntry> entries;
  for (size_t i = 0; i < dictionary.size(); ++i) {
    const EntryText text = dictionary.ReadEntryAt(i);
    EXPECT_EQ(text.bytesRead, DecodeRadix64(dictionary.lengths()[i])) << "entry " << i;
    entries.push_back({std::u16string(dictionary.headwords()[i]), text.text});
  }
  return entries;
}

// The text an entry saved by the editor reads back as.
inline std::u16string SavedText(std::u16string_view headword, std::u16string_view bodyWithCrLf) {
  return u"@" + std::u16string(headword) + u"\n" + std::u16string(bodyWithCrLf) + u"\n";
}

// The four files of every dictionary file in a folder, to show that a
// refused command changed nothing.
inline std::vector<std::string> AllFileBytes(const DictionaryPaths& paths) {
  return {FileBytes(paths.headwords), FileBytes(paths.offsets), FileBytes(paths.lengths), FileBytes(paths.entries)};
}

}  // namespace lexorin::test
