/*
 * Finds a word's base form by testing the word, then candidates built by the rules, against the
 * X-Vietnamese headword index, and stops at the first hit. Each EndingRule yields a stem length
 * when its ending matches, and each of its builders turns that stem into a candidate. The headword
 * found is then also looked up in the second list. Russian and English differ only in the rule
 * table passed.
 */
#include "morphology/base_form.h"

#include <string>

#include "morphology/russian_rules.h"

namespace lexorin {
namespace {

// The English stages, tried in order like the Russian rules.
constexpr EndingRule kEnglishStages[] = {
    {u"s d", {kStemAlone}},
    {u"es ed 's", {kStemAlone}},
    {u"ing", {kStemAlone, Plus(u"e")}},
};
// Makes a table that fails AllWellFormed a compile error.
static_assert(AllWellFormed(kEnglishStages));

std::optional<size_t> HeadwordIndex(const ExactLookup* index, std::u16string_view candidate) {
  if (index == nullptr || candidate.empty()) return std::nullopt;
  return index->Find(candidate);
}

}  // namespace

BaseFormLists BaseFormLists::Of(const LoadedDictionary* xVietnamese, const LoadedDictionary* second) {
  return {xVietnamese, second};
}

std::optional<BaseForm> FindBaseForm(std::span<const EndingRule> rules, std::u16string_view word,
                                     const BaseFormLists& lists) {
  // Without the deciding list no candidate can be confirmed, so nothing is found, not even the
  // word itself.
  if (lists.decisive == nullptr) return std::nullopt;
  const auto found = [&](size_t index, std::u16string_view headword) {
    return BaseForm{index, HeadwordIndex(lists.second, headword)};
  };
  if (const auto index = HeadwordIndex(lists.decisive, word)) return found(*index, word);

  // One buffer, reused for each candidate that BuildCandidate writes into it.
  std::u16string candidate;
  for (const EndingRule& rule : rules) {
    const auto stemLength = rule.StemLength(word);
    if (!stemLength) continue;
    for (const CandidateBuilder& builder : rule.builders()) {
      BuildCandidate(builder, word, *stemLength, candidate);
      if (const auto index = HeadwordIndex(lists.decisive, candidate)) return found(*index, candidate);
    }
  }
  return std::nullopt;
}

std::optional<BaseForm> FindRussianBaseForm(std::u16string_view word, const BaseFormLists& lists) {
  return FindBaseForm(RussianRules(), word, lists);
}

std::optional<BaseForm> FindEnglishBaseForm(std::u16string_view word, const BaseFormLists& lists) {
  return FindBaseForm(kEnglishStages, word, lists);
}

}  // namespace lexorin
