#include "ui/sysfiles.h"

#include <windows.h>

#include "ui/text.h"

namespace ui {

void RaiseLastOSError() {
  const DWORD code = GetLastError();
  wchar_t* text = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
  std::wstring message(text != nullptr ? text : L"", length);
  LocalFree(text);
  // The platform ends its messages with a line break.
  while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r')) {
    message.pop_back();
  }
  if (message.empty()) message = L"System error " + std::to_wstring(code);
  throw EOSError(code, Narrow(message));
}

std::string ReadFileBytes(const std::string& path) {
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw Exception(FormatWith("Cannot open file %s", path));
  std::string bytes;
  char buffer[65536];
  DWORD read = 0;
  bool ok = true;
  while ((ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr) != FALSE) && read > 0) {
    bytes.append(buffer, read);
  }
  CloseHandle(file);
  if (!ok) throw Exception(FormatWith("Cannot open file %s", path));
  return bytes;
}

void WriteFileWhole(const std::string& path, const std::string& bytes) {
  const std::wstring target = Widen(path);
  const std::wstring temporary = target + L".tmp";
  HANDLE file = CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw Exception(FormatWith("Cannot create file %s", path));
  DWORD written = 0;
  const bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                            nullptr) != FALSE &&
                  written == bytes.size() && FlushFileBuffers(file) != FALSE;
  CloseHandle(file);
  if (!ok || !MoveFileExW(temporary.c_str(), target.c_str(),
                          MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
    DeleteFileW(temporary.c_str());
    throw Exception(FormatWith("Cannot create file %s", path));
  }
}

bool FileExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& path) {
  const DWORD attributes = GetFileAttributesW(Widen(path).c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string ExecutablePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return Narrow(path);
    }
    path.resize(path.size() * 2);
  }
}

std::string ExecutableDirectory() {
  const std::string path = ExecutablePath();
  return path.substr(0, path.find_last_of('\\'));
}

std::string ParamStr(int index) {
  return index == 0 ? ExecutablePath() : ParamStrOf(Narrow(GetCommandLineW()), index);
}

std::string SystemFolder() {
  wchar_t folder[MAX_PATH] = L"";
  const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
  return Narrow(std::wstring(folder, length < MAX_PATH ? length : 0));
}

namespace {

std::wstring LocaleText(LCTYPE item) {
  wchar_t text[100] = L"";
  GetLocaleInfoW(LOCALE_USER_DEFAULT, item, text, 100);
  return text;
}

}  // namespace

DateFormat ShortDateFormat() { return DateFormat(Narrow(LocaleText(LOCALE_SSHORTDATE))); }

std::string CurrentLongTime() {
  wchar_t text[100] = L"";
  GetTimeFormatW(LOCALE_USER_DEFAULT, 0, nullptr, nullptr, text, 100);
  return Narrow(text);
}

std::string CurrentShortDate() {
  wchar_t text[100] = L"";
  GetDateFormatW(LOCALE_USER_DEFAULT, DATE_SHORTDATE, nullptr, nullptr, text, 100);
  return Narrow(text);
}

}  // namespace ui
