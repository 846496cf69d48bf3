#include "exam/testfile.h"

#include <cstring>

#include "exam/settings.h"

namespace exam {

unsigned char TestFileKeyByte() {
  unsigned char key = 0;
  for (const char* c = settings::kTestFileKey; *c != '\0'; ++c) {
    key ^= static_cast<unsigned char>(*c);
  }
  return key;
}

std::string ScrambleTestText(const std::string& input) {
  if (input.empty()) return std::string();
  const unsigned char key = TestFileKeyByte();
  std::string output;
  output.reserve(input.size() + 1);
  for (const char c : input) {
    const char combined = static_cast<char>(static_cast<unsigned char>(c) ^ key);
    if (combined == '\0') return output;
    output += combined;
  }
  // The closing zero byte combines to the key byte itself.
  output += static_cast<char>(key);
  return output;
}

std::string TextBeforeZeroByte(const std::string& bytes) {
  return bytes.substr(0, std::strlen(bytes.c_str()));
}

std::string DecodeTestFile(const std::string& bytes) {
  return ScrambleTestText(TextBeforeZeroByte(bytes));
}

std::string EncodeTestFile(const std::string& text) {
  const char key = static_cast<char>(TestFileKeyByte());
  std::string stored = text;
  for (char& c : stored) {
    if (c == key) c = kLowQuotationMark;
  }
  return ScrambleTestText(stored);
}

bool ValidateTestLines(const Lines& lines, const ui::DateFormat& short_date) {
  const std::string& name = LineAt(lines, kNameLine);
  if (name.empty() || name.front() != '"' || name.back() != '"') return false;

  ui::Date date;
  if (!short_date.TryParse(LineAt(lines, kDateLine), date)) return false;

  int numbers[3] = {0, 0, 0};
  for (int i = 0; i < 3; ++i) {
    if (!ui::TryStrToInt(LineAt(lines, kQuestionCountLine + i), numbers[i])) return false;
  }

  // Every announced block must be there: the lines reach to where one
  // more block would begin.
  return static_cast<long long>(lines.size()) >= QuestionLine(numbers[0] + 1LL);
}

OwnAnswerField ParseOwnAnswerField(const std::string& field) {
  OwnAnswerField result;
  const std::string start = field.substr(0, 3);
  if (start == "TAK") {
    result.allowed = true;
    if (field.size() >= 7) result.bonus = field.substr(6);
  }
  return result;
}

std::string FileExtension(const std::string& path) {
  const std::size_t name_start = path.find_last_of("\\:");
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return std::string();
  if (name_start != std::string::npos && dot < name_start) return std::string();
  return path.substr(dot);
}

bool HasTestFileExtension(const std::string& path) {
  const std::string extension = FileExtension(path);
  return extension == ".ts2" || extension == ".TS2";
}

}  // namespace exam
