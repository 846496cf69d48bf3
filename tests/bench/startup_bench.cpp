// Start-up and memory of the examination program against a bare Win32
// program that shows one window: both are started in turns, in one run, so
// that the machine's load weighs on both sides alike. For each it measures
// the time from CreateProcess to its main window shown, and the peak working
// set once that window stands and the program waits for input. Prints the
// medians, their pair and their ratio; fails only when a ratio is far past
// its aim (twice the aim), so that a loaded machine does not fail the run.
//
// The examination program's window definition sets its run counter from 0
// to 1, a designed roll of 21 frames with 150 ms sleeps while the splash
// stands; a stored count of 1 would roll once more. The designed sleeps are
// left out of its start-up: the stored count is removed before each start,
// so that every start rolls once, and the roll's sleeps are taken off, each
// as long as a sleep of 150 ms lasts on the machine during that start (a
// loaded machine wakes a sleeper late), timed on a thread of this program.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <string>
#include <vector>

#include "tests/bench/bench_support.h"

namespace {

constexpr int kRounds = 11;
constexpr double kStartupAim = 1.3;
constexpr double kMemoryAim = 1.3;
constexpr int kRollFrames = 21;
constexpr DWORD kRollFrameMs = 150;

struct Program {
  const char* name;
  std::wstring path;
  const wchar_t* window_class;  // the class of the main window
  bool counts_runs;             // the examination program and its designed roll
  std::vector<double> startup_ms;
  std::vector<double> peak_mb;
};

double Milliseconds(const LARGE_INTEGER& from, const LARGE_INTEGER& to) {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(to.QuadPart - from.QuadPart) /
         static_cast<double>(frequency.QuadPart);
}

// Times sleeps of one roll frame while it runs.
class SleepTimer {
 public:
  SleepTimer() : thread_([this] { Run(); }) {}
  ~SleepTimer() { Stop(); }
  // The mean length of the sleeps so far, or the nominal one.
  double Stop() {
    running_ = false;
    if (thread_.joinable()) thread_.join();
    return count_ > 0 ? total_ / count_ : kRollFrameMs;
  }

 private:
  void Run() {
    while (running_) {
      LARGE_INTEGER before, after;
      QueryPerformanceCounter(&before);
      Sleep(kRollFrameMs);
      QueryPerformanceCounter(&after);
      total_ += Milliseconds(before, after);
      ++count_;
    }
  }

  std::atomic<bool> running_{true};
  double total_ = 0;
  int count_ = 0;
  std::thread thread_;
};

// One start: false when the program did not show its window in time.
bool StartOnce(Program& program) {
  if (program.counts_runs) bench::ForgetRunCount();
  std::wstring command = L"\"" + program.path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  LARGE_INTEGER start, now;
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  bool found = false;
  SleepTimer sleeps;
  for (int i = 0; i < 20000 && !found; ++i) {
    found = bench::ShownWindow(process.dwProcessId, program.window_class) != nullptr;
    if (!found) Sleep(1);
  }
  QueryPerformanceCounter(&now);
  const double sleep_ms = sleeps.Stop();
  if (found) {
    program.startup_ms.push_back(Milliseconds(start, now) -
                                 (program.counts_runs ? kRollFrames * sleep_ms : 0));
    WaitForInputIdle(process.hProcess, 5000);
    PROCESS_MEMORY_COUNTERS memory{};
    memory.cb = sizeof memory;
    if (GetProcessMemoryInfo(process.hProcess, &memory, sizeof memory)) {
      program.peak_mb.push_back(static_cast<double>(memory.PeakWorkingSetSize) / 1048576.0);
    }
  }
  bench::EndProcess(process);
  return found;
}

// Prints one figure: the medians of both sides and the median of the
// ratios of the rounds (each round's pair ran side by side, so a change of
// the machine's load during the run weighs on both members of a pair).
// True when that ratio stays below twice the aim.
bool Report(const char* figure, const char* unit, const Program& measured,
            const std::vector<double>& measured_values, const Program& against,
            const std::vector<double>& against_values, double aim) {
  if (measured_values.size() != kRounds || against_values.size() != kRounds) {
    std::printf("%s: a measurement failed\n", figure);
    return false;
  }
  std::vector<double> ratios;
  for (int i = 0; i < kRounds; ++i) ratios.push_back(measured_values[i] / against_values[i]);
  const double ratio = bench::Median(ratios);

  std::printf("%s, median of %d: %s %.1f %s, %s %.1f %s, ratio %.2f (aim %.2f)\n", figure,
              kRounds, measured.name, bench::Median(measured_values), unit, against.name,
              bench::Median(against_values), unit, ratio, aim);
  return ratio < 2 * aim;
}

}  // namespace

int main() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring dir(self);
  dir.resize(dir.find_last_of(L'\\') + 1);
  Program ludvar{"Ludvar", dir + L"..\\bin\\Ludvar.exe", L"TEgzamin", true, {}, {}};
  Program bare{"bare", dir + L"startup_bare.exe", L"BareWindow", false, {}, {}};
  // The first start of each warms the file cache and is not counted.
  for (Program* program : {&bare, &ludvar}) {
    if (!StartOnce(*program)) {
      std::printf("%s did not show its window\n", program->name);
      return 1;
    }
    program->startup_ms.clear();
    program->peak_mb.clear();
  }
  for (int round = 0; round < kRounds; ++round) {
    // Each round starts the other one first, so that neither always follows.
    Program* order[2] = {&bare, &ludvar};
    if (round % 2 == 1) std::swap(order[0], order[1]);
    for (Program* program : order) {
      if (!StartOnce(*program)) {
        std::printf("%s did not show its window\n", program->name);
        return 1;
      }
    }
  }
  bool passed = Report("start-up to the main window shown", "ms", ludvar, ludvar.startup_ms, bare,
                       bare.startup_ms, kStartupAim);
  passed = Report("peak working set with the window shown", "MB", ludvar, ludvar.peak_mb, bare,
                  bare.peak_mb, kMemoryAim) && passed;
  return passed ? 0 : 1;
}
