#include "ui/timers.h"

#include "ui/application.h"
#include "ui/sysutils.h"

namespace ui {

namespace {

constexpr wchar_t kWindowClass[] = L"UiTimerWindow";
constexpr UINT_PTR kTimerId = 1;

}  // namespace

TTimer::TTimer() {
  HINSTANCE instance = TApplication::Get().Instance();
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (!GetClassInfoExW(instance, kWindowClass, &existing)) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = &TTimer::WindowProc;
    window_class.hInstance = instance;
    window_class.lpszClassName = kWindowClass;
    RegisterClassExW(&window_class);
  }
  // A message-only window: never shown, never enumerated, only dispatched to.
  window_ = CreateWindowExW(0, kWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, instance,
                            nullptr);
  if (window_ == nullptr) throw Exception("Cannot create the timer window");
  try {
    Restart();
  } catch (...) {
    DestroyWindow(window_);
    throw;
  }
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
}

TTimer::~TTimer() {
  KillTimer(window_, kTimerId);
  DestroyWindow(window_);
}

void TTimer::SetInterval(unsigned milliseconds) {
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
  KillTimer(window_, kTimerId);
  if (enabled_ && interval_ != 0 && SetTimer(window_, kTimerId, interval_, nullptr) == 0) {
    throw Exception("Not enough timers available");
  }
}

LRESULT CALLBACK TTimer::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER) {
    if (auto* timer = reinterpret_cast<TTimer*>(GetWindowLongPtrW(window, GWLP_USERDATA))) {
      timer->Tick();
    }
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace ui
