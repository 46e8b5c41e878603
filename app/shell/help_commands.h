#pragma once
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

#include "app/shell/shell_services.h"
#include "dictionary/ui/form_parts.h"

namespace lexorin {

// The help documents beside the program, by name.
inline constexpr std::string_view kHelpDocument = "Help.mht";
inline constexpr std::string_view kFaqDocument = "FAQ.mht";

// A menu item that opens a web or mail address.
struct AddressItem {
  MenuItemId item;
  std::string_view address;  // empty: the build was given none; the item stays disabled
};
// Online dictionaries, Information about new version, and the version item.
std::span<const AddressItem, 3> AddressItems();

// The Help menu's documents and the items that open addresses.
class HelpCommands {
 public:
  // `locate` gives the path of a help document by its name.
  using DocumentLocator = std::function<std::filesystem::path(std::string_view name)>;

  HelpCommands(FormParts& form, DocumentOpener& opener, DocumentLocator locate);

  void Hie1Click();            // Help
  void Cccuhithunggp1Click();  // FAQ

 private:
  DocumentOpener& opener_;
  DocumentLocator locate_;
};

}  // namespace lexorin
