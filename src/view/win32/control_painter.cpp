#include "view/win32/control_painter.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "table/heard.h"

namespace view::win32 {
namespace {

void Fill(HDC dc, const RECT& box, COLORREF colour, GdiCache& gdi) { FillRect(dc, &box, gdi.Brush(colour)); }

// One pixel wide, from (x1, y1) to (x2, y2) both included, horizontal or vertical.
void Stroke(HDC dc, int x1, int y1, int x2, int y2, COLORREF colour, GdiCache& gdi) {
  const RECT line{x1, y1, x2 + 1, y2 + 1};
  Fill(dc, line, colour, gdi);
}

// A box's two edges: top and left in one colour, bottom and right in the other.
void Edge(HDC dc, const RECT& box, COLORREF topLeft, COLORREF bottomRight, GdiCache& gdi) {
  const int right = box.right - 1, bottom = box.bottom - 1;
  Stroke(dc, box.left, box.top, right, box.top, topLeft, gdi);
  Stroke(dc, box.left, box.top, box.left, bottom, topLeft, gdi);
  Stroke(dc, box.left, bottom, right, bottom, bottomRight, gdi);
  Stroke(dc, right, box.top, right, bottom, bottomRight, gdi);
}

COLORREF Scaled(COLORREF colour, int percent) {
  auto channel = [percent](int value) { return static_cast<BYTE>(std::clamp(value * percent / 100, 0, 255)); };
  return RGB(channel(GetRValue(colour)), channel(GetGValue(colour)), channel(GetBValue(colour)));
}

void Text(HDC dc, const table::Control& c, RECT box, UINT format, GdiCache& gdi) {
  if (c.Caption.empty()) return;
  const std::wstring text = Wide(c.Caption);
  SelectObject(dc, gdi.Font(c.Font));
  SetTextColor(dc, ResolveColour(c.ForeColor));
  SetBkMode(dc, TRANSPARENT);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &box, format | DT_NOPREFIX);
}

UINT AlignmentOf(table::Alignment align) {
  switch (align) {
    case table::Alignment::Right:
      return DT_RIGHT;
    case table::Alignment::Centre:
      return DT_CENTER;
    case table::Alignment::Left:
      break;
  }
  return DT_LEFT;
}

// A picture box's picture lies inside its sunken border; an image box's single line is drawn over
// the edge of its picture, which starts at the box's corner. Only an image box told to stretch
// draws its picture at another size: its own.
void PaintPictureBox(HDC dc, const table::Control& c, const RECT& box, GdiCache& gdi) {
  const bool pictureBox = c.kind == table::ControlKind::PictureBox;
  if (pictureBox && !c.Transparent) Fill(dc, box, ResolveColour(c.BackColor), gdi);
  const int inset = pictureBox && c.Border ? table::kPictureBoxBorderPixels : 0;
  HBITMAP picture =
      c.Stretch ? gdi.Stretched(c.Picture, box.right - box.left, box.bottom - box.top) : gdi.Picture(c.Picture);
  if (picture != nullptr) {
    BITMAP size{};
    GetObjectW(picture, sizeof size, &size);
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture);
    const int left = box.left + inset, top = box.top + inset;
    const int width = size.bmWidth, height = std::abs(size.bmHeight);
    if (c.Picture.halfTurned) {
      // Extents of the other sign mirror both ways, which turns the picture half round; mirrored, the
      // origin is the last pixel drawn, not one past it.
      StretchBlt(dc, left + width - 1, top + height - 1, -width, -height, source, 0, 0, width, height, SRCCOPY);
    } else {
      BitBlt(dc, left, top, width, height, source, 0, 0, SRCCOPY);
    }
    SelectObject(source, previous);
    DeleteDC(source);
  }
  if (!c.Border) return;
  if (pictureBox) {
    Edge(dc, box, RGB(128, 128, 128), RGB(255, 255, 255), gdi);
    const RECT inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
    Edge(dc, inner, RGB(0, 0, 0), RGB(192, 192, 192), gdi);
  } else {
    Edge(dc, box, RGB(0, 0, 0), RGB(0, 0, 0), gdi);
  }
}

void PaintButton(HDC dc, const table::Control& c, const RECT& box, GdiCache& gdi) {
  const COLORREF face = ResolveColour(c.BackColor);
  Fill(dc, box, face, gdi);
  const bool sunken = c.Down;
  const COLORREF white = RGB(255, 255, 255), black = RGB(0, 0, 0);
  const COLORREF lighter = Scaled(face, 140), darker = Scaled(face, 62);
  Edge(dc, box, sunken ? black : white, sunken ? white : black, gdi);
  const RECT inner{box.left + 1, box.top + 1, box.right - 1, box.bottom - 1};
  Edge(dc, inner, sunken ? darker : lighter, sunken ? lighter : darker, gdi);
  RECT text = box;
  if (sunken) OffsetRect(&text, 1, 1);
  Text(dc, c, text, DT_CENTER | DT_VCENTER | DT_SINGLELINE, gdi);
}

// The form's raster is laid out as a top-down 32-bit DIB: shown straight from its memory.
void PaintCanvas(HDC dc, const table::CanvasRaster& canvas, const RECT& box) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = canvas.Width();
  info.bmiHeader.biHeight = -canvas.Height();
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetDIBitsToDevice(dc, box.left, box.top, static_cast<DWORD>(canvas.Width()), static_cast<DWORD>(canvas.Height()), 0,
                    0, 0, static_cast<UINT>(canvas.Height()), canvas.Pixels(), &info, DIB_RGB_COLORS);
}

}  // namespace

void PaintControl(HDC dc, const table::Control& c, const RECT& box, GdiCache& gdi, const table::CanvasRaster* canvas) {
  using Kind = table::ControlKind;
  switch (c.kind) {
    case Kind::PictureBox:
    case Kind::ImageBox:
      PaintPictureBox(dc, c, box, gdi);
      break;
    case Kind::Label:
      if (!c.Transparent) Fill(dc, box, ResolveColour(c.BackColor), gdi);
      Text(dc, c, box, AlignmentOf(c.Align) | DT_TOP | DT_SINGLELINE, gdi);
      break;
    case Kind::TextBox: {
      Fill(dc, box, ResolveColour(c.BackColor), gdi);
      RECT text = box;
      text.left += 1;
      Text(dc, c, text, DT_LEFT | DT_VCENTER | DT_SINGLELINE, gdi);
      break;
    }
    case Kind::Button:
      PaintButton(dc, c, box, gdi);
      break;
    case Kind::Line:
      Fill(dc, box, ResolveColour(c.ForeColor), gdi);
      break;
    case Kind::Shape:
    case Kind::Frame:
      Fill(dc, box, ResolveColour(c.BackColor), gdi);
      break;
    case Kind::Canvas:
      if (canvas != nullptr && canvas->Pixels() != nullptr) {
        PaintCanvas(dc, *canvas, box);
      } else {
        Fill(dc, box, ResolveColour(c.BackColor), gdi);
      }
      break;
    case Kind::MultiLineTextBox:
      break;  // a native text box of its own
  }
}

void PaintFocusRing(HDC dc, const RECT& box) {
  RECT ring = box;
  InflateRect(&ring, table::kFocusRingMargin, table::kFocusRingMargin);
  HBRUSH white = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  FrameRect(dc, &ring, white);
  InflateRect(&ring, -1, -1);
  FrameRect(dc, &ring, white);
  InflateRect(&ring, -1, -1);
  FrameRect(dc, &ring, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
}

}  // namespace view::win32
