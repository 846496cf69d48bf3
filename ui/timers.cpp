#include "ui/timers.h"

#include "ui/application.h"
#include "ui/sysutils.h"

namespace ui {

namespace {

constexpr wchar_t kWindowClass[] = L"UiTimerWindow";
constexpr UINT_PTR kTimerId = 1;

}  // namespace

HWND CreateMessageWindow(const wchar_t* class_name, WNDPROC procedure, void* owner) {
  HINSTANCE instance = TApplication::Get().Instance();
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (!GetClassInfoExW(instance, class_name, &existing)) {
    WNDCLASSEXW window_class{};
    window_class.cbSize = sizeof window_class;
    window_class.lpfnWndProc = procedure;
    window_class.hInstance = instance;
    window_class.lpszClassName = class_name;
    RegisterClassExW(&window_class);
  }
  HWND window = CreateWindowExW(0, class_name, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                instance, nullptr);
  if (window != nullptr) {
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(owner));
  }
  return window;
}

TTimer::TTimer() {
  window_ = CreateMessageWindow(kWindowClass, &TTimer::WindowProc, this);
  if (window_ == nullptr) throw Exception("Cannot create the timer window");
  try {
    Restart();
  } catch (...) {
    DestroyWindow(window_);
    throw;
  }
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
