/*
 * Builds a Windows popup menu from the form's menu model, shows it, and maps the chosen item back
 * to its command. Commands are numbered as they are appended, depth first through submenus, so the
 * id the menu returns indexes the command list directly.
 */
#include "view/win32/native_menu.h"

#include <string>
#include <vector>

#include "view/win32/gdi_cache.h"

namespace view::win32 {
namespace {

// A command's item id is its place among the commands, from 1: the menu answers 0 for none.
HMENU BuildMenu(const std::vector<table::MenuItem>& items, std::vector<table::MenuCommand>& commands) {
  HMENU menu = CreatePopupMenu();
  for (const table::MenuItem& item : items) {
    if (item.separator) {
      AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    UINT flags = MF_STRING | (item.enabled ? MF_ENABLED : MF_GRAYED) | (item.checked ? MF_CHECKED : MF_UNCHECKED);
    UINT_PTR id = 0;
    if (item.command.kind == table::MenuCommand::Kind::None) {
      flags |= MF_POPUP;
      // An item without a command is a submenu, built into the same list so ids stay unique across
      // the whole tree.
      id = reinterpret_cast<UINT_PTR>(BuildMenu(item.submenu, commands));
    } else {
      commands.push_back(item.command);
      // Taken after push_back: the first command gets 1, and id n stands for commands[n - 1].
      id = commands.size();
    }
    AppendMenuW(menu, flags, id, Wide(item.text).c_str());
  }
  return menu;
}

}  // namespace

std::optional<table::MenuCommand> TrackContextMenu(const table::ContextMenu& model, HWND owner, POINT screenPoint) {
  std::vector<table::MenuCommand> commands;
  HMENU menu = BuildMenu(model.items, commands);
  const UINT chosen =
      static_cast<UINT>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN | TPM_TOPALIGN,
                                       screenPoint.x, screenPoint.y, 0, owner, nullptr));
  DestroyMenu(menu);  // and its submenus with it
  // 0 means the menu was dismissed; an id beyond the list is refused as well.
  if (chosen == 0 || chosen > commands.size()) return std::nullopt;
  return commands[chosen - 1];
}

}  // namespace view::win32
