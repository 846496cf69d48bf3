// Driving the platform's dialogs for real from a second thread: reading
// their controls, typing a file name and pressing their buttons while the
// test's thread runs the dialog (the search for them is in ui_test_support.h).
#pragma once

#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/wine/ui_test_support.h"
#include "ui/text.h"

namespace test_support {

// The file dialog, told by its title.
inline HWND WaitForFileDialog(const std::string& title) {
  const std::wstring caption = ui::Widen(title);
  return WaitFor([&]() -> HWND {
    for (HWND dialog : ProcessDialogs()) {
      if (WindowText(dialog) == caption) return dialog;
    }
    return nullptr;
  });
}

// Any other box: the dialog's own warnings or the application's error box.
inline HWND WaitForBoxBesides(HWND file_dialog, DWORD ms = 5000) {
  return WaitFor(
      [&]() -> HWND {
        for (HWND dialog : ProcessDialogs()) {
          if (dialog != file_dialog) return dialog;
        }
        return nullptr;
      },
      ms);
}

inline bool WaitUntilGone(HWND dialog, DWORD ms = 5000) {
  const DWORD start = GetTickCount();
  while (IsWindow(dialog) && IsWindowVisible(dialog)) {
    if (GetTickCount() - start >= ms) return false;
    Sleep(20);
  }
  return true;
}

// The file name field is an edit inside the dialog's file name combo box.
inline void TypeFileName(HWND dialog, const std::string& name) {
  HWND edit = FindFileNameEdit(dialog);
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ui::Widen(name).c_str()));
}

inline void Press(HWND dialog, int button) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

inline std::wstring FolderOf(HWND dialog) {
  wchar_t folder[MAX_PATH] = L"";
  SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
  return folder;
}

inline std::vector<std::wstring> FilterEntries(HWND dialog) {
  HWND combo = GetDlgItem(dialog, cmb1);
  std::vector<std::wstring> entries;
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t text[256] = L"";
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    entries.push_back(text);
  }
  return entries;
}

inline int SelectedFilter(HWND dialog) {
  return static_cast<int>(SendMessageW(GetDlgItem(dialog, cmb1), CB_GETCURSEL, 0, 0));
}

// Runs action on this thread and script on a driver thread. Whatever the
// script leaves open is cancelled, so a failed step cannot hang a test.
inline void RunDriven(const std::function<void()>& action, const std::function<void()>& script) {
  std::atomic<bool> closed{false};
  std::thread driver([&] {
    script();
    const DWORD start = GetTickCount();
    while (!closed) {
      if (GetTickCount() - start > 5000) {
        for (HWND open : ProcessDialogs()) Press(open, IDCANCEL);
      }
      Sleep(50);
    }
  });
  try {
    action();
  } catch (...) {
    closed = true;
    driver.join();
    throw;
  }
  closed = true;
  driver.join();
}

}  // namespace test_support
