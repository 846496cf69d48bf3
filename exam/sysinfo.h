// Facts about the running program and the system that the windows show or
// rely on. Text is CP1250.
#pragma once

#include <string>

// The running program's file version as "major.minor.release.build"; four
// zeros joined by dots when the file holds no version information.
std::string GetOwnFileVersion();
// The same for any file.
std::string GetFileVersionOf(const std::string& path);

// Whether the system reports an internet connection of any kind.
bool IsInternetConnected();

// The system's temporary folder, ending with a backslash when it exists.
std::string GetTempDirectory();
