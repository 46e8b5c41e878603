/*
 * Reads dict-server index files into DictdIndexLine records and prepares article text for display.
 * ParseDictdIndex collects what ForEachDictdIndexLine hands out, and that function cuts the bytes
 * at LF and passes each line to ParseDictdIndexLine. ParseDictdIndexLine splits a line at tabs,
 * decodes the base-64 offset and length, and throws ImportError carrying the line number.
 * DictdDisplayHeadword matches the opening lines of an article against the key after normalising
 * both. DictdTextAsUtf8 reads bytes that are not UTF-8 as Latin-1.
 */
#include "importers/dictd.h"

#include "dictionary/headword_compare.h"
#include "dictionary/radix64.h"
#include "dictionary/text_encoding.h"
#include "importers/entry_limits.h"
#include "importers/import_error.h"

namespace lexorin {
namespace {

// A base-64 number; false for an empty field, a bad digit or a value above
// 2^48 (no article file is that large).
bool DecodeNumber(std::string_view digits, uint64_t& value) {
  // Eight six-bit digits hold at most 48 bits, so value * 64 never overflows. Each digit is worth
  // its position in kRadix64Digits; digits worth 1 and then 0 give 64.
  if (digits.empty() || digits.size() > 8) return false;
  value = 0;
  for (const char c : digits) {
    const size_t digit = kRadix64Digits.find(c);
    if (digit == std::string_view::npos) return false;
    value = value * 64 + digit;
  }
  return true;
}

bool IsAsciiPunctuation(char16_t c) {
  return (c >= u'!' && c <= u'/') || (c >= u':' && c <= u'@') || (c >= u'[' && c <= u'`') || (c >= u'{' && c <= u'~');
}

// A key or name as the index normalises it: spaces collapsed and, unless
// the database keeps all characters, ASCII punctuation removed. Case is
// compared apart.
std::u16string Normalised(std::u16string_view text, bool keepAll) {
  std::u16string out;
  bool space = false;
  for (const char16_t c : text) {
    if (c == u' ' || c == u'\t') {
      // This works as CollapseSpaces does, except that a pending space survives removed
      // punctuation: with keepAll false, "a - b" becomes "a b".
      space = !out.empty();
      continue;
    }
    if (!keepAll && IsAsciiPunctuation(c)) continue;
    if (space) out += u' ';
    space = false;
    out += c;
  }
  return out;
}

}  // namespace

std::vector<DictdIndexLine> ParseDictdIndex(std::string_view bytes, const std::filesystem::path& name) {
  std::vector<DictdIndexLine> lines;
  ForEachDictdIndexLine(bytes, name, [&](DictdIndexLine&& line) { lines.push_back(std::move(line)); });
  return lines;
}

void ForEachDictdIndexLine(std::string_view bytes, const std::filesystem::path& name,
                           const std::function<void(DictdIndexLine&&)>& take) {
  // Every line is counted, empty ones included, so the numbers in errors match the lines of the
  // file.
  size_t number = 0;
  while (!bytes.empty()) {
    ++number;
    const size_t end = bytes.find('\n');
    const std::string_view line = bytes.substr(0, end);
    // A last line without an LF is consumed whole.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    DictdIndexLine entry;
    if (ParseDictdIndexLine(line, number, name, entry)) take(std::move(entry));
  }
}

bool ParseDictdIndexLine(std::string_view line, size_t number, const std::filesystem::path& name,
                         DictdIndexLine& entry) {
  if (line.ends_with('\r')) line.remove_suffix(1);
  if (line.empty()) return false;
  std::string_view fields[4];
  size_t count = 0;
  // Splitting stops after four fields, so anything after a fourth tab is ignored.
  while (count < 4) {
    const size_t tab = line.find('\t');
    fields[count++] = line.substr(0, tab);
    if (tab == std::string_view::npos) break;
    line.remove_prefix(tab + 1);
  }
  if (count < 3) throw ImportError(name, kAtLine, number, "expected HEADWORD, OFFSET and LENGTH separated by tabs");
  if (!DecodeNumber(fields[1], entry.offset)) throw ImportError(name, kAtLine, number, "bad offset \"" + std::string(fields[1]) + "\"");
  if (!DecodeNumber(fields[2], entry.length)) throw ImportError(name, kAtLine, number, "bad length \"" + std::string(fields[2]) + "\"");
  // The key is converted before it is checked, so an index written in Latin-1 still yields a UTF-8
  // key.
  entry.key = DictdTextAsUtf8(fields[0]);
  // The key stands for the headword: an empty or overlong one is refused
  // here, before any article is read.
  if (const std::string problem = HeadwordProblemOfUtf8(entry.key); !problem.empty()) {
    throw ImportError(name, kAtLine, number, problem);
  }
  entry.original = count == 4 ? DictdTextAsUtf8(fields[3]) : std::string();
  entry.line = number;
  return true;
}

bool IsDictdMetadataKey(std::string_view key) { return key.starts_with("00-database-") || key.starts_with("00database"); }

std::u16string DictdDisplayHeadword(std::string_view key, std::string_view article, bool keysKeepAllCharacters) {
  std::u16string wanted;  // made when a name is not the key as it is
  constexpr size_t kMostNames = 16;
  size_t seen = 0;
  while (!article.empty()) {
    const size_t end = article.find('\n');
    std::string_view line = article.substr(0, end);
    article.remove_prefix(end == std::string_view::npos ? article.size() : end + 1);
    if (line.ends_with('\r')) line.remove_suffix(1);
    // Because of the short-circuit, seen counts only name lines, so at most 16 names are compared;
    // an empty or indented line ends the names.
    if (line.empty() || line.front() == ' ' || line.front() == '\t' || ++seen > kMostNames) break;
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
    // Most articles start with the key itself.
    if (line == key) return Utf8ToUtf16(line);
    // The normalised key is made once, on the first line that is not the key verbatim.
    if (wanted.empty()) wanted = Normalised(Utf8ToUtf16(key), keysKeepAllCharacters);
    std::u16string name = Utf8ToUtf16(line);
    if (HeadwordsEqualIgnoringCase(Normalised(name, keysKeepAllCharacters), wanted)) return name;
  }
  return Utf8ToUtf16(key);
}

std::string DictdTextAsUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::u16string text;
  text.reserve(bytes.size());
  // Each byte becomes the code point of the same value: 0xE9 becomes U+00E9, which is written as
  // the UTF-8 bytes C3 A9.
  for (const char c : bytes) text += static_cast<char16_t>(static_cast<unsigned char>(c));
  return Utf16ToUtf8(text);
}

}  // namespace lexorin
