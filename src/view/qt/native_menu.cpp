/*
 * Turns the form's menu model into a QMenu by recursion, making separators, submenus and actions
 * from its items. Triggering an action calls chosen with that item's command. The menu is owned by
 * the given widget and deletes itself once closed.
 */
#include "view/qt/native_menu.h"

#include <QAction>
#include <vector>

namespace view {
namespace {

void AddItems(QMenu& menu, const std::vector<table::MenuItem>& items,
              const std::function<void(const table::MenuCommand&)>& chosen) {
  for (const table::MenuItem& item : items) {
    const QString text = QString::fromStdString(item.text);
    if (item.separator) {
      menu.addSeparator();
    } else if (item.command.kind == table::MenuCommand::Kind::None) {
      QMenu* submenu = menu.addMenu(text);
      submenu->setEnabled(item.enabled);
      AddItems(*submenu, item.submenu, chosen);
    } else {
      QAction* action = menu.addAction(text);
      action->setEnabled(item.enabled);
      action->setCheckable(item.checkable);
      action->setChecked(item.checked);
      // The command is copied into the lambda, and with the menu as context object the connection
      // ends when the menu goes.
      QObject::connect(action, &QAction::triggered, &menu, [chosen, command = item.command] { chosen(command); });
    }
  }
}

}  // namespace

QMenu* NativeMenu(const table::ContextMenu& model, QWidget& owner,
                  const std::function<void(const table::MenuCommand&)>& chosen) {
  auto* menu = new QMenu(&owner);
  menu->setObjectName("ContextMenu");
  menu->setAttribute(Qt::WA_DeleteOnClose);
  AddItems(*menu, model.items, chosen);
  return menu;
}

}  // namespace view
