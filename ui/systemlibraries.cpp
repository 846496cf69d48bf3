#include "ui/systemlibraries.h"

#include <commctrl.h>

namespace ui {

HMODULE SystemLibrary(const wchar_t* name) {
  // Only the system folder is searched, never the program's own folder or
  // the current one, where a file of the same name could stand.
  return LoadLibraryExW(name, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}

void RegisterCommonControls(DWORD classes) {
  using Register = BOOL(WINAPI*)(const INITCOMMONCONTROLSEX*);
  static const Register register_classes =
      SystemFunction<Register>(L"comctl32.dll", "InitCommonControlsEx");
  if (register_classes == nullptr) return;
  const INITCOMMONCONTROLSEX controls{sizeof controls, classes};
  register_classes(&controls);
}

}  // namespace ui
