// Arbitrary bytes read as a statistics file, and an arbitrary exam appended
// to it: reading loses nothing but line breaks; an append keeps every
// earlier line as it was and adds exactly one, numbered one past them.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "exam/statistics.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

std::string WithoutLineBreaks(const std::string& text) {
  std::string kept;
  for (char c : text) {
    if (c != '\r' && c != '\n') kept += c;
  }
  return kept;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  exam::ExamRecord record;
  record.header_line = input.ConsumeRandomLengthString(200);
  record.duration = input.ConsumeRandomLengthString(60);
  record.won = input.ConsumeRandomLengthString(20);
  record.whole_percentage = input.ConsumeIntegral<long long>();
  record.lost = input.ConsumeRandomLengthString(20);
  record.grade = input.ConsumeRandomLengthString(30);
  const std::string file = input.ConsumeRemainingBytesAsString();

  // Reading loses no byte of the file but its line breaks, and the lines
  // written back read as the same lines.
  const exam::Lines before = exam::ReadStatisticsLines(file);
  FUZZ_CHECK(WithoutLineBreaks(exam::JoinLines(before)) == WithoutLineBreaks(file));
  FUZZ_CHECK(exam::ReadStatisticsLines(exam::JoinLines(before)) == before);

  const std::string text = exam::AppendStatisticsLine(file, record);
  FUZZ_CHECK(text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0);
  const exam::Lines after = exam::ReadStatisticsLines(text);
  FUZZ_CHECK(after.size() == before.size() + 1);
  for (size_t i = 0; i < before.size(); ++i) FUZZ_CHECK(after[i] == before[i]);
  const std::string number = std::to_string(before.size() + 1) + ". ";
  FUZZ_CHECK(after.back().compare(0, number.size(), number) == 0);
  return 0;
}
