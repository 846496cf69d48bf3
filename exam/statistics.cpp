#include "exam/statistics.h"

#include <cstddef>

#include "exam/settings.h"

namespace exam {

namespace {

constexpr std::size_t kHeaderLineLead = 8;  // "***" and five blanks

std::string StatisticsLine(std::size_t lines_before, const ExamRecord& record) {
  const std::string header = record.header_line.size() > kHeaderLineLead
                                 ? record.header_line.substr(kHeaderLineLead)
                                 : std::string();
  return ui::IntToStr(static_cast<long long>(lines_before) + 1) + ". " + header + ". " +
         record.duration + ". Zdobyto " + record.won + "pkt. (" +
         ui::IntToStr(record.whole_percentage) + "%) a stracono " + record.lost +
         "pkt. Otrzymana ocena to: " + record.grade + ".";
}

}  // namespace

std::string StatisticsFilePath(const std::string& system_directory) {
  return system_directory + "\\" + settings::kStatisticsFileName;
}

Lines ReadStatisticsLines(const std::string& file_bytes) {
  const std::string text = TextBeforeZeroByte(file_bytes);
  Lines lines;
  std::string line;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') {
      line += c;
      continue;
    }
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

std::string AppendStatisticsLine(const std::string& file_bytes, const ExamRecord& record) {
  Lines lines = ReadStatisticsLines(file_bytes);
  lines.push_back(StatisticsLine(lines.size(), record));
  return JoinLines(lines);
}

}  // namespace exam
