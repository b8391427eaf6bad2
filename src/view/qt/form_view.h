#pragma once

#include <QHash>
#include <QPixmap>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "table/form.h"
#include "view/qt/accessible_table.h"
#include "view/qt/canvas_widget.h"
#include "view/qt/control_widgets.h"

namespace view {

// The reading window on screen: one widget per control of the form, kept in line with the form by
// Sync() after every event and timer tick, which applies what the form says has changed.
class FormView : public QWidget {
  Q_OBJECT
 public:
  // The window is built whole, or, where it opens with the title intro, the intro's canvas first
  // and the rest once its first frame is on the screen.
  enum class Build { Whole, IntroFirst };
  explicit FormView(table::frmReading& form, Build build = Build::Whole, QWidget* parent = nullptr);
  ~FormView() override;

  // Applies what changed in the form since the last call.
  void Sync();
  // Applies every record whole, whatever changed: the first frame, and tests that compare the two.
  void ApplyEverything();
  // A timer's tick, handed to the form; then the window shows its new state.
  void Tick(table::TimerId id);
  // The control's widget; nullptr while the window has not built it yet.
  QWidget* WidgetOf(int control) const {
    Q_ASSERT(control >= 0 && control < static_cast<int>(widgets_.size()));
    return widgets_[static_cast<size_t>(control)];
  }
  // What "Journal..." in the context menu opens; greyed out while nothing does.
  std::function<void()> onJournal;

 signals:
  // The window has applied the form's state after an event or a tick: observers of the reading
  // (the journal) look at the form now.
  void Synced();

 protected:
  // Every mouse event on the window or a control becomes a pointer event of the form.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void changeEvent(QEvent* event) override;
  // The window manager's frame becomes known only after the window is on screen; when it
  // changes, the client area is sized again so that the whole window keeps the form's size.
  void moveEvent(QMoveEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  bool OnTheCanvas(int id) const;
  void BuildWidget(int id);
  // Builds every control not yet built, and what the window tells assistive technology.
  void BuildTheRest();
  int Forward(const table::PointerEvent& event);
  // A key on the focused control becomes a key of the form; the focus goes where the form says.
  bool ForwardKey(QObject* watched, const QKeyEvent& key);
  // Any key but a lone modifier ends the title intro, whatever has the focus.
  bool EndIntroByKey(const QKeyEvent& key);
  // Pops up the context menu the last event asked for; its choice goes back to the form.
  void ShowContextMenu();
  table::PointerEvent PointerEventFor(const QWidget& receiver, const QMouseEvent& mouse) const;
  void KeepPointerEventsComing();
  void ApplyWindow(bool changed);
  void ApplyVisibility(int id);
  void ApplyFocus(int control);
  QSize FrameExtra() const;
  QPixmap PixmapFor(const table::PictureRef& picture);
  QPixmap Drawn(const QPixmap& own);

  table::frmReading& form_;
  Projection projection_;
  std::vector<QWidget*> widgets_;
  QSize appliedFrame_{0, 0};
  bool windowApplied_ = false;
  QHash<QString, QPixmap> builtIn_;  // the built-in pictures, which never change
  static constexpr qsizetype kScaledKept = 64;
  QHash<qint64, QPixmap> scaled_;  // pictures drawn larger than their own size, by their source
  CanvasWidget* canvas_ = nullptr;
  std::unique_ptr<AccessibleTable> accessible_;  // made once every control has its widget
  bool restComing_ = false;
};

}  // namespace view
