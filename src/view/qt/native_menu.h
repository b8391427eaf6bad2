#pragma once

#include <QMenu>
#include <functional>

#include "table/context_menu.h"

namespace view {

// The form's context menu as a Qt menu, ready to pop up; it goes away once closed. Choosing an
// item calls chosen with the item's command.
QMenu* NativeMenu(const table::ContextMenu& model, QWidget& owner,
                  const std::function<void(const table::MenuCommand&)>& chosen);

}  // namespace view
