#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "table/device_geometry.h"
#include "table/form.h"
#include "view/win32/accessible_window.h"
#include "view/win32/gdi_cache.h"

namespace view::win32 {

// The reading window: one window that paints the form's records into a back buffer, with a native
// text box for each multi-line text box. Sync() after every event and tick applies what the form
// says has changed, repainting only the boxes of what changed.
class FormWindow {
 public:
  FormWindow(HINSTANCE instance, table::frmReading& form);
  ~FormWindow();
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND Handle() const { return window_; }
  void Show(int how);
  void Sync();
  // A timer's tick, handed to the form; then the window shows its new state.
  void Tick(table::TimerId id);

  // A control's box in the client area, in pixels, and whether it shows (it and its containers).
  RECT ClientBox(int control) const;
  bool Shown(int control) const;
  // The native text box of a multi-line text box; nullptr for every other control.
  HWND TextBoxOf(int control) const { return textBoxes_[static_cast<size_t>(control)]; }
  // Paints an area of the client area onto dc, as the screen shows it.
  void PaintInto(HDC dc, const RECT& area);
  // What "Journal..." in the context menu opens; greyed out while nothing does.
  std::function<void()> onJournal;

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK TextBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleTextBox(HWND box, int control, UINT message, WPARAM wParam, LPARAM lParam);

  void CreateTextBoxes();
  // Once, when the window is made: every record, as if all had changed.
  void ApplyEverything();
  void ApplyWindow();
  // Where a control and all it holds now lie, the old and new places painted anew.
  void ApplyPlace(int control);
  void ApplyTextBox(int control, std::uint32_t fields);
  void ApplyFocus(int control);
  void ApplyRing();
  void Invalidate(const RECT& box);
  void Paint();
  void PaintChildren(HDC dc, int parent, POINT origin, const RECT& clip);

  table::PointerEvent PointerEventAt(table::PointerEvent::Kind kind, int button, WPARAM keys, LPARAM at,
                                     bool doubleClick = false) const;
  int Forward(const table::PointerEvent& event);
  void KeepPointerEventsComing();
  // A key on the control that has the focus, unless that control keeps the key for itself.
  bool ForwardKey(int control, WPARAM key, LPARAM flags);
  // Shows the context menu the last event asked for; its choice goes back to the form.
  void ShowContextMenu();
  void Announce(DWORD event, int control);

  table::frmReading& form_;
  table::DeviceGeometry geometry_;
  GdiCache gdi_;
  HWND window_ = nullptr;
  std::vector<HWND> textBoxes_;     // by control; nullptr for every control that is painted
  std::vector<RECT> appliedBoxes_;  // in the client area; empty where it did not show
  RECT appliedRing_{0, 0, 0, 0};
  table::CanvasRaster* canvas_ = nullptr;   // the form's, shown while the window lasts
  AccessibleWindow* accessible_ = nullptr;  // made when a screen reader first asks; shared with it
  HBITMAP backBuffer_ = nullptr;
  SIZE backBufferSize_{0, 0};
  bool capturing_ = false;
};

}  // namespace view::win32
