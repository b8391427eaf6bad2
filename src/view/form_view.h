#pragma once

#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <optional>
#include <vector>

#include "platform/seams.h"
#include "table/form.h"
#include "view/control_widgets.h"

namespace view {

// The reading window on screen: one widget per control of the form, kept in line with the
// form's records by Sync() after every event and timer tick.
class FormView : public QWidget {
  Q_OBJECT
 public:
  explicit FormView(table::frmReading& form, QWidget* parent = nullptr);

  void Sync();
  QWidget* WidgetOf(int control) const { return widgets_.at(static_cast<size_t>(control)); }
  int ControlOf(const QWidget* widget) const;

 protected:
  // The window manager's frame becomes known only after the window is on screen; when it
  // changes, the client area is sized again so that the whole window keeps the form's size.
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void ApplyWindow();
  QSize FrameExtra() const;
  void Restack();
  QPixmap PixmapFor(const table::PictureRef& picture);

  table::frmReading& form_;
  Projection projection_;
  std::vector<QWidget*> widgets_;
  std::vector<std::optional<table::Control>> applied_;
  std::optional<table::WindowRecord> appliedWindow_;
  QSize appliedFrame_{0, 0};
  std::uint64_t appliedStacking_ = ~0ull;
  QHash<QString, QPixmap> fileCache_;
};

// Mouse capture by control index, on the widgets of a view.
class QtMouseCapture : public platform::MouseCapture {
 public:
  void AttachTo(const FormView* view) { view_ = view; }
  int Holder() const override;
  void Take(int control) override;
  void Release() override;

 private:
  const FormView* view_ = nullptr;
};

}  // namespace view
