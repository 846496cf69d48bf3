// Reading a test as the examination program does: the file's bytes up to the
// first zero byte, unscrambled, split into lines and validated.
#include <benchmark/benchmark.h>

#include <string>

#include "exam/testfile.h"

namespace {

// 100 questions with every field at the editor's limit.
std::string LargestTestFile() {
  exam::Lines lines = {std::string(140, 'o'), "\"" + std::string(47, 'n') + "\"",
                       std::string(31, 'a'), "14.05.2002", "100", "1000", "100"};
  for (int q = 0; q < 100; ++q) {
    lines.push_back(std::string(210, 'p'));
    for (int a = 0; a < 5; ++a) lines.push_back(std::string(68, static_cast<char>('A' + a)));
    lines.insert(lines.end(), {"e", "10", "TAK; +10"});
  }
  lines.push_back("");
  return exam::ScrambleTestText(exam::JoinLines(lines));
}

void BM_ReadLargestTest(benchmark::State& state) {
  const std::string file = LargestTestFile();
  const ui::DateFormat short_date("dd.MM.yyyy");
  for (auto _ : state) {
    const exam::Lines lines = exam::SplitLines(exam::DecodeTestFile(file));
    bool valid = exam::ValidateTestLines(lines, short_date);
    benchmark::DoNotOptimize(valid);
    if (!valid) state.SkipWithError("the test did not validate");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(file.size()));
  state.counters["file_bytes"] = static_cast<double>(file.size());
}
BENCHMARK(BM_ReadLargestTest)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
