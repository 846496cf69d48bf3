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

TEST(WrapText, MeasuresAboutWhatFitsNotTheWholeOfALongWordOrLine) {
  // 64 KB in one word, and 64 KB of words, each wrapped at 80 characters:
  // the bytes measured stay within a small multiple of the text, where
  // measuring the rest of the text for every display line would take
  // hundreds of times as much.
  const std::string one_word(1 << 16, 'x');
  std::string words;
  while (words.size() < one_word.size()) words += "słowo ";
  for (const std::string* text : {&one_word, static_cast<const std::string*>(&words)}) {
    long long measured = 0;
    const TStringList lines = WrapText(*text, 80, [&](const std::string& piece) {
      measured += static_cast<long long>(piece.size());
      return Chars(piece);
    });
    EXPECT_GE(lines.size(), text->size() / 81);
    EXPECT_LT(measured, 100LL * static_cast<long long>(text->size()));
  }
}

TEST(WrapText, MakesOnlyTheDisplayLinesAskedFor) {
  // A megabyte in one line and a megabyte of short lines: three display
  // lines cost measures of about three lines.
  std::string one_line;
  while (one_line.size() < (1u << 20)) one_line += "wyraz ";
  std::string short_lines;
  while (short_lines.size() < (1u << 20)) short_lines += "ab\r\n";
  for (const std::string* text : {&one_line, &short_lines}) {
    long long measured = 0;
    const TStringList lines = WrapText(
        *text, 80,
        [&](const std::string& piece) {
          measured += static_cast<long long>(piece.size());
          return Chars(piece);
        },
        3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines, TStringList(WrapText(text->substr(0, 400), 80, Chars, 3)));
    EXPECT_LT(measured, 100000);
  }
}

}  // namespace
}  // namespace ui
