// TScrollingCaption: makes its owner's caption scroll like a ticker. At
// every interval it rotates the caption followed by a gap by one character
// and writes the result into the owner's text and, when IsMainWindow is set,
// into the application title (the taskbar text). The rotation timer is one
// of the program's timers on its timer window.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "controls/caption_rules.h"
#include "ui/controls.h"

namespace controls {

class TScrollingCaption {
 public:
  // Takes the owner's text as its caption and starts rotating at once, the
  // first step one interval (200 ms) later. Raises ui::EOutOfResources
  // "No timers" when the platform refuses the timer. The owner must outlive
  // the scroller, whose destructor writes the plain caption back into it.
  explicit TScrollingCaption(ui::TControl& owner);
  // Switches off (putting the plain caption back) and stops the timer.
  virtual ~TScrollingCaption();
  TScrollingCaption(const TScrollingCaption&) = delete;
  TScrollingCaption& operator=(const TScrollingCaption&) = delete;

  // A new caption is written plain into the owner (and the title when
  // IsMainWindow is set), and the rotation starts again from its beginning.
  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  TScrollDirection Direction() const { return direction_; }
  void SetDirection(TScrollDirection direction) { direction_ = direction; }
  // Whether each step also sets the application title; changing it writes
  // nothing at once.
  bool IsMainWindow() const { return is_main_window_; }
  void SetIsMainWindow(bool is_main_window) { is_main_window_ = is_main_window; }
  // The gap after the caption; changing it keeps the position.
  const std::string& Space() const { return space_; }
  void SetSpace(const std::string& space) { space_ = space; }

  // A change writes the plain caption back, resets the position and starts
  // or stops the rotation.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Milliseconds between steps; 0 stops the rotation where it stands.
  std::uint16_t Interval() const { return interval_; }
  void SetInterval(std::uint16_t interval);

  // Runs after every step. Setting it restarts the timer, so the next step
  // comes a full interval later.
  const ui::TNotifyEvent& OnProcessCaption() const { return on_process_caption_; }
  void SetOnProcessCaption(ui::TNotifyEvent handler);

  ui::TControl& CaptionOwner() const { return caption_owner_; }
  // The 1-based index of the character that the next step shows first.
  int RotationIndex() const { return rotation_index_; }
  // The program's timer window, which carries the rotation timer.
  HWND TimerWindow() const;

  // One rotation step, then OnProcessCaption.
  virtual void ScrollStep();
  // Stops the timer and starts it again when enabled with an interval.
  void RestartTimer();

 private:
  // The plain caption into the owner and, when IsMainWindow is set, the title.
  void ShowPlainCaption();

  std::string caption_;
  std::string space_;
  ui::TControl& caption_owner_;
  int rotation_index_ = 1;
  bool is_main_window_ = false;
  TScrollDirection direction_ = TScrollDirection::dLeft;
  bool enabled_ = true;
  std::uint16_t interval_ = 200;
  UINT_PTR timer_id_ = 0;
  ui::TNotifyEvent on_process_caption_;
};

}  // namespace controls
