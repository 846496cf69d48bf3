/*
 * Hides and disables the shell's desktop view, taskbar and Start button, holds back Alt+Tab, and
 * gives them all back. Each setter finds its window afresh and does nothing when the lookup yields
 * null. LiftLockdown calls all six setters with their restoring value. LiftLockdownOnAbnormalEnd
 * installs handlers that call LiftLockdown before passing on to the earlier terminate handler or
 * crash filter.
 */
#include "exam/lockdown.h"

#include <windows.h>

#include <cstdlib>
#include <exception>

#include "exam/settings.h"
#include "ui/application.h"

namespace {

HWND DesktopWindow(const wchar_t* spelling) { return FindWindowW(spelling, nullptr); }

HWND Taskbar() { return FindWindowW(settings::kTaskbarClass, nullptr); }

// A null window makes ShowWindow and EnableWindow fail without effect.
HWND ChildOfClass(HWND parent, const wchar_t* class_name) {
  return parent == nullptr ? nullptr : FindWindowExW(parent, nullptr, class_name, nullptr);
}

}  // namespace

void ShowDesktopIcons(bool show) {
  HWND desktop = DesktopWindow(settings::kDesktopClassIcons);
  // The icons are the desktop window's first child. A missing desktop window skips the GetWindow
  // call altogether.
  HWND icons = desktop == nullptr ? nullptr : GetWindow(desktop, GW_CHILD);
  if (icons != nullptr) ShowWindow(icons, show ? SW_SHOW : SW_HIDE);
}

void EnableDesktopView(bool enable) {
  HWND view = ChildOfClass(DesktopWindow(settings::kDesktopClass), settings::kDesktopViewClass);
  if (view != nullptr) EnableWindow(view, enable ? TRUE : FALSE);
}

void ShowTaskbar(bool show) {
  // SW_SHOWNA shows the taskbar again without activating it, so the focus stays where it was.
  if (HWND taskbar = Taskbar()) ShowWindow(taskbar, show ? SW_SHOWNA : SW_HIDE);
}

void EnableTaskbar(bool enable) {
  if (HWND taskbar = Taskbar()) EnableWindow(taskbar, enable ? TRUE : FALSE);
}

void EnableStartButton(bool enable) {
  if (HWND button = ChildOfClass(Taskbar(), settings::kStartButtonClass)) {
    EnableWindow(button, enable ? TRUE : FALSE);
  }
}

void LockTaskSwitching(bool lock) {
  OSVERSIONINFOW version{};
  version.dwOSVersionInfoSize = sizeof version;
  // If the version cannot be read, neither setting is touched. Only the 9x and NT platform ids
  // lead to any change.
  if (!GetVersionExW(&version)) return;
  if (version.dwPlatformId == VER_PLATFORM_WIN32_WINDOWS) {
    SystemParametersInfoW(SPI_SETFASTTASKSWITCH, lock ? 1 : 0, nullptr, 0);
  } else if (version.dwPlatformId == VER_PLATFORM_WIN32_NT) {
    HWND application = ui::TApplication::Get().Handle();
    if (lock) {
      // A failed registration is not reported, and the lock then simply does not hold.
      RegisterHotKey(application, settings::kTaskSwitchHotKey, MOD_ALT, VK_TAB);
    } else {
      UnregisterHotKey(application, settings::kTaskSwitchHotKey);
    }
  }
}

void LiftLockdown() {
  ShowDesktopIcons(true);
  EnableDesktopView(true);
  LockTaskSwitching(false);
  ShowTaskbar(true);
  EnableTaskbar(true);
  EnableStartButton(true);
}

namespace {

std::terminate_handler previous_terminate = nullptr;
LPTOP_LEVEL_EXCEPTION_FILTER previous_filter = nullptr;

void LiftThenTerminate() {
  LiftLockdown();
  if (previous_terminate != nullptr) previous_terminate();
  // A terminate handler must not return, so abort ends the process when there is no earlier
  // handler or when it comes back.
  std::abort();
}

// The crash goes on as it would have (the system's report, the end of the
// process); only the shell is given back first.
LONG WINAPI LiftThenCrash(EXCEPTION_POINTERS* exception) {
  LiftLockdown();
  return previous_filter != nullptr ? previous_filter(exception) : EXCEPTION_CONTINUE_SEARCH;
}

}  // namespace

void LiftLockdownOnAbnormalEnd() {
  // The earlier handler and filter are kept so that the new ones can pass control on to them after
  // lifting the lockdown.
  previous_terminate = std::set_terminate(LiftThenTerminate);
  previous_filter = SetUnhandledExceptionFilter(LiftThenCrash);
}
