// Helpers shared by the Windows tests: finding the windows a process shows,
// watching for the modal boxes that a handler opens, and pumping messages
// for a bounded time.
#pragma once

#include <windows.h>
#include <dlgs.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ui/application.h"

namespace test_support {

struct CapturedBox {
  bool seen = false;
  std::wstring caption;
  std::wstring text;  // the longest static text: the message itself
};

namespace detail {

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

struct WindowSearch {
  DWORD process;
  const wchar_t* class_name;
  const wchar_t* caption;
  HWND found;
};

inline BOOL CALLBACK FindShownWindow(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<WindowSearch*>(lparam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t text[256] = L"";
  if (search->class_name != nullptr) {
    GetClassNameW(window, text, 256);
  } else {
    GetWindowTextW(window, text, 256);
  }
  const wchar_t* wanted = search->class_name != nullptr ? search->class_name : search->caption;
  if ((search->process == 0 || owner == search->process) && IsWindowVisible(window) &&
      wcscmp(text, wanted) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace detail

// The first shown top-level window of a process (0: of any) with the given
// class or, when the class is null, the given caption; null when none shows
// within ms.
inline HWND WaitForProcessWindow(DWORD process, const wchar_t* class_name,
                                 const wchar_t* caption, DWORD ms) {
  detail::WindowSearch search{process, class_name, caption, nullptr};
  const DWORD start = GetTickCount();
  for (;;) {
    EnumWindows(detail::FindShownWindow, reinterpret_cast<LPARAM>(&search));
    if (search.found != nullptr || GetTickCount() - start >= ms) return search.found;
    Sleep(50);
  }
}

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
  return WaitForProcessWindow(GetCurrentProcessId(), L"#32770", nullptr, 0);
}

// A shown top-level window of another process with the given caption,
// waited for up to ms milliseconds; null when none appears.
inline HWND WaitForProcessWindow(DWORD process, const std::wstring& caption, DWORD ms) {
  return WaitForProcessWindow(process, nullptr, caption.c_str(), ms);
}

// Runs action on this thread while a second thread waits up to timeout_ms
// for a dialog-class window of this process and hands it to handle; false
// when none appeared.
inline bool WithDialog(const std::function<void()>& action,
                       const std::function<void(HWND)>& handle, DWORD timeout_ms = 10000) {
  std::atomic<bool> done{false};
  std::atomic<bool> seen{false};
  std::thread watcher([&] {
    const DWORD start = GetTickCount();
    while (!done && GetTickCount() - start < timeout_ms) {
      if (HWND dialog = FindProcessDialog()) {
        seen = true;
        handle(dialog);
        return;
      }
      Sleep(20);
    }
  });
  action();
  done = true;
  watcher.join();
  return seen;
}

// Runs action on this thread; a watcher closes the first dialog-class window
// (a message box) that appears within timeout_ms with the given button and
// reports its caption and text.
inline CapturedBox CaptureMessageBox(const std::function<void()>& action, int button = IDOK,
                                     DWORD timeout_ms = 5000) {
  CapturedBox box;
  WithDialog(
      action,
      [&](HWND dialog) {
        wchar_t caption[256] = L"";
        GetWindowTextW(dialog, caption, 256);
        box.caption = caption;
        EnumChildWindows(dialog, detail::LongestStatic, reinterpret_cast<LPARAM>(&box.text));
        box.seen = true;
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
      },
      timeout_ms);
  return box;
}

// Runs action on this thread; a watcher keeps each dialog-class window
// (a message box) that appears meanwhile open for hold_ms, as a user reading
// it would, then closes it with OK, and reports every one in order.
inline std::vector<CapturedBox> CaptureMessageBoxes(const std::function<void()>& action,
                                                    DWORD hold_ms) {
  std::vector<CapturedBox> boxes;
  std::atomic<bool> done{false};
  std::thread watcher([&] {
    while (!done) {
      HWND dialog = FindProcessDialog();
      if (dialog == nullptr) {
        Sleep(10);
        continue;
      }
      CapturedBox box;
      box.seen = true;
      wchar_t caption[256] = L"";
      GetWindowTextW(dialog, caption, 256);
      box.caption = caption;
      EnumChildWindows(dialog, detail::LongestStatic, reinterpret_cast<LPARAM>(&box.text));
      boxes.push_back(box);
      Sleep(hold_ms);
      PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      while (IsWindow(dialog) && IsWindowVisible(dialog)) Sleep(10);
    }
  });
  action();
  done = true;
  watcher.join();
  return boxes;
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

// Whether some window, of any process, holds the hot key: then no other
// can register it.
inline bool HotKeyTaken(UINT modifiers, UINT key) {
  HWND probe = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  const bool free = RegisterHotKey(probe, 1, modifiers, key) != FALSE;
  if (free) UnregisterHotKey(probe, 1);
  DestroyWindow(probe);
  return !free;
}

// The application's messages, this thread's for about ms, and the
// application's again: what a posted input leads to has run.
inline void PumpApplication(DWORD ms = 30) {
  ui::TApplication::Get().ProcessMessages();
  PumpMessages(ms);
  ui::TApplication::Get().ProcessMessages();
}

// A key pressed, or Alt and a letter, as the focused control gets it (the
// window while no control has the focus), and handled.
inline HWND KeyTarget(HWND window) { return GetFocus() != nullptr ? GetFocus() : window; }
inline void PressKey(HWND window, WORD key) {
  PostMessageW(KeyTarget(window), WM_KEYDOWN, key, 0);
  PumpApplication();
}
inline void PressAlt(HWND window, wchar_t letter) {
  PostMessageW(KeyTarget(window), WM_SYSCHAR, letter, 1 << 29);
  PumpApplication();
}

}  // namespace test_support
