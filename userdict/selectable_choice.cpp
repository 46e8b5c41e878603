#include "userdict/selectable_choice.h"

namespace lexorin {
namespace {

// The length of `text` without its last `count` characters; a byte of the
// form 10xxxxxx continues the character before it.
size_t WithoutLastCharacters(std::string_view text, size_t count) {
  size_t end = text.size();
  for (size_t removed = 0; removed < count && end > 0; ++removed) {
    --end;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  }
  return end;
}

}  // namespace

ChosenDictionaryPaths PathsForChosenDictionary(std::string_view chosenFile) {
  const std::string stem(chosenFile.substr(0, WithoutLastCharacters(chosenFile, 4)));
  return {stem + "index1", stem + "index2", stem + "index3", std::string(chosenFile)};
}

}  // namespace lexorin
