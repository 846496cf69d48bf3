// The statistics file on this machine: the Windows side of exam/statistics.h.
// Its folder is the system folder, which the exam window and the statistics
// window both read anew each time they need the file.
#pragma once

#include <string>

namespace exam {

// The folder last read, shared by the exam window and the statistics window;
// empty until a folder is read.
extern std::string SystemDirectory;

// Reads the system folder into SystemDirectory and returns it: the value
// "SysDir" of the local machine's setup key when it is there; otherwise the
// folder read before; with none ever read, the folder the platform reports
// as its system folder. A value that is not text raises the registry's error.
std::string ReadSystemDirectory();

}  // namespace exam
