/*
 * Checks the quoted-printable encoder and the one-part MHTML archive builder. Local helpers undo
 * the encoding: DecodeQuotedPrintable drops soft breaks, turns "=XX" escapes back into bytes and
 * CRLF into LF, and Lines splits encoded text at each CRLF so line lengths can be checked. The
 * encoder tests compare fixed cases and then round-trip a long mixed text. The archive test walks
 * the top headers, the opening and closing boundary lines and the part headers, then decodes the
 * part body back to the HTML it was given.
 */
#include "tools/help_document/mhtml.h"

#include <gtest/gtest.h>

#include <vector>

namespace lexorin {
namespace {

// Reads 0-9 and uppercase A-F, the digits the encoder emits in the cases below; for example 'B'
// gives 11.
int HexDigit(char c) { return c <= '9' ? c - '0' : c - 'A' + 10; }

// Reads quoted-printable text back; lines end in LF.
std::string DecodeQuotedPrintable(std::string_view encoded) {
  std::string out;
  for (size_t i = 0; i < encoded.size(); ++i) {
    // This test must come before the general '=' branch, or the '\r' of a soft break would be read
    // as a hex digit; i += 2 and the loop's ++i step over all three characters.
    if (encoded.substr(i, 3) == "=\r\n") {
      i += 2;
    } else if (encoded[i] == '=') {
      // For example "=E1" gives 14 * 16 + 1 = 225, the byte 0xE1.
      out += static_cast<char>(HexDigit(encoded[i + 1]) * 16 + HexDigit(encoded[i + 2]));
      i += 2;
    } else if (encoded.substr(i, 2) == "\r\n") {
      out += '\n';
      i += 1;
    } else {
      out += encoded[i];
    }
  }
  return out;
}

// The text after the last CRLF is always pushed: "a\r\nb" gives {"a", "b"}, and text ending in
// CRLF gives a final empty line.
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  for (size_t end; (end = text.find("\r\n")) != std::string_view::npos; text.remove_prefix(end + 2)) {
    lines.push_back(text.substr(0, end));
  }
  lines.push_back(text);
  return lines;
}

TEST(QuotedPrintable, EncodesWhatIsNotPlainAscii) {
  struct Case {
    std::string_view text;
    std::string_view encoded;
  };
  // '=' is escaped as 3D, a space or tab just before a line end is escaped while a space inside a
  // line stays, a lone LF becomes CRLF and an existing CRLF stays a single CRLF.
  const Case cases[] = {
      {"a=b", "a=3Db"},
      {"tiếng", "ti=E1=BA=BFng"},
      {"end \nnext\t", "end=20\r\nnext=09"},
      {"crlf\r\nkept\n", "crlf\r\nkept\r\n"},
      {"mid blank", "mid blank"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EncodeQuotedPrintable(c.text), c.encoded) << c.text;
}

TEST(QuotedPrintable, BreaksLongLinesSoftlyWithoutSplittingAnEscape) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "Từ điển ";
  // Each of the three lines pushes the line breaking differently: Vietnamese letters take nine
  // characters each, the 200 'x' have no break point at all, and each '=' takes three characters,
  // so a careless break would split a "=3D".
  text += "\n" + std::string(200, 'x') + "\n" + std::string(75, '=') + "\n";
  const std::string encoded = EncodeQuotedPrintable(text);
  for (const std::string_view line : Lines(encoded)) {
    EXPECT_LE(line.size(), 76u) << line;
    // A soft break is the only '=' that may end a line.
    const size_t equals = line.rfind('=');
    if (equals != std::string_view::npos) {
      // The last '=' on a line either ends it as a soft break or has both of its hex digits on the
      // same line.
      EXPECT_TRUE(equals == line.size() - 1 || equals + 3 <= line.size()) << line;
    }
  }
  EXPECT_EQ(DecodeQuotedPrintable(encoded), text);
}

TEST(Mhtml, IsOneHtmlPartBetweenBoundaries) {
  const std::string html = "<html><body><p>Xin chào = Hello</p></body></html>\n";
  const std::string archive = MakeMhtml(html, "Lexorin FAQ", "https://lexorin.example/FAQ.html");
  const std::string boundary(kMhtmlBoundary);

  const size_t head = archive.find("\r\n\r\n");
  ASSERT_NE(head, std::string::npos);
  const std::string_view headers(archive.data(), head);
  EXPECT_NE(headers.find("MIME-Version: 1.0"), std::string_view::npos);
  EXPECT_NE(headers.find("Content-Type: multipart/related;"), std::string_view::npos);
  EXPECT_NE(headers.find("boundary=\"" + boundary + "\""), std::string_view::npos);

  const std::string open = "\r\n--" + boundary + "\r\n";
  const std::string close = "\r\n--" + boundary + "--\r\n";
  const size_t part = archive.find(open);
  ASSERT_NE(part, std::string::npos);
  ASSERT_TRUE(archive.ends_with(close));
  // The next boundary after the first part must be the closing one; the + 4 steps over the
  // "\r\n--" in front of it.
  EXPECT_EQ(archive.find(boundary, part + open.size()), archive.size() - close.size() + 4) << "one part only";

  // The body runs from the end of the opening line up to the CRLF that starts the closing line.
  const std::string_view body(archive.data() + part + open.size(), archive.size() - close.size() - part - open.size());
  const size_t partHead = body.find("\r\n\r\n");
  ASSERT_NE(partHead, std::string_view::npos);
  const std::string_view partHeaders = body.substr(0, partHead);
  EXPECT_NE(partHeaders.find("Content-Type: text/html; charset=\"utf-8\""), std::string_view::npos);
  EXPECT_NE(partHeaders.find("Content-Transfer-Encoding: quoted-printable"), std::string_view::npos);
  EXPECT_NE(partHeaders.find("Content-Location: https://lexorin.example/FAQ.html"), std::string_view::npos);
  EXPECT_EQ(DecodeQuotedPrintable(body.substr(partHead + 4)), html);
}

}  // namespace
}  // namespace lexorin
