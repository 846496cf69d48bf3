/*
 * Dispatches every window timer through one shared state: the hidden window, the last id handed
 * out and a map from id to callback. AddTimerTarget makes the window lazily and hands out ids;
 * StartWindowTimer and StopWindowTimer set and kill timers on that window; TimerWindowProc looks
 * each WM_TIMER's id up in the map. TTimer registers a target that calls Tick, then Restart
 * applies its enabled state and interval.
 */
#include "ui/timers.h"

#include <unordered_map>
#include <utility>

#include "ui/application.h"
#include "ui/sysutils.h"

namespace ui {

namespace {

constexpr wchar_t kWindowClass[] = L"UiTimerWindow";

struct TimerWindowState {
  HWND window = nullptr;
  UINT_PTR last_id = 0;
  std::unordered_map<UINT_PTR, std::function<void()>> targets;
};

TimerWindowState& State() {
  static TimerWindowState state;
  return state;
}

LRESULT CALLBACK TimerWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER) {
    const auto& targets = State().targets;
    const auto target = targets.find(static_cast<UINT_PTR>(wparam));
    // A tick queued before its id was removed finds no entry and is ignored.
    if (target != targets.end()) {
      // A copy: the tick may end its own timer, or others.
      const std::function<void()> on_tick = target->second;
      on_tick();
    }
    return 0;
  }
  // Forgets the destroyed window, so the next AddTimerTarget makes a new one.
  if (message == WM_NCDESTROY && window == State().window) State().window = nullptr;
  return DefWindowProcW(window, message, wparam, lparam);
}

// A hidden message-only window: it is never shown, only sent its timers'
// messages.
HWND MakeTimerWindow() {
  WNDCLASSEXW window_class{};
  window_class.lpfnWndProc = TimerWindowProc;
  window_class.lpszClassName = kWindowClass;
  RegisterProgramClass(window_class);
  return CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                         TApplication::Get().Instance(), nullptr);
}

}  // namespace

UINT_PTR AddTimerTarget(std::function<void()> on_tick) {
  TimerWindowState& state = State();
  if (state.window == nullptr) state.window = MakeTimerWindow();
  if (state.window == nullptr) return 0;
  // Ids start at 1, so 0 can mean failure.
  const UINT_PTR id = ++state.last_id;
  state.targets.emplace(id, std::move(on_tick));
  return id;
}

void RemoveTimerTarget(UINT_PTR id) {
  StopWindowTimer(id);
  State().targets.erase(id);
}

bool StartWindowTimer(UINT_PTR id, unsigned milliseconds) {
  // Without a window, SetTimer would make a timer of the thread under an id
  // of its own choosing.
  HWND window = State().window;
  return window != nullptr && SetTimer(window, id, milliseconds, nullptr) != 0;
}

void StopWindowTimer(UINT_PTR id) {
  if (HWND window = State().window) KillTimer(window, id);
}

HWND TimerWindow() { return State().window; }

TTimer::TTimer() {
  // Copying and moving are unavailable, so the captured this stays valid until the destructor
  // removes the target.
  id_ = AddTimerTarget([this] { Tick(); });
  if (id_ == 0) throw Exception("Cannot create the timer window");
  try {
    Restart();
  } catch (...) {
    RemoveTimerTarget(id_);
    throw;
  }
}

TTimer::~TTimer() { RemoveTimerTarget(id_); }

void TTimer::SetInterval(unsigned milliseconds) {
  // An unchanged value does not restart the timer, so its countdown is not reset.
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  Restart();
}

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void TTimer::Tick() {
  if (OnTimer) TApplication::Get().Guard(OnTimer);
}

void TTimer::Restart() {
  StopWindowTimer(id_);
  // While disabled or at interval 0, the timer stays stopped and nothing is thrown.
  if (enabled_ && interval_ != 0 && !StartWindowTimer(id_, interval_)) {
    throw Exception("Not enough timers available");
  }
}

}  // namespace ui
