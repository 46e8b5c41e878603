/*
 * Speaks one utterance to its end without a window: it makes a QCoreApplication when needed,
 * starts the output and the engine, then runs a local event loop, polling every 20 ms, until the
 * engine reports silence.
 */
#include "speech/ui/play_and_wait.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <memory>

#include "speech/espeak_engine.h"
#include "speech/ui/qt_audio_output.h"

namespace lexorin::speech {

PlayResult PlayAndWait(int mode, std::string_view utf8Text) {
  std::unique_ptr<QCoreApplication> application;
  // Static, because Qt needs argc and argv to stay valid for the application's whole life.
  static int argc = 1;
  static char name[] = "lexorin";
  static char* argv[] = {name, nullptr};
  if (!QCoreApplication::instance()) application = std::make_unique<QCoreApplication>(argc, argv);

  QtAudioOutput output;
  if (!output.HasDevice()) return PlayResult::NoSoundDevice;
  EspeakEngine engine(output);
  if (!engine.Available()) return PlayResult::NoEngine;
  engine.Speak(mode, utf8Text);

  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
    if (!engine.IsSpeaking()) loop.quit();
  });
  poll.start(20);
  loop.exec();
  return PlayResult::Played;
}

}  // namespace lexorin::speech
