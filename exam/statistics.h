// The statistics file, without windows: where it lives, how its text reads
// as lines, and the line that each finished exam appends. Reading and
// writing the file itself is the Windows side's. Portable.
#pragma once

#include <string>

#include "exam/testfile.h"

namespace exam {

// The file "MSStr32.dll" in the system folder; with no folder read yet,
// "\MSStr32.dll" in the root of the current drive.
std::string StatisticsFilePath(const std::string& system_directory);

// The file's bytes split at CR LF, at a lone CR and at a lone LF; a line
// break at the very end starts no further line. A zero byte is an ordinary
// character of its line.
Lines ReadStatisticsLines(const std::string& file_bytes);

// What a finished exam records, as the exam window shows it.
struct ExamRecord {
  std::string header_line;  // begins with three asterisks and five blanks, left out
  std::string duration;     // the duration sentence
  std::string won;
  long long whole_percentage = 0;
  std::string lost;
  std::string grade;  // as the grade label shows it
};

// The file's new text: its lines, then the exam's line numbered one past
// the lines it held, every line followed by CR LF. The exam's line is one
// line: a line break in what it records reads as a blank.
std::string AppendStatisticsLine(const std::string& file_bytes, const ExamRecord& record);

}  // namespace exam
