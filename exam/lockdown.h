// The desktop lockdown: the Windows shell's desktop, taskbar and Start
// button hidden and disabled, and Alt+Tab held back. Each function looks its
// shell window up anew by class name; a window that is missing, or a call
// that the system refuses, changes nothing and reports nothing. They keep
// no state of their own.
#pragma once

// The desktop's icon view (the first child of the shell's desktop window).
void ShowDesktopIcons(bool show);
void EnableDesktopView(bool enable);
// The taskbar and its Start button.
void ShowTaskbar(bool show);
void EnableTaskbar(bool enable);
void EnableStartButton(bool enable);
// Holds Alt+Tab back while locked: on Windows 9x through the fast task
// switching setting, on Windows NT through the hot key 202 (Alt+Tab) on the
// application's hidden window, which ignores it.
void LockTaskSwitching(bool lock);

// Lifts the whole lockdown, whether or not any of it is on: what closing the
// exam window does, and what a failing program does on its way out.
void LiftLockdown();

// From here on, a program that fails (an unhandled exception of the C++
// code, or a crash) lifts the whole lockdown before it ends, so that a
// failure never leaves the shell hidden and disabled.
void LiftLockdownOnAbnormalEnd();
