// The built programs as a user starts them: each shows its main window with
// the caption, client size and frame it is designed with, carries its
// version, icon and manifest, and ends cleanly when its window is closed.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/wine/ui_test_support.h"

namespace {

using test_support::BinDir;

// One built program: its executable name, main-window caption, expected client width and height in
// pixels, and file version as a four-part dotted string.
struct Program {
  const wchar_t* file;
  const wchar_t* caption;
  int client_width;
  int client_height;
  const char* version;
};

const Program kPrograms[] = {
    {L"Ludvar.exe", L"Brenvik Testomir 2002", 602, 307, "1.5.0.124"},
    {L"Pennato.exe", L"Brenvik PENNATO", 653, 424, "2.0.0.0"},
};

// Parameterized over kPrograms, so each TEST_P runs once per entry.
class ProgramTest : public ::testing::TestWithParam<Program> {};

TEST_P(ProgramTest, ShowsItsMainWindowAndClosesCleanly) {
  const Program& program = GetParam();
  // The path is quoted so that a bin directory with blanks stays one argument.
  std::wstring command = L"\"" + BinDir() + program.file + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(nullptr, &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                             &startup, &process));

  // This waits up to 10000 for a window of that process with the exact caption.
  HWND found = test_support::WaitForProcessWindow(process.dwProcessId, program.caption, 10000);
  ASSERT_NE(found, nullptr) << "no window with the caption appeared";

  RECT client{};
  GetClientRect(found, &client);
  EXPECT_EQ(client.right - client.left, program.client_width);
  EXPECT_EQ(client.bottom - client.top, program.client_height);

  const LONG_PTR style = GetWindowLongPtrW(found, GWL_STYLE);
  EXPECT_TRUE(style & WS_CAPTION);
  EXPECT_TRUE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_MINIMIZEBOX);
  EXPECT_FALSE(style & WS_MAXIMIZEBOX);
  EXPECT_FALSE(style & WS_THICKFRAME) << "the border must not be sizable";

  RECT outer{};
  GetWindowRect(found, &outer);
  const int screen_width = GetSystemMetrics(SM_CXSCREEN);
  const int screen_height = GetSystemMetrics(SM_CYSCREEN);
  // A window centred across the screen has left plus right equal to the screen width. For example,
  // a 600-wide window at left 212 on a 1024-wide screen gives 212 + 812 = 1024. Two pixels are
  // allowed for rounding.
  EXPECT_LE(abs(outer.left + outer.right - screen_width), 2) << "not centred across";
  EXPECT_LE(abs(outer.top + outer.bottom - screen_height), 2) << "not centred down";

  PostMessageW(found, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(process.hProcess, 10000), WAIT_OBJECT_0);
  // exit_code starts at 1, so a failed query cannot pass as a clean exit.
  DWORD exit_code = 1;
  GetExitCodeProcess(process.hProcess, &exit_code);
  EXPECT_EQ(exit_code, 0u);
  CloseHandle(process.hThread);
  CloseHandle(process.hProcess);
}

TEST_P(ProgramTest, CarriesVersionIconAndManifest) {
  const Program& program = GetParam();
  const std::wstring path = BinDir() + program.file;

  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(path.c_str(), &ignored);
  ASSERT_GT(size, 0u);
  std::string block(size, '\0');
  ASSERT_TRUE(GetFileVersionInfoW(path.c_str(), 0, size, &block[0]));
  VS_FIXEDFILEINFO* info = nullptr;
  UINT info_size = 0;
  ASSERT_TRUE(VerQueryValueW(&block[0], L"\\", reinterpret_cast<void**>(&info), &info_size));
  const std::string version = std::to_string(HIWORD(info->dwFileVersionMS)) + "." +
                              std::to_string(LOWORD(info->dwFileVersionMS)) + "." +
                              std::to_string(HIWORD(info->dwFileVersionLS)) + "." +
                              std::to_string(LOWORD(info->dwFileVersionLS));
  EXPECT_EQ(version, program.version);

  // The file is loaded as data only. Icon group and manifest are both looked up as resource 1.
  HMODULE module = LoadLibraryExW(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_NE(module, nullptr);
  EXPECT_NE(FindResourceW(module, MAKEINTRESOURCEW(1), RT_GROUP_ICON), nullptr);
  HRSRC manifest = FindResourceW(module, MAKEINTRESOURCEW(1), RT_MANIFEST);
  ASSERT_NE(manifest, nullptr);
  // The manifest resource is not null-terminated, so SizeofResource gives the string's length.
  const std::string text(static_cast<const char*>(LockResource(LoadResource(module, manifest))),
                         SizeofResource(module, manifest));
  EXPECT_NE(text.find("<assemblyIdentity"), std::string::npos);
  // The controls keep their classic look, and the common controls' library
  // is not loaded with the first button.
  EXPECT_EQ(text.find("Microsoft.Windows.Common-Controls"), std::string::npos);
  // The manifest must not request any execution level.
  EXPECT_EQ(text.find("requestedExecutionLevel"), std::string::npos);
  FreeLibrary(module);
}

INSTANTIATE_TEST_SUITE_P(Programs, ProgramTest, ::testing::ValuesIn(kPrograms));

TEST(ReadyToRunFolder, HoldsTheSampleTestAndTheHelpPage) {
  for (const wchar_t* file : {L"Testy\\Przyklad.ts2", L"help\\Wekton.html"}) {
    // GetFileAttributesW returns INVALID_FILE_ATTRIBUTES when the file is not in the bin folder.
    EXPECT_NE(GetFileAttributesW((BinDir() + file).c_str()), INVALID_FILE_ATTRIBUTES)
        << "missing";
  }
}

}  // namespace
