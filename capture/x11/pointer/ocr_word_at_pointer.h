#pragma once
// The word under the pointer from the pixels around it: a strip of the
// screen, enlarged and grey, read by Tesseract in the languages of the
// request, and the recognised word whose box holds the pointer.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "capture/word_at_pointer.h"
#include "capture/x11/pointer/request_budget.h"
#include "capture/x11/pointer/x_screen.h"

namespace tesseract {
class TessBaseAPI;
}

namespace lexorin::capture::pointer {

struct OcrOptions {
  // The part of the screen read around the pointer, and how much it is
  // enlarged: screen text is 11-16 px, the recogniser reads best at about
  // three times that.
  int halfWidth = 200;
  int halfHeight = 22;
  int scale = 3;
  // Recognise on the calling thread alone. Tesseract's own threads do not
  // pay for one line of text and wait for cores the user's programs are
  // using (five times slower on a busy machine:
  // bench/pointer_word_figures.sh prints both).
  bool oneThread = true;
};

// Reads the word at a point of a grey image (the point in its pixels).
// Keeps one recogniser per language set, made on first use.
class OcrReader {
 public:
  explicit OcrReader(OcrOptions options = {});
  ~OcrReader();
  OcrReader(const OcrReader&) = delete;
  OcrReader& operator=(const OcrReader&) = delete;

  std::optional<std::u16string> WordAt(const GreyImage& image, int x, int y, const std::vector<std::string>& languages,
                                       const RequestBudget& budget);
  const OcrOptions& Options() const { return options_; }
  // Loads the recogniser WordAt would use for these languages.
  void Prepare(const std::vector<std::string>& languages);

  // The languages of `wanted` whose trained data is installed, joined as
  // the recogniser names a set ("eng+rus"); "eng" when none is.
  static std::string InstalledLanguageSet(const std::vector<std::string>& wanted);

 private:
  tesseract::TessBaseAPI* RecogniserFor(const std::string& languages);
  OcrOptions options_;
  std::map<std::string, std::unique_ptr<tesseract::TessBaseAPI>> recognisers_;
};

class OcrWordAtPointer : public WordAtPointer {
 public:
  // `screen` is read on the calling thread; it must outlive this object.
  explicit OcrWordAtPointer(const XScreen& screen, OcrOptions options = {});
  std::optional<PointerWord> Find(const PointerWordRequest& request, std::stop_token stop) override;
  void Prepare(const std::vector<std::string>& languages) override { reader_.Prepare(languages); }
  std::optional<std::u16string> Look(const PointerWordRequest& request, const RequestBudget& budget);

 private:
  const XScreen& screen_;
  OcrReader reader_;
};

}  // namespace lexorin::capture::pointer
