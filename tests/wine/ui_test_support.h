// Helpers shared by the Windows tests: finding the windows of a process,
// watching for the dialogs and modal boxes that a handler opens, and
// pumping messages for a bounded time.
#pragma once

#include <windows.h>
#include <commctrl.h>
#include <dlgs.h>

#include <atomic>
#include <exception>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "ui/application.h"

namespace test_support {

// The message of the error of kind E that action raises; empty when it
// raises none.
template <class E = std::exception>
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const E& error) {
    return error.what();
  }
  return std::string();
}

struct CapturedBox {
  bool seen = false;
  std::wstring caption;
  std::wstring text;  // the longest static text: the message itself
};

inline std::wstring WindowText(HWND window) {
  wchar_t text[1024] = L"";
  GetWindowTextW(window, text, 1024);
  return text;
}

// The built programs' ready-to-run folder, beside the tests' own, with a
// closing backslash.
inline std::wstring BinDir() {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring dir(path);
  dir.resize(dir.find_last_of(L'\\'));
  return dir + L"\\..\\bin\\";
}

// The path with its "." and ".." folded away.
inline std::wstring FullPath(const std::wstring& path) {
  wchar_t full[MAX_PATH];
  GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
  return full;
}

inline std::wstring WindowClass(HWND window) {
  wchar_t name[64] = L"";
  GetClassNameW(window, name, 64);
  return name;
}

// The shown top-level windows of a process (0: of any process) that pass
// the test, topmost first.
inline std::vector<HWND> ProcessWindows(DWORD process,
                                        const std::function<bool(HWND)>& matches) {
  struct Search {
    DWORD process;
    const std::function<bool(HWND)>* matches;
    std::vector<HWND> found;
    static BOOL CALLBACK Visit(HWND window, LPARAM lparam) {
      auto* search = reinterpret_cast<Search*>(lparam);
      DWORD owner = 0;
      GetWindowThreadProcessId(window, &owner);
      if ((search->process == 0 || owner == search->process) && IsWindowVisible(window) &&
          (*search->matches)(window)) {
        search->found.push_back(window);
      }
      return TRUE;
    }
  } search{process, &matches, {}};
  EnumWindows(&Search::Visit, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The first such window, or null.
inline HWND FindProcessWindow(DWORD process, const std::function<bool(HWND)>& matches) {
  const std::vector<HWND> found = ProcessWindows(process, matches);
  return found.empty() ? nullptr : found.front();
}

inline bool IsDialog(HWND window) { return WindowClass(window) == L"#32770"; }

// The dialog-class windows (dialogs and message boxes) of this process.
inline std::vector<HWND> ProcessDialogs() {
  return ProcessWindows(GetCurrentProcessId(), IsDialog);
}

// The first of them, or null.
inline HWND FindProcessDialog() {
  return FindProcessWindow(GetCurrentProcessId(), IsDialog);
}

// Asks find for a window every 20 ms until it gives one or ms milliseconds
// pass; null then.
inline HWND WaitFor(const std::function<HWND()>& find, DWORD ms = 5000) {
  const DWORD start = GetTickCount();
  do {
    if (HWND window = find()) return window;
    Sleep(20);
  } while (GetTickCount() - start < ms);
  return nullptr;
}

// The first shown top-level window of a process (0: of any) with the given
// class or, when the class is null, the given caption; null when none shows
// within ms.
inline HWND WaitForProcessWindow(DWORD process, const wchar_t* class_name,
                                 const wchar_t* caption, DWORD ms) {
  return WaitFor(
      [&] {
        return FindProcessWindow(process, [&](HWND window) {
          return class_name != nullptr ? WindowClass(window) == class_name
                                       : WindowText(window) == caption;
        });
      },
      ms);
}

// A shown top-level window of another process with the given caption,
// waited for up to ms milliseconds; null when none appears.
inline HWND WaitForProcessWindow(DWORD process, const std::wstring& caption, DWORD ms) {
  return WaitForProcessWindow(process, nullptr, caption.c_str(), ms);
}

// The dialog watcher: runs action on this thread (where the dialog runs
// modal) while a second thread waits up to timeout_ms for the first dialog
// of this process and hands it to handle, which closes it. True when a
// dialog appeared.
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

// The longest static text of a dialog: a message box's message.
inline std::wstring BoxMessage(HWND box) {
  struct Longest {
    static BOOL CALLBACK Visit(HWND child, LPARAM lparam) {
      auto* text = reinterpret_cast<std::wstring*>(lparam);
      if (_wcsicmp(WindowClass(child).c_str(), L"Static") == 0) {
        const std::wstring shown = WindowText(child);
        if (shown.size() > text->size()) *text = shown;
      }
      return TRUE;
    }
  };
  std::wstring text;
  EnumChildWindows(box, &Longest::Visit, reinterpret_cast<LPARAM>(&text));
  return text;
}

// Runs action on this thread; the watcher closes the first dialog-class
// window (a message box) that appears within timeout_ms with the given
// button and reports its caption and text.
inline CapturedBox CaptureMessageBox(const std::function<void()>& action, int button = IDOK,
                                     DWORD timeout_ms = 5000) {
  CapturedBox box;
  WithDialog(action,
             [&](HWND dialog) {
               box.caption = WindowText(dialog);
               box.text = BoxMessage(dialog);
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
      box.caption = WindowText(dialog);
      box.text = BoxMessage(dialog);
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

// The file name field of a file dialog: an edit inside its name combo box.
inline HWND FindFileNameEdit(HWND dialog) {
  struct Found {
    static BOOL CALLBACK Visit(HWND child, LPARAM lparam) {
      if (GetDlgCtrlID(child) == cmb13 && _wcsicmp(WindowClass(child).c_str(), L"Edit") == 0) {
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

// A click of the left mouse button on the up or the down arrow of a spin
// edit: the press and the release, as the mouse sends them to the arrows.
inline void ClickSpinArrow(HWND spin_edit, bool up) {
  HWND arrows = FindWindowExW(spin_edit, nullptr, L"TSpinButton", nullptr);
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

// The text of the tip that a form's tooltip window shows now; empty while
// none shows ("?" for a shown tip without text).
inline std::wstring ShownTip(HWND form) {
  HWND tip = FindProcessWindow(GetCurrentProcessId(), [&](HWND window) {
    return GetWindow(window, GW_OWNER) == form &&
           _wcsicmp(WindowClass(window).c_str(), TOOLTIPS_CLASSW) == 0;
  });
  if (tip == nullptr) return std::wstring();
  const std::wstring text = WindowText(tip);
  return !text.empty() ? text : std::wstring(L"?");
}

// The real pointer comes onto a point of a window's client area and rests
// there, as a hand moves the mouse: the system hands the moves to whichever
// window takes them at that point. The form's tip that shows within ms, or
// empty; the tooltip's own pause is waited out, however long it takes.
inline std::wstring TipWherePointerRests(HWND form, HWND window, POINT point, DWORD ms) {
  POINT screen = point;
  ClientToScreen(window, &screen);
  SetCursorPos(screen.x - 2, screen.y);
  PumpApplication(5);
  for (int i = 0; i < 2; ++i) {
    INPUT input{};
    input.type = INPUT_MOUSE;
    input.mi.dx = 1;
    input.mi.dwFlags = MOUSEEVENTF_MOVE;
    SendInput(1, &input, sizeof input);
    PumpApplication(5);
  }
  std::wstring tip;
  PumpUntil(
      [&] {
        tip = ShownTip(form);
        return !tip.empty();
      },
      ms);
  return tip;
}

}  // namespace test_support
