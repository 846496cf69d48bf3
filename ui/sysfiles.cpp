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

bool ReadFileIfExists(const std::string& path, std::string& bytes) {
  HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    // Only a name that is not there means no file; a file that is there but
    // cannot be opened (in use, no access, a folder) is an error.
    const DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND) return false;
    throw Exception(FormatWith("Cannot open file %s", path));
  }
  std::string content;
  char buffer[65536];
  DWORD read = 0;
  bool ok = true;
  while ((ok = ReadFile(file, buffer, sizeof buffer, &read, nullptr) != FALSE) && read > 0) {
    content.append(buffer, read);
  }
  CloseHandle(file);
  if (!ok) throw Exception(FormatWith("Cannot open file %s", path));
  bytes.swap(content);
  return true;
}

std::string ReadFileBytes(const std::string& path) {
  std::string bytes;
  if (!ReadFileIfExists(path, bytes)) throw Exception(FormatWith("Cannot open file %s", path));
  return bytes;
}

void WriteFileWhole(const std::string& path, const std::string& bytes) {
  const Exception failure(FormatWith("Cannot create file %s", path));
  const std::wstring target = Widen(path);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  // Only a name that is not there means no file: a file whose attributes
  // cannot be read is there all the same, and is not written over.
  if (!exists) {
    const DWORD error = GetLastError();
    if (error != ERROR_FILE_NOT_FOUND && error != ERROR_PATH_NOT_FOUND) throw failure;
  }
  // A read-only file stays as it is, on every system: some replace it all
  // the same and drop the mark.
  if (exists && (attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY))) {
    throw failure;
  }

  // A temporary file of a name that no other writer shares, beside the
  // target so that the replace stays within one volume.
  const size_t slash = target.find_last_of(L"\\/");
  const std::wstring folder = slash == std::wstring::npos ? std::wstring(L".")
                              : slash == 0                ? std::wstring(L"\\")
                                                          : target.substr(0, slash);
  wchar_t temporary[MAX_PATH] = L"";
  if (GetTempFileNameW(folder.c_str(), L"tmp", 0, temporary) == 0) throw failure;
  HANDLE file = CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD written = 0;
  bool ok = file != INVALID_HANDLE_VALUE &&
            WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written,
                      nullptr) != FALSE &&
            written == bytes.size() && FlushFileBuffers(file) != FALSE;
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);

  if (ok && exists) {
    // The replaced file's attributes go with the new text: the platform's
    // replace keeps them on some systems, and they are set here for the
    // others.
    SetFileAttributesW(temporary, attributes);
    ok = ReplaceFileW(target.c_str(), temporary, nullptr,
                      REPLACEFILE_IGNORE_MERGE_ERRORS | REPLACEFILE_IGNORE_ACL_ERRORS, nullptr,
                      nullptr) != FALSE;
    // Gone meanwhile, or moved away by a replace that could not finish: the
    // new text takes the name.
    if (!ok && (GetLastError() == ERROR_FILE_NOT_FOUND ||
                GetLastError() == ERROR_UNABLE_TO_MOVE_REPLACEMENT)) {
      ok = MoveFileExW(temporary, target.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
    }
  } else if (ok) {
    ok = MoveFileExW(temporary, target.c_str(), MOVEFILE_WRITE_THROUGH) != FALSE;
  }
  if (!ok) {
    DeleteFileW(temporary);
    throw failure;
  }
}

long long FileSize(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(Widen(path).c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
    return -1;
  }
  return (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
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
