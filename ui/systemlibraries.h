// System libraries loaded when one of their functions is first needed
// rather than at every start: under Wine each one costs start-up time and
// memory, and pulls in further libraries, in a program that may never use
// it. A library once loaded stays until the program ends.
#pragma once

#include <windows.h>

namespace ui {

// The library from the system folder, or null when it cannot be loaded.
HMODULE SystemLibrary(const wchar_t* name);

// One function of a library, or null when the library or the function is
// missing.
template <typename Function>
Function SystemFunction(HMODULE library, const char* name) {
  if (library == nullptr) return nullptr;
  return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(library, name)));
}

template <typename Function>
Function SystemFunction(const wchar_t* library, const char* name) {
  return SystemFunction<Function>(SystemLibrary(library), name);
}

// Makes the common controls' window classes named by `classes` (ICC_*
// flags) known before a window of one of them is made.
void RegisterCommonControls(DWORD classes);

}  // namespace ui
