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
// Writes the file whole or not at all: the bytes go to a temporary file
// beside it, which then replaces it. "Cannot create file %s" on failure,
// and the old file is left as it was.
void WriteFileWhole(const std::string& path, const std::string& bytes);

bool FileExists(const std::string& path);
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
