#include "controls/caption_rules.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

namespace controls {
namespace {

TEST(RotatedText, StartsAtThePositionAndWrapsTheCharactersBeforeIt) {
  struct Case {
    const char* text;
    int position;
    const char* shown;
  } cases[] = {
      {"abcde", 1, "abcde"},
      {"abcde", 2, "bcdea"},
      {"abcde", 5, "eabcd"},
      // Outside 1 to the length the text shows unrotated.
      {"abcde", 0, "abcde"},
      {"abcde", 6, "abcde"},
      {"abcde", -3, "abcde"},
      {"", 1, ""},
      {"x", 1, "x"},
      // Bytes, not letters: CP1250 Polish characters rotate one byte each.
      {"Zażółć  ", 3, "żółć  Za"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " at " + std::to_string(c.position));
    EXPECT_EQ(RotatedText(c.text, c.position), c.shown);
  }
}

TEST(NextRotationIndex, MovesOneStepAndWrapsAtEitherEnd) {
  struct Case {
    int position;
    int length;
    TScrollDirection direction;
    int next;
  } cases[] = {
      {1, 5, TScrollDirection::dLeft, 2},
      {4, 5, TScrollDirection::dLeft, 5},
      {5, 5, TScrollDirection::dLeft, 1},
      {1, 5, TScrollDirection::dRight, 5},
      {5, 5, TScrollDirection::dRight, 4},
      {2, 5, TScrollDirection::dRight, 1},
      // A gap made shorter leaves the position past the end: to the left it
      // wraps at once, to the right it counts down into the text.
      {9, 5, TScrollDirection::dLeft, 1},
      {9, 5, TScrollDirection::dRight, 8},
      // An empty text: to the right only 0 wraps, to 0 again, and from there
      // the position counts down, wrapping around as a 32-bit number does.
      {1, 0, TScrollDirection::dLeft, 1},
      {1, 0, TScrollDirection::dRight, 0},
      {0, 0, TScrollDirection::dRight, -1},
      {-1, 0, TScrollDirection::dRight, -2},
      {INT_MIN, 0, TScrollDirection::dRight, INT_MAX},
      // Below the text to the right: it counts down, unrotated, and never wraps.
      {-1, 5, TScrollDirection::dRight, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.position) + " of " + std::to_string(c.length));
    EXPECT_EQ(NextRotationIndex(c.position, c.length, c.direction), c.next);
  }
}

// The texts of successive steps from position 1, as the scroller shows them.
std::vector<std::string> Steps(const std::string& text, TScrollDirection direction, int count) {
  std::vector<std::string> shown;
  int position = 1;
  for (int i = 0; i < count; ++i) {
    shown.push_back(RotatedText(text, position));
    position = NextRotationIndex(position, static_cast<int>(text.size()), direction);
  }
  return shown;
}

TEST(CaptionRotation, TheExamWindowCaptionCyclesInTwentySixSteps) {
  const std::string text = std::string("Brenvik Testomir 2002") + "     ";
  const auto left = Steps(text, TScrollDirection::dLeft, 28);
  EXPECT_EQ(left[0], "Brenvik Testomir 2002     ");
  EXPECT_EQ(left[1], "renvik Testomir 2002     B");
  EXPECT_EQ(left[2], "envik Testomir 2002     Br");
  EXPECT_EQ(left[25], " Brenvik Testomir 2002    ");
  EXPECT_EQ(left[26], left[0]);
  EXPECT_EQ(left[27], left[1]);

  const auto right = Steps(text, TScrollDirection::dRight, 27);
  EXPECT_EQ(right[0], text);
  EXPECT_EQ(right[1], " Brenvik Testomir 2002    ");
  EXPECT_EQ(right[2], "  Brenvik Testomir 2002   ");
  EXPECT_EQ(right[26], right[0]);
}

}  // namespace
}  // namespace controls
