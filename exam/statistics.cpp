#include "exam/statistics.h"

#include <cstddef>

#include "exam/settings.h"

namespace exam {

std::string StatisticsFilePath(const std::string& system_directory) {
  return system_directory + "\\" + settings::kStatisticsFileName;
}

Lines ReadStatisticsLines(const std::string& file_bytes) {
  // A zero byte is kept as part of its line: a file damaged by one loses
  // nothing when its lines are written back.
  Lines lines;
  std::string line;
  for (std::size_t i = 0; i < file_bytes.size(); ++i) {
    const char c = file_bytes[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && i + 1 < file_bytes.size() && file_bytes[i + 1] == '\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

namespace {

constexpr std::size_t kHeaderLineLead = 8;  // "***" and five blanks

std::string StatisticsLine(std::size_t lines_before, const ExamRecord& record) {
  const std::string header = record.header_line.size() > kHeaderLineLead
                                 ? record.header_line.substr(kHeaderLineLead)
                                 : std::string();
  std::string line = ui::IntToStr(static_cast<long long>(lines_before) + 1) + ". " + header +
                     ". " + record.duration + ". Zdobyto " + record.won + "pkt. (" +
                     ui::IntToStr(record.whole_percentage) + "%) a stracono " + record.lost +
                     "pkt. Otrzymana ocena to: " + record.grade + ".";
  // A test name from a hand-made file may hold a line break; read back, it
  // would count as two exams and number the next one wrong.
  for (char& c : line) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return line;
}

}  // namespace

std::string AppendStatisticsLine(const std::string& file_bytes, const ExamRecord& record) {
  Lines lines = ReadStatisticsLines(file_bytes);
  lines.push_back(StatisticsLine(lines.size(), record));
  return JoinLines(lines);
}

}  // namespace exam
