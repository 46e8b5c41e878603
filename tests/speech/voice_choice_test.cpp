#include "speech/voice_choice.h"

#include <gtest/gtest.h>

namespace lexorin::speech {
namespace {

// A voice list shaped like espeak-ng's: several English voices with their
// preferences for "en", French voices that list "fr" at a lower preference
// than their own dialect.
std::vector<Voice> SampleVoices() {
  return {
      {"Afrikaans (af)", "af", "gmw/af", {{"af", 5}}},
      {"English (Caribbean, en-029)", "en-029", "gmw/en-029", {{"en-029", 5}, {"en", 10}}},
      {"English (Great Britain, en-gb)", "en-gb", "gmw/en", {{"en-gb", 2}, {"en", 2}}},
      {"English (America, en-us)", "en-us", "gmw/en-US", {{"en-us", 2}, {"en", 3}}},
      {"French (Belgium, fr-be)", "fr-be", "roa/fr-BE", {{"fr-be", 5}, {"fr", 8}}},
      {"French (France, fr-fr)", "fr-fr", "roa/fr", {{"fr-fr", 5}, {"fr", 5}}},
      {"Russian (ru)", "ru", "zle/ru", {{"ru", 5}}},
      {"Russian (Latvia, ru-lv)", "ru-lv", "zle/ru-LV", {{"ru-lv", 2}}},
      {"Portuguese (Brazil, pt-br)", "pt-br", "roa/pt-BR", {{"pt-br", 5}}},
      {"Vietnamese (Northern, vi)", "vi", "aav/vi", {{"vi", 5}}},
  };
}

TEST(ModeForLanguage, PicksThePreferredVoiceOfALanguage) {
  const auto voices = SampleVoices();
  const struct {
    std::string_view language;
    int mode;
  } cases[] = {
      {"en", 3},     // Great Britain (2) over America (3) and the Caribbean (10)
      {"EN-US", 4},  // codes compare without case
      {"fr", 6},     // France (5) over Belgium (8)
      {"ru", 7},     // exact code over the Latvian voice's better preference for ru-lv
      {"vi", 10},
      {"pt", 9},     // no voice lists "pt": the first "pt-..." voice
      {"de", 0},
      {"", 0},
      {"e", 0},      // a prefix of a code is no language
  };
  for (const auto& c : cases) EXPECT_EQ(ModeForLanguage(voices, c.language), c.mode) << c.language;
  EXPECT_EQ(ModeForLanguage({}, "en"), 0);
}

TEST(ModeForLanguage, TiesGoToTheFirstVoiceInListOrder) {
  const std::vector<Voice> voices = {
      {"A", "x-a", "a", {{"x-a", 1}, {"x", 4}}},
      {"B", "x", "b", {{"x", 4}}},
  };
  EXPECT_EQ(ModeForLanguage(voices, "x"), 1);
}

TEST(EffectiveMode, NumbersOutsideTheVoiceListMeanNoModePicked) {
  const struct {
    int stored;
    size_t count;
    int effective;
  } cases[] = {{0, 10, 0}, {1, 10, 1}, {10, 10, 10}, {11, 10, 0}, {-1, 10, 0}, {1, 0, 0}, {2147483647, 10, 0}};
  for (const auto& c : cases) EXPECT_EQ(EffectiveMode(c.stored, c.count), c.effective) << c.stored << "/" << c.count;
}

TEST(VoiceForGroup, AGroupWithoutAModeSpeaksItsOwnLanguage) {
  const auto voices = SampleVoices();
  const int beyond = static_cast<int>(voices.size()) + 1;
  const struct {
    GroupId group;
    int stored;
    bool defaultVoice;
    int mode;
  } cases[] = {
      {GroupId::Russian, 0, false, 7},
      {GroupId::Russian, beyond, false, 7},
      {GroupId::Russian, -3, false, 7},
      {GroupId::Russian, 10, false, 10},  // a picked mode stands, whatever its language
      {GroupId::French, 0, false, 6},
      {GroupId::Selectable, 0, false, 3},
      {GroupId::Editable, beyond, false, 3},
      {GroupId::Editable, 1, false, 1},
      // English without a mode: the default-voice path with the default English voice.
      {GroupId::English, 0, true, 3},
      {GroupId::English, beyond, true, 3},
      // A picked English mode never takes the default-voice path.
      {GroupId::English, 4, false, 4},
      {GroupId::English, 7, false, 7},
  };
  for (const auto& c : cases) {
    const GroupVoice voice = VoiceForGroup(c.group, c.stored, voices);
    EXPECT_EQ(voice.defaultVoice, c.defaultVoice) << static_cast<int>(c.group) << " " << c.stored;
    EXPECT_EQ(voice.mode, c.mode) << static_cast<int>(c.group) << " " << c.stored;
  }
}

TEST(VoiceForGroup, NoVoiceForTheLanguageSpeaksNothing) {
  const std::vector<Voice> voices = {{"Afrikaans (af)", "af", "gmw/af", {{"af", 5}}}};
  EXPECT_EQ(VoiceForGroup(GroupId::Russian, 0, voices).mode, 0);
  EXPECT_EQ(VoiceForGroup(GroupId::Russian, 1, voices).mode, 1);
  EXPECT_EQ(VoiceForGroup(GroupId::English, 0, {}).mode, 0);
}

TEST(SpeakingGroupOfPane, VietnameseToXPanesAreNeverSpoken) {
  const struct {
    PaneId pane;
    std::optional<GroupId> group;
  } cases[] = {
      {PaneId::RusViet, GroupId::Russian},     {PaneId::RusRus, GroupId::Russian},
      {PaneId::VietRus, std::nullopt},         {PaneId::EngViet, GroupId::English},
      {PaneId::EngEng, GroupId::English},      {PaneId::VietEng, std::nullopt},
      {PaneId::FraViet, GroupId::French},      {PaneId::VietFra, std::nullopt},
      {PaneId::VietViet, std::nullopt},        {PaneId::Selectable1, GroupId::Selectable},
      {PaneId::UserEdit, GroupId::Editable},
  };
  static_assert(std::size(cases) == kPaneCount);
  for (const auto& c : cases) EXPECT_EQ(SpeakingGroupOfPane(c.pane), c.group) << Pane(c.pane).name;
}

TEST(VoiceDisplayName, TheLanguageCodeJoinsTheEngineName) {
  EXPECT_EQ(VoiceDisplayName("Russian", "ru"), "Russian (ru)");
  EXPECT_EQ(VoiceDisplayName("Vietnamese (Northern)", "vi"), "Vietnamese (Northern, vi)");
  EXPECT_EQ(VoiceDisplayName("English (America, New York City)", "en-us-nyc"),
            "English (America, New York City, en-us-nyc)");
  EXPECT_EQ(VoiceDisplayName("Lojban", ""), "Lojban");
  EXPECT_EQ(VoiceDisplayName("Cherokee ", "chr-US-Qaaa-x-west"), "Cherokee (chr-US-Qaaa-x-west)");
}

}  // namespace
}  // namespace lexorin::speech
