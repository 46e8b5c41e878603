/*
 * Switches the menu captions between Vietnamese and English. The check mark of the
 * interface-language item is the setting, and triggering the item re-applies every menu and item
 * caption from the caption rows. Message boxes take their text in whichever language that mark
 * selects.
 */
#include "app/language/language_switch.h"

#include <QAction>
#include <QMenu>

#include "app/language/interface_captions.h"
#include "dictionary/ui/qt_text.h"

namespace lexorin {

LanguageSwitch::LanguageSwitch(FormParts& form) : form_(form) {
  QAction& item = form_.Item(item::GiaodintingAnh1);
  item.setEnabled(true);
  // The item's own toggle inverts the mark before the command runs.
  QObject::connect(&item, &QAction::triggered, &item, [this] { ApplyInterfaceTable(Current()); });
}

InterfaceLanguage LanguageSwitch::Current() const {
  return Checked(form_, item::GiaodintingAnh1) ? InterfaceLanguage::English : InterfaceLanguage::Vietnamese;
}

// trigger toggles the checkable item's mark and then emits triggered, so a click made in code runs
// the same path as one by the user.
void LanguageSwitch::GiaodintingAnh1Click() { form_.Item(item::GiaodintingAnh1).trigger(); }

void LanguageSwitch::ApplyInterfaceTable(InterfaceLanguage language) {
  for (const CaptionRow& row : CaptionRows()) {
    const QString text = Q(CaptionOf(row, language));
    switch (row.kind) {
      // Blank rows change nothing; every other row reaches its control through the form by item
      // name.
      case MenuRowKind::Menu: form_.Menu(row.item).setTitle(text); break;
      case MenuRowKind::Item:
      case MenuRowKind::TopItem: form_.Item(row.item).setText(text); break;
      case MenuRowKind::Blank: break;
    }
  }
}

void InterfaceMessageBoxes::ShowTableMessage(Message message, Waiting waiting) {
  ShowFixedMessage(MessageText(message, language_.Current()), waiting);
}

void InterfaceMessageBoxes::ShowFixedMessage(std::string_view text, Waiting waiting) {
  // Waiting::No shows the box without waiting; any other value goes through Show.
  if (waiting == Waiting::No) {
    service_.ShowWithoutWaiting(kMessageCaption, text);
  } else {
    service_.Show(kMessageCaption, text);
  }
}

}  // namespace lexorin
