#pragma once
#include <string_view>

#include "dictionary/messages.h"
#include "dictionary/ui/lookup_wiring.h"
#include "dictionary/catalogue.h"

namespace lexorin {

// Shows message boxes: one OK button, no icon, no owner window. Texts are
// UTF-8.
class MessageService {
 public:
  virtual ~MessageService() = default;
  virtual void Show(std::string_view caption, std::string_view text) = 0;
  // The same box, but the caller goes on at once: the render workers report
  // their failures this way, so typing is never held up by the box.
  virtual void ShowWithoutWaiting(std::string_view caption, std::string_view text) { Show(caption, text); }
};

// Message boxes in the interface language: a message of the table in the
// language the window shows, or a fixed text.
class MessageBoxes {
 public:
  enum class Waiting { Yes, No };
  virtual ~MessageBoxes() = default;
  virtual void ShowTableMessage(Message message, Waiting waiting = Waiting::Yes) = 0;
  virtual void ShowFixedMessage(std::string_view text, Waiting waiting = Waiting::Yes) = 0;
  // The language the window shows, for texts kept outside the table.
  virtual InterfaceLanguage Language() const = 0;
};

// Looks a word up under its base form. Returns true when it found a base
// form and has selected and shown it itself; false leaves every list and
// pane as it was.
class BaseFormFinder {
 public:
  virtual ~BaseFormFinder() = default;
  virtual bool FindAndShow(BaseFormLanguage language, std::u16string_view word) = 0;
};

// Pronounces a text with the speaker chosen for a group. Every call returns
// at once.
class SpeechOutput {
 public:
  virtual ~SpeechOutput() = default;
  virtual void SpeakForGroup(GroupId group, std::u16string_view text) = 0;
  // The welcome words at the first show, with the English speaker.
  virtual void Greet() = 0;
};

// Switches the keyboard between the Russian and the US English layout.
class KeyboardLayoutSwitch {
 public:
  virtual ~KeyboardLayoutSwitch() = default;
  virtual void ToRussian() = 0;
  virtual void ToUsEnglish() = 0;
};

// What a program without switchable layouts has.
class FixedKeyboardLayout final : public KeyboardLayoutSwitch {
 public:
  void ToRussian() override {}
  void ToUsEnglish() override {}
};

}  // namespace lexorin
