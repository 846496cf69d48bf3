#include "ui/wordwrap.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

// One pixel a character makes the expected breaks easy to read.
int Chars(const std::string& text) { return static_cast<int>(text.size()); }

TEST(WrapText, BreaksAfterABlankWhereTheNextWordNoLongerFits) {
  struct Case {
    const char* text;
    int width;
    TStringList lines;
  } cases[] = {
      {"", 10, {}},
      {"krótki", 10, {"krótki"}},
      {"ala ma kota", 3, {"ala ", "ma ", "kot", "a"}},
      {"ala ma kota", 6, {"ala ma ", "kota"}},
      {"ala ma kota", 7, {"ala ma ", "kota"}},
      {"ala ma kota", 11, {"ala ma kota"}},
      {"jeden dwa trzy", 9, {"jeden dwa ", "trzy"}},
      {"a  b", 2, {"a  ", "b"}},
      {"abcdefghij xy", 4, {"abcd", "efgh", "ij ", "xy"}},
      {"xy abcdefghij", 4, {"xy ", "abcd", "efgh", "ij"}},
      {"raz\r\ndwa", 10, {"raz", "dwa"}},
      {"raz\r\n\r\ndwa", 10, {"raz", "", "dwa"}},
      {"abc", 0, {"a", "b", "c"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WrapText(c.text, c.width, Chars), c.lines) << c.text << " @" << c.width;
  }
}

TEST(WrapText, KeepsEveryCharacterOfALine) {
  const std::string text = "Poniższy program umożliwia przeprowadzenie egzaminu testowego";
  for (int width : {5, 12, 20, 40}) {
    std::string joined;
    for (const std::string& line : WrapText(text, width, Chars)) {
      std::string trimmed = line;
      while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
      EXPECT_LE(Chars(trimmed), width) << line;
      joined += line;
    }
    EXPECT_EQ(joined, text) << width;
  }
}

}  // namespace
}  // namespace ui
