/*
 * Tests how a test file's bytes become question lines and back. ScrambleTestText XORs each byte
 * with the key byte and closes the result with the key byte, so the same call both scrambles and
 * unscrambles. DecodeTestFile first cuts the file at its first zero byte, then unscrambles it;
 * SplitLines and JoinLines break only at CR LF. ValidateTestLines checks the seven header lines,
 * the line count the question count demands and the date under the reader's DateFormat. EditorText
 * builds the reference layout most tests start from.
 */
#include "exam/testfile.h"

#include <gtest/gtest.h>

#include <string>

namespace exam {
namespace {

// dd.MM.yyyy matches the date EditorText writes by default; yyyy-MM-dd shows that the date check
// follows whichever format is passed.
const ui::DateFormat kPolishDate("dd.MM.yyyy");
const ui::DateFormat kIsoDate("yyyy-MM-dd");

// A text as the editor writes it: header, N blocks and one empty line.
std::string EditorText(int questions, const std::string& date = "14.05.2002") {
  // Header: description, quoted name, author, date, question count, maximum points (3 per
  // question, matching each block's "3") and own-answer count; each block then holds the question,
  // five answers, the right letter, points and the own-answer field.
  Lines lines = {"Opis testu", "\"Nazwa\"", "Autor", date,
                 std::to_string(questions), std::to_string(3 * questions), "0"};
  for (int q = 1; q <= questions; ++q) {
    lines.insert(lines.end(), {"Pytanie " + std::to_string(q), "a1", "a2", "a3", "a4",
                               "a5", "c", "3", "NIE"});
  }
  lines.push_back("");
  return JoinLines(lines);
}

TEST(TestTextLines, SplitFollowsCrLfOnly) {
  struct Case {
    std::string text;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"a", {"a"}},
      {"a\r\n", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\nb\rc\r\n", {"a\nb\rc"}},
      {"\r\n\r\nx", {"", "", "x"}},
  };
  // Only CR LF breaks a line; a lone CR or LF stays inside the line, and a final CR LF adds no
  // empty line.
  for (const Case& c : cases) {
    EXPECT_EQ(SplitLines(c.text), c.lines) << "text: " << c.text;
  }
}

TEST(TestTextLines, JoinEndsEveryLineAndRoundTrips) {
  EXPECT_EQ(JoinLines({}), "");
  EXPECT_EQ(JoinLines({"a", ""}), "a\r\n\r\n");
  const std::string text = EditorText(2);
  EXPECT_EQ(JoinLines(SplitLines(text)), text);
  // Two questions give 7 header lines, 9 × 2 block lines and 1 trailing empty line: 26 in all.
  EXPECT_EQ(SplitLines(text).size(), 9u * 2 + 8);
}

TEST(TestTextLines, LinePastTheEndIsEmpty) {
  const Lines lines = {"a", "b"};
  EXPECT_EQ(LineAt(lines, 1), "b");
  EXPECT_EQ(LineAt(lines, 2), "");
  EXPECT_EQ(LineAt(lines, -1), "");
  // Any index outside the lines, negative or beyond 32 bits, yields an empty string.
  EXPECT_EQ(LineAt(lines, 1LL << 40), "");
}

TEST(ScrambleTestText, KeyByteIsTheXorOfTheKeyString) {
  EXPECT_EQ(TestFileKeyByte(), 0x2C);
}

TEST(ScrambleTestText, RoundTripAddsTheKeyByte) {
  // Empty input stays empty, with no key byte added.
  EXPECT_EQ(ScrambleTestText(""), "");
  const std::string plain = EditorText(3);
  const std::string scrambled = ScrambleTestText(plain);
  ASSERT_EQ(scrambled.size(), plain.size() + 1);
  EXPECT_EQ(static_cast<unsigned char>(scrambled.back()), TestFileKeyByte());
  EXPECT_EQ(static_cast<unsigned char>(scrambled[0]), ('O' ^ 0x2C));
  // Scrambling the scrambled text drops the closing key byte and XORs the rest back to the plain
  // text.
  EXPECT_EQ(ScrambleTestText(scrambled), plain);
  EXPECT_EQ(SplitLines(ScrambleTestText(scrambled)), SplitLines(plain));
}

TEST(ScrambleTestText, EveryByteButTheKeyByteSurvives) {
  std::string plain;
  // Zero is left out because decoding stops there, and the key byte because a plain key byte ends
  // the text; every other value comes back unchanged.
  for (int b = 1; b < 256; ++b) {
    if (b != 0x2C) plain += static_cast<char>(b);
  }
  EXPECT_EQ(ScrambleTestText(ScrambleTestText(plain)), plain);
}

TEST(ScrambleTestText, PlainKeyByteEndsTheText) {
  // A plain key byte ends scrambling, dropping it and everything after it, so "ab,cd" scrambles to
  // the same two bytes as "ab".
  EXPECT_EQ(ScrambleTestText("ab,cd"), ScrambleTestText("ab").substr(0, 2));
  // Cut before the key byte, the scrambled form lacks its closing key byte,
  // so unscrambling it ends with the plain key byte.
  EXPECT_EQ(ScrambleTestText("TAK, +5").size(), 3u);
  EXPECT_EQ(ScrambleTestText(ScrambleTestText("TAK, +5")), "TAK,");
}

TEST(DecodeTestFile, ScrambledLineBreakBytesAreData) {
  // Plain "!&" scrambles to CR LF: in the file those two bytes are plain data.
  const std::string plain = "!&\r\n";
  const std::string file = ScrambleTestText(plain);
  EXPECT_EQ(static_cast<unsigned char>(file[0]), 0x0D);
  EXPECT_EQ(static_cast<unsigned char>(file[1]), 0x0A);
  // DecodeTestFile does not split at CR LF before unscrambling, so those two bytes come back as
  // "!&".
  EXPECT_EQ(DecodeTestFile(file), plain);
}

TEST(DecodeTestFile, StopsAtTheFirstZeroByte) {
  const std::string file = ScrambleTestText("abc");
  const std::string with_zero = file.substr(0, 2) + std::string(1, '\0') + file.substr(2);
  EXPECT_EQ(TextBeforeZeroByte(with_zero), file.substr(0, 2));
  // Without its closing key byte the cut text decodes with a trailing ",".
  EXPECT_EQ(DecodeTestFile(with_zero), "ab,");
  // A zero byte at the start leaves nothing to decode, as does an empty file.
  EXPECT_EQ(DecodeTestFile(std::string(1, '\0') + file), "");
  EXPECT_EQ(DecodeTestFile(""), "");
}

TEST(ValidateTestLines, AcceptsWhatTheEditorWrites) {
  // Validation holds from 1 up to 100 question blocks.
  EXPECT_TRUE(ValidateTestLines(SplitLines(EditorText(1)), kPolishDate));
  EXPECT_TRUE(ValidateTestLines(SplitLines(EditorText(100)), kPolishDate));
}

TEST(ValidateTestLines, Rules) {
  struct Case {
    const char* what;
    Lines header;  // the seven header lines, then extra lines
    bool valid;
  } cases[] = {
      {"count 0 with the header only", {"d", "\"n\"", "a", "14.05.2002", "0", "0", "0"}, true},
      {"name of one double quote", {"d", "\"", "a", "14.05.2002", "0", "0", "0"}, true},
      {"name with an opening quote only", {"d", "\"n", "a", "14.05.2002", "0", "0", "0"}, false},
      {"name with a closing quote only", {"d", "n\"", "a", "14.05.2002", "0", "0", "0"}, false},
      {"empty name", {"d", "", "a", "14.05.2002", "0", "0", "0"}, false},
      {"date in another format", {"d", "\"n\"", "a", "2002-05-14", "0", "0", "0"}, false},
      {"date that does not exist", {"d", "\"n\"", "a", "30.02.2002", "0", "0", "0"}, false},
      {"letters in the count", {"d", "\"n\"", "a", "14.05.2002", "x", "0", "0"}, false},
      {"letters in the maximum", {"d", "\"n\"", "a", "14.05.2002", "0", "1O", "0"}, false},
      {"letters in the own-answer count", {"d", "\"n\"", "a", "14.05.2002", "0", "0", "one"}, false},
      {"count beyond any integer", {"d", "\"n\"", "a", "14.05.2002", "99999999999999999999", "0", "0"}, false},
      {"negative count", {"d", "\"n\"", "a", "14.05.2002", "-5", "0", "0"}, true},
      {"huge count without the lines", {"d", "\"n\"", "a", "14.05.2002", "2147483647", "0", "0"}, false},
      {"header cut short", {"d", "\"n\"", "a", "14.05.2002", "0", "0"}, false},
      {"no line 1", {"d"}, false},
      {"no lines", {}, false},
  };
  // The name must be one lone double quote or open and close with one; each count must parse as a
  // 32-bit int; a negative count passes with the header alone; and 2147483647 fails because its
  // lines are absent.
  for (const Case& c : cases) {
    EXPECT_EQ(ValidateTestLines(c.header, kPolishDate), c.valid) << c.what;
  }
}

TEST(ValidateTestLines, LineCountIsNineBlocksPlusTheHeader) {
  Lines lines = {"d", "\"n\"", "a", "14.05.2002", "2", "0", "0"};
  // Two blocks need 7 + 2 × 9 = 25 lines: 24 fails and 25 passes, so the trailing empty line is
  // optional, and the blocks here are empty lines.
  lines.resize(24);
  EXPECT_FALSE(ValidateTestLines(lines, kPolishDate));
  lines.resize(25);
  EXPECT_TRUE(ValidateTestLines(lines, kPolishDate));
}

TEST(ValidateTestLines, DateFollowsTheReadersFormat) {
  // The same text passes or fails only by the format the reader passes in.
  const Lines lines = SplitLines(EditorText(1, "2002-05-14"));
  EXPECT_TRUE(ValidateTestLines(lines, kIsoDate));
  EXPECT_FALSE(ValidateTestLines(lines, kPolishDate));
}

TEST(ParseOwnAnswerField, Cases) {
  struct Case {
    std::string field;
    bool allowed;
    std::string bonus;
  } cases[] = {
      {"NIE", false, ""},        {"TAK, +5", true, "5"}, {"TAK, +10", true, "10"},
      {"TAK", true, ""},         {"TAK +5", true, ""},   {"TAKxyz7", true, "7"},
      {"tak, +5", false, ""},    {"NIEx", false, ""},    {"TA", false, ""},
      {"", false, ""},           {"TAK, +", true, ""},   {"NIE, +5", false, ""},
  };
  // Only an uppercase "TAK" start allows an own answer; the bonus is the text from the seventh
  // character on, so "TAK, +10" gives "10", "TAKxyz7" gives "7" and "TAK +5" gives "".
  for (const Case& c : cases) {
    const OwnAnswerField parsed = ParseOwnAnswerField(c.field);
    EXPECT_EQ(parsed.allowed, c.allowed) << c.field;
    EXPECT_EQ(parsed.bonus, c.bonus) << c.field;
  }
}

TEST(TestFileExtension, OnlyTs2InTwoSpellings) {
  struct Case {
    const char* path;
    bool accepted;
  } cases[] = {
      {"C:\\Testy\\a.ts2", true},        {"C:\\Testy\\a.TS2", true},
      {"C:\\Testy\\a.Ts2", false},       {"C:\\Testy\\a.tsX", false},
      {"C:\\Testy\\a", false},           {"C:\\Te.ts2\\a", false},
      {"C:a.ts2", true},                 {"C:\\Testy\\a.ts2.bak", false},
      {"C:\\Testy\\a.bak.ts2", true},    {".ts2", true},
  };
  // Only "ts2" or "TS2" after the last dot of the file name is accepted; a dot in a folder name
  // does not count, and ".ts2" alone is accepted.
  for (const Case& c : cases) {
    EXPECT_EQ(HasTestFileExtension(c.path), c.accepted) << c.path;
  }
  // The dot lies before the last backslash, inside a folder name, so no extension is found.
  EXPECT_EQ(FileExtension("D:x.y\\name"), "");
}

}  // namespace
}  // namespace exam
