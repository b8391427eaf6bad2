#pragma once

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

#include "table/form.h"
#include "view/win32/accessible_window.h"
#include "view/win32/canvas_bitmap.h"
#include "view/win32/device_geometry.h"
#include "view/win32/gdi_cache.h"

namespace view::win32 {

// The reading window: one window that paints the form's records into a back buffer, with a native
// text box for each multi-line text box. Sync() after every event and tick brings the screen in
// line with the records, repainting only the boxes of what changed.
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
  // The control that has the keyboard focus, or kNoControl.
  int Focus() const { return focus_; }
  // The native text box of a multi-line text box; nullptr for every other control.
  HWND TextBoxOf(int control) const { return textBoxes_[static_cast<size_t>(control)]; }
  // Paints an area of the client area onto dc, as the screen shows it.
  void PaintInto(HDC dc, const RECT& area);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  static LRESULT CALLBACK TextBoxProc(HWND box, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR, DWORD_PTR self);
  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleTextBox(HWND box, int control, UINT message, WPARAM wParam, LPARAM lParam);

  void CreateTextBoxes();
  void ApplyWindow();
  void ApplyTextBox(int control, const table::Control* before);
  void Invalidate(const RECT& box);
  void Paint();
  void PaintChildren(HDC dc, int parent, POINT origin, const RECT& clip);

  table::PointerEvent PointerEventAt(table::PointerEvent::Kind kind, int button, WPARAM keys, LPARAM at) const;
  void Forward(const table::PointerEvent& event);
  void KeepPointerEventsComing();
  bool ForwardKey(int control, WPARAM key);
  void SetFocus(int control);
  // Tells screen readers what changed of a control: shown or hidden, moved, named anew.
  void Announce(int control, const std::optional<table::Control>& before, const RECT& boxBefore);

  table::frmReading& form_;
  DeviceGeometry geometry_;
  GdiCache gdi_;
  HWND window_ = nullptr;
  std::vector<HWND> textBoxes_;  // by control; nullptr for every control that is painted
  std::vector<std::optional<table::Control>> applied_;
  std::vector<RECT> appliedBoxes_;  // in the client area; empty where it did not show
  RECT appliedRing_{0, 0, 0, 0};
  std::optional<table::WindowRecord> appliedWindow_;
  std::uint64_t appliedStacking_ = ~0ull;
  std::unique_ptr<CanvasBitmap> canvas_;
  AccessibleWindow* accessible_ = nullptr;  // made when a screen reader first asks; shared with it
  HBITMAP backBuffer_ = nullptr;
  SIZE backBufferSize_{0, 0};
  int focus_ = table::kNoControl;
  bool keyboardInUse_ = true;  // at the start, so that a keyboard user finds the focus
  bool capturing_ = false;
};

}  // namespace view::win32
