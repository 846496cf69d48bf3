// Arbitrary bytes read as a test file: decoding, splitting, validating and
// parsing the own-answer fields must neither crash nor read out of bounds;
// a text taken as a test has its quoted name, its three numbers and room for
// every block it announces, and an own-answer field allows an own answer
// exactly when it begins with "TAK", its points being its characters from
// the seventh on.
#include <cstddef>
#include <cstdint>
#include <string>

#include "exam/testfile.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const ui::DateFormat kFormats[] = {ui::DateFormat("dd.MM.yyyy"),
                                            ui::DateFormat("M/d/yyyy"),
                                            ui::DateFormat("yyyy-MM-dd")};
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = exam::DecodeTestFile(bytes);
  const exam::Lines lines = exam::SplitLines(text);
  for (const ui::DateFormat& format : kFormats) {
    if (exam::ValidateTestLines(lines, format)) {
      const std::string& name = exam::LineAt(lines, exam::kNameLine);
      FUZZ_CHECK(!name.empty() && name.front() == '"' && name.back() == '"');
      int count = 0, number = 0;
      FUZZ_CHECK(ui::TryStrToInt(exam::LineAt(lines, exam::kQuestionCountLine), count));
      FUZZ_CHECK(ui::TryStrToInt(exam::LineAt(lines, exam::kMaxPointsLine), number));
      FUZZ_CHECK(ui::TryStrToInt(exam::LineAt(lines, exam::kOwnAnswerCountLine), number));
      FUZZ_CHECK(static_cast<long long>(lines.size()) >= 9LL * count + 7);
      // A valid header announces N blocks; read each own-answer field.
      for (long long q = 1; q <= count && q <= 200; ++q) {
        const std::string& field =
            exam::LineAt(lines, exam::QuestionLine(q, exam::kOwnAnswerLine));
        const exam::OwnAnswerField own = exam::ParseOwnAnswerField(field);
        FUZZ_CHECK(own.allowed == (field.compare(0, 3, "TAK") == 0));
        FUZZ_CHECK(own.bonus == (own.allowed && field.size() >= 7 ? field.substr(6) : ""));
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
