// The capture triggers end to end on a private X server: another client
// sets the PRIMARY selection and presses keys and buttons as a user would
// (xclip, xdotool); the window looks the word up. A small X client stands
// for the program under the pointer and must still get its clicks.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>
#include <QElapsedTimer>
#include <mutex>

#include "capture/ui/capture_trigger_controller.h"
#include "capture/word_at_pointer.h"
#include "tests/app/window_fixture.h"

// After Qt, whose names Xlib's macros would change.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace lexorin::test {
namespace {

// Finds "make" wherever it is asked, and remembers where.
class FixedWordProvider final : public capture::WordAtPointer {
 public:
  std::optional<capture::PointerWord> Find(const capture::PointerWordRequest& request, std::stop_token) override {
    const std::lock_guard lock(mutex_);
    asked_.push_back(request.at);
    return capture::PointerWord{u"make", "test"};
  }
  std::vector<capture::ScreenPoint> Asked() {
    const std::lock_guard lock(mutex_);
    return asked_;
  }

 private:
  std::mutex mutex_;
  std::vector<capture::ScreenPoint> asked_;
};

int Run(const QString& program, const QStringList& arguments, const QByteArray& input = {}, QByteArray* output = nullptr) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForStarted(5000)) return -1;
  process.write(input);
  process.closeWriteChannel();
  // xclip stays to serve its selection; it goes with the X server.
  if (!process.waitForFinished(10000)) return -2;
  if (output) *output = process.readAllStandardOutput();
  return process.exitCode();
}

int Xdotool(const QStringList& arguments) { return Run("xdotool", arguments); }

// The other program: a window at a fixed place that has the input focus.
class ButtonLogger {
 public:
  ButtonLogger(int x, int y, int width, int height) {
    process_.start(LEXORIN_BUTTON_LOGGER, {QString::number(x), QString::number(y), QString::number(width),
                                           QString::number(height)});
    process_.waitForStarted(5000);
    while (!log_.contains("ready\n") && process_.waitForReadyRead(5000)) log_ += process_.readAllStandardOutput();
  }
  ~ButtonLogger() {
    process_.closeWriteChannel();
    process_.waitForFinished(5000);
  }
  bool Ready() const { return log_.contains("ready\n"); }
  int Presses(int button) {
    log_ += process_.readAllStandardOutput();
    return static_cast<int>(log_.count(QByteArray("press ") + QByteArray::number(button) + "\n"));
  }

 private:
  QProcess process_;
  QByteArray log_;
};

}  // namespace

class X11CaptureTest : public QObject {
  Q_OBJECT
 private slots:
  void selectAndShiftLooksUpThePrimarySelection();
  void rightClickModesAskForThePointedWordAndPassTheClickOn();
};

void X11CaptureTest::selectAndShiftLooksUpThePrimarySelection() {
  QCOMPARE(Run("xclip", {"-selection", "clipboard"}, "mine"), 0);
  WindowFixture fixture;
  QVERIFY(fixture.window().captureTriggers().Watching());
  fixture.ClickMenuItem("AnhVitAnh1");
  fixture.form().Item({"Tdngtimnguyenth1"}).setChecked(false);
  fixture.ClickMenuItem("miSelectAndPressShift");
  const QRect window = fixture.form().frameGeometry();
  ButtonLogger other(window.right() + 20, window.top(), 150, 100);
  QVERIFY(other.Ready());

  QSignalSpy handedOver(&fixture.window().captureTriggers(), &capture::CaptureTriggerController::selectedTextHandedOver);
  QCOMPARE(Run("xclip", {"-selection", "primary"}, "play "), 0);
  QCOMPARE(Xdotool({"key", "shift"}), 0);
  QTRY_COMPARE(fixture.Input("TntComboBox6")->currentText(), QString("play"));
  QTRY_COMPARE(fixture.ViewText(PaneId::EngViet), QString::fromUtf16(u"◊ play▪anhviet"));
  QCOMPARE(handedOver.size(), 1);

  // Shift used for a capital letter is no trigger; Ctrl alone is not this
  // mode's. (The window, raised by the look-up, may have the keyboard now.)
  QCOMPARE(Run("xclip", {"-selection", "primary"}, "box"), 0);
  QCOMPARE(Xdotool({"key", "shift+a"}), 0);
  QCOMPARE(Xdotool({"key", "ctrl"}), 0);
  QTest::qWait(300);
  QCOMPARE(handedOver.size(), 1);
  QCOMPARE(Xdotool({"key", "shift"}), 0);
  QTRY_COMPARE(fixture.Input("TntComboBox6")->currentText(), QString("box"));
  QCOMPARE(handedOver.size(), 2);

  // A program that takes the selection and never answers freezes nothing:
  // the window goes on handling events while the read waits for its end.
  Display* silent = XOpenDisplay(nullptr);
  QVERIFY(silent);
  const Window owner = XCreateSimpleWindow(silent, DefaultRootWindow(silent), 0, 0, 1, 1, 0, 0, 0);
  XSetSelectionOwner(silent, XA_PRIMARY, owner, CurrentTime);
  XSync(silent, False);
  QCOMPARE(Xdotool({"key", "shift"}), 0);
  QElapsedTimer waited;
  waited.start();
  QTest::qWait(300);
  QVERIFY2(waited.elapsed() < 1000, qPrintable(QString("the event loop stalled %1 ms").arg(waited.elapsed())));
  QCOMPARE(fixture.Input("TntComboBox6")->currentText(), QString("box"));
  XCloseDisplay(silent);
  QCOMPARE(Run("xclip", {"-selection", "primary"}, "go"), 0);
  QCOMPARE(Xdotool({"key", "shift"}), 0);
  QTRY_COMPARE(fixture.Input("TntComboBox6")->currentText(), QString("go"));

  // The user's clipboard is never written.
  QByteArray clipboard;
  QCOMPARE(Run("xclip", {"-o", "-selection", "clipboard"}, {}, &clipboard), 0);
  QCOMPARE(clipboard, QByteArray("mine"));
}

void X11CaptureTest::rightClickModesAskForThePointedWordAndPassTheClickOn() {
  FixedWordProvider provider;
  WindowServices services;
  services.wordAtPointer = &provider;
  WindowFixture fixture(services);
  QVERIFY(fixture.window().captureTriggers().Watching());
  fixture.ClickMenuItem("AnhVitAnh1");
  fixture.form().Item({"Tdngtimnguyenth1"}).setChecked(false);
  fixture.ClickMenuItem("miPointRightMouse");
  // Beside the window, which comes up over whatever it covers.
  const QRect window = fixture.form().frameGeometry();
  ButtonLogger other(window.right() + 20, window.top(), 150, 100);
  QVERIFY(other.Ready());
  const QPoint at(window.right() + 60, window.top() + 50);

  QCOMPARE(Xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", "3"}), 0);
  QTRY_COMPARE(fixture.Input("TntComboBox6")->currentText(), QString("make"));
  QCOMPARE(provider.Asked().size(), size_t{1});
  QCOMPARE(provider.Asked()[0].x, at.x());
  QCOMPARE(provider.Asked()[0].y, at.y());
  // The program under the pointer got its click: nothing was grabbed.
  QTRY_COMPARE(other.Presses(3), 1);

  // Ctrl + right click: a plain right click passes by, one with Ctrl held fires.
  fixture.ClickMenuItem("miPointCtrlRightMouse");
  QVERIFY(!fixture.form().Item({"miPointRightMouse"}).isChecked());
  QCOMPARE(Xdotool({"click", "3"}), 0);
  QTRY_COMPARE(other.Presses(3), 2);
  QTest::qWait(300);
  QCOMPARE(provider.Asked().size(), size_t{1});
  QCOMPARE(Xdotool({"keydown", "ctrl", "click", "3", "keyup", "ctrl"}), 0);
  QTRY_COMPARE(provider.Asked().size(), size_t{2});
  QTRY_COMPARE(other.Presses(3), 3);

  // On the program's own window a right click is the window's.
  const QPoint inside = fixture.form().frameGeometry().center();
  QCOMPARE(Xdotool({"mousemove", QString::number(inside.x()), QString::number(inside.y()), "keydown", "ctrl", "click",
                    "3", "keyup", "ctrl"}),
           0);
  QTest::qWait(300);
  QCOMPARE(provider.Asked().size(), size_t{2});
}

}  // namespace lexorin::test

QTEST_MAIN(lexorin::test::X11CaptureTest)
#include "x11_capture_test.moc"
