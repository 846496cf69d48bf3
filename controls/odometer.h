// TOdometer: a counter that shows an unsigned number as a row of digit cells
// cut from the bitmap strip "DIGITS" of the program's resources, like the
// number wheels of a mechanical counter. A change by exactly one rolls: each
// digit that changes slides out of its cell while its successor slides in;
// any other change is drawn at once. It is painted by its parent and draws
// bitmaps only.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

#include "controls/odometer_rules.h"
#include "ui/controls.h"
#include "ui/graphics.h"
#include "ui/timers.h"

namespace controls {

class TOdometer : public ui::TControl {
 public:
  // Eight zero digits, decimal, rolling synchronously every 30 ms. Raises
  // ui::EResNotFound when the program holds no strip "DIGITS".
  explicit TOdometer(ui::TWinControl* parent);

  TAnimationType AnimationType() const { return animation_type_; }
  void SetAnimationType(TAnimationType type) { animation_type_ = type; }

  // Milliseconds between the frames of a roll; 0 is taken as 1.
  std::uint8_t FrameInterval() const;
  void SetFrameInterval(std::uint8_t milliseconds);

  TBaseType BaseType() const { return base_type_; }
  void SetBaseType(TBaseType base_type);

  // 1 to 32; other counts are ignored. The width follows it.
  std::uint8_t DigitCount() const { return digit_count_; }
  void SetDigitCount(std::uint8_t count);

  // The highest value the base and the digit count show.
  std::uint32_t Limit() const { return limit_; }

  bool IncTopToBottom() const { return inc_top_to_bottom_; }
  void SetIncTopToBottom(bool top_to_bottom) { inc_top_to_bottom_ = top_to_bottom; }

  // A value above Limit wraps round. One step up or down rolls with the
  // animation type; anything else is drawn at once. Stops a running roll.
  std::uint32_t Value() const { return value_; }
  void SetValue(std::uint32_t value);

  // The size is the strip's: only the place can change.
  void SetBounds(int left, int top, int width, int height) override;

  void Paint(HDC dc) override;

 private:
  void CountUp();
  void CountDown();
  // Shows the step from old_digits to the current value as the animation
  // type asks.
  void ShowStep(const std::string& old_digits, bool counting_up);
  void DrawValue();
  void AnimateSynchronous(const std::string& old_digits, const std::string& new_digits,
                          bool counting_up);
  void AnimateAsynchronous(const std::string& old_digits, const std::string& new_digits,
                           bool counting_up);
  void StartRoll(const std::string& old_digits, const std::string& new_digits, bool counting_up);
  void AnimationStep(ui::TTimer& sender);
  // Draws one digit cell of a frame and puts it at its place in the display
  // buffer.
  void ComposeDigit(int position, char old_character, char new_character, int progress,
                    bool counting_up);
  // Puts the display buffer on the parent's window before returning.
  void PaintOnWindow();
  std::string Digits() const;
  int CellWidth() const { return digit_strip_.Width(); }

  TAnimationType animation_type_ = TAnimationType::atSynchronous;
  TBaseType base_type_ = TBaseType::btDecimal;
  std::uint8_t digit_count_ = 0;
  int cell_height_ = 0;
  bool inc_top_to_bottom_ = false;
  std::uint32_t limit_ = 0;
  std::uint32_t value_ = 0;
  // Declared so that they go in the order the counter frees them: the timer
  // (which ends any roll), the display buffer, the cell, the strip.
  ui::TBitmap digit_strip_;
  ui::TBitmap cell_bitmap_;     // one digit frame is composed here
  ui::TBitmap display_buffer_;  // the picture that painting shows
  ui::TTimer animation_timer_;  // runs only during an asynchronous roll
  std::string old_digits_;      // the digits before the current roll
  std::string new_digits_;      // and after it
  int roll_frame_ = 0;          // 0 to the cell height
  bool counting_up_ = false;
};

}  // namespace controls
