// Files, folders, the system's date and time formats and the platform's
// errors, as the programs need them. Paths are CP1250 text.
#pragma once

#include <string>

#include "ui/sysutils.h"

namespace ui {

// A failure that the platform reports, with its error code and its message.
class EOSError : public Exception {
 public:
  EOSError(unsigned long code, const std::string& message) : Exception(message), code_(code) {}
  unsigned long Code() const { return code_; }

 private:
  unsigned long code_;
};
// Raises the platform's last error as EOSError.
[[noreturn]] void RaiseLastOSError();

// The whole file, byte for byte; "Cannot open file %s" when it cannot be read.
std::string ReadFileBytes(const std::string& path);
// The same, but false when there is no file of that name (or no such
// folder); a file that is there and cannot be read still raises.
bool ReadFileIfExists(const std::string& path, std::string& bytes);
// Writes the file whole or not at all: the bytes go to a temporary file of
// its own beside it, which then replaces it, the replaced file's attributes
// kept. "Cannot create file %s" on failure, the old file left as it was; a
// read-only file, and one whose attributes cannot be read, is never written.
void WriteFileWhole(const std::string& path, const std::string& bytes);

bool FileExists(const std::string& path);
// The size of a file in bytes, or -1 when it cannot be told (no such file).
long long FileSize(const std::string& path);
bool DirectoryExists(const std::string& path);
// The running program's file and its folder (without a final backslash).
std::string ExecutablePath();
std::string ExecutableDirectory();
// The index-th argument of the program's command line (ParamStrOf); 0 is
// the running program's file.
std::string ParamStr(int index);
// The system folder as the platform reports it.
std::string SystemFolder();

// The user's short date format ("dd.MM.yyyy", ...).
DateFormat ShortDateFormat();
// Now, in the user's long time format and in the short date format.
std::string CurrentLongTime();
std::string CurrentShortDate();

}  // namespace ui
