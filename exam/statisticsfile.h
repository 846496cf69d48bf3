// The statistics file on this machine: the Windows side of exam/statistics.h.
// Its folder is the system folder, which the exam window and the statistics
// window both read anew each time they need the file; one reader and one
// writer serve the exam's append and the statistics window.
#pragma once

#include <string>

#include "exam/statistics.h"

namespace exam {

// The folder last read, shared by the exam window and the statistics window;
// empty until a folder is read.
extern std::string SystemDirectory;

// Reads the system folder into SystemDirectory and returns it: the value
// "SysDir" of the local machine's setup key when it is there; otherwise the
// folder read before; with none ever read, the folder the platform reports
// as its system folder. A value that is not text raises the registry's error.
std::string ReadSystemDirectory();

// The file's lines; none when there is no file. A file that is there but
// cannot be read raises "Cannot open file %s".
Lines LoadStatistics(const std::string& path);

// Replaces the file whole with the lines, each followed by CR LF, or leaves
// it as it was and raises "Cannot create file %s" (a read-only file is
// never written).
void SaveStatistics(const std::string& path, const Lines& lines);

// Adds the exam's line to the file: reads it, appends, writes it back, while
// no other writer of the file on this machine writes it. On failure nothing
// is added and the file stays as it was.
void AppendStatistics(const std::string& path, const ExamRecord& record);

}  // namespace exam
