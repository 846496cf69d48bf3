#include "controls/odometer_rules.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace controls {

namespace {

// What a digit count can show at most, whatever the base.
constexpr std::uint32_t kHighestLimit = 2147483647;

std::string Repeat(char character, int count) {
  return std::string(static_cast<std::size_t>(std::max(count, 0)), character);
}

std::string PadLeft(std::string digits, int count) {
  const int missing = count - static_cast<int>(digits.size());
  if (missing > 0) digits.insert(0, Repeat('0', missing));
  return digits;
}

// Copies rows of the strip into the cell over the width that both share;
// rows outside either are left out, so a band of no rows copies nothing.
void CopyBand(PixelRows cell, int cell_row, ConstPixelRows strip, int strip_row, int rows) {
  const int width = std::min(cell.width, strip.width);
  for (int i = 0; i < rows; ++i) {
    const int to = cell_row + i;
    const int from = strip_row + i;
    if (to < 0 || to >= cell.height || from < 0 || from >= strip.height) continue;
    std::memcpy(cell.pixels + static_cast<std::size_t>(to) * cell.width,
                strip.pixels + static_cast<std::size_t>(from) * strip.width,
                static_cast<std::size_t>(width) * sizeof(std::uint32_t));
  }
}

// The old cell moves up by offset rows and the new one comes in below it.
void RollUp(PixelRows cell, ConstPixelRows strip, int old_cell, int new_cell, int offset) {
  const int h = cell.height;
  CopyBand(cell, 0, strip, old_cell * h + offset, h - offset);
  CopyBand(cell, h - offset, strip, new_cell * h, offset);
}

// The old cell moves down by offset rows and the new one comes in above it.
void RollDown(PixelRows cell, ConstPixelRows strip, int old_cell, int new_cell, int offset) {
  const int h = cell.height;
  CopyBand(cell, offset, strip, old_cell * h, h - offset);
  CopyBand(cell, 0, strip, new_cell * h + h - offset, offset);
}

}  // namespace

int DigitCell(char character) {
  const char* found = std::strchr(kDigitCharacters, character);
  return character != '\0' && found != nullptr ? static_cast<int>(found - kDigitCharacters)
                                               : kStripCells - 1;
}

std::uint32_t ComputeLimit(TBaseType base_type, int digit_count) {
  switch (base_type) {
    case TBaseType::btBinary:
      return digit_count < 32 ? StrToIntBase(Repeat('1', digit_count), 2) : kHighestLimit;
    case TBaseType::btHexadecimal:
      return digit_count < 8 ? StrToIntBase(Repeat('F', digit_count), 16) : kHighestLimit;
    case TBaseType::btDecimal:
      break;
  }
  return digit_count < 10 ? StrToIntBase(Repeat('9', digit_count), 10) : kHighestLimit;
}

std::uint32_t StrToIntBase(const std::string& text, std::uint32_t base) {
  std::uint32_t result = 0;
  std::uint32_t multiplier = 1;
  for (auto at = text.rbegin(); at != text.rend(); ++at) {
    const auto code = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(*at)));
    result += (code > 64 ? code - 55u : code - 48u) * multiplier;
    multiplier *= base;
  }
  return result;
}

std::string IntToBinStr(std::uint32_t value, int n) {
  n = std::min(n, 32);
  std::string bits;
  for (int bit = n - 1; bit >= 0; --bit) bits += ((value >> bit) & 1u) != 0 ? '1' : '0';
  return bits;
}

std::string FormatValue(TBaseType base_type, std::uint32_t value, int digit_count) {
  switch (base_type) {
    case TBaseType::btBinary:
      return IntToBinStr(value, digit_count);
    case TBaseType::btHexadecimal: {
      std::string digits;
      do {
        digits.insert(digits.begin(), kDigitCharacters[value % 16]);
        value /= 16;
      } while (value != 0);
      return PadLeft(digits, digit_count);
    }
    case TBaseType::btDecimal:
      break;
  }
  return PadLeft(std::to_string(value), digit_count);
}

std::uint32_t WrapValue(std::uint32_t value, std::uint32_t limit) {
  return value > limit ? value % (limit + 1) : value;
}

TValueChange ClassifyChange(std::uint32_t current, std::uint32_t next, std::uint32_t limit) {
  if (current < limit && next == current + 1) return TValueChange::kCountUp;
  if (current > 0 && next == current - 1) return TValueChange::kCountDown;
  return TValueChange::kDrawAtOnce;
}

int FrameProgress(int frame, int height) { return frame * 255 / height; }

void DrawDigitFrame(char old_character, char new_character, PixelRows cell, ConstPixelRows strip,
                    int progress, std::uint32_t value, std::uint32_t limit, bool counting_up,
                    TBaseType base_type, bool top_to_bottom) {
  const int old_cell = DigitCell(old_character);
  const int new_cell = DigitCell(new_character);
  const int offset = cell.height * progress / 255;
  const int highest = base_type == TBaseType::btBinary        ? 1
                      : base_type == TBaseType::btHexadecimal ? 15
                                                              : 9;
  // Testing the value as well makes every digit roll the same way while the
  // value wraps between the limit and 0, also where the limit's digits are
  // not all the highest digit.
  bool moves_up;
  if (old_cell == 0 && (new_cell == highest || value == limit) && !counting_up) {
    moves_up = top_to_bottom;
  } else if ((old_cell == highest || value == 0) && new_cell == 0 && counting_up) {
    moves_up = !top_to_bottom;
  } else if (std::abs(new_cell - old_cell) != 1) {
    CopyBand(cell, 0, strip, new_cell * cell.height, cell.height);
    return;
  } else {
    moves_up = (new_cell > old_cell) != top_to_bottom;
  }
  if (moves_up) {
    RollUp(cell, strip, old_cell, new_cell, offset);
  } else {
    RollDown(cell, strip, old_cell, new_cell, offset);
  }
}

}  // namespace controls
