// TTimer: a periodic event on the GUI thread, driven by a window timer.
// Every window timer of the program lives on one hidden message window,
// each told apart by its id; the window is made when the first timer is.
#pragma once

#include <windows.h>

#include <functional>

namespace ui {

// A new timer id on the program's timer window, whose ticks run on_tick;
// the window is made when there is none. 0 when the platform refuses the
// window.
UINT_PTR AddTimerTarget(std::function<void()> on_tick);
// Stops the id's timer and forgets the id.
void RemoveTimerTarget(UINT_PTR id);
// Starts the id's timer anew at the interval; false when the platform
// refuses it.
bool StartWindowTimer(UINT_PTR id, unsigned milliseconds);
void StopWindowTimer(UINT_PTR id);
// The program's timer window, or null while there is none.
HWND TimerWindow();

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
  // Stops the window timer and starts it anew when enabled with an interval.
  void Restart();

  UINT_PTR id_ = 0;
  unsigned interval_ = 1000;
  bool enabled_ = true;
};

}  // namespace ui
