#include "controls/scrollingcaption.h"

#include <utility>

#include "ui/application.h"
#include "ui/sysutils.h"
#include "ui/timers.h"

namespace controls {

namespace {

constexpr wchar_t kTimerWindowClass[] = L"TScrollingCaptionTimer";
constexpr UINT_PTR kRotationTimer = 1;

}  // namespace

TScrollingCaption::TScrollingCaption(ui::TControl& owner)
    : space_("     "), caption_owner_(owner) {
  // A message-only window: never shown, only sent its timer messages.
  timer_window_ =
      ui::CreateMessageWindow(kTimerWindowClass, &TScrollingCaption::TimerWindowProc, this);
  if (timer_window_ == nullptr) throw ui::EOutOfResources("Cannot create the timer window");
  caption_ = caption_owner_.Caption();
  rotation_index_ = 1;
  try {
    RestartTimer();
  } catch (...) {
    DestroyWindow(timer_window_);
    throw;
  }
}

TScrollingCaption::~TScrollingCaption() {
  SetEnabled(false);
  RestartTimer();
  DestroyWindow(timer_window_);
}

void TScrollingCaption::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  ShowPlainCaption();
  rotation_index_ = 1;
  RestartTimer();
}

void TScrollingCaption::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  ShowPlainCaption();
  rotation_index_ = 1;
  RestartTimer();
}

void TScrollingCaption::SetInterval(std::uint16_t interval) {
  if (interval == interval_) return;
  interval_ = interval;
  RestartTimer();
}

void TScrollingCaption::SetOnProcessCaption(ui::TNotifyEvent handler) {
  on_process_caption_ = std::move(handler);
  RestartTimer();
}

void TScrollingCaption::ShowPlainCaption() {
  caption_owner_.SetCaption(caption_);
  if (is_main_window_) ui::TApplication::Get().SetTitle(caption_);
}

void TScrollingCaption::ScrollStep() {
  // A step that cannot write its texts is skipped without a word: the
  // ticker is decoration and must not flood the user with error boxes.
  try {
    const std::string text = caption_ + space_;
    caption_owner_.SetCaption(RotatedText(text, rotation_index_));
    if (is_main_window_) ui::TApplication::Get().SetTitle(caption_owner_.Caption());
    rotation_index_ =
        NextRotationIndex(rotation_index_, static_cast<int>(text.size()), direction_);
  } catch (...) {
  }
  if (on_process_caption_) on_process_caption_();
}

void TScrollingCaption::RestartTimer() {
  KillTimer(timer_window_, kRotationTimer);
  if (interval_ != 0 && enabled_ &&
      SetTimer(timer_window_, kRotationTimer, interval_, nullptr) == 0) {
    throw ui::EOutOfResources("No timers");
  }
}

LRESULT CALLBACK TScrollingCaption::TimerWindowProc(HWND window, UINT message, WPARAM wparam,
                                                    LPARAM lparam) {
  if (message == WM_TIMER) {
    auto* scroller =
        reinterpret_cast<TScrollingCaption*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (scroller != nullptr) ui::TApplication::Get().Guard([scroller] { scroller->ScrollStep(); });
    return 0;
  }
  return DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace controls
