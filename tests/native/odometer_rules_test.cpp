/*
 * Checks the odometer rules that turn a counter value into digit characters and draw each digit
 * cell as a roll from an old digit to a new one. ComputeLimit gives the largest value for a base
 * and digit count, WrapValue folds larger values into range, and ClassifyChange decides whether a
 * change rolls or is drawn at once. DrawDigitFrame copies rows from a vertical strip of digit
 * cells into one cell at a progress from 0 to 255. The strip used here stores its own row and
 * column in every pixel, so a drawn cell reads back as the list of strip rows it shows.
 */
#include "controls/odometer_rules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace controls {
namespace {

// Every strip cell and the drawn cell are 15 pixels wide and 20 high.
constexpr int kWidth = 15;
constexpr int kHeight = 20;
constexpr std::uint32_t k2Pow31Minus1 = 2147483647;

// A strip whose every pixel tells the strip row and column it came from,
// so that a composed cell can be read back as a list of strip rows.
class RowStrip {
 public:
  RowStrip() : pixels_(static_cast<std::size_t>(kWidth) * kHeight * kStripCells) {
    for (int row = 0; row < kHeight * kStripCells; ++row) {
      for (int x = 0; x < kWidth; ++x) pixels_[row * kWidth + x] = Pixel(row, x);
    }
  }
  ConstPixelRows Rows() const { return {pixels_.data(), kWidth, kHeight * kStripCells}; }
  // The column stays below 256 here, so dividing a pixel by 256 gives its strip row back.
  static std::uint32_t Pixel(int row, int x) { return static_cast<std::uint32_t>(row * 256 + x); }

 private:
  std::vector<std::uint32_t> pixels_;
};

// A cell, filled with a pixel no strip row has, so that rows left alone show.
class Cell {
 public:
  // 0xFFFFFFFF is far above any row * 256 + column of this strip, so untouched rows read as -1.
  Cell() : pixels_(static_cast<std::size_t>(kWidth) * kHeight, 0xFFFFFFFF) {}
  PixelRows Rows() { return {pixels_.data(), kWidth, kHeight}; }
  // The strip row that each cell row shows whole, or -1.
  std::vector<int> SourceRows() const {
    std::vector<int> rows;
    for (int row = 0; row < kHeight; ++row) {
      const std::uint32_t first = pixels_[row * kWidth];
      // The first pixel names the candidate row, but the row counts only if every column matches
      // that strip row.
      const int source = static_cast<int>(first / 256);
      bool whole = first != 0xFFFFFFFF;
      for (int x = 0; x < kWidth; ++x) {
        whole = whole && pixels_[row * kWidth + x] == RowStrip::Pixel(source, x);
      }
      rows.push_back(whole ? source : -1);
    }
    return rows;
  }

 private:
  std::vector<std::uint32_t> pixels_;
};

// Consecutive strip rows from each band's first, band after band.
std::vector<int> Bands(std::initializer_list<std::pair<int, int>> bands) {
  std::vector<int> rows;
  for (const auto& [first, count] : bands) {
    for (int i = 0; i < count; ++i) rows.push_back(first + i);
  }
  return rows;
}

enum class Picture { kMovesUp, kMovesDown, kNewWhole };

// The strip rows that a cell shows when the picture moves by offset rows
// from the old cell o to the new cell n.
std::vector<int> Expected(Picture picture, int o, int n, int offset) {
  // Rolling up by offset shows the old cell from row offset down, then the first offset rows of
  // the new cell. Rolling down shows the last offset rows of the new cell above the first h -
  // offset rows of the old one. At offset h both give the new cell whole.
  const int h = kHeight;
  switch (picture) {
    case Picture::kMovesUp:
      return Bands({{o * h + offset, h - offset}, {n * h, offset}});
    case Picture::kMovesDown:
      return Bands({{n * h + h - offset, offset}, {o * h, h - offset}});
    case Picture::kNewWhole:
      break;
  }
  return Bands({{n * h, h}});
}

// Draws one frame into a fresh cell and returns the strip row each cell row shows.
std::vector<int> Frame(char old_char, char new_char, int progress, std::uint32_t value,
                       std::uint32_t limit, bool counting_up, TBaseType base, bool top_to_bottom) {
  const RowStrip strip;
  Cell cell;
  DrawDigitFrame(old_char, new_char, cell.Rows(), strip.Rows(), progress, value, limit,
                 counting_up, base, top_to_bottom);
  return cell.SourceRows();
}

TEST(OdometerLimit, FollowsTheBaseAndTheDigitCountUpTo2Pow31Minus1) {
  struct Case {
    TBaseType base;
    int digits;
    std::uint32_t limit;
  } cases[] = {
      {TBaseType::btBinary, 1, 1},
      {TBaseType::btBinary, 8, 255},
      {TBaseType::btBinary, 31, k2Pow31Minus1},
      {TBaseType::btBinary, 32, k2Pow31Minus1},
      {TBaseType::btDecimal, 1, 9},
      {TBaseType::btDecimal, 2, 99},
      {TBaseType::btDecimal, 8, 99999999},
      {TBaseType::btDecimal, 9, 999999999},
      {TBaseType::btDecimal, 10, k2Pow31Minus1},
      {TBaseType::btDecimal, 32, k2Pow31Minus1},
      {TBaseType::btHexadecimal, 1, 15},
      {TBaseType::btHexadecimal, 7, 0xFFFFFFF},
      {TBaseType::btHexadecimal, 8, k2Pow31Minus1},
      {TBaseType::btHexadecimal, 32, k2Pow31Minus1},
  };
  for (const Case& c : cases) {
    // The limit is the base to the digit count, minus one, capped at 2^31 - 1. For example 10^2 -
    // 1 = 99, while 10 decimal or 8 hexadecimal digits would exceed the cap.
    EXPECT_EQ(ComputeLimit(c.base, c.digits), c.limit)
        << static_cast<int>(c.base) << " with " << c.digits;
  }
}

TEST(OdometerDigits, ReadsAndFormatsInEachBase) {
  struct Read {
    const char* text;
    std::uint32_t base;
    std::uint32_t value;
  } reads[] = {
      {"", 10, 0},
      {"0099", 10, 99},
      {"101", 2, 5},
      {"FF", 16, 255},
      {"ff", 16, 255},
      {"7FFFFFFF", 16, k2Pow31Minus1},
      {"11111111111111111111111111111111", 2, 0xFFFFFFFF},
  };
  // Reading takes either case of hexadecimal letters and reads an empty text as 0. Thirty-two
  // binary ones fill all 32 bits.
  for (const Read& r : reads) EXPECT_EQ(StrToIntBase(r.text, r.base), r.value) << r.text;

  struct Format {
    TBaseType base;
    std::uint32_t value;
    int digits;
    const char* shown;
  } formats[] = {
      {TBaseType::btHexadecimal, 255, 4, "00FF"},
      {TBaseType::btHexadecimal, 0xABCDEF, 2, "ABCDEF"},  // never cut
      {TBaseType::btBinary, 5, 4, "0101"},
      {TBaseType::btBinary, 5, 2, "01"},  // bits 1 and 0 only
      {TBaseType::btBinary, 0x80000001, 40, "10000000000000000000000000000001"},
      {TBaseType::btDecimal, 0, 8, "00000000"},
      {TBaseType::btDecimal, 123, 2, "123"},  // never cut
      {TBaseType::btDecimal, 4294967295, 10, "4294967295"},
  };
  for (const Format& f : formats) {
    // Formatting pads with zeros to the digit count and never cuts decimal or hexadecimal. Binary
    // shows exactly the requested low bits, up to 32, so 5 in two digits is "01".
    EXPECT_EQ(FormatValue(f.base, f.value, f.digits), f.shown) << f.value << " @" << f.digits;
  }
  EXPECT_EQ(IntToBinStr(5, 0), "");
}

TEST(OdometerDigits, CharactersOutsideTheDigitsShowTheBlankCell) {
  EXPECT_EQ(DigitCell('0'), 0);
  EXPECT_EQ(DigitCell('9'), 9);
  EXPECT_EQ(DigitCell('F'), 15);
  // Digits 0 to 9 and A to F map to cells 0 to 15; anything else, lowercase included, maps to cell
  // 16.
  for (char other : {' ', 'a', 'G', '\0'}) EXPECT_EQ(DigitCell(other), 16) << int(other);
}

TEST(OdometerValue, WrapsAboveTheLimitAndRollsOnlySingleStepsWithinTheRange) {
  struct Wrap {
    std::uint32_t value;
    std::uint32_t limit;
    std::uint32_t wrapped;
  } wraps[] = {
      {99, 99, 99},
      {100, 99, 0},
      {150, 99, 50},
      {4294967295, 99, 95},
      {2147483648u, k2Pow31Minus1, 0},
      {4294967295, k2Pow31Minus1, k2Pow31Minus1},
      {2, 1, 0},
  };
  // Values above the limit wrap modulo limit + 1: 150 mod 100 = 50, and 4294967295 mod 100 = 95.
  for (const Wrap& w : wraps) EXPECT_EQ(WrapValue(w.value, w.limit), w.wrapped) << w.value;

  struct Change {
    std::uint32_t current;
    std::uint32_t next;
    TValueChange change;
  } changes[] = {
      {0, 1, TValueChange::kCountUp},
      {98, 99, TValueChange::kCountUp},
      {1, 0, TValueChange::kCountDown},
      {99, 98, TValueChange::kCountDown},
      {99, 0, TValueChange::kDrawAtOnce},  // the wrap is a jump
      {0, 99, TValueChange::kDrawAtOnce},
      {5, 5, TValueChange::kDrawAtOnce},
      {5, 7, TValueChange::kDrawAtOnce},
      {7, 5, TValueChange::kDrawAtOnce},
  };
  for (const Change& c : changes) {
    // Only steps of exactly one roll. A step between the limit and 0, no change at all, or a step
    // of two is drawn at once.
    EXPECT_EQ(ClassifyChange(c.current, c.next, 99), c.change) << c.current << " to " << c.next;
  }
}

TEST(OdometerRoll, OffsetsOfTheFramesOfA20PixelStrip) {
  const std::vector<int> offsets = {0, 0, 1, 2, 4, 4, 5, 6, 8, 8, 9,
                                    10, 12, 12, 13, 14, 16, 16, 17, 18, 20};
  // The first cell row of each frame shows the offset, since rolling up from cell 0 starts the
  // cell at strip row offset.
  std::vector<int> shown;
  for (int frame = 0; frame <= kHeight; ++frame) {
    // 0 to 1 moves up: the first cell row shows strip row 0 + offset.
    const auto rows = Frame('0', '1', FrameProgress(frame, kHeight), 1, 99, true,
                            TBaseType::btDecimal, false);
    shown.push_back(rows.front());
  }
  EXPECT_EQ(shown, offsets);
}

TEST(OdometerRoll, EachDigitMovesAsItsCaseSays) {
  using P = Picture;
  const auto dec = TBaseType::btDecimal;
  const auto bin = TBaseType::btBinary;
  const auto hex = TBaseType::btHexadecimal;
  struct Case {
    const char* name;
    char old_char, new_char;
    std::uint32_t value, limit;
    bool counting_up;
    TBaseType base;
    // A digit rolls up when it moves to the next digit, or when it wraps from its base's highest
    // digit to 0 counting up; the reverse rolls down. IncTopToBottom swaps up and down. A digit
    // that stays or jumps by more than one is drawn whole.
    Picture plain, top_to_bottom;  // without and with IncTopToBottom
  } cases[] = {
      {"09 to 10, tens: next above", '0', '1', 10, 99, true, dec, P::kMovesUp, P::kMovesDown},
      {"09 to 10, units: wraps upwards", '9', '0', 10, 99, true, dec, P::kMovesUp, P::kMovesDown},
      {"10 to 09, tens: next below", '1', '0', 9, 99, false, dec, P::kMovesDown, P::kMovesUp},
      {"10 to 09, units: wraps downwards", '0', '9', 9, 99, false, dec, P::kMovesDown, P::kMovesUp},
      {"123 to 124, a digit that stays", '2', '2', 124, 999, true, dec, P::kNewWhole, P::kNewWhole},
      {"a jump by two", '3', '5', 5, 9, true, dec, P::kNewWhole, P::kNewWhole},
      {"a neighbour, whatever the direction", '3', '4', 4, 9, false, dec, P::kMovesUp,
       P::kMovesDown},
      // The value wrapping to 0 rolls every digit up, not only a highest one.
      {"limit to 0, digit 7", '7', '0', 0, k2Pow31Minus1, true, dec, P::kMovesUp, P::kMovesDown},
      {"0 to limit, digit 7", '0', '7', k2Pow31Minus1, k2Pow31Minus1, false, dec, P::kMovesDown,
       P::kMovesUp},
      // A wrap wins over the neighbour rule (which would move 1 to 0 down).
      {"binary 1 to 0 counting up", '1', '0', 2, 3, true, bin, P::kMovesUp, P::kMovesDown},
      {"hexadecimal F to 0 counting up", 'F', '0', 0x10, 0xFF, true, hex, P::kMovesUp,
       P::kMovesDown},
      {"hexadecimal 9 to 0 is a jump", '9', '0', 0x10, 0xFF, true, hex, P::kNewWhole,
       P::kNewWhole},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int o = DigitCell(c.old_char);
    const int n = DigitCell(c.new_char);
    for (bool top_to_bottom : {false, true}) {
      const Picture picture = top_to_bottom ? c.top_to_bottom : c.plain;
      for (int progress : {0, 102, 255}) {
        // Progress 102 gives 20 * 102 / 255 = 8 rows, and 255 gives the full 20, where every
        // moving picture becomes the new cell whole.
        const int offset = kHeight * progress / 255;
        EXPECT_EQ(Frame(c.old_char, c.new_char, progress, c.value, c.limit, c.counting_up,
                        c.base, top_to_bottom),
                  Expected(picture, o, n, offset))
            << "top to bottom " << top_to_bottom << ", progress " << progress;
      }
    }
  }
}

TEST(OdometerRoll, FromTheBlankAtFullProgressEveryDigitIsDrawnWhole) {
  // The way the whole value is drawn at once.
  for (char digit : {'0', '1', '5', '9', 'A', 'E', 'F'}) {
    for (bool top_to_bottom : {false, true}) {
      for (std::uint32_t value : {0u, 7u}) {
        EXPECT_EQ(Frame(kBlankDigit, digit, 255, value, 0xFF, true, TBaseType::btHexadecimal,
                        top_to_bottom),
                  Bands({{DigitCell(digit) * kHeight, kHeight}}))
            << digit << " " << top_to_bottom << " " << value;
      }
    }
  }
}

}  // namespace
}  // namespace controls
