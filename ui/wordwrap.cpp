#include "ui/wordwrap.h"

namespace ui {

namespace {

// Appends the display lines of one text line (no CR LF in it).
void WrapLine(const std::string& line, int width, const TextMeasure& measure,
              TStringList& out) {
  std::string current;
  std::size_t i = 0;
  while (i < line.size()) {
    // The next word and the blanks after it.
    std::size_t word_end = line.find(' ', i);
    if (word_end == std::string::npos) word_end = line.size();
    std::size_t blanks_end = line.find_first_not_of(' ', word_end);
    if (blanks_end == std::string::npos) blanks_end = line.size();
    const std::string word = line.substr(i, word_end - i);
    const std::string blanks = line.substr(word_end, blanks_end - word_end);

    if (!current.empty() && measure(current + word) > width) {
      out.push_back(current);
      current.clear();
    }
    if (current.empty() && measure(word) > width) {
      // Too wide for any line: as many characters as fit, then the rest.
      std::string rest = word;
      while (!rest.empty() && measure(rest) > width) {
        std::size_t fit = 1;
        while (fit < rest.size() && measure(rest.substr(0, fit + 1)) <= width) ++fit;
        out.push_back(rest.substr(0, fit));
        rest.erase(0, fit);
      }
      current = rest;
    } else {
      current += word;
    }
    current += blanks;
    i = blanks_end;
  }
  if (!current.empty() || out.empty() || line.empty()) out.push_back(current);
}

}  // namespace

TStringList WrapText(const std::string& text, int width, const TextMeasure& measure) {
  TStringList out;
  for (const std::string& line : SplitLines(text)) WrapLine(line, width, measure, out);
  return out;
}

}  // namespace ui
