#include "view/qt/accessible_table.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>

namespace view {
namespace {

// Set on each control's widget: whether the form says it is in sight, and what it is.
constexpr const char* kShowingProperty = "vvShowing";
constexpr const char* kRoleProperty = "vvRole";

QAccessible::Role QtRole(table::Role role) {
  switch (role) {
    case table::Role::Button:
      return QAccessible::Button;
    case table::Role::Label:
      return QAccessible::StaticText;
    case table::Role::Picture:
      return QAccessible::Graphic;
    case table::Role::Text:
      return QAccessible::EditableText;
    case table::Role::Window:
      return QAccessible::Window;
    case table::Role::Pane:
    case table::Role::Decoration:
      break;
  }
  return QAccessible::Client;
}

// A control as a screen reader hears it: in sight or not as the form says, which may differ from
// the widget's own visibility (a button reaching into the window from beyond its edge is drawn
// there, yet out of sight).
class HeardWidget : public QAccessibleWidget {
 public:
  HeardWidget(QWidget* widget, QAccessible::Role role) : QAccessibleWidget(widget, role) {}
  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (!widget()->property(kShowingProperty).toBool()) {
      state.invisible = true;
      state.offscreen = true;
    }
    return state;
  }
};

// Text boxes keep Qt's own interfaces, which read and select their text.
QAccessibleInterface* HeardWidgetFor(const QString&, QObject* object) {
  auto* widget = qobject_cast<QWidget*>(object);
  if (widget == nullptr || !widget->property(kRoleProperty).isValid()) return nullptr;
  if (qobject_cast<QLineEdit*>(widget) != nullptr || qobject_cast<QPlainTextEdit*>(widget) != nullptr) return nullptr;
  return new HeardWidget(widget, static_cast<QAccessible::Role>(widget->property(kRoleProperty).toInt()));
}

}  // namespace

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

void PrepareForScreenReaders(QWidget& widget, const table::Heard& heard) {
  // Qt builds a widget's accessible interface the first time anything about it changes, and
  // keeps it: what the interface reads must be there from the start.
  widget.setProperty(kRoleProperty, static_cast<int>(QtRole(heard.role)));
  widget.setProperty(kShowingProperty, heard.showing);
  static const bool installed = (QAccessible::installFactory(HeardWidgetFor), true);
  Q_UNUSED(installed);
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
  const QVariant showing = widget.property(kShowingProperty);
  if (!showing.isValid() || showing.toBool() != heard.showing) {
    widget.setProperty(kShowingProperty, heard.showing);
    QAccessible::State changed;
    changed.invisible = true;
    changed.offscreen = true;
    QAccessibleStateChangeEvent event(&widget, changed);
    QAccessible::updateAccessibility(&event);
  }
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
