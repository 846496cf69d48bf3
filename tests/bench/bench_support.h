// What the benchmarks share: the median of their rounds and, under Windows,
// starting and ending the programs they measure.
#pragma once

#include <algorithm>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include <cwchar>

#include "exam/settings.h"
#endif

namespace bench {

inline double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

#ifdef _WIN32

// A shown top-level window of the process, of the class, with a client
// area; null when there is none yet.
inline HWND ShownWindow(DWORD process, const wchar_t *window_class) {
  struct Search {
    DWORD process;
    const wchar_t *window_class;
    HWND found;
    static BOOL CALLBACK Visit(HWND window, LPARAM lparam) {
      auto *search = reinterpret_cast<Search *>(lparam);
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner != search->process || !IsWindowVisible(window))
        return TRUE;
      wchar_t name[64] = L"";
      GetClassNameW(window, name, 64);
      RECT client{};
      GetClientRect(window, &client);
      if (std::wcscmp(name, search->window_class) != 0 || client.right <= 0)
        return TRUE;
      search->found = window;
      return FALSE;
    }
  } search{process, window_class, nullptr};
  EnumWindows(Search::Visit, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// Asks every top-level window of the process to close, waits for the
// process to end (ending it when it does not within 5 s) and lets go of it.
inline void EndProcess(PROCESS_INFORMATION &process) {
  struct Close {
    static BOOL CALLBACK Visit(HWND window, LPARAM lparam) {
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if (owner == static_cast<DWORD>(lparam))
        PostMessageW(window, WM_CLOSE, 0, 0);
      return TRUE;
    }
  };
  EnumWindows(Close::Visit, static_cast<LPARAM>(process.dwProcessId));
  if (WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
    WaitForSingleObject(process.hProcess, 5000);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

// The examination program's stored run count removed: its next start
// rolls the counter once, as every first start does.
inline void ForgetRunCount() {
  HKEY product = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, settings::kProductKey, 0, KEY_SET_VALUE,
                    &product) == ERROR_SUCCESS) {
    RegDeleteValueA(product, settings::kRunValue);
    RegCloseKey(product);
  }
}

#endif

} // namespace bench
