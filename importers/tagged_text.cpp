#include "importers/tagged_text.h"

#include <algorithm>
#include <array>
#include <span>

namespace lexorin {
namespace {

// What a tag writes where it opens or closes: a new line or not, then
// nothing, a space, a line mark, or the start or end of a label span.
struct TagAction {
  enum What { Nothing, Space, Mark, LabelOpen, LabelClose };
  bool newLine = false;
  What what = Nothing;
  LineMark mark = LineMark::Meaning;
};
constexpr TagAction kNone{};
constexpr TagAction kLine{true};
constexpr TagAction kSpace{false, TagAction::Space};
constexpr TagAction LineWith(LineMark mark) { return {true, TagAction::Mark, mark}; }

struct TagRule {
  std::string_view tag;
  TagAction open;
  TagAction close;
  bool dropContent = false;
};

constexpr std::array kHtmlRules{
    TagRule{"br", kLine, kNone},         TagRule{"p", kLine, kLine},        TagRule{"div", kLine, kLine},
    TagRule{"tr", kLine, kLine},         TagRule{"table", kLine, kLine},    TagRule{"ul", kLine, kLine},
    TagRule{"ol", kLine, kLine},         TagRule{"dl", kLine, kLine},       TagRule{"dt", kLine, kLine},
    TagRule{"blockquote", kLine, kLine}, TagRule{"hr", kLine, kLine},       TagRule{"h1", kLine, kLine},
    TagRule{"h2", kLine, kLine},         TagRule{"h3", kLine, kLine},       TagRule{"h4", kLine, kLine},
    TagRule{"h5", kLine, kLine},         TagRule{"h6", kLine, kLine},
    TagRule{"li", LineWith(LineMark::Meaning), kLine},
    TagRule{"dd", LineWith(LineMark::Meaning), kLine},
    TagRule{"td", kSpace, kSpace},       TagRule{"script", kNone, kNone, true},
    TagRule{"style", kNone, kNone, true}, TagRule{"head", kNone, kNone, true},
};

constexpr std::array kXdxfRules{
    TagRule{"k", LineWith(LineMark::Headword), kNone},
    TagRule{"tr", {false, TagAction::LabelOpen}, {false, TagAction::LabelClose}},
    TagRule{"pos", LineWith(LineMark::KindOfWord), kLine},
    TagRule{"gr", LineWith(LineMark::KindOfWord), kLine},
    TagRule{"dtrn", LineWith(LineMark::Meaning), kLine},
    TagRule{"ex", LineWith(LineMark::Example), kLine},
    TagRule{"def", kLine, kLine},
    TagRule{"blockquote", kLine, kLine},
    TagRule{"br", kLine, kNone},
};

struct NamedCharacter {
  std::string_view name;
  char32_t value;
};
constexpr std::array kNamedCharacters{
    NamedCharacter{"amp", U'&'},      NamedCharacter{"lt", U'<'},        NamedCharacter{"gt", U'>'},
    NamedCharacter{"quot", U'"'},     NamedCharacter{"apos", U'\''},     NamedCharacter{"nbsp", U' '},
    NamedCharacter{"ndash", U'\u2013'}, NamedCharacter{"mdash", U'\u2014'}, NamedCharacter{"hellip", U'\u2026'},
    NamedCharacter{"laquo", U'\u00AB'}, NamedCharacter{"raquo", U'\u00BB'}, NamedCharacter{"copy", U'\u00A9'},
};

void AppendUtf8(char32_t cp, std::string& out) {
  if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// The character of a reference "&...;" at the start of `text`, and its
// length; nothing when it is not a reference we know.
bool DecodeReference(std::string_view text, char32_t& value, size_t& length) {
  const size_t end = text.find(';');
  if (end == std::string_view::npos || end < 2 || end > 12) return false;
  const std::string_view body = text.substr(1, end - 1);
  length = end + 1;
  if (body[0] == '#') {
    const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
    const std::string_view digits = body.substr(hex ? 2 : 1);
    if (digits.empty()) return false;
    uint32_t cp = 0;
    for (const char c : digits) {
      int digit = -1;
      if (c >= '0' && c <= '9') digit = c - '0';
      if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
      if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
      if (digit < 0) return false;
      cp = cp * (hex ? 16 : 10) + static_cast<uint32_t>(digit);
      if (cp > 0x10FFFF) return false;
    }
    value = cp == 0 ? U'\uFFFD' : cp;
    return true;
  }
  for (const NamedCharacter& named : kNamedCharacters) {
    if (named.name == body) {
      value = named.value;
      return true;
    }
  }
  return false;
}

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f'; }

// Collects the output line by line: a line that holds only a line mark and
// no text is dropped when the next one starts.
class MarkupWriter {
 public:
  void NewLine() {
    CloseLabel();
    labelOpen_ = false;  // also when the line is dropped with its opening code
    if (!lineHasText_) {
      out_.resize(lineStart_);
    } else {
      while (!out_.empty() && out_.back() == ' ') out_.pop_back();
      out_ += '\n';
    }
    lineStart_ = out_.size();
    lineHasText_ = false;
  }
  void Mark(std::string_view mark) { out_ += mark; }
  void Space() {
    if (lineHasText_ && out_.back() != ' ') out_ += ' ';
  }
  void Text(std::string_view text) {
    out_ += text;
    lineHasText_ = true;
  }
  // Writes what a tag writes where it opens or closes.
  void Apply(const TagAction& action, const PaneMarkup& markup) {
    if (action.newLine) NewLine();
    switch (action.what) {
      case TagAction::Nothing: break;
      case TagAction::Space: Space(); break;
      case TagAction::Mark: Mark(markup.Mark(action.mark)); break;
      case TagAction::LabelOpen:
        if (!labelOpen_) Mark(markup.Open(Span::Label));
        labelOpen_ = true;
        closeLabel_ = markup.Close(Span::Label);
        break;
      case TagAction::LabelClose: CloseLabel(); break;
    }
  }
  std::string Finish() {
    NewLine();
    while (!out_.empty() && out_.back() == '\n') out_.pop_back();
    return std::move(out_);
  }

 private:
  // A label is one span within one line: a second opening tag adds
  // nothing, a closing tag without an opening one writes nothing, and a
  // label still open at the end of its line is closed there.
  void CloseLabel() {
    if (labelOpen_) Mark(closeLabel_);
    labelOpen_ = false;
  }

  std::string out_;
  size_t lineStart_ = 0;
  bool lineHasText_ = false;
  bool labelOpen_ = false;
  std::string_view closeLabel_;
};

const TagRule* FindRule(std::span<const TagRule> rules, std::string_view tag) {
  const auto found = std::find_if(rules.begin(), rules.end(), [&](const TagRule& rule) { return rule.tag == tag; });
  return found == rules.end() ? nullptr : &*found;
}

// Finds "</tag" (any case) from `from`; npos when absent.
size_t FindClosingTag(std::string_view text, std::string_view tag, size_t from) {
  for (size_t at = text.find("</", from); at != std::string_view::npos; at = text.find("</", at + 2)) {
    const std::string_view rest = text.substr(at + 2);
    if (rest.size() < tag.size()) return std::string_view::npos;
    bool same = true;
    for (size_t i = 0; i < tag.size(); ++i) same = same && AsciiLower(rest[i]) == tag[i];
    if (same) return at;
  }
  return std::string_view::npos;
}

}  // namespace

std::string TaggedTextToMarkup(std::string_view text, TagDialect dialect, const PaneMarkup& markup) {
  const std::span<const TagRule> rules =
      dialect == TagDialect::Html ? std::span<const TagRule>(kHtmlRules) : std::span<const TagRule>(kXdxfRules);
  const bool keepBreaks = dialect == TagDialect::Xdxf;
  MarkupWriter writer;
  // A space character is a line break where the dialect keeps them, else a
  // space.
  const auto writeSpaceCharacter = [&](char c) {
    if (keepBreaks && c == '\n') {
      writer.NewLine();
    } else {
      writer.Space();
    }
  };
  size_t at = 0;
  while (at < text.size()) {
    const char c = text[at];
    if (c == '<') {
      if (text.substr(at).starts_with("<!--")) {
        const size_t end = text.find("-->", at + 4);
        at = end == std::string_view::npos ? text.size() : end + 3;
        continue;
      }
      const size_t end = text.find('>', at);
      if (end == std::string_view::npos) {
        writer.Text(markup.Plain("<"));
        ++at;
        continue;
      }
      std::string_view inside = text.substr(at + 1, end - at - 1);
      at = end + 1;
      const bool closing = inside.starts_with('/');
      if (closing) inside.remove_prefix(1);
      std::string tag;
      for (const char t : inside) {
        if (IsSpace(t) || t == '/') break;
        tag += AsciiLower(t);
      }
      const TagRule* rule = FindRule(rules, tag);
      if (rule == nullptr) continue;
      if (closing) {
        writer.Apply(rule->close, markup);
        continue;
      }
      writer.Apply(rule->open, markup);
      if (rule->dropContent && !inside.ends_with('/')) {
        const size_t close = FindClosingTag(text, tag, at);
        at = close == std::string_view::npos ? text.size() : close;
      } else if (inside.ends_with('/')) {
        writer.Apply(rule->close, markup);
      }
      continue;
    }
    if (c == '&') {
      char32_t value = 0;
      size_t length = 0;
      if (DecodeReference(text.substr(at), value, length)) {
        at += length;
        // A reference to a space character ("&#10;") stands for that
        // character; written as text, it would break a line inside a span.
        if (value < 0x80 && IsSpace(static_cast<char>(value))) {
          writeSpaceCharacter(static_cast<char>(value));
          continue;
        }
        std::string utf8;
        AppendUtf8(value, utf8);
        writer.Text(markup.Plain(utf8));
        continue;
      }
    }
    if (IsSpace(c)) {
      writeSpaceCharacter(c);
      ++at;
      continue;
    }
    const size_t end = std::min(text.find_first_of("<& \t\n\r\f", at + 1), text.size());
    writer.Text(markup.Plain(text.substr(at, end - at)));
    at = end;
  }
  return writer.Finish();
}

}  // namespace lexorin
