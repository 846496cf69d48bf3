// The odometer counter's rules, without windows: the limit of a base and a
// digit count, the digit string of a value, how a change of the value is
// shown, and the composition of one digit cell of a roll from the digit
// strip, on plain pixel rows. No Windows header here.
#pragma once

#include <cstdint>
#include <string>

namespace controls {

enum class TAnimationType : std::uint8_t {
  atNone,          // every change is drawn at once
  atSynchronous,   // a roll runs inside the call that changes the value
  atAsynchronous,  // a roll runs on the control's own timer
};

enum class TBaseType : std::uint8_t {
  btBinary,       // base 2
  btDecimal,      // base 10
  btHexadecimal,  // base 16
};

// The strip holds one cell for each of these characters, in this order,
// then a blank cell, which every other character maps to.
constexpr char kDigitCharacters[] = "0123456789ABCDEF";
constexpr int kStripCells = 17;
constexpr char kBlankDigit = ' ';
constexpr int kMaxDigitCount = 32;

// The strip cell (0 to 16) that shows a character.
int DigitCell(char character);

// The highest value that digit_count digits of the base show, but never
// more than 2147483647.
std::uint32_t ComputeLimit(TBaseType base_type, int digit_count);

// Reads digits from the last to the first: a character above "@" is worth
// its code minus 55 ("A" = 10), any other its code minus 48; lower case
// reads as upper case. Nothing is checked; the arithmetic wraps.
std::uint32_t StrToIntBase(const std::string& text, std::uint32_t base);

// Exactly n characters "0" or "1" (n clipped to 32), bit n - 1 first.
std::string IntToBinStr(std::uint32_t value, int n);

// The digit string of a value: binary cut or padded to digit_count bits,
// decimal and hexadecimal (upper case) padded with "0" and never cut.
std::string FormatValue(TBaseType base_type, std::uint32_t value, int digit_count);

// A value above the limit wraps round into 0 to limit.
std::uint32_t WrapValue(std::uint32_t value, std::uint32_t limit);

enum class TValueChange {
  kCountUp,     // one step up: rolls with the configured animation
  kCountDown,   // one step down: likewise
  kDrawAtOnce,  // anything else, the same value and the wrap included
};

// How a change from current to next (both within 0 to limit) is shown.
TValueChange ClassifyChange(std::uint32_t current, std::uint32_t next, std::uint32_t limit);

// The progress (0 to 255) of frame 0 to height of a roll over cells of
// that height.
int FrameProgress(int frame, int height);

// Rows of pixels, row r starting at pixels + r * width.
template <typename Pixel>
struct BasicPixelRows {
  Pixel* pixels;
  int width;
  int height;
};
using PixelRows = BasicPixelRows<std::uint32_t>;
using ConstPixelRows = BasicPixelRows<const std::uint32_t>;

// Composes one digit cell of a roll from old_character to new_character
// into cell, from the strip cells of cell's height. Progress runs from 0
// (the old digit) to 255 (the new digit whole); value and limit are the
// counter's after the change. A digit that wraps (9 to 0 counting up, 0 to 9
// counting down, or any digit while the value wraps between limit and 0)
// and a digit that moves to a neighbour roll; any other change shows the
// new digit whole. The picture moves up exactly when the upward sense (the
// direction of counting for a wrap, a higher neighbour otherwise) differs
// from top_to_bottom.
void DrawDigitFrame(char old_character, char new_character, PixelRows cell, ConstPixelRows strip,
                    int progress, std::uint32_t value, std::uint32_t limit, bool counting_up,
                    TBaseType base_type, bool top_to_bottom);

}  // namespace controls
