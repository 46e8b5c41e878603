/*
 * Checks DecodeCaptureRecord, which turns a raw block of bytes into captured text: which text
 * field it takes, how far it reads, and what it rejects. The helpers build records shaped like
 * those a hook sends, and bytesOf places a record at the head of a longer block filled with 0xEE.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "capture/capture_record.h"
#include "capture/win32/received_record.h"

using lexorin::CaptureRecord;
using lexorin::capture::win32::CapturedText;
using lexorin::capture::win32::DecodeCaptureRecord;

namespace {

CaptureRecord wideRecord(std::u16string_view word) {
  CaptureRecord record{};
  // No terminator is copied; the zero-initialised record supplies one after the word.
  std::memcpy(record.wideText, word.data(), word.size() * sizeof(char16_t));
  record.length = static_cast<std::int32_t>(word.size());
  record.wideFlag = 1;
  return record;
}

CaptureRecord narrowRecord(std::string_view word) {
  CaptureRecord record{};
  std::memcpy(record.narrowText, word.data(), word.size());
  // wideFlag stays 0, which marks the 8-bit field.
  record.length = static_cast<std::int32_t>(word.size());
  return record;
}

std::vector<unsigned char> bytesOf(const CaptureRecord& record, std::size_t extra = 0) {
  // The filler after the record is nonzero, so a decoder that read past the record would pick up
  // bytes.
  std::vector<unsigned char> bytes(sizeof record + extra, 0xEE);
  std::memcpy(bytes.data(), &record, sizeof record);
  return bytes;
}

}  // namespace

TEST(ReceivedRecord, TakesTheFieldItsFlagNamesUpToItsNul) {
  CaptureRecord wide = wideRecord(u"th\u1EBF gi\u1EDBi");
  // Stale bytes in the field the flag does not name must not appear in the result.
  std::memcpy(wide.narrowText, "stale", 5);  // the other field keeps an earlier capture
  std::optional<CapturedText> text = DecodeCaptureRecord(&wide, sizeof wide);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->wide);
  EXPECT_EQ(text->wideText, u"th\u1EBF gi\u1EDBi");

  CaptureRecord narrow = narrowRecord("morning\0junk");
  std::memcpy(narrow.wideText, u"stale", 10);
  text = DecodeCaptureRecord(&narrow, sizeof narrow);
  ASSERT_TRUE(text);
  EXPECT_FALSE(text->wide);
  EXPECT_EQ(text->narrowText, "morning");

  // Any nonzero flag names the wide text; the length field is not trusted.
  CaptureRecord odd = wideRecord(u"word");
  odd.wideFlag = 0x80;
  // A flag other than 1 and a negative length must still decode from the wide field alone.
  odd.length = -7;
  text = DecodeCaptureRecord(&odd, sizeof odd);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->wideText, u"word");

  // The longest word fills its field but for the terminator.
  const std::u16string longest(255, u'a');
  const CaptureRecord full = wideRecord(longest);
  text = DecodeCaptureRecord(&full, sizeof full);
  ASSERT_TRUE(text);
  EXPECT_EQ(text->wideText, longest);
}

TEST(ReceivedRecord, ReadsOnlyTheRecordOfALongerBlockAtAnyAlignment) {
  const std::vector<unsigned char> bytes = bytesOf(narrowRecord("tail"), 1000);
  // Copying one byte in puts the record at an odd address, so the decoder must not rely on the
  // alignment of its fields; the size handed over includes the 1000 filler bytes.
  std::vector<unsigned char> shifted(bytes.size() + 1);
  std::memcpy(shifted.data() + 1, bytes.data(), bytes.size());
  const std::optional<CapturedText> text = DecodeCaptureRecord(shifted.data() + 1, bytes.size());
  ASSERT_TRUE(text);
  EXPECT_EQ(text->narrowText, "tail");
}

TEST(ReceivedRecord, RejectsWhatNoCaptureHookSends) {
  CaptureRecord wideWithoutNul{};
  // Every unit is set, so no zero is left anywhere in the field.
  for (auto& unit : wideWithoutNul.wideText) unit = u'w';
  wideWithoutNul.wideFlag = 1;
  CaptureRecord narrowWithoutNul{};
  std::memset(narrowWithoutNul.narrowText, 'n', sizeof narrowWithoutNul.narrowText);
  const CaptureRecord valid = wideRecord(u"word");

  struct Case {
    const char* what;
    const void* data;
    std::size_t size;
  };
  // Null data at any size, sizes below a whole record, and text fields with no terminator must all
  // give no record.
  const Case cases[] = {
      {"no data", nullptr, sizeof(CaptureRecord)},
      {"no data, any size", nullptr, 1u << 30},
      {"nothing", &valid, 0},
      {"one byte short", &valid, sizeof(CaptureRecord) - 1},
      {"only the wide text", &valid, 512},
      {"wide text without a terminator", &wideWithoutNul, sizeof wideWithoutNul},
      {"8-bit text without a terminator", &narrowWithoutNul, sizeof narrowWithoutNul},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(DecodeCaptureRecord(c.data, c.size)) << c.what;
  }
}

TEST(ReceivedRecord, AnEmptyWordIsStillARecord) {
  // An empty word decodes to a value with empty text, not to the empty optional of a rejection.
  const CaptureRecord empty = wideRecord(u"");
  const std::optional<CapturedText> text = DecodeCaptureRecord(&empty, sizeof empty);
  ASSERT_TRUE(text);
  EXPECT_TRUE(text->wideText.empty());
}
