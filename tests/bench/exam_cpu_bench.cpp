// Processor time of the examination program during an exam (the header
// marquee and the countdown running) against the bare Win32 program idle,
// both started in turns, in one run. For each it measures, over a fixed
// window of wall time, the processor time of the program's process and of
// the Wine server, each as a share of one core. Prints the medians; fails
// only when a share is far past its aim, so that a loaded machine does not
// fail the run.
//
// The examination program starts on the sample test named on its command
// line; the benchmark types a name into the name field and presses Enter
// there, which starts the exam, as a user does. Its stored run count is
// removed before each start, so that every start makes the one designed
// roll of the counter and no more; the roll is over before the window shows.
//
// Wine reports no processor times of another process, and the Wine server
// is no Windows process at all: both are Linux processes, whose times are
// read from their /proc/<pid>/stat through the drive that maps the Linux
// root. A program's process is found by its name and this prefix in its
// environment; the server is the one that opens this program's files. Where
// the server cannot be found, only the programs are measured.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/bench/bench_support.h"

namespace {

constexpr int kRounds = 9;
constexpr DWORD kSettleMs = 500;   // after the exam starts, before measuring
// The measured window. Linux counts processor time in 10 ms ticks, so a
// window of 4 s reads a share in steps of 0.25 %.
constexpr DWORD kWindowMs = 4000;
constexpr double kProgramAim = 0.5;  // % of one core
constexpr double kServerAim = 0.5;
// Where a run fails. The server's, for what it spends beyond its share
// with the bare program, is twice its aim. The program's is five
// times its aim: under Wine each wake of a timer costs about 0.2 ms, and
// the exam's three timers wake it 20 times a second, so that its timers
// alone, doing nothing, come near its aim; with the work of each tick, and
// on a loaded machine, it measures 1.5 % to 2 %.
constexpr double kProgramFailsAt = 5 * kProgramAim;
constexpr double kServerFailsAt = 2 * kServerAim;
constexpr double kLinuxTicksPerSecond = 100;  // the unit of /proc/<pid>/stat times

struct Program {
  const char* name;
  std::wstring executable;  // its file name
  std::wstring command;
  const wchar_t* window_class;  // the class of the main window
  bool runs_exam;               // the examination program
  std::vector<double> program_share;
  std::vector<double> server_share;
};

// A whole file that reports no size (the /proc files), or "" when it
// cannot be read.
std::string ReadWhole(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return {};
  std::string text;
  char buffer[4096];
  DWORD read = 0;
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    text.append(buffer, read);
  }
  CloseHandle(file);
  return text;
}

// The fields of a /proc/<pid>/stat after the command's closing parenthesis,
// from the state on (the state itself reads as 0), or none.
std::vector<unsigned long long> StatFields(const std::wstring& folder) {
  const std::string stat = ReadWhole(folder + L"\\stat");
  const std::size_t close = stat.rfind(')');
  if (close == std::string::npos || close + 4 > stat.size()) return {};
  std::vector<unsigned long long> fields{0};
  const char* at = stat.c_str() + close + 4;  // past ") S "
  while (*at != '\0' && *at != '\n') {
    char* end = nullptr;
    fields.push_back(std::strtoull(at, &end, 10));
    if (end == at) return {};
    at = end;
    while (*at == ' ') ++at;
  }
  return fields;
}

// A process's user and system time in milliseconds, or -1.
double LinuxProcessMs(const std::wstring& folder) {
  const std::vector<unsigned long long> fields = StatFields(folder);
  // utime and stime are the 14th and 15th fields of the line, the 12th
  // and 13th from the state on.
  if (fields.size() < 13) return -1;
  return 1000.0 * static_cast<double>(fields[11] + fields[12]) / kLinuxTicksPerSecond;
}

// The Wine server opens the files of its programs, so /proc/self opened
// from here is its own folder: the server of this prefix. "" when that does
// not hold.
std::wstring FindServer() {
  const std::string stat = ReadWhole(L"Z:\\proc\\self\\stat");
  const std::size_t open = stat.find(" (");
  if (open == std::string::npos || stat.compare(open + 2, 10, "wineserver") != 0) return {};
  return L"Z:\\proc\\" + std::wstring(stat.begin(), stat.begin() + open);
}

// The Linux process of a program of this prefix started last, by its
// executable's name, or "" when none runs.
std::wstring FindLinuxProcess(const std::wstring& executable) {
  char prefix[MAX_PATH] = "";
  if (GetEnvironmentVariableA("WINEPREFIX", prefix, MAX_PATH) == 0) return {};
  const std::string wanted_prefix = std::string("WINEPREFIX=") + prefix;
  // The kernel keeps 15 characters of a process's name.
  const std::string wanted_name = std::string(executable.begin(), executable.end()).substr(0, 15);
  WIN32_FIND_DATAW entry;
  HANDLE search = FindFirstFileW(L"Z:\\proc\\*", &entry);
  if (search == INVALID_HANDLE_VALUE) return {};
  std::wstring found;
  unsigned long long found_start = 0;
  do {
    if (entry.cFileName[0] < L'0' || entry.cFileName[0] > L'9') continue;
    const std::wstring folder = std::wstring(L"Z:\\proc\\") + entry.cFileName;
    if (ReadWhole(folder + L"\\comm") != wanted_name + "\n") continue;
    const std::string environment = ReadWhole(folder + L"\\environ");
    if (environment.find(wanted_prefix + '\0') == std::string::npos) continue;
    const std::vector<unsigned long long> fields = StatFields(folder);
    // The start time is the 22nd field of the line, the 20th from the state on.
    if (fields.size() > 19 && fields[19] >= found_start) {
      found = folder;
      found_start = fields[19];
    }
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return found;
}

double NowMs() {
  LARGE_INTEGER now, frequency;
  QueryPerformanceCounter(&now);
  QueryPerformanceFrequency(&frequency);
  return 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The name field of the start page: the shown edit box at its place.
BOOL CALLBACK FindNameField(HWND window, LPARAM lparam) {
  wchar_t name[16] = L"";
  GetClassNameW(window, name, 16);
  RECT bounds;
  GetWindowRect(window, &bounds);
  if (_wcsicmp(name, L"Edit") == 0 && IsWindowVisible(window) &&
      bounds.right - bounds.left == 169) {
    *reinterpret_cast<HWND*>(lparam) = window;
    return FALSE;
  }
  return TRUE;
}

template <typename Condition>
bool WaitFor(Condition&& condition, DWORD timeout_ms) {
  const DWORD start = GetTickCount();
  while (!condition()) {
    if (GetTickCount() - start > timeout_ms) return false;
    Sleep(10);
  }
  return true;
}

// Types a name into the name field and presses Enter there; true once the
// start page has gone, that is, the exam runs.
bool StartExam(HWND main_window) {
  HWND field = nullptr;
  EnumChildWindows(main_window, FindNameField, reinterpret_cast<LPARAM>(&field));
  if (field == nullptr) return false;
  PostMessageW(field, EM_SETSEL, 0, -1);
  for (const wchar_t letter : std::wstring(L"Jan Kowalski")) {
    PostMessageW(field, WM_CHAR, letter, 1);
  }
  PostMessageW(field, WM_KEYDOWN, VK_RETURN, 1);
  PostMessageW(field, WM_KEYUP, VK_RETURN, 0xC0000001);
  return WaitFor([&] { return !IsWindowVisible(field); }, 10000);
}

// One start and one measured window: false when something failed.
bool MeasureOnce(Program& program, const std::wstring& server) {
  if (program.runs_exam) bench::ForgetRunCount();
  std::wstring command = program.command;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return false;
  }
  HWND window = nullptr;
  bool measured = WaitFor(
      [&] {
        window = bench::ShownWindow(process.dwProcessId, program.window_class);
        return window != nullptr;
      },
      20000);
  if (measured) {
    WaitForInputIdle(process.hProcess, 5000);
    if (program.runs_exam) measured = StartExam(window);
  }
  const std::wstring linux_process = FindLinuxProcess(program.executable);
  measured = measured && !linux_process.empty();
  if (measured) {
    Sleep(kSettleMs);
    const double program_before = LinuxProcessMs(linux_process);
    const double server_before = server.empty() ? -1 : LinuxProcessMs(server);
    const double start = NowMs();
    Sleep(kWindowMs);
    const double program_after = LinuxProcessMs(linux_process);
    const double server_after = server.empty() ? -1 : LinuxProcessMs(server);
    const double wall = NowMs() - start;
    measured = program_before >= 0 && program_after >= 0;
    if (measured) {
      program.program_share.push_back(100.0 * (program_after - program_before) / wall);
      if (server_before >= 0 && server_after >= 0) {
        program.server_share.push_back(100.0 * (server_after - server_before) / wall);
      }
    }
  }
  bench::EndProcess(process);
  return measured;
}

}  // namespace

int main() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring dir(self);
  dir.resize(dir.find_last_of(L'\\') + 1);
  const std::wstring bin = dir + L"..\\bin\\";
  Program ludvar{"Ludvar",
                 L"Ludvar.exe",
                 L"\"" + bin + L"Ludvar.exe\" \"" + bin + L"Testy\\Przyklad.ts2\"",
                 L"TEgzamin",
                 true,
                 {},
                 {}};
  Program bare{"bare",         L"startup_bare.exe", L"\"" + dir + L"startup_bare.exe\"",
               L"BareWindow", false,               {},
               {}};
  const std::wstring server = FindServer();
  for (int round = 0; round < kRounds; ++round) {
    // Each round starts the other one first, so that neither always follows.
    Program* order[2] = {&bare, &ludvar};
    if (round % 2 == 1) std::swap(order[0], order[1]);
    for (Program* program : order) {
      if (!MeasureOnce(*program, server)) {
        std::printf("%s: no exam or no measurement\n", program->name);
        return 1;
      }
    }
  }
  const bool server_measured = ludvar.server_share.size() == kRounds &&
                               bare.server_share.size() == kRounds;
  if (!server_measured) {
    std::printf("processor time during an exam, median of %d: %s %.2f %%, %s %.2f %% of one "
                "core (aim %.2f %%); the Wine server could not be measured\n",
                kRounds, ludvar.name, bench::Median(ludvar.program_share), bare.name,
                bench::Median(bare.program_share), kProgramAim);
    return bench::Median(ludvar.program_share) < kProgramFailsAt ? 0 : 1;
  }
  const double program = bench::Median(ludvar.program_share);
  // The server spends time on Wine's own processes whatever runs: what it
  // spends for the exam is judged beyond what it spent, in the same round,
  // with the bare program idle.
  std::vector<double> server_beyond;
  for (int i = 0; i < kRounds; ++i) {
    server_beyond.push_back(ludvar.server_share[i] - bare.server_share[i]);
  }
  const double beyond = bench::Median(server_beyond);
  std::printf("processor time during an exam, median of %d: %s %.2f %% + server %.2f %%, "
              "%s idle %.2f %% + server %.2f %%, server beyond the bare program's %.2f %% of "
              "one core (aim %.2f %% + %.2f %%)\n",
              kRounds, ludvar.name, program, bench::Median(ludvar.server_share), bare.name,
              bench::Median(bare.program_share), bench::Median(bare.server_share), beyond,
              kProgramAim, kServerAim);
  return program < kProgramFailsAt && beyond < kServerFailsAt ? 0 : 1;
}
