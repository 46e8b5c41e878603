#include "app/shell/help_commands.h"

#include <QAction>

#include "dictionary/ui/commands.h"

#ifndef LEXORIN_RELEASES_ADDRESS
#define LEXORIN_RELEASES_ADDRESS ""
#endif
#ifndef LEXORIN_CONTACT_ADDRESS
#define LEXORIN_CONTACT_ADDRESS ""
#endif

namespace lexorin {
namespace {

// FreeDict's dictionaries come in dictd and StarDict form, both of which
// `lexorin import` reads. Where new versions are announced, and whom to
// write to, are given by the build (see the README).
constexpr std::string_view kOnlineDictionaries = "https://freedict.org/downloads/";
constexpr std::string_view kReleases = LEXORIN_RELEASES_ADDRESS;
constexpr std::string_view kContact = LEXORIN_CONTACT_ADDRESS;

constexpr AddressItem kAddressItems[3] = {
    {item::Tdintrctuyn1, kOnlineDictionaries},
    {item::Thongtinvphienbnmi1, kReleases},
    {item::Phienban1, kContact},
};

constexpr ItemCommand<HelpCommands> kCommands[] = {
    {item::Hie1, &HelpCommands::Hie1Click},
    {item::Cccuhithunggp1, &HelpCommands::Cccuhithunggp1Click},
};

}  // namespace

std::span<const AddressItem, 3> AddressItems() { return kAddressItems; }

HelpCommands::HelpCommands(FormParts& form, DocumentOpener& opener, DocumentLocator locate)
    : opener_(opener), locate_(std::move(locate)) {
  BindCommands<HelpCommands>(form, *this, kCommands);
  for (const AddressItem& row : kAddressItems) {
    if (row.address.empty()) continue;
    QAction& action = form.Item(row.item);
    action.setEnabled(true);
    QObject::connect(&action, &QAction::triggered, &action,
                     [this, address = row.address] { opener_.OpenAddress(address); });
  }
}

void HelpCommands::Hie1Click() { opener_.Open(locate_(kHelpDocument)); }
void HelpCommands::Cccuhithunggp1Click() { opener_.Open(locate_(kFaqDocument)); }

}  // namespace lexorin
