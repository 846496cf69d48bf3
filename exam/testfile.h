// The test file: its text as lines, the scramble transform, and the checks
// with which the examination program accepts a text as a test. Portable; the
// editor uses the same rules.
#pragma once

#include <string>
#include <vector>

#include "ui/sysutils.h"

namespace exam {

// A test text as lines, split and joined at CR LF (ui/sysutils.h).
using Lines = ui::TStringList;
using ui::JoinLines;
using ui::LineAt;
using ui::SplitLines;

// The key byte: the exclusive or of the characters of the key string.
unsigned char TestFileKeyByte();

// The transform; the same operation scrambles a plain text and unscrambles
// a scrambled one. A plain text holding the key byte comes back cut before it.
std::string ScrambleTestText(const std::string& input);

// A file's bytes up to its first zero byte, or all of them.
std::string TextBeforeZeroByte(const std::string& bytes);

// A file's bytes as the test text they hold.
std::string DecodeTestFile(const std::string& bytes);

// The low single quotation mark of CP1250, which looks like a comma.
inline constexpr char kLowQuotationMark = '\x82';
// The bytes of a test file for a test text. The key byte is a comma, which
// would end the text for every reader, so each comma is written as the low
// quotation mark ("TAK, +3" as "TAK\x82 +3"); the rest goes as it stands.
std::string EncodeTestFile(const std::string& text);

// Header lines of a test text, counted from 0.
enum HeaderLine {
  kDescriptionLine = 0,
  kNameLine = 1,
  kAuthorLine = 2,
  kDateLine = 3,
  kQuestionCountLine = 4,
  kMaxPointsLine = 5,
  kOwnAnswerCountLine = 6,
  kHeaderLines = 7,
};
// Lines of one question block, counted from its first line. The blocks
// follow the header, one a question, and the editor writes them in this order.
enum QuestionBlockLine {
  kQuestionTextLine = 0,
  kAnswerALine = 1,  // the five proposed answers, "a" to "e", one a line
  kAnswerBLine = 2,
  kAnswerCLine = 3,
  kAnswerDLine = 4,
  kAnswerELine = 5,
  kRightAnswerLine = 6,  // the letter of the right answer
  kPointsLine = 7,       // the points the question is worth
  kOwnAnswerLine = 8,    // "NIE" or "TAK, +n" (ParseOwnAnswerField)
  kQuestionBlockLines = 9,
};
inline constexpr int kAnswerCount = 5;

// The line of question n's block (n counted from 1) at the given offset:
// the block begins at line 9n - 2. In 64 bits no 32-bit question number
// can wrap around.
constexpr long long QuestionLine(long long n, int offset = kQuestionTextLine) {
  return kHeaderLines + kQuestionBlockLines * (n - 1) + offset;
}

// Whether the lines form a test that the examination program accepts:
// the quoted name, a date under the reader's short date format, three whole
// numbers, and room for every question block the count announces.
bool ValidateTestLines(const Lines& lines, const ui::DateFormat& short_date);

struct OwnAnswerField {
  bool allowed = false;
  std::string bonus;  // the extra points, still as text
};
// "NIE" or "TAK, +n": the first six characters are skipped whatever they
// are, so the points are the characters from the seventh on.
OwnAnswerField ParseOwnAnswerField(const std::string& field);

// The extension of a file name: from the last full stop of the name that
// follows the last backslash or colon, full stop included; empty if none.
std::string FileExtension(const std::string& path);
// A test at the editor's field limits is under 60 KB: a file of more than
// a megabyte is no test, and is refused without being read.
inline constexpr long long kMaxTestFileBytes = 1 << 20;

// Only ".ts2" and ".TS2" name a test file.
bool HasTestFileExtension(const std::string& path);

}  // namespace exam
