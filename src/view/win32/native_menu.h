#pragma once

#include <windows.h>

#include <optional>

#include "table/context_menu.h"

namespace view::win32 {

// Shows the form's context menu as a Windows popup menu at a point of the screen and waits until
// it closes; gives the command of the item chosen, or nothing when it was dismissed.
std::optional<table::MenuCommand> TrackContextMenu(const table::ContextMenu& model, HWND owner, POINT screenPoint);

}  // namespace view::win32
