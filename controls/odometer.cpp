#include "controls/odometer.h"

#include "ui/application.h"

namespace controls {

namespace {

constexpr unsigned kDefaultFrameInterval = 30;
constexpr std::uint8_t kDefaultDigitCount = 8;

}  // namespace

TOdometer::TOdometer(ui::TWinControl* parent) : ui::TControl(parent) {
  animation_timer_.SetEnabled(false);
  animation_timer_.SetInterval(kDefaultFrameInterval);
  animation_timer_.OnTimer = [this] { AnimationStep(animation_timer_); };
  digit_strip_.LoadFromResourceName(ui::TApplication::Get().Instance(), "DIGITS");
  cell_height_ = digit_strip_.Height() / kStripCells;
  cell_bitmap_.SetSize(CellWidth(), cell_height_);
  ui::TControl::SetBounds(left_, top_, width_, cell_height_);
  // The width comes with the digit count, which also computes the limit and
  // draws the value.
  display_buffer_.SetSize(0, cell_height_);
  SetDigitCount(kDefaultDigitCount);
}

std::uint8_t TOdometer::FrameInterval() const {
  return static_cast<std::uint8_t>(animation_timer_.Interval() & 0xFF);
}

void TOdometer::SetFrameInterval(std::uint8_t milliseconds) {
  const unsigned interval = milliseconds == 0 ? 1 : milliseconds;
  if (interval != animation_timer_.Interval()) animation_timer_.SetInterval(interval);
}

void TOdometer::SetBaseType(TBaseType base_type) {
  if (base_type == base_type_) return;
  animation_timer_.SetEnabled(false);
  base_type_ = base_type;
  limit_ = ComputeLimit(base_type_, digit_count_);
  SetValue(value_);
}

void TOdometer::SetDigitCount(std::uint8_t count) {
  if (count == 0 || count > kMaxDigitCount || count == digit_count_) return;
  animation_timer_.SetEnabled(false);
  digit_count_ = count;
  ui::TControl::SetBounds(left_, top_, CellWidth() * count, height_);
  display_buffer_.SetSize(width_, display_buffer_.Height());
  limit_ = ComputeLimit(base_type_, digit_count_);
  SetValue(value_);
}

void TOdometer::SetValue(std::uint32_t value) {
  value = WrapValue(value, limit_);
  // A running asynchronous roll stops where it stands.
  animation_timer_.SetEnabled(false);
  switch (ClassifyChange(value_, value, limit_)) {
    case TValueChange::kCountUp:
      CountUp();
      return;
    case TValueChange::kCountDown:
      CountDown();
      return;
    case TValueChange::kDrawAtOnce:
      break;
  }
  value_ = value;
  DrawValue();
}

void TOdometer::SetBounds(int left, int top, int, int) {
  ui::TControl::SetBounds(left, top, width_, height_);
}

void TOdometer::Paint(HDC dc) {
  RECT clip{0, 0, width_, height_};
  GetClipBox(dc, &clip);
  display_buffer_.Draw(dc, 0, 0, clip);
}

void TOdometer::CountUp() {
  animation_timer_.SetEnabled(false);
  const std::string old_digits = Digits();
  value_ = value_ == limit_ ? 0 : value_ + 1;
  ShowStep(old_digits, true);
}

void TOdometer::CountDown() {
  animation_timer_.SetEnabled(false);
  const std::string old_digits = Digits();
  value_ = value_ == 0 ? limit_ : value_ - 1;
  ShowStep(old_digits, false);
}

void TOdometer::ShowStep(const std::string& old_digits, bool counting_up) {
  switch (animation_type_) {
    case TAnimationType::atNone:
      DrawValue();
      break;
    case TAnimationType::atSynchronous:
      AnimateSynchronous(old_digits, Digits(), counting_up);
      break;
    case TAnimationType::atAsynchronous:
      AnimateAsynchronous(old_digits, Digits(), counting_up);
      break;
  }
}

void TOdometer::DrawValue() {
  const std::string digits = Digits();
  // From the blank, counting up, at full progress: every case yields the
  // new digit's whole cell.
  for (int i = 0; i < digit_count_; ++i) ComposeDigit(i, kBlankDigit, digits[i], 255, true);
  Invalidate();
}

void TOdometer::StartRoll(const std::string& old_digits, const std::string& new_digits,
                          bool counting_up) {
  roll_frame_ = 0;
  old_digits_ = old_digits;
  new_digits_ = new_digits;
  counting_up_ = counting_up;
}

void TOdometer::AnimateSynchronous(const std::string& old_digits, const std::string& new_digits,
                                   bool counting_up) {
  StartRoll(old_digits, new_digits, counting_up);
  // Each frame is on the window before the sleep that follows it, so the
  // roll shows although no message is dispatched until it ends.
  int noted;
  do {
    noted = roll_frame_;
    AnimationStep(animation_timer_);
    Sleep(FrameInterval());
  } while (roll_frame_ != noted);
}

void TOdometer::AnimateAsynchronous(const std::string& old_digits, const std::string& new_digits,
                                    bool counting_up) {
  StartRoll(old_digits, new_digits, counting_up);
  animation_timer_.SetEnabled(true);
}

void TOdometer::AnimationStep(ui::TTimer& sender) {
  const int height = display_buffer_.Height();
  const int progress = FrameProgress(roll_frame_, height);
  // Every digit is composed anew in every frame; one that does not change
  // is copied whole.
  for (int i = 0; i < digit_count_; ++i) {
    ComposeDigit(i, old_digits_[i], new_digits_[i], progress, counting_up_);
  }
  PaintOnWindow();
  if (roll_frame_ < height) {
    ++roll_frame_;
  } else {
    sender.SetEnabled(false);
  }
}

void TOdometer::ComposeDigit(int position, char old_character, char new_character, int progress,
                             bool counting_up) {
  DrawDigitFrame(old_character, new_character,
                 PixelRows{cell_bitmap_.ScanLine(0), cell_bitmap_.Width(), cell_bitmap_.Height()},
                 ConstPixelRows{digit_strip_.ScanLine(0), digit_strip_.Width(),
                                digit_strip_.Height()},
                 progress, value_, limit_, counting_up, base_type_, inc_top_to_bottom_);
  display_buffer_.CopyRect(position * CellWidth(), 0, cell_bitmap_,
                           RECT{0, 0, cell_bitmap_.Width(), cell_bitmap_.Height()});
}

void TOdometer::PaintOnWindow() {
  if (Parent() == nullptr || !Parent()->HandleAllocated() || !Showing()) return;
  // The parent paints the counter's place at once, its window procedure
  // called directly rather than through the message queue. Drawing on a
  // window DC outside a paint cycle may wait in the window's off-screen
  // surface until the thread next waits for messages, which a synchronous
  // roll does not do; the end of a paint cycle puts it on the screen.
  const RECT bounds = BoundsRect();
  RedrawWindow(Parent()->Handle(), &bounds, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

std::string TOdometer::Digits() const { return FormatValue(base_type_, value_, digit_count_); }

}  // namespace controls
