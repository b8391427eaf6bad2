// A small screen-reader stand-in: reads a window's accessible children through MSAA from another
// process, as a screen reader does, and prints those in sight, one a line:
// role<TAB>name<TAB>value<TAB>description<TAB>"focused" or nothing (UTF-8; tabs and line breaks
// inside become spaces).
// Usage: msaa_read.exe WINDOW_TITLE
#include <oleacc.h>
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

std::string Utf8(BSTR text) {
  if (text == nullptr) return {};
  const int length = SysStringLen(text);
  std::string out(static_cast<size_t>(WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr)),
                  '\0');
  WideCharToMultiByte(CP_UTF8, 0, text, length, out.data(), static_cast<int>(out.size()), nullptr, nullptr);
  for (char& c : out) {
    if (c == '\t' || c == '\n' || c == '\r') c = ' ';
  }
  SysFreeString(text);
  return out;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) return 2;
  CoInitialize(nullptr);
  HWND window = FindWindowW(nullptr, argv[1]);
  if (window == nullptr) return std::fprintf(stderr, "no window\n"), 1;
  IAccessible* client = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&client)))) {
    return std::fprintf(stderr, "no accessible object\n"), 1;
  }
  long count = 0;
  client->get_accChildCount(&count);
  for (long id = 1; id <= count; ++id) {
    VARIANT child;
    VariantInit(&child);
    child.vt = VT_I4;
    child.lVal = id;
    VARIANT state, role;
    VariantInit(&state);
    VariantInit(&role);
    if (FAILED(client->get_accState(child, &state)) || (state.lVal & STATE_SYSTEM_INVISIBLE) != 0) continue;
    client->get_accRole(child, &role);
    BSTR name = nullptr, value = nullptr, description = nullptr;
    client->get_accName(child, &name);
    client->get_accValue(child, &value);
    client->get_accDescription(child, &description);
    std::printf("%ld\t%s\t%s\t%s\t%s\n", role.lVal, Utf8(name).c_str(), Utf8(value).c_str(), Utf8(description).c_str(),
                (state.lVal & STATE_SYSTEM_FOCUSED) != 0 ? "focused" : "");
  }
  client->Release();
  CoUninitialize();
  return 0;
}
