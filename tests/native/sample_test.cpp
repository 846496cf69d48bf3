// The sample test shipped in Testy/ is a test that both programs accept.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "exam/testfile.h"

namespace exam {
namespace {

// Reads the file in binary mode so CR LF pairs and every byte value arrive unchanged; a file that
// cannot be opened yields an empty string, which the ASSERT below stops on.
std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(SampleTest, IsAValidTestAsTheEditorWouldWriteIt) {
  const std::string file = ReadBytes(std::string(SAMPLE_TESTS_DIR) + "/Przyklad.ts2");
  ASSERT_FALSE(file.empty());
  // A scrambled file ends with the key byte and holds no zero byte, since decoding stops at the
  // first zero byte.
  EXPECT_EQ(static_cast<unsigned char>(file.back()), TestFileKeyByte());
  EXPECT_EQ(file.find('\0'), std::string::npos);

  const std::string text = DecodeTestFile(file);
  // Decoding drops only the closing key byte, so the text is exactly one byte shorter than the
  // file; anything shorter means a plain key byte or zero byte ended the text early.
  EXPECT_EQ(text.size() + 1, file.size()) << "the text was cut before its end";
  const Lines lines = SplitLines(text);
  // The date must parse under both day patterns, so the file validates whichever of the two a
  // reader's system uses.
  EXPECT_TRUE(ValidateTestLines(lines, ui::DateFormat("d.MM.yyyy")));
  EXPECT_TRUE(ValidateTestLines(lines, ui::DateFormat("dd.MM.yyyy")));

  const int count = ui::StrToInt(LineAt(lines, kQuestionCountLine));
  // The last block ends with CR LF, so one empty line follows it.
  ASSERT_EQ(static_cast<long long>(lines.size()), QuestionLine(count + 1) + 1);
  EXPECT_EQ(lines.back(), "");
  EXPECT_LE(LineAt(lines, kDescriptionLine).size(), 140u);
  EXPECT_LE(LineAt(lines, kNameLine).size(), 49u);
  EXPECT_LE(LineAt(lines, kAuthorLine).size(), 31u);

  int points = 0, own_answers = 0;
  for (int q = 1; q <= count; ++q) {
    EXPECT_LE(LineAt(lines, QuestionLine(q)).size(), 210u) << "question " << q;
    for (int a = 0; a < kAnswerCount; ++a) {
      EXPECT_LE(LineAt(lines, QuestionLine(q, kAnswerALine + a)).size(), 68u);
    }
    EXPECT_NE(std::string("abcde").find(LineAt(lines, QuestionLine(q, kRightAnswerLine))),
              std::string::npos);
    points += ui::StrToInt(LineAt(lines, QuestionLine(q, kPointsLine)));
    const OwnAnswerField own = ParseOwnAnswerField(LineAt(lines, QuestionLine(q, kOwnAnswerLine)));
    if (own.allowed) {
      ++own_answers;
      // A question that allows an own answer must carry a bonus of at least 1 point.
      EXPECT_GE(ui::StrToInt(own.bonus), 1) << "question " << q;
    }
  }
  // The header's maximum must equal the sum of the block points, and its own-answer count must
  // equal the number of blocks whose field allows one.
  EXPECT_EQ(ui::StrToInt(LineAt(lines, kMaxPointsLine)), points);
  EXPECT_EQ(ui::StrToInt(LineAt(lines, kOwnAnswerCountLine)), own_answers);
  // Polish letters arrive as CP1250 bytes.
  EXPECT_EQ(LineAt(lines, QuestionLine(1, kAnswerBLine)), "Wisła");
}

}  // namespace
}  // namespace exam
