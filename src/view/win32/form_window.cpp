/*
 * Runs the form in a top-level Win32 window: the window draws the form's control records and
 * passes mouse, key, focus, timer and menu input back to it. Every call into the form is followed
 * by Sync, which takes the form's change set and repaints the areas affected. Sync also moves and
 * fills the native multi-line text boxes and sends the accessibility events. appliedBoxes_ holds
 * each control's box as last applied, in client pixels, and is empty while the control is not
 * shown. Invalidation works from that box and the ring's box, and painting goes through a back
 * buffer: only the invalid area is redrawn, back to front.
 */
#include "view/win32/form_window.h"

#include <commctrl.h>
#include <windowsx.h>

#include <string>
#include <utility>

#include "view/win32/builtin_bitmaps.h"
#include "view/win32/control_painter.h"
#include "view/win32/native_menu.h"

namespace view::win32 {
namespace {

// A mouse message as the form's pointer event kind and the button that went down or up. The second
// press of a double click is a press that says so.
struct MouseMessage {
  table::PointerEvent::Kind kind;
  int button;
  bool doubleClick = false;
};
// A move carries button 0 here; PointerEventAt then builds the set of held buttons from the
// message's key flags.
std::optional<MouseMessage> MouseMessageOf(UINT message) {
  using Kind = table::PointerEvent::Kind;
  switch (message) {
    case WM_MOUSEMOVE:
      return MouseMessage{Kind::Move, 0};
    case WM_LBUTTONDOWN:
      return MouseMessage{Kind::Down, table::kLeftButton};
    case WM_LBUTTONDBLCLK:
      return MouseMessage{Kind::Down, table::kLeftButton, true};
    case WM_LBUTTONUP:
      return MouseMessage{Kind::Up, table::kLeftButton};
    case WM_RBUTTONDOWN:
      return MouseMessage{Kind::Down, table::kRightButton};
    case WM_RBUTTONDBLCLK:
      return MouseMessage{Kind::Down, table::kRightButton, true};
    case WM_RBUTTONUP:
      return MouseMessage{Kind::Up, table::kRightButton};
    case WM_MBUTTONDOWN:
      return MouseMessage{Kind::Down, table::kMiddleButton};
    case WM_MBUTTONDBLCLK:
      return MouseMessage{Kind::Down, table::kMiddleButton, true};
    case WM_MBUTTONUP:
      return MouseMessage{Kind::Up, table::kMiddleButton};
    default:
      return std::nullopt;
  }
}

constexpr wchar_t kClassName[] = L"VeloraVudoveReading";
// WS_CLIPCHILDREN keeps the window's painting out of the native text boxes. The style has no
// sizing border and no maximize box, so the user cannot resize the window.
constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
// An empty box stands for a control that is not shown; Invalidate skips it.
constexpr RECT kNoBox{0, 0, 0, 0};

// A native text box shows line breaks only as CR LF.
std::wstring WithCarriageReturns(const std::wstring& text) {
  std::wstring out;
  // This reserves room for one added CR per 16 characters; more than that just grows the string.
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    // "a\nb" becomes "a\r\nb", while "a\r\nb" stays as it is because its LF already follows a CR.
    if (text[i] == L'\n' && (i == 0 || text[i - 1] != L'\r')) out += L'\r';
    out += text[i];
  }
  return out;
}

void RegisterWindowClass(HINSTANCE instance) {
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  // Without CS_DBLCLKS no WM_*BUTTONDBLCLK messages come, and the second press arrives as a plain
  // down without the double-click flag.
  windowClass.style = CS_DBLCLKS;
  // The class starts with the default procedure because the FormWindow pointer can only be
  // attached once the window exists; the constructor swaps in WindowProc.
  windowClass.lpfnWndProc = DefWindowProcW;
  windowClass.hInstance = instance;
  windowClass.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(VV_ICON_PROGRAM));
  windowClass.hIconSm = static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(VV_ICON_PROGRAM), IMAGE_ICON,
                                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0));
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // the arrow
  windowClass.lpszClassName = kClassName;
  RegisterClassExW(&windowClass);  // fails harmlessly when a second window registers it again
}

}  // namespace

FormWindow::FormWindow(HINSTANCE instance, table::frmReading& form)
    : form_(form), geometry_{form.PixelsPerInch(), 1.0}, gdi_(geometry_) {
  RegisterWindowClass(instance);
  // The window is created hidden and with no size; ApplyEverything sets the caption, size and
  // position, and Show makes it visible.
  window_ = CreateWindowExW(0, kClassName, L"", kStyle, 0, 0, 0, 0, nullptr, nullptr, instance, nullptr);
  // The pointer is stored before the procedure is swapped in, because WindowProc reads it on every
  // message.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&FormWindow::WindowProc));

  const table::ControlSet& controls = form_.controls;
  // These per-control arrays are indexed by control id and sized once, here.
  appliedBoxes_.resize(static_cast<size_t>(controls.size()), kNoBox);
  textBoxes_.resize(appliedBoxes_.size(), nullptr);
  if (form_.Picture2 != table::kNoControl) {
    canvas_ = &form_.CanvasPixels();
    // The canvas pixels live only while the canvas control is visible; the form is then given the
    // raster to draw into.
    if (controls[form_.Picture2].Visible) canvas_->Show();
    form_.SetCanvas(canvas_);
  }
  // The native boxes must exist before ApplyEverything, which places, fills and shows them.
  CreateTextBoxes();
  ApplyEverything();
}

FormWindow::~FormWindow() {
  // The form stops drawing into the raster before the window goes.
  form_.SetCanvas(nullptr);
  if (canvas_ != nullptr) canvas_->Hide();  // nothing shows the pixels any more
  if (accessible_ != nullptr) {
    // Detach cuts the object off from the form, since a screen reader may still hold it; Release
    // drops the reference it was created with.
    accessible_->Detach();
    accessible_->Release();
  }
  if (window_ != nullptr) {
    // Once the pointer is cleared, messages sent during DestroyWindow go to DefWindowProcW. Handle
    // is not reached, so its WM_DESTROY branch, with PostQuitMessage, does not run.
    SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
    DestroyWindow(window_);
  }
  if (backBuffer_ != nullptr) DeleteObject(backBuffer_);
}

void FormWindow::CreateTextBoxes() {
  const table::ControlSet& controls = form_.controls;
  for (int id = 0; id < controls.size(); ++id) {
    if (controls[id].kind != table::ControlKind::MultiLineTextBox) continue;
    // The box is not created visible: ApplyTextBox shows it only when the form says it is shown.
    const DWORD style = WS_CHILD | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | ES_NOHIDESEL;
    HWND box = CreateWindowExW(0, L"EDIT", L"", style, 0, 0, 0, 0, window_, nullptr,
                               reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(window_, GWLP_HINSTANCE)), nullptr);
    // The control id and this are the subclass id and data, which TextBoxProc hands to
    // HandleTextBox.
    SetWindowSubclass(box, &FormWindow::TextBoxProc, static_cast<UINT_PTR>(id), reinterpret_cast<DWORD_PTR>(this));
    textBoxes_[static_cast<size_t>(id)] = box;
  }
}

void FormWindow::Show(int how) {
  ShowWindow(window_, how);
  UpdateWindow(window_);
}

// --- the projection: records to the screen ---

RECT FormWindow::ClientBox(int control) const {
  const table::ControlSet& controls = form_.controls;
  auto box = [this, &controls](int id) {
    const table::PixelRect r = geometry_.ControlRect(controls[id]);
    return RECT{r.left, r.top, r.left + r.width, r.top + r.height};
  };
  // A control's rect is relative to its parent, so each container up to the window adds its
  // corner. A control at (10, 5) in a frame at (100, 50) lies at (110, 55).
  RECT client = box(control);
  for (int parent = controls[control].parent; parent != table::Control::kWindow; parent = controls[parent].parent) {
    const RECT container = box(parent);
    OffsetRect(&client, container.left, container.top);
  }
  return client;
}

bool FormWindow::Shown(int control) const {
  const table::ControlSet& controls = form_.controls;
  // A control shows only if it and every container above it are visible.
  for (int c = control; c != table::Control::kWindow; c = controls[c].parent) {
    if (!controls[c].Visible) return false;
  }
  return true;
}

void FormWindow::ApplyEverything() {
  form_.TakeChanges();  // all of it is applied here
  ApplyWindow();
  for (int id = 0; id < form_.controls.size(); ++id) {
    appliedBoxes_[static_cast<size_t>(id)] = Shown(id) ? ClientBox(id) : kNoBox;
    // ~0u sets every field bit, so the box is placed, fonted, filled, coloured and shown or
    // hidden.
    if (textBoxes_[static_cast<size_t>(id)] != nullptr) ApplyTextBox(id, ~0u);
  }
  InvalidateRect(window_, nullptr, FALSE);
  ApplyFocus(form_.Focus());
  ApplyRing();
}

void FormWindow::Sync() {
  const table::ChangeSet changes = form_.TakeChanges();
  if (changes.window) ApplyWindow();
  const table::ControlSet& controls = form_.controls;
  for (const table::ControlChange& change : changes.controls) {
    // A geometry or visibility change can move or hide the control and its children. Any other
    // change repaints the control in place.
    if (change.fields & (table::kGeometryField | table::kVisibleField)) {
      ApplyPlace(change.control);
    } else {
      Invalidate(appliedBoxes_[static_cast<size_t>(change.control)]);
    }
    if (textBoxes_[static_cast<size_t>(change.control)] != nullptr) ApplyTextBox(change.control, change.fields);
    // The intro's pixels live while its canvas shows; shown again, it starts from its background.
    if (change.control == form_.Picture2 && canvas_ != nullptr && (change.fields & table::kVisibleField)) {
      if (controls[change.control].Visible) {
        canvas_->Show();
      } else {
        canvas_->Hide();
      }
    }
  }
  // A control brought to the front now covers what lay over it.
  for (int id : changes.raised) Invalidate(appliedBoxes_[static_cast<size_t>(id)]);
  for (int id : changes.heard) {
    // The visibility field is passed so that whether its native box shows is worked out again.
    if (textBoxes_[static_cast<size_t>(id)] != nullptr) ApplyTextBox(id, table::kVisibleField);
    Announce(EVENT_OBJECT_NAMECHANGE, id);
  }
  if (changes.focus) ApplyFocus(*changes.focus);
  // The ring follows the focused control's box, which any control change or raise may have moved
  // or covered.
  if (changes.focusRing || !changes.raised.empty() || !changes.controls.empty()) ApplyRing();
  if (canvas_ != nullptr) {
    const table::PixelBox drawn = canvas_->TakeDrawn();
    const RECT& canvasBox = appliedBoxes_[static_cast<size_t>(form_.Picture2)];
    if (!drawn.Empty() && !IsRectEmpty(&canvasBox)) {
      // The drawn box includes its right and bottom pixels, hence the + 1, and is offset into
      // client pixels. Drawn {2, 3, 4, 5} on a canvas at (20, 30) invalidates {22, 33, 25, 36}.
      RECT area{drawn.left, drawn.top, drawn.right + 1, drawn.bottom + 1};
      OffsetRect(&area, canvasBox.left, canvasBox.top);
      Invalidate(area);
    }
  }
}

void FormWindow::ApplyPlace(int control) {
  const auto index = static_cast<size_t>(control);
  const RECT box = Shown(control) ? ClientBox(control) : kNoBox;
  const RECT before = appliedBoxes_[index];
  // Both where it was and where it is now: a moved back uncovers what lay under it.
  Invalidate(before);
  Invalidate(box);
  appliedBoxes_[index] = box;
  // Going from an empty box to a box, or the other way, is a show or a hide; otherwise a box that
  // changed is a move.
  if (IsRectEmpty(&before) != IsRectEmpty(&box)) {
    Announce(IsRectEmpty(&box) ? EVENT_OBJECT_HIDE : EVENT_OBJECT_SHOW, control);
  } else if (!EqualRect(&before, &box)) {
    Announce(EVENT_OBJECT_LOCATIONCHANGE, control);
  }
  // What it holds moves and shows with it.
  for (int child : form_.controls.Children(control)) ApplyPlace(child);
  // The native box is moved after the children have been placed.
  if (textBoxes_[index] != nullptr) ApplyTextBox(control, table::kGeometryField);
}

void FormWindow::ApplyRing() {
  RECT ring = kNoBox;
  if (form_.FocusRingShown() && Shown(form_.Focus())) {
    ring = ClientBox(form_.Focus());
    InflateRect(&ring, table::kFocusRingMargin, table::kFocusRingMargin);
  }
  // An unchanged ring needs no repaint.
  if (EqualRect(&ring, &appliedRing_)) return;
  Invalidate(appliedRing_);
  Invalidate(ring);
  appliedRing_ = ring;
}

void FormWindow::Announce(DWORD event, int control) {
  // Events are sent only once a screen reader has asked for the object in WM_GETOBJECT; child ids
  // are control + 1.
  if (accessible_ != nullptr) NotifyWinEvent(event, window_, OBJID_CLIENT, AccessibleWindow::ChildId(control));
}

void FormWindow::Invalidate(const RECT& box) {
  // FALSE skips erasing, because a repaint covers every pixel of the area.
  if (!IsRectEmpty(&box)) InvalidateRect(window_, &box, FALSE);
}

void FormWindow::ApplyWindow() {
  const table::WindowRecord& window = form_.window;
  SetWindowTextW(window_, Wide(window.Caption).c_str());
  // The form's sizes are those of the whole window, frame included. It sets the Left once, before
  // the window is shown; afterwards the window stays where the user put it.
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE;
  if (IsWindowVisible(window_)) flags |= SWP_NOMOVE;
  // The window's top is always given as 0; with SWP_NOMOVE a visible window ignores both
  // coordinates.
  SetWindowPos(window_, nullptr, geometry_.ToView(window.Left), 0, geometry_.ToView(window.Width),
               geometry_.ToView(window.Height), flags);
  InvalidateRect(window_, nullptr, FALSE);
}

void FormWindow::ApplyTextBox(int control, std::uint32_t fields) {
  // std::as_const makes the call use the const operator[] of the control set.
  const table::Control& c = std::as_const(form_.controls)[control];
  HWND box = textBoxes_[static_cast<size_t>(control)];
  if (fields & table::kGeometryField) {
    const RECT place = ClientBox(control);
    MoveWindow(box, place.left, place.top, place.right - place.left, place.bottom - place.top, TRUE);
  }
  if (fields & table::kFontField) SendMessageW(box, WM_SETFONT, reinterpret_cast<WPARAM>(gdi_.Font(c.Font)), TRUE);
  if (fields & table::kCaptionField) {
    // A new text is read from its beginning, wherever the old one had been scrolled to.
    SetWindowTextW(box, WithCarriageReturns(Wide(c.Caption)).c_str());
    SendMessageW(box, EM_SETSEL, 0, 0);
    SendMessageW(box, EM_SCROLLCARET, 0, 0);
  }
  // The box takes its colours from WM_CTLCOLOR* as it repaints, so a full repaint with erase picks
  // up new ones.
  if (fields & table::kColourField) InvalidateRect(box, nullptr, TRUE);
  // Out of sight, a native text box is hidden too: Windows tells screen readers of every one shown.
  if (fields & table::kVisibleField) ShowWindow(box, form_.WidgetShown(control) ? SW_SHOWNA : SW_HIDE);
}

void FormWindow::ApplyFocus(int control) {
  if (control == table::kNoControl) return;
  Announce(EVENT_OBJECT_FOCUS, control);
  HWND box = textBoxes_[static_cast<size_t>(control)];
  HWND wanted = box != nullptr ? box : window_;
  // The keyboard focus is set only while this window is active; otherwise WM_ACTIVATE sets it when
  // the window comes back.
  if (GetFocus() != wanted && GetActiveWindow() == window_) ::SetFocus(wanted);
}

void FormWindow::Paint() {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(window_, &paint);
  RECT client;
  GetClientRect(window_, &client);
  // The back buffer is made again whenever the client size changes. It is at least one pixel each
  // way, so an empty client area still gets a bitmap.
  if (backBuffer_ == nullptr || backBufferSize_.cx != client.right || backBufferSize_.cy != client.bottom) {
    if (backBuffer_ != nullptr) DeleteObject(backBuffer_);
    backBuffer_ = CreateCompatibleBitmap(screen, std::max<LONG>(client.right, 1), std::max<LONG>(client.bottom, 1));
    backBufferSize_ = {client.right, client.bottom};
  }
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ previous = SelectObject(dc, backBuffer_);
  const RECT& area = paint.rcPaint;
  // Only the invalid area is repainted and copied; the rest of the back buffer keeps its earlier
  // pixels.
  PaintInto(dc, area);
  BitBlt(screen, area.left, area.top, area.right - area.left, area.bottom - area.top, dc, area.left, area.top, SRCCOPY);
  SelectObject(dc, previous);
  DeleteDC(dc);
  EndPaint(window_, &paint);
}

void FormWindow::PaintInto(HDC dc, const RECT& area) {
  const int saved = SaveDC(dc);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  FillRect(dc, &area, gdi_.Brush(ResolveColour(form_.window.BackColor)));
  // The background, then the controls, then the ring: the ring lies over everything.
  PaintChildren(dc, table::Control::kWindow, {0, 0}, area);
  if (!IsRectEmpty(&appliedRing_)) {
    RECT box = appliedRing_;
    // appliedRing_ holds the widened box, and PaintFocusRing widens again, so it is given the
    // control's box.
    InflateRect(&box, -table::kFocusRingMargin, -table::kFocusRingMargin);
    PaintFocusRing(dc, box);
  }
  RestoreDC(dc, saved);
}

// The controls inside a container, back to front, each clipped to its container; a container's
// children lie over it.
void FormWindow::PaintChildren(HDC dc, int parent, POINT origin, const RECT& clip) {
  const table::ControlSet& controls = form_.controls;
  // Every level walks the whole stacking order and keeps only the visible children of parent, back
  // to front.
  for (int id : controls.Stacking()) {
    const table::Control& control = controls[id];
    if (control.parent != parent || !control.Visible) continue;
    const table::PixelRect place = geometry_.ControlRect(control);
    RECT box{place.left, place.top, place.left + place.width, place.top + place.height};
    OffsetRect(&box, origin.x, origin.y);
    RECT part;
    // A control outside the clip is skipped together with its children, which are clipped to it.
    if (!IntersectRect(&part, &box, &clip)) continue;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, part.left, part.top, part.right, part.bottom);
    PaintControl(dc, control, box, gdi_, id == form_.Picture2 ? canvas_ : nullptr);
    RestoreDC(dc, saved);
    // Children are placed from this box's corner and clipped to the part of it being painted.
    PaintChildren(dc, id, {box.left, box.top}, part);
  }
}

// --- input ---

table::PointerEvent FormWindow::PointerEventAt(table::PointerEvent::Kind kind, int button, WPARAM keys, LPARAM at,
                                               bool doubleClick) const {
  table::PointerEvent pointer;
  pointer.kind = kind;
  pointer.doubleClick = doubleClick;
  // A move reports every held button. With left and middle held, that is kLeftButton |
  // kMiddleButton; a press or release reports its one button.
  pointer.button = kind == table::PointerEvent::Kind::Move ? ((keys & MK_LBUTTON) ? table::kLeftButton : 0) |
                                                                 ((keys & MK_RBUTTON) ? table::kRightButton : 0) |
                                                                 ((keys & MK_MBUTTON) ? table::kMiddleButton : 0)
                                                           : button;
  pointer.shift = ((keys & MK_SHIFT) ? table::kShiftKey : 0) | ((keys & MK_CONTROL) ? table::kControlKey : 0) |
                  (GetKeyState(VK_MENU) < 0 ? table::kAltKey : 0);
  // GET_X_LPARAM keeps the sign, so while the window holds the capture, points left of or above
  // the client area come out negative.
  pointer.x = geometry_.PointerTwips(GET_X_LPARAM(at));
  pointer.y = geometry_.PointerTwips(GET_Y_LPARAM(at));
  return pointer;
}

int FormWindow::Forward(const table::PointerEvent& event) {
  const int target = form_.OnPointer(event);
  // The screen is brought up to date before any capture change, and before the context menu's
  // modal loop.
  Sync();
  KeepPointerEventsComing();
  ShowContextMenu();
  return target;
}

// While a control holds the capture or a back is carried, every mouse message must reach the form,
// wherever the pointer goes; the form then decides which control it is for.
void FormWindow::KeepPointerEventsComing() {
  // capturing_ records that this window took the capture, so only its own capture is released.
  const bool wanted = form_.WantsPointerGrab();
  if (wanted && GetCapture() != window_) {
    capturing_ = true;
    ::SetCapture(window_);
  } else if (!wanted && capturing_) {
    capturing_ = false;
    if (GetCapture() == window_) ::ReleaseCapture();
  }
}

bool FormWindow::ForwardKey(int control, WPARAM key, LPARAM flags) {
  if (control == table::kNoControl) return false;
  std::optional<table::Key> formKey;
  switch (key) {
    case VK_TAB:
      formKey = GetKeyState(VK_SHIFT) < 0 ? table::Key::BackTab : table::Key::Tab;
      break;
    case VK_SPACE:
      formKey = table::Key::Space;
      break;
    case VK_RETURN:
      formKey = table::Key::Enter;
      break;
    case VK_LEFT:
      formKey = table::Key::Left;
      break;
    case VK_RIGHT:
      formKey = table::Key::Right;
      break;
    case VK_UP:
      formKey = table::Key::Up;
      break;
    case VK_DOWN:
      formKey = table::Key::Down;
      break;
    case VK_ESCAPE:
      formKey = table::Key::Escape;
      break;
    case VK_APPS:
      formKey = table::Key::Menu;
      break;
    case VK_F10:
      // Plain F10 is left to the window system.
      if (GetKeyState(VK_SHIFT) >= 0) return false;
      formKey = table::Key::ShiftF10;
      break;
    default:
      return false;
  }
  // Returning false leaves a key the control keeps to the default handling, or to the native text
  // box.
  if (form_.KeepsOwnKey(control, *formKey)) return false;
  const bool repeat = (flags & (1 << 30)) != 0;  // the key was already down
  form_.OnKey(control, *formKey, repeat);
  Sync();
  ShowContextMenu();
  return true;
}

void FormWindow::ShowContextMenu() {
  std::optional<table::ContextMenu> model = form_.TakeContextMenu();
  if (!model) return;
  // Without an onJournal handler, the Journal item is greyed out.
  if (!onJournal) table::GreyOut(model->items, table::MenuCommand::Kind::Journal);
  // The menu position is in form units; it is turned into client pixels and then into screen
  // coordinates.
  POINT at{geometry_.ToView(model->x), geometry_.ToView(model->y)};
  ClientToScreen(window_, &at);
  const std::optional<table::MenuCommand> chosen = TrackContextMenu(*model, window_, at);
  if (!chosen) return;
  // The form handles the choice and may return a command for the view; only Journal is acted on
  // here.
  const table::MenuCommand forView = form_.OnMenuCommand(*chosen);
  Sync();
  if (forView.kind == table::MenuCommand::Kind::Journal && onJournal) onJournal();
}

void FormWindow::Tick(table::TimerId id) {
  form_.OnTimer(id);
  Sync();
}

// --- messages ---

LRESULT CALLBACK FormWindow::WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<FormWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  // Messages come here without a pointer before the constructor stores it and after the destructor
  // clears it.
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  return self->Handle(message, wParam, lParam);
}

LRESULT FormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND:
      return 1;  // the back buffer covers every pixel
    case WM_MOUSEMOVE:
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDBLCLK: {
      // Every message listed above has a mapping in MouseMessageOf, so the optional holds a value.
      const MouseMessage mouse = *MouseMessageOf(message);
      Forward(PointerEventAt(mouse.kind, mouse.button, wParam, lParam, mouse.doubleClick));
      return 0;
    }
    case WM_CAPTURECHANGED:
      // Taken away by the window system (another window, a dialog), not given back by us.
      if (capturing_ && reinterpret_cast<HWND>(lParam) != window_) {
        capturing_ = false;
        form_.OnCaptureLost();
        Sync();
      }
      return 0;
    case WM_KEYDOWN:
      if (ForwardKey(form_.Focus(), wParam, lParam)) return 0;
      break;
    case WM_SYSKEYDOWN:
      // Shift+F10 comes as a system key, F10 being the one that opens a window's menu bar.
      if (wParam == VK_F10 && ForwardKey(form_.Focus(), wParam, lParam)) return 0;
      break;
    case WM_CONTEXTMENU:
      // The menu keys were answered as they went down; the window system asks again as they come up.
      if (GET_X_LPARAM(lParam) == -1 && GET_Y_LPARAM(lParam) == -1) return 0;
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLOREDIT:
      // The box is found by its handle, and its own record gives the text and background colours.
      for (size_t id = 0; id < textBoxes_.size(); ++id) {
        if (textBoxes_[id] != reinterpret_cast<HWND>(lParam)) continue;
        const table::Control& c = std::as_const(form_.controls)[static_cast<int>(id)];
        HDC dc = reinterpret_cast<HDC>(wParam);
        SetTextColor(dc, ResolveColour(c.ForeColor));
        SetBkColor(dc, ResolveColour(c.BackColor));
        return reinterpret_cast<LRESULT>(gdi_.Brush(ResolveColour(c.BackColor)));
      }
      break;
    case WM_ACTIVATE:
      // Coming back to the window, the keyboard goes back to the control that had it.
      if (LOWORD(wParam) != WA_INACTIVE && form_.Focus() != table::kNoControl) {
        HWND box = textBoxes_[static_cast<size_t>(form_.Focus())];
        ::SetFocus(box != nullptr ? box : window_);
        // Returning 0 skips DefWindowProcW, which would otherwise put the focus on the window
        // itself.
        return 0;
      }
      break;
    case WM_GETOBJECT:
      if (static_cast<LONG>(lParam) == OBJID_CLIENT) {
        if (accessible_ == nullptr) {
          // The object is created on the first request and its creation reference is kept by the
          // window. Its callbacks use this, which is why the destructor detaches it.
          accessible_ = new AccessibleWindow(
              window_, form_, {[this](int control) { return ClientBox(control); }, [this] { return form_.Focus(); }});
        }
        // LresultFromObject hands the client its own reference to the object.
        return LresultFromObject(__uuidof(IAccessible), wParam, accessible_);
      }
      break;
    case WM_CLOSE:
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      // With window_ null, the destructor does not destroy the window a second time;
      // PostQuitMessage ends the message loop.
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, message, wParam, lParam);
}

LRESULT CALLBACK FormWindow::TextBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR control,
                                         DWORD_PTR self) {
  return reinterpret_cast<FormWindow*>(self)->HandleTextBox(box, static_cast<int>(control), message, wParam, lParam);
}

// A text box keeps its own keys and mouse handling, for reading, selecting and scrolling; only Tab
// moves on, and the form hears the mouse as everywhere else.
LRESULT FormWindow::HandleTextBox(HWND box, int control, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      // Keys that ForwardKey turns down stay with the box for reading, selecting and scrolling.
      if (ForwardKey(control, wParam, lParam)) return 0;
      break;
    case WM_CHAR:
      // The Tab already reached the form on its key-down, so its character is dropped.
      if (wParam == L'\t') return 0;
      break;
    case WM_SETFOCUS:
      // A click into the text box gives it the focus: the form follows.
      if (form_.Focus() != control) {
        form_.OnFocus(control);
        Sync();
      }
      break;
    case WM_NCDESTROY:
      // WM_NCDESTROY is the box's last message, so the subclass is removed here.
      RemoveWindowSubclass(box, &FormWindow::TextBoxProc, static_cast<UINT_PTR>(control));
      break;
    default:
      break;
  }
  const std::optional<MouseMessage> mouse = MouseMessageOf(message);
  // Only moves and left-button messages reach the form; the other buttons stay with the box alone.
  if (mouse && (mouse->button == 0 || mouse->button == table::kLeftButton)) {
    POINT at{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    // The form hears positions in the window's client pixels. A click at (5, 7) in a box placed at
    // (40, 60) becomes (45, 67).
    MapWindowPoints(box, window_, &at, 1);
    Forward(PointerEventAt(mouse->kind, mouse->button, wParam, MAKELPARAM(at.x, at.y), mouse->doubleClick));
  }
  // After the form has heard a message, the box still handles it in its own way.
  return DefSubclassProc(box, message, wParam, lParam);
}

}  // namespace view::win32
