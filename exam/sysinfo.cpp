/*
 * Answers version, connection and temporary-folder questions straight from Win32. Text passes
 * through the ui widen and narrow helpers.
 */
#include "exam/sysinfo.h"

#include <windows.h>
#include <wininet.h>

#include <vector>

#include "ui/sysfiles.h"
#include "ui/systemlibraries.h"
#include "ui/text.h"

std::string GetOwnFileVersion() { return GetFileVersionOf(ui::ExecutablePath()); }

std::string GetFileVersionOf(const std::string& path) {
  const std::wstring file = ui::Widen(path);
  WORD numbers[4] = {0, 0, 0, 0};
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(file.c_str(), &ignored);
  if (size > 0) {
    std::vector<BYTE> block(size);
    VS_FIXEDFILEINFO* info = nullptr;
    UINT info_size = 0;
    if (GetFileVersionInfoW(file.c_str(), 0, size, block.data()) &&
        VerQueryValueW(block.data(), L"\\", reinterpret_cast<void**>(&info), &info_size) &&
        info != nullptr && info_size >= sizeof *info) {
      // The high word holds the major number and the low word the minor; dwFileVersionMS
      // 0x00020001 gives "2.1".
      numbers[0] = HIWORD(info->dwFileVersionMS);
      numbers[1] = LOWORD(info->dwFileVersionMS);
      numbers[2] = HIWORD(info->dwFileVersionLS);
      numbers[3] = LOWORD(info->dwFileVersionLS);
    }
  }
  std::string version;
  for (int i = 0; i < 4; ++i) {
    if (i > 0) version += '.';
    version += std::to_string(numbers[i]);
  }
  return version;
}

bool IsInternetConnected() {
  // The internet library is loaded on the first question.
  using Query = BOOL(WINAPI*)(LPDWORD, DWORD);
  // Looked up once, on the first call. When the library or the function is missing this is null,
  // and every answer is false.
  static const Query query =
      ui::SystemFunction<Query>(L"wininet.dll", "InternetGetConnectedState");
  DWORD flags = 0;
  return query != nullptr && query(&flags, 0) != FALSE;
}

std::string GetTempDirectory() {
  // The buffer starts empty, so a call that fills nothing yields an empty folder name.
  wchar_t buffer[261] = L"";
  GetTempPathW(260, buffer);
  std::string folder = ui::Narrow(buffer);
  // The backslash is added only to a folder that is named and exists.
  if (!folder.empty() && ui::DirectoryExists(folder) && folder.back() != '\\') folder += '\\';
  return folder;
}
