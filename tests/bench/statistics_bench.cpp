// Times the statistics file at 10,000 lines under Wine: showing the
// statistics window, which loads the whole file into its list, and one
// exam's append. Prints the best and the median of repeated runs; the best
// (what the code costs when nothing else competes for the machine) must
// stay under 100 ms for each.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "exam/examrules.h"
#include "exam/statisticsfile.h"
#include "exam/statystyka.h"
#include "ui/application.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace {

constexpr int kLines = 10000;
constexpr int kRuns = 15;
constexpr double kLimitMs = 100.0;

double NowMs() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// An exam as long as real ones are.
exam::ExamRecord Record() {
  return {exam::ExamHeaderLine("Jan Kowalski", "\"Geografia Polski\"", "12:05:09", "14.05.2002",
                               10, "20", "45"),
          exam::DurationSentence(10, 0, 0), "17", 37, "28", "niedostateczny"};
}

struct Figures {
  double best, median;
};

// Runs prepare and then the timed step, kRuns times.
template <typename Prepare, typename Step>
Figures Time(Prepare prepare, Step step) {
  std::vector<double> times;
  for (int i = 0; i < kRuns; ++i) {
    prepare();
    const double start = NowMs();
    step();
    times.push_back(NowMs() - start);
  }
  std::sort(times.begin(), times.end());
  return {times.front(), times[times.size() / 2]};
}

}  // namespace

int main() {
  ui::TApplication::Get().Initialize(GetModuleHandleW(nullptr));
  wchar_t folder[MAX_PATH] = L"";
  GetTempPathW(MAX_PATH, folder);
  exam::SystemDirectory = ui::Narrow(folder) + "statistics_bench";
  CreateDirectoryW(ui::Widen(exam::SystemDirectory).c_str(), nullptr);
  const std::string path = exam::StatisticsFilePath(exam::SystemDirectory);

  // A file of 10,000 exams, as long as real lines are.
  const std::string first = exam::AppendStatisticsLine("", Record());  // "1. ...\r\n"
  std::string bytes;
  for (int i = 1; i <= kLines; ++i) bytes += std::to_string(i) + first.substr(1);
  ui::WriteFileWhole(path, bytes);

  TStatystyka statystyka;
  const Figures show = Time([] {}, [&] {
    statystyka.Show();
    UpdateWindow(statystyka.Handle());  // the list drawn as the user sees it
    ui::TApplication::Get().ProcessMessages();
    statystyka.Close();
  });
  const bool loaded = statystyka.ListBox1.Count() == kLines;

  const Figures append = Time([&] { ui::WriteFileWhole(path, bytes); },
                              [&] { exam::AppendStatistics(path, Record()); });
  const bool appended = exam::LoadStatistics(path).size() == kLines + 1;
  DeleteFileW(ui::Widen(path).c_str());
  RemoveDirectoryW(ui::Widen(exam::SystemDirectory).c_str());

  std::printf("statistics file of %d lines, best and median of %d: showing the window "
              "%.1f ms and %.1f ms, appending a line %.1f ms and %.1f ms\n",
              kLines, kRuns, show.best, show.median, append.best, append.median);
  if (!loaded || !appended) {
    std::printf("the window or the append did not see every line\n");
    return 1;
  }
  return show.best < kLimitMs && append.best < kLimitMs ? 0 : 1;
}
