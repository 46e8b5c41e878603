/*
 * Checks that EncodeWav builds a 44-byte RIFF header followed by mono 16-bit samples in
 * little-endian order, with and without samples. Checks that WriteWavFile writes exactly those
 * bytes and returns false when the file cannot be created or cannot be written. Read32 and Read16
 * decode little-endian header fields at a byte offset so each field can be checked on its own.
 */
#include "speech/wav.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/support/temp_dir.h"

namespace lexorin::speech {
namespace {

// Each byte is cast to unsigned char before widening so bytes of 0x80 and above do not
// sign-extend. Byte i moves up by 8*i bits, so 0A 00 00 00 reads as 10.
uint32_t Read32(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return value;
}
uint16_t Read16(const std::string& bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                               static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// The byte rate 44100 is 22050 samples times 2 bytes, and the block size is 2. The RIFF size is
// the total length minus 8. In the data, -1 becomes ff ff and -32768 becomes 00 80.
TEST(Wav, HeaderAndLittleEndianSamples) {
  const int16_t samples[] = {0, 1, -1, 32767, -32768};
  const std::string wav = EncodeWav(22050, samples);
  ASSERT_EQ(wav.size(), 44u + 10u);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  EXPECT_EQ(Read32(wav, 4), wav.size() - 8);
  EXPECT_EQ(wav.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(Read32(wav, 16), 16u);
  EXPECT_EQ(Read16(wav, 20), 1u);  // PCM
  EXPECT_EQ(Read16(wav, 22), 1u);  // mono
  EXPECT_EQ(Read32(wav, 24), 22050u);
  EXPECT_EQ(Read32(wav, 28), 44100u);
  EXPECT_EQ(Read16(wav, 32), 2u);
  EXPECT_EQ(Read16(wav, 34), 16u);
  EXPECT_EQ(wav.substr(36, 4), "data");
  EXPECT_EQ(Read32(wav, 40), 10u);
  EXPECT_EQ(wav.substr(44), std::string("\x00\x00\x01\x00\xff\xff\xff\x7f\x00\x80", 10));
}

// With no samples, the RIFF size is 36 (44 minus 8) and the data size is 0.
TEST(Wav, NoSamplesIsAValidEmptyFile) {
  const std::string wav = EncodeWav(16000, {});
  ASSERT_EQ(wav.size(), 44u);
  EXPECT_EQ(Read32(wav, 4), 36u);
  EXPECT_EQ(Read32(wav, 40), 0u);
}

TEST(Wav, WritingReportsFailure) {
  test::TempDir dir;
  const int16_t samples[] = {7, -7};
  ASSERT_TRUE(WriteWavFile(dir / "a.wav", 8000, samples));
  std::ifstream in(dir / "a.wav", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, EncodeWav(8000, samples));
  EXPECT_FALSE(WriteWavFile(dir / "missing-folder" / "a.wav", 8000, samples));
  // /dev/full opens but fails on write, so the failure has to be caught when writing, not only
  // when the file is opened.
  EXPECT_FALSE(WriteWavFile("/dev/full", 8000, samples));
}

}  // namespace
}  // namespace lexorin::speech
