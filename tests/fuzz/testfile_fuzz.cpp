// Arbitrary bytes read as a test file: decoding, splitting, validating and
// parsing the own-answer fields must neither crash nor read out of bounds.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exam/testfile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ui::DateFormat kFormats[] = {ui::DateFormat("dd.MM.yyyy"),
                                            ui::DateFormat("M/d/yyyy"),
                                            ui::DateFormat("yyyy-MM-dd")};
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = exam::DecodeTestFile(bytes);
  const exam::Lines lines = exam::SplitLines(text);
  for (const ui::DateFormat& format : kFormats) {
    if (exam::ValidateTestLines(lines, format)) {
      // A valid header announces N blocks; read each own-answer field.
      const int count = ui::StrToInt(exam::LineAt(lines, exam::kQuestionCountLine));
      for (long long q = 1; q <= count && q <= 200; ++q) {
        exam::ParseOwnAnswerField(exam::LineAt(lines, exam::QuestionLine(q, exam::kOwnAnswerLine)));
      }
    }
    format.Format(ui::Date{2002, 5, 14});
  }
  // The first line doubles as a date pattern, to reach the pattern reader.
  const ui::DateFormat own_format(exam::LineAt(lines, 0));
  ui::Date date;
  own_format.TryParse(exam::LineAt(lines, exam::kDateLine), date);
  own_format.Format(date);
  exam::ScrambleTestText(text);
  exam::HasTestFileExtension(text);
  return 0;
}
