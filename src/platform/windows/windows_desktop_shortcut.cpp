#include "platform/windows/windows_desktop_shortcut.h"

#include <objbase.h>
#include <shlobj.h>
#include <windows.h>

#include <string>
#include <utility>

namespace platform {

WindowsDesktopShortcut::WindowsDesktopShortcut(std::string linkPath) : linkPath_(std::move(linkPath)) {}

void WindowsDesktopShortcut::Write() {
  try {
    char exe[MAX_PATH + 1] = {};
    const DWORD length = GetModuleFileNameA(nullptr, exe, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return;

    const int wideLength = MultiByteToWideChar(CP_ACP, 0, linkPath_.c_str(), -1, nullptr, 0);
    if (wideLength <= 0) return;
    std::wstring widePath(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_ACP, 0, linkPath_.c_str(), -1, widePath.data(), wideLength);

    // The link object lives only for this call; COM is set up for it unless the thread
    // already runs in another apartment, which is left as it is.
    const HRESULT init = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    IShellLinkA* link = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                                   reinterpret_cast<void**>(&link)))) {
      IPersistFile* file = nullptr;
      if (SUCCEEDED(link->SetPath(exe)) &&
          SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file)))) {
        file->Save(widePath.c_str(), TRUE);
        file->Release();
      }
      link->Release();
    }
    if (SUCCEEDED(init)) CoUninitialize();
  } catch (...) {
    // Start-up goes on without a shortcut.
  }
}

}  // namespace platform
