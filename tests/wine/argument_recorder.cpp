// Stands in for a program that the editor starts through the shell: writes
// its command-line arguments, one a line, into the file that the variable
// RECORDED_ARGUMENTS names.
#include <windows.h>
#include <shellapi.h>

#include <string>

#include "ui/text.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  wchar_t target[MAX_PATH] = L"";
  if (GetEnvironmentVariableW(L"RECORDED_ARGUMENTS", target, MAX_PATH) == 0) return 1;
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  std::string text;
  for (int i = 1; i < count; ++i) text += ui::Narrow(words[i]) + "\r\n";
  LocalFree(words);
  // Written beside the target and renamed, so that a reader never sees half.
  const std::wstring partial = std::wstring(target) + L".part";
  HANDLE file = CreateFileW(partial.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return 1;
  DWORD written = 0;
  WriteFile(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  CloseHandle(file);
  return MoveFileExW(partial.c_str(), target, MOVEFILE_REPLACE_EXISTING) ? 0 : 1;
}
