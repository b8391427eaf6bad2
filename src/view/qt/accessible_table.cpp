#include "view/qt/accessible_table.h"

#include <QApplication>
#include <QPainter>

namespace view {
namespace {

constexpr int kRingMargin = 3;  // logical pixels around the control: two white, one black

// Drawings on the window carry nothing a person would hear; they keep their own visibility even
// where they reach past the window's edge.
bool Decoration(table::ControlKind kind) {
  return kind == table::ControlKind::Line || kind == table::ControlKind::Shape || kind == table::ControlKind::Frame;
}

bool TextBox(table::ControlKind kind) {
  return kind == table::ControlKind::TextBox || kind == table::ControlKind::MultiLineTextBox;
}

}  // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
  setObjectName("focusRing");
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void FocusRing::Follow(const QWidget* target) {
  if (target == nullptr || !target->isVisible()) {
    hide();
    return;
  }
  const QRect area(target->mapTo(parentWidget(), QPoint(0, 0)), target->size());
  setGeometry(area.adjusted(-kRingMargin, -kRingMargin, kRingMargin, kRingMargin));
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

AccessibleTable::AccessibleTable(const table::frmReading& form, QWidget& window, const std::vector<QWidget*>& widgets)
    : form_(form), window_(window), widgets_(widgets), told_(widgets.size()), ring_(new FocusRing(&window)) {
  followFocus_ = QObject::connect(qApp, &QApplication::focusChanged, ring_, [this](QWidget*, QWidget* now) {
    ring_->Follow(keyboardInUse_ && ControlOf(now) != table::kNoControl ? now : nullptr);
  });
}

void AccessibleTable::KeyboardInUse(bool inUse) {
  if (keyboardInUse_ == inUse) return;
  keyboardInUse_ = inUse;
  QWidget* focused = window_.focusWidget();
  ring_->Follow(keyboardInUse_ && ControlOf(focused) != table::kNoControl ? focused : nullptr);
}

int AccessibleTable::ControlOf(const QObject* widget) const {
  for (size_t id = 0; id < widgets_.size(); ++id) {
    if (widgets_[id] == widget) return static_cast<int>(id);
  }
  return table::kNoControl;
}

AccessibleTable::Context AccessibleTable::ContextNow() const {
  return {form_.window.Width,
          form_.window.Height,
          form_.controls[form_.Picture2].Visible,
          form_.controls[form_.Frame1].Visible,
          form_.menu.SelectedSpread,
          form_.CurrentBack(),
          form_.PlacedSlot};
}

void AccessibleTable::Apply(const std::vector<int>& changed) {
  const QString title = QString::fromStdString(form_.window.Caption);
  if (window_.accessibleName() != title) window_.setAccessibleName(title);
  const Context now = ContextNow();
  if (context_ != now) {
    context_ = now;
    for (int id = 0; id < form_.controls.size(); ++id) ApplyTo(id);
  } else {
    // A pile is named after the card name under it, and Prev and Next after the reader's place.
    for (int id : changed) {
      ApplyTo(id);
      const table::Control& control = form_.controls[id];
      if (control.array == table::ControlArray::Label1) ApplyTo(form_.imgPile[control.index]);
      if (id == form_.Label5 || id == form_.Text2) {
        ApplyTo(form_.Command5);
        ApplyTo(form_.Command6);
      }
    }
  }
  if (window_.focusWidget() == nullptr || ControlOf(window_.focusWidget()) == table::kNoControl) {
    const int first = form_.InitialFocus();
    if (first != table::kNoControl) widgets_[static_cast<size_t>(first)]->setFocus(Qt::OtherFocusReason);
  }
  QWidget* focused = window_.focusWidget();
  ring_->Follow(keyboardInUse_ && ControlOf(focused) != table::kNoControl ? focused : nullptr);
}

void AccessibleTable::ApplyTo(int id) {
  const table::Control& control = form_.controls[id];
  QWidget& widget = *widgets_[static_cast<size_t>(id)];
  const Told now{QString::fromStdString(form_.AccessibleName(id)),
                 QString::fromStdString(form_.AccessibleDescription(id)),
                 control.Visible && (Decoration(control.kind) || form_.InSight(id)), form_.Focusable(id)};
  // The widget's own visibility is set from the record whenever the record changes: hide it
  // again when it lies out of sight.
  if (widget.isHidden() == now.shown) widget.setVisible(now.shown);
  auto& told = told_[static_cast<size_t>(id)];
  if (told && told->name == now.name && told->description == now.description && told->focusable == now.focusable)
    return;
  // Qt sends the name and description events that announce a change.
  widget.setAccessibleName(now.name);
  widget.setAccessibleDescription(now.description);
  // Text boxes keep taking the focus from a click, for selecting their text; the rest only from Tab.
  const Qt::FocusPolicy reachable = TextBox(control.kind) ? Qt::StrongFocus : Qt::TabFocus;
  widget.setFocusPolicy(now.focusable ? reachable : Qt::NoFocus);
  told = now;
}

}  // namespace view
