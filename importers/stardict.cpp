/*
 * Reads the parts of a StarDict dictionary: the key=value description, the index and synonym
 * tables, and the articles. The tables are NUL-terminated words, each followed by big-endian
 * numbers. Article fields are split out and turned into entry text for a pane's mark-up.
 * StarDictIndexReader pulls the index from a SourceRanges a block at a time, and
 * ParseStarDictIndex runs it over bytes already in memory. Damage throws ImportError naming the
 * byte or line where it lies.
 */
#include "importers/stardict.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "dictionary/text_encoding.h"
#include "importers/bracket_text.h"
#include "importers/entry_limits.h"
#include "importers/import_error.h"
#include "importers/tagged_text.h"

namespace lexorin {
namespace {

constexpr std::string_view kIfoFirstLine = "StarDict's dict ifo file";

// The caller makes sure the `width` bytes are there: "\x00\x00\x01\x02" with width 4 gives 258.
uint64_t BigEndian(std::string_view bytes, size_t at, size_t width) {
  uint64_t value = 0;
  for (size_t i = 0; i < width; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// The whole text must be one number that fits: "12 ", "" and values past uint64_t all fail.
bool ParseNumber(std::string_view text, uint64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// How an article field becomes entry text.
enum class FieldKind { Text, EightBitText, Html, Xdxf };
struct FieldType {
  char type;
  FieldKind kind;
};
constexpr std::array kFieldTypes{
    FieldType{'m', FieldKind::Text},  FieldType{'l', FieldKind::EightBitText}, FieldType{'t', FieldKind::Text},
    FieldType{'y', FieldKind::Text},  FieldType{'w', FieldKind::Text},         FieldType{'k', FieldKind::Html},
    FieldType{'g', FieldKind::Html},  FieldType{'h', FieldKind::Html},         FieldType{'x', FieldKind::Xdxf},
};

// Text that is already valid UTF-8 is kept; otherwise each byte is read as a code page 1258
// character.
std::string EightBitAsUtf8(std::string_view bytes) {
  if (IsValidUtf8(bytes)) return std::string(bytes);
  std::u16string text;
  text.reserve(bytes.size());
  for (const char c : bytes) text += Cp1258ToUtf16(static_cast<unsigned char>(c));
  return Utf16ToUtf8(text);
}

// A NUL-terminated word at `at`; false when no NUL follows.
bool TakeWord(std::string_view bytes, size_t& at, std::string& word) {
  const size_t end = bytes.find('\0', at);
  if (end == std::string_view::npos) return false;
  word = std::string(bytes.substr(at, end - at));
  at = end + 1;
  return true;
}

}  // namespace

StarDictInfo ParseStarDictInfo(std::string_view bytes, const std::filesystem::path& name) {
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  const std::vector<std::string_view> lines = SplitLines(bytes);
  if (lines.empty() || lines[0] != kIfoFirstLine) {
    throw ImportError(name, kAtLine, 1, "expected \"" + std::string(kIfoFirstLine) + "\"");
  }
  StarDictInfo info;
  bool haveCount = false;
  std::string offsetBits;
  size_t offsetBitsLine = 0;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    const size_t equals = line.find('=');
    // Lines without '=' and keys not named below are skipped; a repeated key keeps its last value.
    if (equals == std::string_view::npos) continue;
    const std::string_view key = line.substr(0, equals);
    const std::string_view value = line.substr(equals + 1);
    const auto number = [&](std::optional<uint64_t>& target) {
      uint64_t parsed = 0;
      if (!ParseNumber(value, parsed)) throw ImportError(name, kAtLine, i + 1, "bad number for " + std::string(key));
      target = parsed;
    };
    if (key == "version") {
      info.version = value;
    } else if (key == "bookname") {
      info.bookName = value;
    } else if (key == "wordcount") {
      std::optional<uint64_t> count;
      number(count);
      info.wordCount = *count;
      haveCount = true;
    } else if (key == "synwordcount") {
      number(info.synonymCount);
    } else if (key == "idxfilesize") {
      number(info.indexFileSize);
    } else if (key == "idxoffsetbits") {
      // Checked after the loop, since whether 64 is allowed depends on the version, which may come
      // on a later line.
      offsetBits = value;
      offsetBitsLine = i + 1;
    } else if (key == "sametypesequence") {
      info.sameTypeSequence = value;
    }
  }
  if (!haveCount) throw ImportError(name, kAtLine, lines.size(), "no wordcount line");
  // An absent or empty idxoffsetbits leaves the width StarDictInfo starts with. A value of 32 is
  // accepted as it is, 64 only for a version starting with "3.", and any other value throws.
  if (!offsetBits.empty()) {
    if (offsetBits == "64" && info.version.starts_with("3.")) {
      info.offsetBits = 64;
    } else if (offsetBits != "32") {
      throw ImportError(name, kAtLine, offsetBitsLine, "offsets of " + offsetBits + " bits in version " + info.version);
    }
  }
  return info;
}

uint64_t LargestStarDictIndex(uint64_t wordCount, int offsetBits) {
  // The most one index entry can take: the longest headword allowed, its NUL, the 8- or 4-byte
  // offset and the 4-byte size.
  const uint64_t largestEntry = kMaxHeadwordBytes + 1 + (offsetBits == 64 ? 8 : 4) + 4;
  constexpr uint64_t kBeyondAnyFile = uint64_t{1} << 62;
  // Dividing rather than multiplying keeps the test from overflowing; counts that would reach 2^62
  // are capped there.
  return wordCount >= kBeyondAnyFile / largestEntry ? kBeyondAnyFile : wordCount * largestEntry;
}

std::vector<StarDictIndexEntry> ParseStarDictIndex(std::string_view bytes, int offsetBits,
                                                   const std::filesystem::path& name, uint64_t wordCount) {
  const std::unique_ptr<SourceRanges> file = RangesOf(std::string(bytes));
  StarDictIndexReader reader(*file, offsetBits, name, wordCount);
  std::vector<StarDictIndexEntry> entries;
  for (StarDictIndexEntry entry; reader.Next(entry);) entries.push_back(std::move(entry));
  return entries;
}

StarDictIndexReader::StarDictIndexReader(const SourceRanges& file, int offsetBits, std::filesystem::path name,
                                         uint64_t wordCount)
    : file_(file), offsetWidth_(offsetBits == 64 ? 8 : 4), name_(std::move(name)), wordCount_(wordCount) {}

size_t StarDictIndexReader::Have(size_t bytes) {
  // Returns how many of `bytes` are present past at_, reading more until all are there or the file
  // ends, so it falls short only at the end. A request larger than a block is read in one piece.
  constexpr size_t kBlock = size_t{1} << 20;
  while (buffer_.size() - at_ < bytes) {
    const uint64_t readUpTo = bufferStart_ + buffer_.size();
    if (readUpTo >= file_.size()) break;
    // What is left of the buffer moves to the front, and the next block
    // follows it.
    buffer_.erase(0, at_);
    // bufferStart_ is the file offset of buffer_[0], so bufferStart_ + at_ is where the next entry
    // lies.
    bufferStart_ += at_;
    at_ = 0;
    const uint64_t length = std::min<uint64_t>(std::max(kBlock, bytes), file_.size() - readUpTo);
    buffer_ += file_.Read(readUpTo, length);
  }
  return std::min(bytes, buffer_.size() - at_);
}

bool StarDictIndexReader::Next(StarDictIndexEntry& entry) {
  if (Have(1) == 0) return false;
  entry.position = bufferStart_ + at_;
  if (count_ == wordCount_) {
    throw ImportError(name_, kAtByte, entry.position,
                      "entry " + std::to_string(wordCount_) + " is past the .ifo's wordcount of " +
                          std::to_string(wordCount_));
  }
  // The headword runs to a NUL, which may lie in a later block.
  size_t end = buffer_.find('\0', at_);
  // Each pass asks for one byte more than is held and fails when none comes. The search resumes
  // past the bytes already searched. at_ + had still marks that spot after Have moves the buffer,
  // since at_ moves with it.
  while (end == std::string::npos) {
    const size_t had = buffer_.size() - at_;
    if (Have(had + 1) == had) {
      throw ImportError(name_, kAtByte, entry.position,
                        "entry " + std::to_string(count_) + " is cut short in its headword");
    }
    end = buffer_.find('\0', at_ + had);
  }
  entry.word.assign(buffer_, at_, end - at_);
  at_ = end + 1;
  if (Have(offsetWidth_ + 4) < offsetWidth_ + 4) {
    throw ImportError(name_, kAtByte, entry.position,
                      "entry " + std::to_string(count_) + " is cut short in its offset and size");
  }
  entry.offset = BigEndian(buffer_, at_, offsetWidth_);
  entry.size = static_cast<uint32_t>(BigEndian(buffer_, at_ + offsetWidth_, 4));
  at_ += offsetWidth_ + 4;
  ++count_;
  return true;
}

std::vector<StarDictSynonym> ParseStarDictSynonyms(std::string_view bytes, const std::filesystem::path& name) {
  std::vector<StarDictSynonym> synonyms;
  size_t at = 0;
  while (at < bytes.size()) {
    StarDictSynonym synonym;
    synonym.position = at;
    // A synonym is a NUL-terminated word and a 4-byte big-endian entry number; missing either
    // throws at the synonym's start.
    if (!TakeWord(bytes, at, synonym.word) || bytes.size() - at < 4) {
      throw ImportError(name, kAtByte, synonym.position, "synonym " + std::to_string(synonyms.size()) + " is cut short");
    }
    synonym.entry = static_cast<uint32_t>(BigEndian(bytes, at, 4));
    at += 4;
    synonyms.push_back(std::move(synonym));
  }
  return synonyms;
}

std::vector<StarDictField> SplitStarDictArticle(std::string_view article, std::string_view sameTypeSequence,
                                                const std::filesystem::path& name, uint64_t offset) {
  std::vector<StarDictField> fields;
  size_t at = 0;
  // Errors give the byte in the whole file: the article's offset plus where the field starts.
  const auto cutShort = [&](size_t where) {
    return ImportError(name, kAtByte, offset + where, "a field of the article at byte " + std::to_string(offset) + " is cut short");
  };
  // Reads one field of `type` at `at`; the last of a same-type sequence runs
  // to the end of the article.
  const auto takeField = [&](char type, bool runsToEnd) {
    const size_t start = at;
    if (runsToEnd) {
      fields.push_back({type, article.substr(at)});
      at = article.size();
    } else if (type >= 'a' && type <= 'z') {
      const size_t end = article.find('\0', at);
      if (end == std::string_view::npos) throw cutShort(start);
      fields.push_back({type, article.substr(at, end - at)});
      at = end + 1;
    } else {
      if (article.size() - at < 4) throw cutShort(start);
      const uint64_t size = BigEndian(article, at, 4);
      // The size is compared against what follows the length field, so at + 4 + size is never
      // computed before it is known to fit.
      if (size > article.size() - at - 4) throw cutShort(start);
      fields.push_back({type, article.substr(at + 4, size)});
      at += 4 + size;
    }
  };
  // With a same-type sequence no type bytes are stored. Fields come in the sequence's order, and
  // the last one takes all that is left without a NUL or length being sought.
  if (!sameTypeSequence.empty()) {
    for (size_t i = 0; i < sameTypeSequence.size(); ++i) {
      takeField(sameTypeSequence[i], i + 1 == sameTypeSequence.size());
    }
    return fields;
  }
  // A type byte at the very end throws, because the field after it is cut short.
  while (at < article.size()) {
    const char type = article[at++];
    takeField(type, false);
  }
  return fields;
}

std::string StarDictFieldsToMarkup(const std::vector<StarDictField>& fields, const PaneMarkup& markup) {
  std::string out;
  for (const StarDictField& field : fields) {
    const FieldType* known = nullptr;
    for (const FieldType& candidate : kFieldTypes) {
      if (candidate.type == field.type) known = &candidate;
    }
    // Field types not in kFieldTypes add nothing to the entry.
    if (known == nullptr) continue;
    std::string text;
    switch (known->kind) {
      case FieldKind::Text:
        text = std::string(field.data);
        std::erase(text, '\0');  // padding after the last field of a same-type sequence
        text = markup.Plain(text);
        break;
      case FieldKind::EightBitText: text = markup.Plain(EightBitAsUtf8(field.data)); break;
      case FieldKind::Html: text = TaggedTextToMarkup(field.data, TagDialect::Html, markup); break;
      case FieldKind::Xdxf: text = TaggedTextToMarkup(field.data, TagDialect::Xdxf, markup); break;
    }
    // A field that gives no text adds no empty line; the others are joined by '\n'.
    if (text.empty()) continue;
    if (!out.empty()) out += '\n';
    out += text;
  }
  return out;
}

}  // namespace lexorin
