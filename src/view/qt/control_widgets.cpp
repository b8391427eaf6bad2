#include "view/qt/control_widgets.h"

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QtMath>
#include <algorithm>
#include <cmath>
#include <map>
#include <utility>

#include "view/qt/coloured_button.h"
#include "view/qt/font_map.h"

namespace view {

QColor ResolveColour(const table::Colour& colour) {
  switch (colour.systemIndex) {
    case -1:
      return QColor(colour.Red(), colour.Green(), colour.Blue());
    case 9:  // active title-bar text
      return Qt::white;
    case 14:  // highlighted text
      return QGuiApplication::palette().color(QPalette::HighlightedText);
    default:
      return QGuiApplication::palette().color(QPalette::WindowText);
  }
}

namespace {

// A picture or image box. A picture box's sunken border lies around its picture, which starts
// inside it; an image box's single line is drawn over the edge of its picture, which starts at the
// box's corner. Only an image box told to stretch draws its picture at another size: its own.
class PictureBoxWidget : public QLabel {
 public:
  PictureBoxWidget(table::ControlKind kind, QWidget* parent) : QLabel(parent), kind_(kind) {}
  void SetBorder(bool border) {
    if (border_ == border) return;
    border_ = border;
    update();
  }
  void SetStretch(bool stretch) {
    if (stretch_ == stretch) return;
    stretch_ = stretch;
    update();
  }

 protected:
  // Drawn in device pixels, so that the picture keeps its own pixel size and the border its width
  // of whole pixels whatever the scale of the screen: where a logical pixel is a device pixel, on
  // the widget itself, elsewhere on an image in device pixels.
  void paintEvent(QPaintEvent*) override {
    const qreal dpr = devicePixelRatioF();
    if (dpr == 1.0) {
      QPainter painter(this);
      Draw(painter, rect());
      return;
    }
    // Only whole device pixels inside the widget, so that the right and bottom edges stay in sight.
    QImage canvas(QSize(qFloor(width() * dpr), qFloor(height() * dpr)), QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    Draw(painter, canvas.rect());
    painter.end();
    canvas.setDevicePixelRatio(dpr);
    QPainter(this).drawImage(0, 0, canvas);
  }

 private:
  // The picture and the border on a surface of device pixels, r being the box.
  void Draw(QPainter& painter, const QRect& r) const {
    const bool pictureBox = kind_ == table::ControlKind::PictureBox;
    const int inset = pictureBox && border_ ? table::kPictureBoxBorderPixels : 0;
    const QPixmap picture = stretch_ ? Stretched(r.size()) : pixmap();
    // At its own pixel size, given as the target: no copy of the picture for another pixel ratio.
    if (!picture.isNull()) painter.drawPixmap(QRect(QPoint(inset, inset), picture.size()), picture, picture.rect());
    if (!border_) return;
    if (pictureBox) {
      // The sunken edge of the window system: grey and white outside, black and light grey inside.
      auto edge = [&painter](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
        painter.setPen(topLeft);
        painter.drawLine(box.topLeft(), box.topRight() - QPoint(1, 0));
        painter.drawLine(box.topLeft(), box.bottomLeft() - QPoint(0, 1));
        painter.setPen(bottomRight);
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        painter.drawLine(box.topRight(), box.bottomRight());
      };
      edge(r, QColor(128, 128, 128), Qt::white);
      edge(r.adjusted(1, 1, -1, -1), Qt::black, QColor(192, 192, 192));
    } else {
      painter.setPen(Qt::black);
      painter.drawRect(r.adjusted(0, 0, -1, -1));
    }
  }

  // The picture smoothly scaled to the box's device pixels, made once for each picture and size.
  QPixmap Stretched(const QSize& size) const {
    const QPixmap own = pixmap();
    if (own.isNull() || own.size() == size) return own;
    if (stretched_.isNull() || stretchedFrom_ != own.cacheKey() || stretched_.size() != size) {
      stretched_ = own.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
      stretchedFrom_ = own.cacheKey();
    }
    return stretched_;
  }

  table::ControlKind kind_;
  bool border_ = false;
  bool stretch_ = false;
  mutable QPixmap stretched_;
  mutable qint64 stretchedFrom_ = 0;
};

}  // namespace

QWidget* CreateControlWidget(const table::Control& control, QWidget* parent) {
  using Kind = table::ControlKind;
  QWidget* widget = nullptr;
  switch (control.kind) {
    case Kind::PictureBox:
    case Kind::ImageBox:
      widget = new PictureBoxWidget(control.kind, parent);
      break;
    case Kind::Label: {
      auto* label = new QLabel(parent);
      label->setTextFormat(Qt::PlainText);
      widget = label;
      break;
    }
    case Kind::TextBox: {
      auto* edit = new QLineEdit(parent);
      edit->setReadOnly(true);
      edit->setFrame(false);
      edit->setTextMargins(0, 0, 0, 0);
      widget = edit;
      break;
    }
    case Kind::MultiLineTextBox: {
      auto* edit = new QPlainTextEdit(parent);
      edit->setReadOnly(true);
      edit->setFrameShape(QFrame::NoFrame);
      edit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
      edit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
      edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
      widget = edit;
      break;
    }
    case Kind::Button:
      widget = new ColouredButton(parent);
      break;
    case Kind::Line:
    case Kind::Shape:
    case Kind::Frame:
    case Kind::Canvas:
      widget = new QWidget(parent);
      break;
  }
  widget->setObjectName(QString::fromStdString(control.name));
  return widget;
}

namespace {

// The palette of a back and fore colour. A few pairs serve all the controls, so each is made once:
// setting a role touches every colour group of the palette.
const QPalette& PaletteOf(const QColor& back, const QColor& fore) {
  static std::map<std::pair<QRgb, QRgb>, QPalette> made;
  auto [entry, added] = made.try_emplace({back.rgba(), fore.rgba()});
  if (added) {
    // Only these roles are set, so every other one still comes from the parent widget.
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button}) entry->second.setColor(role, back);
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) entry->second.setColor(role, fore);
  }
  return entry->second;
}

void ApplyColours(QWidget& widget, const table::Control& c) {
  widget.setPalette(PaletteOf(ResolveColour(c.BackColor), ResolveColour(c.ForeColor)));
  const bool lightweight = c.kind == table::ControlKind::ImageBox || c.kind == table::ControlKind::Button;
  widget.setAutoFillBackground(!c.Transparent && !lightweight);
}

Qt::Alignment AlignmentOf(table::Alignment align) {
  switch (align) {
    case table::Alignment::Right:
      return Qt::AlignRight | Qt::AlignTop;
    case table::Alignment::Centre:
      return Qt::AlignHCenter | Qt::AlignTop;
    case table::Alignment::Left:
      break;
  }
  return Qt::AlignLeft | Qt::AlignTop;
}

}  // namespace

void ApplyControl(QWidget& widget, const table::Control& c, std::uint32_t fields, const Projection& p) {
  using namespace table;
  if (fields & kGeometryField) {
    const PixelRect r = p.geometry.ControlRect(c);
    widget.setGeometry(r.left, r.top, r.width, r.height);
  }
  if (fields & kColourField) ApplyColours(widget, c);
  if (fields & kFontField) widget.setFont(MapFont(c.Font, p.geometry));
  const bool caption = (fields & kCaptionField) != 0;
  const QString text = caption ? QString::fromStdString(c.Caption) : QString();

  if (auto* label = qobject_cast<QLabel*>(&widget)) {
    if (auto* box = dynamic_cast<PictureBoxWidget*>(label)) {
      if (fields & kBorderField) box->SetBorder(c.Border);
      if (fields & kPictureField) {
        box->SetStretch(c.Stretch);
        box->setPixmap(c.Picture.source == PictureRef::Source::None ? QPixmap() : p.pixmapFor(c.Picture));
      }
    } else {
      if (fields & kAlignField) label->setAlignment(AlignmentOf(c.Align));
      if (caption) label->setText(text);
    }
  } else if (auto* line = qobject_cast<QLineEdit*>(&widget)) {
    if (caption && line->text() != text) line->setText(text);
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(&widget)) {
    if (caption && edit->toPlainText() != text) {
      // A new text is read from its beginning, wherever the old one had been scrolled to.
      edit->setPlainText(text);
      edit->moveCursor(QTextCursor::Start);
      edit->verticalScrollBar()->setValue(0);
    }
  } else if (auto* button = qobject_cast<QPushButton*>(&widget)) {
    if (caption) button->setText(text);
    if (fields & kDownField) button->setDown(c.Down);
  }
  if ((fields & kColourField) && (c.kind == ControlKind::Line || c.kind == ControlKind::Shape)) {
    widget.setAutoFillBackground(true);
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, ResolveColour(c.kind == ControlKind::Line ? c.ForeColor : c.BackColor));
    widget.setPalette(palette);
  }
}

}  // namespace view
