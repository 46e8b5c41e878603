#pragma once
#include <string>
#include <string_view>

namespace lexorin {

// The four paths of the selectable dictionary, as the settings store them
// (values UserList, UserSeg, UserOff, UserDict).
struct ChosenDictionaryPaths {
  std::string headwords;  // UserList
  std::string offsets;    // UserSeg
  std::string lengths;    // UserOff
  std::string entries;    // UserDict
};

// The paths set from the file chosen in the "Configure selectable
// dictionary" dialog: the entry file is the chosen file; the three index
// files are its path without the last four characters (the "dict" of
// "x.dict", dot kept) followed by "index1", "index2" and "index3". The four
// characters go whatever the name ends in. Characters are those of the
// UTF-8 path, so a name ending in a non-ASCII letter is never cut inside it.
ChosenDictionaryPaths PathsForChosenDictionary(std::string_view chosenFile);

// The file name the dialog proposes, and its filter.
inline constexpr std::string_view kChosenDictionaryPreset = "user_dictionary.dict";
inline constexpr std::string_view kChosenDictionaryFilter = "*.dict";

}  // namespace lexorin
