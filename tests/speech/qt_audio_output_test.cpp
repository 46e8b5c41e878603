// Sound out through Qt Multimedia, on a machine without a sound device.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "speech/espeak_engine.h"
#include "speech/group_speech.h"
#include "speech/ui/qt_audio_output.h"
#include "speech/voice_choice.h"

namespace lexorin::speech {

class QtAudioOutputTest : public QObject {
  Q_OBJECT

 private slots:
  void queueHandsOverEverySampleInOrder() {
    PcmQueue queue;
    const int16_t first[] = {1, -2, 3};
    const int16_t second[] = {32767, -32768};
    queue.Append(first);
    queue.Append(second);
    QCOMPARE(queue.bytesAvailable(), qint64(10));
    // The sink pulls in pieces of its own size, even odd ones.
    QByteArray pulled = queue.read(3);
    QCOMPARE(pulled.size(), 2);
    QVERIFY(!queue.Drained());
    pulled += queue.read(100);
    QCOMPARE(pulled.size(), 10);
    const auto* samples = reinterpret_cast<const int16_t*>(pulled.constData());
    QCOMPARE(std::vector<int16_t>(samples, samples + 5), (std::vector<int16_t>{1, -2, 3, 32767, -32768}));
    QVERIFY(!queue.Drained());  // more may come until the utterance is complete
    queue.MarkComplete();
    QVERIFY(queue.Drained());
    QCOMPARE(queue.read(100).size(), 0);

    // Clear drops what was not pulled; a new utterance starts empty.
    queue.Append(first);
    queue.Clear();
    QCOMPARE(queue.QueuedSamples(), size_t(0));
    QVERIFY(!queue.Drained());
  }

  void withoutADeviceNothingIsPlayedAndNothingWaits() {
    QtAudioOutput output{QAudioDevice()};
    QVERIFY(!output.HasDevice());
    EspeakEngine engine(output);
    const int mode = ModeForLanguage(engine.Voices(), "en");
    QVERIFY(mode != 0);
    engine.Speak(mode, "hello, nobody hears this");
    engine.WaitUntilSynthesised();
    QCoreApplication::processEvents();
    QCOMPARE(output.QueuedSamples(), size_t(0));  // the samples went nowhere
    QVERIFY(!output.IsPlaying());
    QVERIFY(!engine.IsSpeaking());               // so the next utterance is never held up
    QVERIFY(QApplication::topLevelWidgets().isEmpty());  // and nothing was reported
  }

  void theDefaultVoiceIsNotStuckWithoutADevice() {
    // With nothing to hear, an utterance of the default voice ends when it
    // has been synthesised, so the next request is spoken, not dropped.
    QtAudioOutput output{QAudioDevice()};
    EspeakEngine engine(output);
    std::array<int32_t, kGroupCount> speakers{};
    GroupSpeech speech(engine, speakers);
    // Whether a request is still speaking right after it is made depends on
    // how fast the speech thread runs; what must hold is that none is left
    // "speaking" once synthesised, which is what would drop the next one.
    for (const char* text : {"one", "two", "three"}) {
      speech.SpeakForGroup(GroupId::English, std::string_view(text));
      engine.WaitUntilSynthesised();
      QCoreApplication::processEvents();
      QVERIFY2(!engine.IsSpeaking(), text);
    }
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
  }
};

}  // namespace lexorin::speech

QTEST_MAIN(lexorin::speech::QtAudioOutputTest)
#include "qt_audio_output_test.moc"
