#include "view/qt/about_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace view {

AboutDialog::AboutDialog(const app::AboutText& text, const QIcon& icon, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromStdString(text.title));

  auto* picture = new QLabel(this);
  picture->setPixmap(icon.pixmap(64, 64));
  picture->setAlignment(Qt::AlignTop);

  auto* heading = new QLabel(QString::fromStdString(text.heading), this);
  QFont large = heading->font();
  large.setPointSizeF(large.pointSizeF() * 1.5);
  large.setBold(true);
  heading->setFont(large);

  // Plain text: a path may hold anything, and none of it is markup.
  auto* body = new QLabel(QString::fromStdString(text.body), this);
  body->setTextFormat(Qt::PlainText);
  body->setWordWrap(true);
  body->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  body->setMinimumWidth(body->fontMetrics().averageCharWidth() * 60);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->setHorizontalSpacing(16);
  layout->addWidget(picture, 0, 0, 2, 1);
  layout->addWidget(heading, 0, 1);
  layout->addWidget(body, 1, 1);
  layout->addWidget(buttons, 2, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  buttons->button(QDialogButtonBox::Close)->setFocus();
}

void ShowAboutDialog(QWidget& window, const app::AboutText& text) {
  auto* open = window.findChild<AboutDialog*>(QString(), Qt::FindDirectChildrenOnly);
  if (!open) {
    open = new AboutDialog(text, window.windowIcon(), &window);
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->open();
  }
  open->raise();
  open->activateWindow();
}

}  // namespace view
