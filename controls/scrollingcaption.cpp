/*
 * Rotates the owner's caption on a timer registered with the program's timer window. Each tick
 * runs ScrollStep under the application's guard. A change of caption or of the on/off state writes
 * the plain caption back, resets the position to 1 and restarts the timer. RestartTimer always
 * stops the timer first and starts it again only when the scroller is on and the interval is not
 * 0.
 */
#include "controls/scrollingcaption.h"

#include <utility>

#include "ui/application.h"
#include "ui/sysutils.h"
#include "ui/timers.h"

namespace controls {

TScrollingCaption::TScrollingCaption(ui::TControl& owner)
    : space_("     "), caption_owner_(owner) {
  timer_id_ = ui::AddTimerTarget(
      [this] { ui::TApplication::Get().Guard([this] { ScrollStep(); }); });
  // An id of 0 means the timer window took no target.
  if (timer_id_ == 0) throw ui::EOutOfResources("Cannot create the timer window");
  caption_ = caption_owner_.Caption();
  rotation_index_ = 1;
  // The destructor does not run when the constructor throws, so a refused timer must unregister
  // the target here. Otherwise the target would keep a callback to a destroyed scroller.
  try {
    RestartTimer();
  } catch (...) {
    ui::RemoveTimerTarget(timer_id_);
    throw;
  }
}

TScrollingCaption::~TScrollingCaption() {
  SetEnabled(false);
  ui::RemoveTimerTarget(timer_id_);
}

HWND TScrollingCaption::TimerWindow() const { return ui::TimerWindow(); }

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
    // For example, "Hi" with the five-space gap gives 7 characters, so the position cycles through
    // 1 to 7.
    const std::string text = caption_ + space_;
    caption_owner_.SetCaption(RotatedText(text, rotation_index_));
    if (is_main_window_) ui::TApplication::Get().SetTitle(caption_owner_.Caption());
    rotation_index_ =
        NextRotationIndex(rotation_index_, static_cast<int>(text.size()), direction_);
  } catch (...) {
  }
  // The handler runs even when the step itself failed.
  if (on_process_caption_) on_process_caption_();
}

void TScrollingCaption::RestartTimer() {
  // Stopping first means that any restart waits a full interval before the next step.
  ui::StopWindowTimer(timer_id_);
  if (interval_ != 0 && enabled_ && !ui::StartWindowTimer(timer_id_, interval_)) {
    throw ui::EOutOfResources("No timers");
  }
}

}  // namespace controls
