#include "view/qt/accessible_table.h"

#include <QPainter>

namespace view {

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
  setObjectName("focusRing");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::Follow(const QRect* around) {
  if (around == nullptr) {
    hide();
    return;
  }
  const int m = table::kFocusRingMargin;
  setGeometry(around->adjusted(-m, -m, m, m));
  show();
  raise();
}

void FocusRing::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(QPen(Qt::white, 2));
  painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  painter.setPen(QPen(Qt::black, 1));
  painter.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
}

AccessibleTable::AccessibleTable(const table::frmReading& form, const table::DeviceGeometry& geometry, QWidget& window,
                                 const std::vector<QWidget*>& widgets)
    : form_(form), geometry_(geometry), window_(window), widgets_(widgets), ring_(new FocusRing(&window)) {}

int AccessibleTable::ControlOf(const QObject* widget) const {
  for (size_t id = 0; id < widgets_.size(); ++id) {
    if (widgets_[id] == widget) return static_cast<int>(id);
  }
  return table::kNoControl;
}

void AccessibleTable::ApplyWindowName() {
  const QString title = QString::fromStdString(form_.window.Caption);
  if (window_.accessibleName() != title) window_.setAccessibleName(title);
}

void AccessibleTable::Apply(int control, const table::Heard& heard) {
  QWidget& widget = *widgets_[static_cast<size_t>(control)];
  // Qt sends the name and description events that announce a change.
  const QString name = QString::fromStdString(heard.name), description = QString::fromStdString(heard.description);
  if (widget.accessibleName() != name) widget.setAccessibleName(name);
  if (widget.accessibleDescription() != description) widget.setAccessibleDescription(description);
  const Qt::FocusPolicy reachable = heard.focusFromClick ? Qt::StrongFocus : Qt::TabFocus;
  widget.setFocusPolicy(heard.focusable ? reachable : Qt::NoFocus);
}

void AccessibleTable::ApplyRing() {
  if (!form_.FocusRingShown()) {
    ring_->Follow(nullptr);
    return;
  }
  // Where the focused widget stands in the window: its place in each of its containers, added up.
  const int focus = form_.Focus();
  const table::PixelRect box = geometry_.ControlRect(form_.controls[focus]);
  QRect around(0, 0, box.width, box.height);
  for (int id = focus; id != table::Control::kWindow; id = form_.controls[id].parent) {
    const table::PixelRect r = geometry_.ControlRect(form_.controls[id]);
    around.translate(r.left, r.top);
  }
  ring_->Follow(&around);
}

}  // namespace view
