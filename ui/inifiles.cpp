/*
 * Reads an INI file once, when the object is made, into an IniText; every lookup afterwards
 * answers from that text and does not go back to the file.
 */
#include "ui/inifiles.h"

#include <windows.h>

#include "ui/text.h"

namespace ui {

namespace {

std::string ReadWholeFile(const std::string& file_name) {
  HANDLE file = CreateFileW(Widen(file_name).c_str(), GENERIC_READ,
                            FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                            OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // A file that cannot be opened gives an empty text, so each lookup falls back to its default.
  if (file == INVALID_HANDLE_VALUE) return std::string();
  std::string bytes;
  char buffer[4096];
  DWORD read = 0;
  // Reads in 4096-byte blocks until a read returns zero bytes (end of file) or fails; what was
  // read before a failure is kept.
  while (ReadFile(file, buffer, sizeof buffer, &read, nullptr) && read > 0) {
    bytes.append(buffer, read);
  }
  CloseHandle(file);
  return bytes;
}

}  // namespace

TIniFile::TIniFile(const std::string& file_name)
    : file_name_(file_name), text_(ReadWholeFile(file_name)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& default_value) const {
  std::string value;
  return text_.Find(section, key, value) ? value : default_value;
}

bool TIniFile::SectionExists(const std::string& section) const {
  return text_.HasSection(section);
}

}  // namespace ui
