#pragma once
// A controller's commands are one constant table of {menu item, handler};
// BindCommands enables each item and runs the handler on every click.
#include <QAction>
#include <QObject>
#include <span>
#include <type_traits>

#include "dictionary/ui/form_parts.h"

namespace lexorin {

template <class Owner>
struct ItemCommand {
  MenuItemId item;
  void (Owner::*handler)();
};

template <class Owner>
void BindCommands(const FormParts& form, Owner& owner, std::span<const ItemCommand<Owner>> commands) {
  for (const ItemCommand<Owner>& command : commands) {
    QAction& action = form.Item(command.item);
    action.setEnabled(true);
    const QObject* context = &action;
    if constexpr (std::is_base_of_v<QObject, Owner>) context = &owner;
    QObject::connect(&action, &QAction::triggered, context, [&owner, handler = command.handler] { (owner.*handler)(); });
  }
}

// Items that only carry a check mark: enabled, with no command of their own.
inline void EnableCheckItems(const FormParts& form, std::span<const MenuItemId> items) {
  for (const MenuItemId item : items) form.Item(item).setEnabled(true);
}

}  // namespace lexorin
