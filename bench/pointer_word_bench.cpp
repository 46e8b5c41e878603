// Figures of the word under the pointer: for each path (accessibility tree,
// recognition), script and font size, the words read correctly out of those
// pointed at, and the median and 95th percentile time per word. The
// accessibility path reads a GTK 3 text view, recognition a plain X client
// drawing with Xft (DejaVu Sans). Run it in a desktop session of its own:
//   bench/pointer_word_figures.sh [--paths atspi,ocr,ocr-omp] [--sizes 11,12,...] [--misread]
//   lexorin_bench_pointer_word X_FIXTURE [--paths ...] [--sizes ...]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "capture/x11/pointer/accessibility_switch.h"
#include "capture/x11/pointer/atspi_word_at_pointer.h"
#include "capture/x11/pointer/ocr_word_at_pointer.h"
#include "capture/x11/pointer/word_bounds.h"
#include "capture/x11/pointer/x_screen.h"
#include "tests/capture/pointer/fixture_window.h"

namespace {

using namespace lexorin::capture;
using namespace lexorin::capture::pointer;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Common words, each list read with the languages of the group it belongs to.
struct WordSet {
  const char* script;
  std::vector<std::string> languages;
  const char* words;
};

const WordSet kSets[] = {
    {"Latin", {"eng", "vie"},
     "time people year way day thing world life hand part child woman place work week case point number group "
     "problem fact because about between through after before during without another against under never "
     "always often system program question government company market student country family money story "
     "water morning evening letter window garden doctor teacher kitchen weather summer winter"},
    {"Latin", {"fra", "vie"},
     "maison école élève fenêtre côté être avoir faire dire pouvoir aller voir savoir vouloir venir devoir "
     "prendre trouver donner parler aimer passer mettre croire demander rester répondre entendre penser "
     "arriver connaître devenir sentir sembler tenir comprendre rendre attendre sortir vivre entrer porter "
     "chercher revenir appeler mourir partir jeter suivre écrire montrer"},
    {"Cyrillic", {"rus", "vie"},
     "время человек год дело жизнь день рука работа слово место лицо друг глаз вопрос дом сторона страна мир "
     "случай голова ребёнок сила конец вид система часть город отношение женщина деньги земля машина вода "
     "отец проблема час право нога решение дверь образ история власть закон война бог голос тысяча книга "
     "возможность результат ночь стол имя область статья число компания народ жена группа развитие процесс "
     "суд условие средство начало свет пора путь душа уровень форма связь минута улица вечер качество мысль "
     "дорога мать действие месяц государство язык любовь взгляд мама век школа цель общество деятельность "
     "организация президент комната порядок момент театр письмо утро помощь ситуация роль рубль смысл"},
    {"Vietnamese", {"vie"},
     "người việt nam tiếng nói được không những một có của là và trong cho với này đã các khi đến từ như "
     "nhiều sẽ phải về cũng hơn làm đi ra nước năm ngày thì bị lại nhà nhưng theo đó trên còn rất sau "
     "mình anh em chúng tôi họ thế giới học sinh trường đường phố chợ bánh mì phở cà phê sữa trà hoa "
     "quả cây lá mưa nắng gió biển sông núi rừng đất trời xanh đỏ vàng trắng đen mới cũ lớn nhỏ đẹp "
     "xấu tốt vui buồn yêu thương nhớ quên hỏi trả lời viết đọc nghe nhìn thấy biết hiểu muốn cần"},
};

// Empty parts are dropped, so "11,,12" gives two sizes.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) {
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// Lines of about 40 characters.
std::vector<std::string> Lines(const std::vector<std::string>& words) {
  std::vector<std::string> lines{""};
  for (const std::string& word : words) {
    if (Utf8ToCodePoints(lines.back()).size() + Utf8ToCodePoints(word).size() > 40) lines.emplace_back();
    if (!lines.back().empty()) lines.back() += ' ';
    lines.back() += word;
  }
  return lines;
}

struct Tally {
  int tried = 0;
  int found = 0;
  std::vector<double> ms;
  std::vector<std::string> misread;
  // Merges counts and times but not the misread list, which is only printed per window.
  void Add(const Tally& other) {
    tried += other.tried;
    found += other.found;
    ms.insert(ms.end(), other.ms.begin(), other.ms.end());
  }
};

// Rounds to the nearest rank. For 20 values at 0.95, 0.95·19 + 0.5 = 18.55 gives index 18. An
// empty list gives 0.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
  return values[std::min(index, values.size() - 1)];
}

void PrintRow(const std::string& path, const std::string& script, const std::string& size, const Tally& tally) {
  // The percentage is 0 when nothing was tried, which avoids dividing by zero.
  std::printf("%-7s %-11s %-4s %5d/%-5d %6.1f%% %9.1f %9.1f\n", path.c_str(), script.c_str(), size.c_str(),
              tally.found, tally.tried, tally.tried ? 100.0 * tally.found / tally.tried : 0.0,
              Percentile(tally.ms, 0.5), Percentile(tally.ms, 0.95));
  std::fflush(stdout);
}

// One word read through a path, timed; the window's text counts once it
// is readable, which the first word of each window is waited for.
template <class Read>
Tally Measure(const std::vector<lexorin::test::ShownWord>& words, Read read) {
  // Each read is timed on its own. A wrong answer is recorded as "expected->got".
  Tally tally;
  for (const auto& shown : words) {
    const auto started = Clock::now();
    const std::string got = read(shown.at);
    tally.ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - started).count());
    ++tally.tried;
    if (got == shown.word) {
      ++tally.found;
    } else {
      tally.misread.push_back(shown.word + "->" + got);
    }
  }
  return tally;
}

// Maps "no word" to "(none)", which never equals a shown word, so it counts as a miss.
std::string Utf8(const std::optional<std::u16string>& word) { return word ? Utf16ToUtf8(*word) : "(none)"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s X_FIXTURE [--paths atspi,ocr,ocr-omp] [--sizes 11,12,13,14,15,16] [--misread]\n", argv[0]);
    return 2;
  }
  const std::string xFixture = argv[1];
  std::vector<std::string> paths{"atspi", "ocr"};
  std::vector<int> sizes{11, 12, 13, 14, 15, 16};
  bool showMisread = false;
  // Unknown arguments, and --paths or --sizes with no value after them, are ignored.
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--paths") == 0 && i + 1 < argc) {
      paths = Split(argv[++i], ',');
    } else if (std::strcmp(argv[i], "--sizes") == 0 && i + 1 < argc) {
      sizes.clear();
      // atoi gives 0 for a part that is not a number.
      for (const auto& size : Split(argv[++i], ',')) sizes.push_back(std::atoi(size.c_str()));
    } else if (std::strcmp(argv[i], "--misread") == 0) {
      showMisread = true;
    }
  }
  auto screen = XScreen::Open();
  if (!screen) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  EnsureAccessibilityOn();
  // The accessibility path asks the X screen for the top window at the point and reads the text
  // from there.
  AtspiWordAtPointer accessibility([&](ScreenPoint at) { return screen->TopWindowAt(at); });
  // "ocr" as the provider recognises, on one thread; "ocr-omp" with
  // Tesseract's own OpenMP threads (as many as OMP_THREAD_LIMIT allows).
  OcrWordAtPointer recognition(*screen);
  OcrOptions threaded;
  threaded.oneThread = false;
  OcrWordAtPointer recognitionThreaded(*screen, threaded);
  std::printf("%-7s %-11s %-4s %11s %7s %9s %9s\n", "path", "script", "px", "found/tried", "", "median ms", "p95 ms");

  // Keyed by path and script, so each pair sums over all font sizes.
  std::map<std::pair<std::string, std::string>, Tally> totals;
  for (const std::string& path : paths) {
    for (const int size : sizes) {
      // Keyed by script name, so the two Latin sets merge into one row per path and size.
      std::map<std::string, Tally> perScript;
      for (const WordSet& set : kSets) {
        std::vector<std::string> arguments;
        std::string program;
        // The accessibility path runs a Python GTK window. Every other path runs the X_FIXTURE
        // program.
        if (path == "atspi") {
          program = "/usr/bin/python3";
          arguments = {LEXORIN_GTK_FIXTURE, "--size", std::to_string(size)};
        } else {
          program = xFixture;
          arguments = {"--size", std::to_string(size)};
        }
        const auto lines = Lines(Split(set.words, ' '));
        // Each line becomes one argument of the fixture window.
        arguments.insert(arguments.end(), lines.begin(), lines.end());
        const lexorin::test::FixtureWindow window(program, arguments);
        if (!window.Ready()) {
          std::fprintf(stderr, "the %s window did not start:\n%s\n", path.c_str(), window.Output().c_str());
          return 1;
        }
        const auto words = lexorin::test::WordsOnly(window.Words());
        Tally tally;
        if (path == "atspi") {
          // Wait (at most 20 s) until the window's text is on the bus.
          for (const auto until = Clock::now() + 20s; Clock::now() < until;) {
            const auto look = accessibility.Look(words.front().at, RequestBudget(Clock::now() + 2s, {}));
            if (look.outcome == AccessibleLook::Outcome::kWord) break;
            std::this_thread::sleep_for(50ms);
          }
          tally = Measure(words, [&](ScreenPoint at) {
            const auto look = accessibility.Look(at, RequestBudget(Clock::now() + 5s, {}));
            return look.outcome == AccessibleLook::Outcome::kWord ? Utf16ToUtf8(look.word) : std::string("(none)");
          });
        } else {
          // Any path other than "ocr" uses the threaded reader, whether it is "ocr-omp" or some
          // other name.
          OcrWordAtPointer& reader = path == "ocr" ? recognition : recognitionThreaded;
          // The recogniser of this language set is made before the clock runs.
          reader.Look({words.front().at, set.languages, Clock::now() + 60s}, RequestBudget(Clock::now() + 60s, {}));
          tally = Measure(words, [&](ScreenPoint at) {
            // Each word gets its own 5 s deadline for both the request and its budget.
            PointerWordRequest request{at, set.languages, Clock::now() + 5s};
            return Utf8(reader.Look(request, RequestBudget(request.deadline, {})));
          });
        }
        // Misreads go to stderr, so the table on stdout stays clean.
        if (showMisread && !tally.misread.empty()) {
          std::string list;
          for (const auto& miss : tally.misread) list += " " + miss;
          std::fprintf(stderr, "%s %s %d px misread:%s\n", path.c_str(), set.script, size, list.c_str());
        }
        perScript[set.script].Add(tally);
      }
      for (const auto& [script, tally] : perScript) {
        PrintRow(path, script, std::to_string(size), tally);
        totals[{path, script}].Add(tally);
      }
    }
  }
  std::printf("\nall sizes\n");
  for (const auto& [key, tally] : totals) PrintRow(key.first, key.second, "all", tally);
  // The two paths side by side, measured in this same run.
  for (const char* script : {"Latin", "Cyrillic", "Vietnamese"}) {
    const auto atspi = totals.find({"atspi", script});
    const auto ocr = totals.find({"ocr", script});
    if (atspi == totals.end() || ocr == totals.end()) continue;
    std::printf("%-11s recognition median / accessibility median: %.1f\n", script,
                Percentile(ocr->second.ms, 0.5) / std::max(0.001, Percentile(atspi->second.ms, 0.5)));
  }
  // Shows the effect of Tesseract's OpenMP threads. It needs both "ocr" and "ocr-omp" in --paths.
  for (const char* script : {"Latin", "Cyrillic", "Vietnamese"}) {
    const auto one = totals.find({"ocr", script});
    const auto many = totals.find({"ocr-omp", script});
    if (one == totals.end() || many == totals.end()) continue;
    std::printf("%-11s recognition median, OpenMP threads / one thread: %.2f\n", script,
                Percentile(many->second.ms, 0.5) / std::max(0.001, Percentile(one->second.ms, 0.5)));
  }
  return 0;
}
