#include "speech/group_speech.h"

#include <gtest/gtest.h>

namespace lexorin::speech {
namespace {

// An engine that records what it is asked to say; "speaking" lasts until the
// test ends it.
class RecordingEngine final : public SpeechEngine {
 public:
  RecordingEngine()
      : voices_{{"English (Great Britain, en-gb)", "en-gb", "gmw/en", {{"en-gb", 2}, {"en", 2}}},
                {"English (America, en-us)", "en-us", "gmw/en-US", {{"en-us", 2}, {"en", 3}}},
                {"French (France, fr-fr)", "fr-fr", "roa/fr", {{"fr-fr", 5}, {"fr", 5}}},
                {"Russian (ru)", "ru", "zle/ru", {{"ru", 5}}}} {}
  struct Call {
    int mode;
    std::string text;
    bool operator==(const Call&) const = default;
  };
  std::span<const Voice> Voices() const override { return voices_; }
  void Speak(int mode, std::string_view text) override {
    calls.push_back({mode, std::string(text)});
    speaking = true;
  }
  void Stop() override { speaking = false; }
  bool IsSpeaking() const override { return speaking; }

  std::vector<Call> calls;
  bool speaking = false;

 private:
  std::vector<Voice> voices_;
};

constexpr int kBritish = 1, kAmerican = 2, kFrench = 3, kRussian = 4;

struct GroupSpeechTest : testing::Test {
  RecordingEngine engine;
  std::array<int32_t, kGroupCount> speakers{};
  GroupSpeech speech{engine, speakers};
  void Set(GroupId group, int mode) { speakers[static_cast<size_t>(group)] = mode; }
};

TEST_F(GroupSpeechTest, EnglishWithoutAModeDropsRequestsWhileItSpeaks) {
  speech.SpeakForGroup(GroupId::English, std::string_view("one"));
  speech.SpeakForGroup(GroupId::English, std::string_view("two"));  // still speaking "one": dropped
  engine.speaking = false;                                           // "one" has been heard
  speech.SpeakForGroup(GroupId::English, std::string_view("three"));
  EXPECT_EQ(engine.calls, (std::vector<RecordingEngine::Call>{{kBritish, "one"}, {kBritish, "three"}}));
}

TEST_F(GroupSpeechTest, APickedEnglishModeReplacesWhatIsBeingSaid) {
  Set(GroupId::English, kAmerican);
  speech.SpeakForGroup(GroupId::English, std::string_view("one"));
  speech.SpeakForGroup(GroupId::English, std::string_view("two"));
  EXPECT_EQ(engine.calls, (std::vector<RecordingEngine::Call>{{kAmerican, "one"}, {kAmerican, "two"}}));
}

TEST_F(GroupSpeechTest, TheDefaultVoiceWaitsOnlyForItself) {
  // Another group is speaking: the default voice does not wait for it, and
  // after the default voice the other groups still replace it at once.
  speech.SpeakForGroup(GroupId::Russian, std::string_view("привет"));
  speech.SpeakForGroup(GroupId::English, std::string_view("hello"));
  speech.SpeakForGroup(GroupId::French, std::string_view("bonjour"));
  EXPECT_EQ(engine.calls, (std::vector<RecordingEngine::Call>{
                              {kRussian, "привет"}, {kBritish, "hello"}, {kFrench, "bonjour"}}));
}

TEST_F(GroupSpeechTest, StoredNumbersAndTheLanguageOfEachGroup) {
  Set(GroupId::Russian, 99);  // a voice no longer installed: the Russian voice
  Set(GroupId::French, kAmerican);
  Set(GroupId::English, 99);  // treated as no mode: the default-voice path
  speech.SpeakForGroup(GroupId::Russian, std::string_view("a"));
  speech.SpeakForGroup(GroupId::French, std::string_view("b"));
  speech.SpeakForGroup(GroupId::Selectable, std::string_view("c"));
  speech.SpeakForGroup(GroupId::Editable, std::string_view("d"));
  engine.speaking = false;
  speech.SpeakForGroup(GroupId::English, std::string_view("e"));
  speech.SpeakForGroup(GroupId::English, std::string_view("f"));  // dropped: the default voice speaks
  EXPECT_EQ(engine.calls, (std::vector<RecordingEngine::Call>{
                              {kRussian, "a"}, {kAmerican, "b"}, {kBritish, "c"}, {kBritish, "d"}, {kBritish, "e"}}));
}

TEST_F(GroupSpeechTest, AModePickedLaterCountsAtOnce) {
  speech.SpeakForGroup(GroupId::English, std::string_view("one"));
  Set(GroupId::English, kAmerican);
  speech.SpeakForGroup(GroupId::English, std::string_view("two"));  // not the default path: not dropped
  EXPECT_EQ(engine.calls, (std::vector<RecordingEngine::Call>{{kBritish, "one"}, {kAmerican, "two"}}));
}

TEST_F(GroupSpeechTest, TheGreetingNeverTakesTheDefaultVoicePath) {
  speech.SpeakForGroup(GroupId::English, std::string_view("one"));  // the default voice is speaking
  speech.Greet();                                                    // still spoken, replacing it
  Set(GroupId::English, kAmerican);
  speech.Greet();
  EXPECT_EQ(engine.calls, (std::vector<RecordingEngine::Call>{
                              {kBritish, "one"}, {kBritish, "Wellcome to Lexorin"}, {kAmerican, "Wellcome to Lexorin"}}));
}

TEST_F(GroupSpeechTest, Utf16TextIsSpokenAsUtf8Unchanged) {
  speech.SpeakForGroup(GroupId::Russian, std::u16string_view(u"чита́ть, да"));
  ASSERT_EQ(engine.calls.size(), 1u);
  EXPECT_EQ(engine.calls[0].text, "чита́ть, да");
}

}  // namespace
}  // namespace lexorin::speech
