// TTimer: a periodic event on the GUI thread, driven by a window timer of a
// hidden message window that belongs to the timer.
#pragma once

#include <windows.h>

#include <functional>

namespace ui {

// A hidden message-only window of a class of its own, bound to an owner
// object through its user data: it is never shown, only sent messages such
// as its timers'. Null when the platform refuses the window.
HWND CreateMessageWindow(const wchar_t* class_name, WNDPROC procedure, void* owner);

class TTimer {
 public:
  // Enabled, every 1000 ms, as a newly placed timer is.
  TTimer();
  ~TTimer();
  TTimer(const TTimer&) = delete;
  TTimer& operator=(const TTimer&) = delete;

  // Milliseconds between ticks; 0 stops the ticks while it lasts.
  unsigned Interval() const { return interval_; }
  void SetInterval(unsigned milliseconds);

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  std::function<void()> OnTimer;

  // One tick: runs OnTimer so that a failure it raises is shown in the
  // error box; the timer keeps running.
  void Tick();

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  // Stops the window timer and starts it anew when enabled with an interval.
  void Restart();

  HWND window_ = nullptr;
  unsigned interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace ui
