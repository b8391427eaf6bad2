/*
 * Builds the About box as a grid, with the icon at top left, beside it a column of heading,
 * summary, labelled places and a wrapped note, and a Close button across the bottom.
 * ShowAboutDialog keeps at most one box per window by looking for one among the window's direct
 * children before making another.
 */
#include "view/qt/about_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace view {

AboutDialog::AboutDialog(const app::AboutText& text, const QIcon& icon, QWidget* parent) : QDialog(parent) {
  setWindowTitle(QString::fromStdString(text.title));

  auto* picture = new QLabel(this);
  picture->setPixmap(icon.pixmap(64, 64));
  picture->setAlignment(Qt::AlignTop);

  auto* heading = new QLabel(QString::fromStdString(text.heading), this);
  QFont large = heading->font();
  // The heading is half again the label's default point size, and bold.
  large.setPointSizeF(large.pointSizeF() * 1.5);
  large.setBold(true);
  heading->setFont(large);

  // Plain text: a path may hold anything, and none of it is markup.
  const auto plain = [this](const std::string& line) {
    auto* label = new QLabel(QString::fromStdString(line), this);
    label->setTextFormat(Qt::PlainText);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
  };
  auto* places = new QFormLayout;
  places->setVerticalSpacing(2);
  for (const auto& place : text.places) places->addRow(plain(place.what + ":"), plain(place.where));
  auto* note = plain(text.note);
  note->setWordWrap(true);
  auto* body = new QVBoxLayout;
  body->setSpacing(12);
  body->addWidget(heading);
  body->addWidget(plain(text.summary));
  body->addLayout(places);
  body->addWidget(note);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so pressing it closes the box through reject().
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QGridLayout(this);
  layout->setHorizontalSpacing(16);
  layout->addWidget(picture, 0, 0);
  layout->addLayout(body, 0, 1);
  layout->addWidget(buttons, 1, 0, 1, 2);
  // The dialog takes its layout's size and cannot be resized.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  buttons->button(QDialogButtonBox::Close)->setFocus();
}

void ShowAboutDialog(QWidget& window, const app::AboutText& text) {
  auto* open = window.findChild<AboutDialog*>(QString(), Qt::FindDirectChildrenOnly);
  if (!open) {
    open = new AboutDialog(text, window.windowIcon(), &window);
    // Closing frees the box, so the next call finds none and builds it afresh.
    open->setAttribute(Qt::WA_DeleteOnClose);
    open->open();
  }
  open->raise();
  open->activateWindow();
}

}  // namespace view
