// Times start-up to a shown main window: the class library's window with
// 100 controls against a bare Win32 window, started in turns under the same
// conditions. Prints both medians and their ratio.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Search {
  DWORD process;
  bool found;
};

BOOL CALLBACK FindShown(HWND window, LPARAM lparam) {
  auto* search = reinterpret_cast<Search*>(lparam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t text[64] = L"";
  GetWindowTextW(window, text, 64);
  if (owner == search->process && IsWindowVisible(window) &&
      wcscmp(text, L"Start-up benchmark") == 0) {
    RECT client;
    GetClientRect(window, &client);
    if (client.right > 0) {
      search->found = true;
      return FALSE;
    }
  }
  return TRUE;
}

BOOL CALLBACK CloseAll(HWND window, LPARAM lparam) {
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  if (owner == static_cast<DWORD>(lparam)) PostMessageW(window, WM_CLOSE, 0, 0);
  return TRUE;
}

// Milliseconds from CreateProcess to the shown window, or -1.
double StartOnce(const std::wstring& path) {
  LARGE_INTEGER frequency, start, now;
  QueryPerformanceFrequency(&frequency);
  std::wstring command = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  QueryPerformanceCounter(&start);
  if (!CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    return -1;
  }
  Search search{process.dwProcessId, false};
  double elapsed = -1;
  for (int i = 0; i < 20000 && !search.found; ++i) {
    EnumWindows(FindShown, reinterpret_cast<LPARAM>(&search));
    QueryPerformanceCounter(&now);
    if (search.found) {
      elapsed = 1000.0 * static_cast<double>(now.QuadPart - start.QuadPart) /
                static_cast<double>(frequency.QuadPart);
    } else {
      Sleep(1);
    }
  }
  EnumWindows(CloseAll, static_cast<LPARAM>(process.dwProcessId));
  if (WaitForSingleObject(process.hProcess, 5000) != WAIT_OBJECT_0) {
    TerminateProcess(process.hProcess, 1);
  }
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
  return elapsed;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace

int main() {
  wchar_t self[MAX_PATH];
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::wstring dir(self);
  dir.resize(dir.find_last_of(L'\\') + 1);
  std::vector<double> bare, controls;
  StartOnce(dir + L"startup_bare.exe");  // warms the file cache
  for (int round = 0; round < 9; ++round) {
    bare.push_back(StartOnce(dir + L"startup_bare.exe"));
    controls.push_back(StartOnce(dir + L"startup_controls.exe"));
  }
  if (std::min(Median(bare), Median(controls)) <= 0) {
    std::printf("a program did not show its window\n");
    return 1;
  }
  const double ratio = Median(controls) / Median(bare);
  std::printf("start-up to a shown window, median of 9: bare %.1f ms, 100 controls %.1f ms, "
              "ratio %.2f\n", Median(bare), Median(controls), ratio);
  // The aim is 1.5; far above it, something in start-up went wrong.
  return ratio < 3.0 ? 0 : 1;
}
