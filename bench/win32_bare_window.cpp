// The reference of the Windows start-up figures: the least a Win32 program does to show a window, one
// window of the given outer size in pixels that paints itself in the table's colour, built with the
// same compiler and flags as the program. It carries the program's title so that the same steps find
// either window.
// Usage: vv_win32_bare_window WIDTH HEIGHT
#include <windows.h>

#include <stdlib.h>

namespace {

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      HBRUSH table = CreateSolidBrush(RGB(128, 64, 0));
      FillRect(dc, &paint.rcPaint, table);
      DeleteObject(table);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
  if (__argc != 3) return 2;  // the program name and the two sizes
  WNDCLASSEXW windowClass{};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = WindowProc;
  windowClass.hInstance = instance;
  windowClass.lpszClassName = L"BareWindow";
  RegisterClassExW(&windowClass);
  HWND window = CreateWindowExW(0, L"BareWindow", L"Velora's Vudove", WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU, 0, 0,
                                _wtoi(__wargv[1]), _wtoi(__wargv[2]), nullptr, nullptr, instance, nullptr);
  ShowWindow(window, show);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
  return 0;
}
