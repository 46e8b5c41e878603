// A Qt window showing known lines of text in a read-only text editor, for
// the word-at-pointer tests: once it is on the screen it prints, for every
// word, "WORD<TAB>X<TAB>Y" with the screen point in the middle of the word's
// middle letter as Qt places it, "<TAB>X<TAB>Y" for the middle of every
// space, then "ready"; then it runs until killed.
//
//   qt_text_window [--size PX] LINE...
#include <QApplication>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

void Print(const QString& word, QPoint at) {
  std::printf("%s\t%d\t%d\n", word.toUtf8().constData(), at.x(), at.y());
}

// The middle of the character at `position` of the document, on the screen.
QPoint CharacterMiddle(QTextEdit& view, int position) {
  QTextCursor cursor(view.document());
  cursor.setPosition(position);
  const QRect before = view.cursorRect(cursor);
  cursor.setPosition(position + 1);
  const QRect after = view.cursorRect(cursor);
  const QPoint middle((before.left() + after.left()) / 2, before.center().y());
  return view.viewport()->mapToGlobal(middle);
}

void Report(QTextEdit& view, const QStringList& lines) {
  static const QRegularExpression word(QStringLiteral("[\\p{L}]+(?:['\u2019-][\\p{L}]+)*"));
  int lineStart = 0;
  for (const QString& line : lines) {
    for (auto match = word.globalMatch(line); match.hasNext();) {
      const auto found = match.next();
      const auto middle = (found.capturedStart() + found.capturedEnd() - 1) / 2;
      Print(found.captured(), CharacterMiddle(view, lineStart + static_cast<int>(middle)));
    }
    for (int i = 0; i < line.size(); ++i) {
      if (line[i] == QLatin1Char(' ')) Print(QString(), CharacterMiddle(view, lineStart + i));
    }
    lineStart += static_cast<int>(line.size()) + 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QStringList arguments = QApplication::arguments().mid(1);
  int size = 14;
  if (arguments.size() >= 2 && arguments[0] == QLatin1String("--size")) {
    size = arguments[1].toInt();
    arguments = arguments.mid(2);
  }
  QTextEdit view;
  view.setObjectName(QStringLiteral("fixtureText"));
  view.setReadOnly(true);
  view.setLineWrapMode(QTextEdit::NoWrap);
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(size);
  view.setFont(font);
  view.setPlainText(arguments.join(QLatin1Char('\n')));
  view.resize(700, 60 + size * 2 * static_cast<int>(arguments.size()));
  view.move(0, 0);
  view.show();
  // Geometry is final once the window is exposed and painted once.
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (view.windowHandle() == nullptr || !view.windowHandle()->isExposed()) return;
    poll.stop();
    QTimer::singleShot(0, [&] { Report(view, arguments); });
  });
  poll.start(20);
  return application.exec();
}
