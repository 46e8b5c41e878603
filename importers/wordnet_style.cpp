/*
 * Turns a WordNet-style plain-text article into pane mark-up: the headword, then any lines that
 * come before the first sense, then each sense. WordNetToMarkup groups the article's lines into
 * senses, each a numbered start line plus its wrapped continuation lines. WriteSense then takes
 * the bracketed relation groups off the end of each sense (TakeRelations) and splits the rest into
 * a definition and quoted examples (SplitGloss). Each sense is written as "number. definition"
 * with coloured examples, followed by one indented line per relation; a coloured kind line
 * precedes any sense whose start line names a kind.
 */
#include "importers/wordnet_style.h"

#include <array>
#include <vector>

#include "dictionary/headword_compare.h"
#include "dictionary/text_encoding.h"
#include "importers/bracket_text.h"
#include "importers/pane_markup.h"

namespace lexorin {
namespace {

struct KindOfWord {
  std::string_view tag;
  std::string_view name;
};
constexpr std::array kKindsOfWord{KindOfWord{"n", "noun"}, KindOfWord{"v", "verb"}, KindOfWord{"adj", "adjective"},
                                  KindOfWord{"adv", "adverb"}};

struct RelationLabel {
  std::string_view tag;  // as in "[syn: ...]"
  std::string_view label;
  bool omitsHeadword;    // the headword is not listed among its own synonyms
};
constexpr std::array kRelations{RelationLabel{"syn", "Synonyms", true}, RelationLabel{"ant", "Antonyms", false},
                                RelationLabel{"also", "See also", false}};

struct Sense {
  std::string_view kind;  // empty when the sense continues the previous kind
  std::string number;
  std::string text;       // the wrapped lines joined
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "n 1: text" or "2: text" (after the indentation): the kind, the number and
// where the text starts; false for any other line.
bool ParseSenseStart(std::string_view line, Sense& sense, size_t& textStart) {
  size_t at = 0;
  sense.kind = {};
  // A kind tag counts only when a space follows it; for "adj 3: good", the kind is adjective and
  // `at` becomes 4.
  for (const KindOfWord& kind : kKindsOfWord) {
    if (line.size() > kind.tag.size() && line.starts_with(kind.tag) && line[kind.tag.size()] == ' ') {
      sense.kind = kind.name;
      at = kind.tag.size() + 1;
      break;
    }
  }
  const size_t digits = at;
  while (at < line.size() && IsDigit(line[at])) ++at;
  // At least one digit and a colon are needed: "adj 3: good" gives number "3" and textStart 6,
  // while "adj good" is rejected.
  if (at == digits || at >= line.size() || line[at] != ':') return false;
  sense.number = std::string(line.substr(digits, at - digits));
  textStart = at + 1;
  return true;
}

// Splits "[tag: {a}, {b c}]" groups off the end of a sense's text.
struct Relation {
  const RelationLabel* label;
  std::vector<std::string> names;
};

// Works from the end, taking one trailing "[tag: ...]" group per pass. For "fit [syn: {a}] [ant:
// {b}]", the ant group is taken first, then syn; inserting at the front returns them as syn, ant,
// and leaves "fit". The loop stops at the first trailing group whose tag is not known.
std::vector<Relation> TakeRelations(std::string& text) {
  std::vector<Relation> relations;
  for (;;) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    if (text.empty() || text.back() != ']') break;
    const size_t open = text.rfind('[');
    if (open == std::string::npos) break;
    const std::string_view group = std::string_view(text).substr(open + 1, text.size() - open - 2);
    const size_t colon = group.find(':');
    if (colon == std::string_view::npos) break;
    const RelationLabel* label = nullptr;
    for (const RelationLabel& candidate : kRelations) {
      if (group.substr(0, colon) == candidate.tag) label = &candidate;
    }
    if (label == nullptr) break;
    Relation relation{label, {}};
    std::string_view rest = group.substr(colon + 1);
    while (true) {
      const size_t start = rest.find('{');
      const size_t end = rest.find('}', start);
      if (start == std::string_view::npos || end == std::string_view::npos) break;
      // Only names inside braces are kept; text between braces is ignored.
      relation.names.push_back(CollapseSpaces(rest.substr(start + 1, end - start - 1)));
      rest.remove_prefix(end + 1);
    }
    relations.insert(relations.begin(), std::move(relation));
    // Cutting at the '[' exposes the next group, if any, for the following pass.
    text.resize(open);
  }
  return relations;
}

// Splits a gloss into its definition and its quoted examples:
//   definition; "example one"; "example two"
void SplitGloss(std::string_view gloss, std::string& definition, std::vector<std::string>& examples) {
  size_t quote = std::string_view::npos;
  // A quote opens the examples only at the start or after ';' or ':', so quotes inside the
  // definition stay in it.
  for (size_t at = gloss.find('"'); at != std::string_view::npos; at = gloss.find('"', at + 1)) {
    std::string_view before = gloss.substr(0, at);
    while (before.ends_with(' ')) before.remove_suffix(1);
    if (before.empty() || before.ends_with(';') || before.ends_with(':')) {
      quote = at;
      break;
    }
  }
  std::string_view head = gloss.substr(0, quote == std::string_view::npos ? gloss.size() : quote);
  while (head.ends_with(' ') || head.ends_with(';') || head.ends_with(':')) head.remove_suffix(1);
  definition = std::string(head);
  if (quote == std::string_view::npos) return;
  std::string_view rest = gloss.substr(quote);
  while (!rest.empty()) {
    // Each example runs from its opening quote to a quote followed by ";"
    // or by the end.
    size_t close = std::string_view::npos;
    // For `fit; "a good fit"; "fits well"`, the definition is "fit" and the two examples are `"a
    // good fit"` and `"fits well"`, each keeping its quotes.
    for (size_t at = rest.find('"', 1); at != std::string_view::npos; at = rest.find('"', at + 1)) {
      const std::string_view after = rest.substr(at + 1);
      const size_t next = after.find_first_not_of(' ');
      if (next == std::string_view::npos || after[next] == ';') {
        close = at;
        break;
      }
    }
    if (close == std::string_view::npos) {
      // An example with no closing quote takes all the rest of the gloss.
      examples.emplace_back(rest);
      break;
    }
    examples.emplace_back(rest.substr(0, close + 1));
    rest.remove_prefix(close + 1);
    const size_t next = rest.find('"');
    // Whatever follows the last example and holds no quote is dropped.
    if (next == std::string_view::npos) break;
    rest.remove_prefix(next);
  }
}

void WriteSense(const Sense& sense, std::u16string_view headword, const PaneMarkup& markup, std::string& out) {
  // Relations are taken from the raw text before spaces are collapsed; the definition and examples
  // come from what is left.
  std::string text = sense.text;
  const std::vector<Relation> relations = TakeRelations(text);
  std::string definition;
  std::vector<std::string> examples;
  SplitGloss(CollapseSpaces(text), definition, examples);
  out += sense.number + ". " + markup.Plain(definition);
  for (const std::string& example : examples) out += " " + markup.Coloured(Span::Example, example);
  out += '\n';
  for (const Relation& relation : relations) {
    std::string names;
    for (const std::string& name : relation.names) {
      // A synonym list skips the headword itself, compared ignoring case; a relation left with no
      // names writes no line.
      if (relation.label->omitsHeadword && HeadwordsEqualIgnoringCase(Utf8ToUtf16(name), headword)) continue;
      if (!names.empty()) names += ", ";
      names += markup.Plain(name);
    }
    if (!names.empty()) out += "   " + std::string(relation.label->label) + ": " + names + '\n';
  }
}

}  // namespace

std::string WordNetToMarkup(std::u16string_view headword, std::string_view article, const PaneMarkup& markup) {
  std::string out = markup.Plain(Utf16ToUtf8(headword)) + '\n';
  std::vector<Sense> senses;
  std::vector<std::string> loose;  // lines outside the sense layout, kept as they are
  bool header = true;
  for (const std::string_view line : SplitLines(article)) {
    const size_t indent = Indentation(line);
    // Unindented, non-empty lines before the first other line form the headword line and are
    // skipped.
    if (header && indent == 0 && !line.empty()) continue;  // the headword line
    header = false;
    // A line that is all indentation is skipped.
    if (indent == line.size()) continue;
    const std::string_view content = line.substr(indent);
    Sense sense;
    size_t textStart = 0;
    // A sense starts only at an indentation of at most 4; deeper lines are continuations even when
    // they look like a sense start.
    if (indent <= 4 && ParseSenseStart(content, sense, textStart)) {
      sense.text = std::string(content.substr(textStart));
      senses.push_back(std::move(sense));
    } else if (!senses.empty()) {
      // Wrapped lines are joined with a space; WriteSense collapses any runs of spaces later.
      senses.back().text += ' ';
      senses.back().text += content;
    } else {
      // Lines before the first sense are written before all senses, each with its spaces
      // collapsed.
      loose.push_back(markup.Plain(CollapseSpaces(content)));
    }
  }
  for (const std::string& line : loose) out += line + '\n';
  for (const Sense& sense : senses) {
    if (!sense.kind.empty()) out += markup.Coloured(Span::Label, sense.kind) + '\n';
    WriteSense(sense, headword, markup, out);
  }
  // Only the last line's newline is dropped, so the result does not end in a line break.
  if (out.ends_with('\n')) out.pop_back();
  return out;
}

}  // namespace lexorin
