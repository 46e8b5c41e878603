#pragma once
// Random Vietnamese-looking words of 3 to 11 letters, for benchmark data.
#include <random>
#include <string>

namespace lexorin::bench {

inline std::u16string RandomWord(std::mt19937& random) {
  static const std::u16string letters = u"abcdefghijklmnopqrstuvwxyzăâđêôơư";
  std::u16string word;
  const size_t length = 3 + random() % 9;
  for (size_t i = 0; i < length; ++i) word.push_back(letters[random() % letters.size()]);
  return word;
}

}  // namespace lexorin::bench
