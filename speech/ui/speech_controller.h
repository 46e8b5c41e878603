#pragma once
#include <QObject>
#include <array>
#include <cstdint>
#include <span>

#include "dictionary/ui/form_parts.h"
#include "dictionary/ui/window_services.h"
#include "speech/speech_engine.h"

class QListWidget;
class QListWidgetItem;
class QToolButton;

namespace lexorin::speech {

// The speech commands of the window: Speak word (F11), Speak paragraph
// (F12), Select speaker (Ctrl+Alt+R) with its list of speech modes, and the
// speak button beside each group's input box. Every command hands its text
// to `speech` and returns at once; nothing waits for the voice.
class SpeechController : public QObject {
  Q_OBJECT
 public:
  // `voices` fill the mode list, in their order (mode n is row n - 1);
  // `speakers` are the groups' mode numbers, changed by a pick in the list.
  // Both must outlive the controller.
  SpeechController(FormParts& form, SpeechOutput& speech, std::span<const Voice> voices,
                   std::array<int32_t, kGroupCount>& speakers);

  // Speak word: the selected headword of the active group's word list.
  void Phatam1Click();
  // Speak paragraph: the whole text of the active group's entry view.
  void Dcdonvan1Click();
  // Select speaker: shows the mode list, or hides it when it shows.
  void Chnnguidc1Click();
  // The speak button of a group: its input box's text, or else its
  // selected headword; nothing while the group is not active.
  void SpeakButtonClick(GroupId group);

 private:
  void ModePicked(QListWidgetItem* item);
  void ShowModeList();
  void HideModeList();
  bool Active(GroupId group) const;

  FormParts& form_;
  SpeechOutput& speech_;
  std::array<int32_t, kGroupCount>& speakers_;
  QListWidget& modeList_;
  QToolButton& selectSpeakerButton_;
};

}  // namespace lexorin::speech
