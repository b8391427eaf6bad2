#pragma once

#include <QPushButton>

namespace view {

// A push button filled with its own back colour and a raised edge, as the form's graphical
// buttons look; the desktop style would otherwise tint or ignore the colour.
class ColouredButton : public QPushButton {
  Q_OBJECT
 public:
  using QPushButton::QPushButton;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace view
