// Helpers shared by the Windows tests: watching for the modal boxes that a
// handler opens, and pumping messages for a bounded time.
#pragma once

#include <windows.h>
#include <dlgs.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>

namespace test_support {

struct CapturedBox {
  bool seen = false;
  std::wstring caption;
  std::wstring text;  // the longest static text: the message itself
};

namespace detail {

struct Search {
  DWORD process;
  HWND found;
};

inline BOOL CALLBACK FindDialog(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<Search*>(lparam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t class_name[16] = L"";
  GetClassNameW(window, class_name, 16);
  if (owner == search->process && IsWindowVisible(window) && wcscmp(class_name, L"#32770") == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

inline BOOL CALLBACK LongestStatic(HWND child, LPARAM lparam) {
  auto* text = reinterpret_cast<std::wstring*>(lparam);
  wchar_t class_name[16] = L"";
  GetClassNameW(child, class_name, 16);
  if (_wcsicmp(class_name, L"Static") == 0) {
    wchar_t buffer[1024] = L"";
    GetWindowTextW(child, buffer, 1024);
    if (wcslen(buffer) > text->size()) *text = buffer;
  }
  return TRUE;
}

}  // namespace detail

// The file name field of a file dialog: an edit inside its name combo box.
inline HWND FindFileNameEdit(HWND dialog) {
  struct Found {
    static BOOL CALLBACK Visit(HWND child, LPARAM lparam) {
      wchar_t class_name[16] = L"";
      GetClassNameW(child, class_name, 16);
      if (GetDlgCtrlID(child) == cmb13 && _wcsicmp(class_name, L"Edit") == 0) {
        *reinterpret_cast<HWND*>(lparam) = child;
        return FALSE;
      }
      return TRUE;
    }
  };
  HWND edit = nullptr;
  EnumChildWindows(dialog, Found::Visit, reinterpret_cast<LPARAM>(&edit));
  return edit;
}

// The first visible dialog-class window of this process, or null.
inline HWND FindProcessDialog() {
  detail::Search search{GetCurrentProcessId(), nullptr};
  EnumWindows(detail::FindDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

namespace detail {

struct WantedWindow {
  DWORD process;
  const std::wstring* caption;
  HWND found;
};

inline BOOL CALLBACK FindProcessWindow(HWND window, LPARAM lparam) {
  auto* wanted = reinterpret_cast<WantedWindow*>(lparam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t text[256] = L"";
  GetWindowTextW(window, text, 256);
  if (owner != wanted->process || !IsWindowVisible(window) || *wanted->caption != text) {
    return TRUE;
  }
  wanted->found = window;
  return FALSE;
}

}  // namespace detail

// A visible top-level window of another process with the given caption,
// waited for up to ms milliseconds; null when none appears.
inline HWND WaitForProcessWindow(DWORD process, const std::wstring& caption, DWORD ms) {
  detail::WantedWindow wanted{process, &caption, nullptr};
  const DWORD start = GetTickCount();
  do {
    EnumWindows(detail::FindProcessWindow, reinterpret_cast<LPARAM>(&wanted));
    if (wanted.found == nullptr) Sleep(50);
  } while (wanted.found == nullptr && GetTickCount() - start < ms);
  return wanted.found;
}

// Runs action on this thread; a watcher closes the first dialog-class window
// (a message box) that appears within timeout_ms with the given button and
// reports its caption and text.
inline CapturedBox CaptureMessageBox(const std::function<void()>& action, int button = IDOK,
                                     DWORD timeout_ms = 5000) {
  CapturedBox box;
  std::atomic<bool> done{false};
  std::thread watcher([&] {
    const DWORD start = GetTickCount();
    while (!done && GetTickCount() - start < timeout_ms) {
      HWND dialog = FindProcessDialog();
      if (dialog != nullptr) {
        wchar_t caption[256] = L"";
        GetWindowTextW(dialog, caption, 256);
        box.caption = caption;
        EnumChildWindows(dialog, detail::LongestStatic, reinterpret_cast<LPARAM>(&box.text));
        box.seen = true;
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
        return;
      }
      Sleep(20);
    }
  });
  action();
  done = true;
  watcher.join();
  return box;
}

// A click of the left mouse button on the up or the down arrow of a spin
// edit: the press and the release, as the mouse sends them to the arrows.
inline void ClickSpinArrow(HWND spin_edit, bool up) {
  HWND arrows = FindWindowExW(spin_edit, nullptr, L"msctls_updown32", nullptr);
  RECT client{0, 0, 0, 0};
  GetClientRect(arrows, &client);
  const int x = client.right / 2;
  const int y = up ? client.bottom / 4 : client.bottom - client.bottom / 4 - 1;
  SendMessageW(arrows, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageW(arrows, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// Dispatches this thread's messages for about ms milliseconds.
inline void PumpMessages(DWORD ms) {
  const DWORD start = GetTickCount();
  do {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageW(&message);
    }
    Sleep(5);
  } while (GetTickCount() - start < ms);
}

// Dispatches messages until done() holds or ms milliseconds pass.
inline bool PumpUntil(const std::function<bool()>& done, DWORD ms) {
  const DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start >= ms) return false;
    PumpMessages(5);
  }
  return true;
}

}  // namespace test_support
