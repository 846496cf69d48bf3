// Reading a test as the examination program does (the file's bytes up to
// the first zero byte, unscrambled, split into lines and validated) against
// a yardstick of the least such a reader must do: copy the bytes, combine
// each with the key and split them into views of the same bytes. Both run
// in turns in one run, so that the machine's load weighs on both alike.
// Prints the medians and the median of the rounds' ratios; fails only when
// that ratio is far past its aim (twice the aim).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "exam/testfile.h"
#include "tests/bench/bench_support.h"
#include "tests/bench/largest_test.h"

namespace {

constexpr int kRounds = 21;
constexpr int kReadsPerRound = 200;
constexpr double kAim = 1.5;

std::size_t ReadTest(const std::string& file, const ui::DateFormat& short_date) {
  const exam::Lines lines = exam::SplitLines(exam::DecodeTestFile(file));
  if (!exam::ValidateTestLines(lines, short_date)) return 0;
  return lines.size();
}

std::size_t Yardstick(const std::string& file, unsigned char key, std::vector<char>& buffer,
                      std::vector<std::string_view>& views) {
  buffer.resize(file.size());
  std::memcpy(buffer.data(), file.data(), file.size());
  for (char& c : buffer) c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
  views.clear();
  const std::string_view text(buffer.data(), buffer.size());
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string_view::npos;
       start = end + 2) {
    views.push_back(text.substr(start, end - start));
  }
  if (start < text.size()) views.push_back(text.substr(start));
  return views.size();
}

// Microseconds per call of one side, over one round.
template <typename Read>
double TimeRound(Read&& read) {
  std::size_t sink = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kReadsPerRound; ++i) sink += read();
  const auto stop = std::chrono::steady_clock::now();
  if (sink == 0) return -1;
  return std::chrono::duration<double, std::micro>(stop - start).count() / kReadsPerRound;
}

}  // namespace

int main() {
  const std::string file = LargestTestFile();
  const ui::DateFormat short_date("dd.MM.yyyy");
  const unsigned char key = exam::TestFileKeyByte();
  std::vector<char> buffer;
  std::vector<std::string_view> views;
  auto reader = [&] { return ReadTest(file, short_date); };
  auto yardstick = [&] { return Yardstick(file, key, buffer, views); };
  std::vector<double> read_us, yardstick_us, ratios;
  for (int round = 0; round < kRounds; ++round) {
    // Each round starts the other side first.
    double r, y;
    if (round % 2 == 0) {
      r = TimeRound(reader);
      y = TimeRound(yardstick);
    } else {
      y = TimeRound(yardstick);
      r = TimeRound(reader);
    }
    if (r <= 0 || y <= 0) {
      std::printf("the test did not read as valid\n");
      return 1;
    }
    read_us.push_back(r);
    yardstick_us.push_back(y);
    ratios.push_back(r / y);
  }
  const double ratio = bench::Median(ratios);
  std::printf("reading a %zu-byte test, median of %d: reader %.1f us, yardstick %.1f us, "
              "ratio %.2f (aim %.2f)\n",
              file.size(), kRounds, bench::Median(read_us), bench::Median(yardstick_us), ratio,
              kAim);
  return ratio < 2 * kAim ? 0 : 1;
}
