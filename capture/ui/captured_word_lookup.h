#pragma once
// The common look-up of a word captured under the pointer or selected in
// another program: into the active group's input box, raising the window.
#include "capture/captured_word_sink.h"
#include "dictionary/ui/form_parts.h"
#include "dictionary/ui/window_services.h"

namespace lexorin {
class LookupController;
}

namespace lexorin::capture {

class CapturedWordLookup final : public CapturedWordSink {
 public:
  CapturedWordLookup(FormParts& form, LookupController& lookup, BaseFormFinder& baseForms);

  // The approximate-search lists hide, the word goes into the word
  // hand-over with one trailing space removed, and the common look-up runs.
  // An empty word does nothing at all.
  void OnCapturedWord(std::u16string word) override;
  void OnSelectedWord(std::u16string text) override;

 private:
  void HandOver(std::u16string word);
  // The active group's input box gets the word (its base form first, with
  // "Auto find infinitive"), its panes are shown, the window comes up and,
  // with "Auto pronounce", the word is spoken.
  void CommonLookUp();
  void RaiseWindow();

  FormParts& form_;
  LookupController& lookup_;
  BaseFormFinder& baseForms_;
};

}  // namespace lexorin::capture
