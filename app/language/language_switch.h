#pragma once
#include "dictionary/messages.h"
#include "dictionary/ui/form_parts.h"
#include "dictionary/ui/window_services.h"

namespace lexorin {

// The interface language: the caption tables applied to the menus, and the
// switch GiaodintingAnh1 (checked: English).
class LanguageSwitch {
 public:
  explicit LanguageSwitch(FormParts& form);

  InterfaceLanguage Current() const;
  void GiaodintingAnh1Click();
  void ApplyInterfaceTable(InterfaceLanguage language);

 private:
  FormParts& form_;
};

// Every message box of the program, its text from the table of the
// language the window shows.
class InterfaceMessageBoxes final : public MessageBoxes {
 public:
  InterfaceMessageBoxes(const LanguageSwitch& language, MessageService& service)
      : language_(language), service_(service) {}

  void ShowTableMessage(Message message, Waiting waiting = Waiting::Yes) override;
  void ShowFixedMessage(std::string_view text, Waiting waiting = Waiting::Yes) override;
  InterfaceLanguage Language() const override { return language_.Current(); }

 private:
  const LanguageSwitch& language_;
  MessageService& service_;
};

}  // namespace lexorin
