// Loading the largest test through the exam window's LoadTestFile, as the
// program does when a test is chosen, against the reader alone on the same
// file (its bytes read, unscrambled, split and validated), in turns in one
// run. Prints both medians; fails only when loading takes more than twice
// its aim.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "exam/egzamin.h"
#include "exam/testfile.h"
#include "tests/bench/bench_support.h"
#include "tests/bench/largest_test.h"
#include "ui/application.h"
#include "ui/sysfiles.h"
#include "ui/sysutils.h"

namespace {

constexpr int kRounds = 9;
constexpr double kAimMs = 5;

template <typename Step>
double Milliseconds(Step&& step) {
  const auto start = std::chrono::steady_clock::now();
  step();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
      .count();
}

void Pump() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
}

}  // namespace

int main() {
  ui::TApplication::Get().Initialize(GetModuleHandleW(nullptr));
  const std::string path = std::string(TEST_OUTPUT_DIR) + "\\largest.ts2";
  const std::string file = LargestTestFile();
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr || std::fwrite(file.data(), 1, file.size(), out) != file.size()) {
    std::printf("cannot write %s\n", path.c_str());
    return 1;
  }
  std::fclose(out);

  TEgzamin egzamin;
  egzamin.OnShow = nullptr;
  egzamin.Show();
  Pump();
  std::vector<double> load_ms, reader_ms;
  bool valid = true;
  for (int round = 0; round < kRounds; ++round) {
    load_ms.push_back(Milliseconds([&] {
      egzamin.LoadTestFile(path);
      Pump();
    }));
    reader_ms.push_back(Milliseconds([&] {
      const exam::Lines lines = exam::SplitLines(exam::DecodeTestFile(ui::ReadFileBytes(path)));
      valid = valid && exam::ValidateTestLines(lines, ui::ShortDateFormat());
    }));
  }
  if (!valid || egzamin.TSPyt.Caption() != "100") {
    std::printf("the test did not load as valid\n");
    return 1;
  }
  const double load = bench::Median(load_ms);
  std::printf("loading a %zu-byte test, median of %d: LoadTestFile %.2f ms, the reader alone "
              "%.1f us (aim %.0f ms)\n",
              file.size(), kRounds, load, 1000 * bench::Median(reader_ms), kAimMs);
  return load < 2 * kAimMs ? 0 : 1;
}
