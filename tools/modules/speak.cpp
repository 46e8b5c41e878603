// lexorin speak: says a text with one of the speech modes, or writes it to
// a WAV file.
#include <dlfcn.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <memory>

#include "speech/espeak_engine.h"
#include "speech/voice_choice.h"
#include "speech/wav.h"
#include "tools/cli.h"
#include "tools/module_commands.h"

namespace lexorin::cli {
namespace {

// The mode the options ask for: --mode N (1..voice count), --voice LANG (the
// best voice for that language), or the default English voice.
int ChooseMode(const Arguments& args, std::span<const speech::Voice> voices) {
  const auto modeText = args.Value("--mode");
  const auto language = args.Value("--voice");
  if (modeText && language) throw UsageError("give --mode or --voice, not both");
  if (modeText) {
    int mode = 0;
    const auto [end, error] = std::from_chars(modeText->data(), modeText->data() + modeText->size(), mode);
    if (error != std::errc() || end != modeText->data() + modeText->size() ||
        speech::EffectiveMode(mode, voices.size()) == 0) {
      throw UsageError("unknown mode " + *modeText + " (lexorin voices lists 1 to " + std::to_string(voices.size()) +
                       ")");
    }
    return mode;
  }
  const std::string wanted = language.value_or(std::string(speech::GroupLanguage(GroupId::English)));
  const int mode = speech::ModeForLanguage(voices, wanted);
  if (mode == 0) throw UsageError("no voice for language " + wanted + " (lexorin voices lists them)");
  return mode;
}

std::string JoinedText(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& word : words) {
    if (!text.empty()) text += ' ';
    text += word;
  }
  return text;
}

// Plays through the module beside the program (built with the Qt programs),
// so that the other commands never load Qt.
int PlayThroughSoundCard(int mode, const std::string& text) {
  std::error_code error;
  const auto module = std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "lexorin_sound_out.so";
  void* handle = error ? nullptr : dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  using Play = int (*)(int, const char*, size_t);
  const auto play = handle ? reinterpret_cast<Play>(dlsym(handle, "lexorin_play_and_wait")) : nullptr;
  if (!play) {
    std::cerr << "lexorin speak: this build has no sound output (" << module.string()
              << "); write the sound with --wav FILE\n";
    return kUsageError;
  }
  // The module's answers: 0 played, 1 no sound device, 2 no speech engine.
  switch (play(mode, text.data(), text.size())) {
    case 0: return kSuccess;
    case 1:
      std::cerr << "lexorin speak: no sound output device; nothing was played (--wav FILE writes the sound)\n";
      return kSuccess;
    default: return kDataError;
  }
}

int RunSpeak(CommandContext& context) {
  const Arguments args(context.args, {}, {"--mode", "--voice", "--wav"});
  if (args.Positional().empty()) throw UsageError("give the TEXT to speak");
  const std::string text = JoinedText(args.Positional());
  const auto wavFile = args.Value("--wav");

  speech::SampleRecorder recorder;
  auto engine = std::make_unique<speech::EspeakEngine>(recorder);
  if (!engine->Available()) {
    std::cerr << "lexorin speak: the speech engine (espeak-ng) could not start: is espeak-ng-data installed?\n";
    return kDataError;
  }
  const int mode = ChooseMode(args, engine->Voices());

  if (wavFile) {
    engine->Speak(mode, text);
    engine->WaitUntilSynthesised();
    if (!speech::WriteWavFile(*wavFile, engine->SampleRate(), recorder.samples())) {
      std::cerr << "lexorin speak: cannot write " << *wavFile << "\n";
      return kDataError;
    }
    return kSuccess;
  }
  engine.reset();  // the module speaks with an engine of its own
  return PlayThroughSoundCard(mode, text);
}

const CommandRegistration kSpeak{"speak", UsageOfModuleCommand("speak"), &RunSpeak};

}  // namespace
}  // namespace lexorin::cli
