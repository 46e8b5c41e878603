#include "capture/x11/pointer/ocr_word_at_pointer.h"

#include <tesseract/baseapi.h>
#include <tesseract/ocrclass.h>
#include <tesseract/resultiterator.h>

#ifdef _OPENMP
#include <omp.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "capture/x11/pointer/text_band.h"
#include "capture/x11/pointer/word_bounds.h"

namespace lexorin::capture::pointer {
namespace {

std::filesystem::path TrainedDataFolder() {
  if (const char* prefix = std::getenv("TESSDATA_PREFIX"); prefix != nullptr && *prefix != '\0') return prefix;
  return "/usr/share/tesseract-ocr/5/tessdata";
}

// The image enlarged `scale` times (bilinear), dark text on light ground:
// light text on a dark ground is inverted.
GreyImage Prepared(const GreyImage& image, int scale) {
  long long sum = 0;
  for (std::uint8_t pixel : image.pixels) sum += pixel;
  const bool darkGround = sum < 128LL * static_cast<long long>(image.pixels.size());
  GreyImage out;
  out.width = image.width * scale;
  out.height = image.height * scale;
  out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const double sy = std::clamp((y + 0.5) / scale - 0.5, 0.0, image.height - 1.0);
    const int y0 = static_cast<int>(sy);
    const int y1 = std::min(y0 + 1, image.height - 1);
    const double fy = sy - y0;
    for (int x = 0; x < out.width; ++x) {
      const double sx = std::clamp((x + 0.5) / scale - 0.5, 0.0, image.width - 1.0);
      const int x0 = static_cast<int>(sx);
      const int x1 = std::min(x0 + 1, image.width - 1);
      const double fx = sx - x0;
      const double top = image.At(x0, y0) * (1 - fx) + image.At(x1, y0) * fx;
      const double bottom = image.At(x0, y1) * (1 - fx) + image.At(x1, y1) * fx;
      double value = top * (1 - fy) + bottom * fy;
      if (darkGround) value = 255.0 - value;
      out.pixels[static_cast<std::size_t>(y) * out.width + x] = static_cast<std::uint8_t>(value + 0.5);
    }
  }
  return out;
}

GreyImage Cropped(const GreyImage& image, const ScreenRect& rect) {
  GreyImage out;
  out.width = rect.width;
  out.height = rect.height;
  out.pixels.reserve(static_cast<std::size_t>(rect.width) * rect.height);
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const auto row = image.pixels.begin() + static_cast<long>(y) * image.width + rect.x;
    out.pixels.insert(out.pixels.end(), row, row + rect.width);
  }
  return out;
}

// One recognised character: its text (one or more code points) and box.
struct Symbol {
  std::u32string text;
  int left = 0;
  int right = 0;
};

// How far outside a word's box a point still counts as on it, in pixels
// of the enlarged image (the box is tight around the ink).
constexpr int kBoxSlack = 4;

// The word whose box holds (x, y), cut to its letters around the character
// under x.
std::optional<std::u16string> PickWord(tesseract::ResultIterator& words, int x, int y, int slack) {
  do {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    if (!words.BoundingBox(tesseract::RIL_WORD, &left, &top, &right, &bottom)) continue;
    if (x < left - slack || x > right + slack || y < top - slack || y > bottom + slack) continue;
    std::vector<Symbol> symbols;
    do {
      std::unique_ptr<char[]> text(words.GetUTF8Text(tesseract::RIL_SYMBOL));
      Symbol symbol;
      if (text) symbol.text = Utf8ToCodePoints(text.get());
      int sTop = 0;
      int sBottom = 0;
      words.BoundingBox(tesseract::RIL_SYMBOL, &symbol.left, &sTop, &symbol.right, &sBottom);
      symbols.push_back(std::move(symbol));
    } while (!words.IsAtFinalElement(tesseract::RIL_WORD, tesseract::RIL_SYMBOL) &&
             words.Next(tesseract::RIL_SYMBOL));
    // The character under the point, or the nearest one.
    std::u32string text;
    std::size_t at = 0;
    int best = -1;
    for (const Symbol& symbol : symbols) {
      const int distance = x < symbol.left ? symbol.left - x : (x >= symbol.right ? x - symbol.right + 1 : 0);
      if (!symbol.text.empty() && (best < 0 || distance < best)) {
        best = distance;
        at = text.size();
      }
      text += symbol.text;
    }
    const auto span = WordAround(text, at);
    if (!span) return std::nullopt;
    return ComposedUtf16(std::u32string_view(text).substr(span->begin, span->end - span->begin));
  } while (words.Next(tesseract::RIL_WORD));
  return std::nullopt;
}

bool CancelWhenOver(void* budget, int) { return static_cast<const RequestBudget*>(budget)->Over(); }

}  // namespace

OcrReader::OcrReader(OcrOptions options) : options_(options) {}
OcrReader::~OcrReader() {
  for (auto& [languages, recogniser] : recognisers_) {
    if (recogniser) recogniser->End();
  }
}

std::string OcrReader::InstalledLanguageSet(const std::vector<std::string>& wanted) {
  const std::filesystem::path folder = TrainedDataFolder();
  std::vector<std::string> installed;
  for (const std::string& language : wanted) {
    // A language name is a file name: nothing that could leave the folder.
    const bool plain = !language.empty() && std::all_of(language.begin(), language.end(), [](char c) {
      return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
    });
    std::error_code error;
    if (!plain || !std::filesystem::is_regular_file(folder / (language + ".traineddata"), error)) continue;
    if (std::find(installed.begin(), installed.end(), language) == installed.end()) installed.push_back(language);
  }
  std::string set;
  for (const std::string& language : installed) set += (set.empty() ? "" : "+") + language;
  return set.empty() ? "eng" : set;
}

tesseract::TessBaseAPI* OcrReader::RecogniserFor(const std::string& languages) {
  auto found = recognisers_.find(languages);
  if (found != recognisers_.end()) return found->second.get();
  auto recogniser = std::make_unique<tesseract::TessBaseAPI>();
  const std::string folder = TrainedDataFolder().string();
  if (recogniser->Init(folder.c_str(), languages.c_str(), tesseract::OEM_LSTM_ONLY) != 0) {
    // Kept as a failure: loading is slow, and would fail again.
    return recognisers_.emplace(languages, nullptr).first->second.get();
  }
  recogniser->SetPageSegMode(tesseract::PSM_SINGLE_BLOCK);
  // Screen text comes at 96 dpi; enlarged, it is like a 288 dpi scan.
  recogniser->SetVariable("user_defined_dpi", std::to_string(96 * options_.scale).c_str());
  // Light text on a dark ground is inverted before recognition; reading
  // each doubtful line a second time with its colours inverted would only
  // double the time.
  recogniser->SetVariable("tessedit_do_invert", "0");
  return recognisers_.emplace(languages, std::move(recogniser)).first->second.get();
}

void OcrReader::Prepare(const std::vector<std::string>& languages) {
  static_cast<void>(RecogniserFor(InstalledLanguageSet(languages)));
}

std::optional<std::u16string> OcrReader::WordAt(const GreyImage& image, int x, int y,
                                                const std::vector<std::string>& languages,
                                                const RequestBudget& budget) {
  if (image.width == 0 || image.height == 0 || budget.Over()) return std::nullopt;
  tesseract::TessBaseAPI* recogniser = RecogniserFor(InstalledLanguageSet(languages));
  if (recogniser == nullptr || budget.Over()) return std::nullopt;
  // Only the line under the point is read.
  const auto band = TextBandAt(image, x, y);
  if (!band) return std::nullopt;
  const GreyImage large = Prepared(Cropped(image, *band), options_.scale);
  x -= band->x;
  y -= band->y;
  recogniser->SetImage(large.pixels.data(), large.width, large.height, 1, large.width);
#ifdef _OPENMP
  // No parallel region of the recogniser is active on this thread: each runs
  // on it alone (the setting belongs to the calling thread only).
  static const int defaultLevels = omp_get_max_active_levels();
  omp_set_max_active_levels(options_.oneThread ? 0 : defaultLevels);
#endif
  tesseract::ETEXT_DESC monitor;
  monitor.cancel = &CancelWhenOver;
  monitor.cancel_this = const_cast<RequestBudget*>(&budget);
  monitor.set_deadline_msecs(budget.RemainingMs());
  const int failed = recogniser->Recognize(&monitor);
  std::optional<std::u16string> word;
  if (failed == 0 && !budget.Over()) {
    std::unique_ptr<tesseract::ResultIterator> words(recogniser->GetIterator());
    if (words && !words->Empty(tesseract::RIL_WORD)) {
      word = PickWord(*words, x * options_.scale + options_.scale / 2, y * options_.scale + options_.scale / 2,
                      kBoxSlack * options_.scale / 3);
    }
  }
  recogniser->Clear();
  return word;
}

OcrWordAtPointer::OcrWordAtPointer(const XScreen& screen, OcrOptions options) : screen_(screen), reader_(options) {}

std::optional<std::u16string> OcrWordAtPointer::Look(const PointerWordRequest& request, const RequestBudget& budget) {
  const OcrOptions& options = reader_.Options();
  ScreenRect grabbed;
  const GreyImage image = screen_.Grab({request.at.x - options.halfWidth, request.at.y - options.halfHeight,
                                        2 * options.halfWidth + 1, 2 * options.halfHeight + 1},
                                       &grabbed);
  return reader_.WordAt(image, request.at.x - grabbed.x, request.at.y - grabbed.y, request.languages, budget);
}

std::optional<PointerWord> OcrWordAtPointer::Find(const PointerWordRequest& request, std::stop_token stop) {
  auto word = Look(request, RequestBudget(request.deadline, std::move(stop)));
  if (!word) return std::nullopt;
  return PointerWord{std::move(*word), "ocr"};
}

}  // namespace lexorin::capture::pointer
