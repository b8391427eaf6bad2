#pragma once

#include <QDialog>

#include "app/about.h"

namespace view {

// The About box: the program's icon, name and version, and what it says about its licence and
// files. The text can be selected, so that a folder's path can be copied.
class AboutDialog : public QDialog {
  Q_OBJECT
 public:
  AboutDialog(const app::AboutText& text, const QIcon& icon, QWidget* parent = nullptr);
};

// Shows the About box over the window without stopping it: the window's timers keep running. A
// second call while it is open brings the open one forward.
void ShowAboutDialog(QWidget& window, const app::AboutText& text);

}  // namespace view
