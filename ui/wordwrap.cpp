#include "ui/wordwrap.h"

#include <algorithm>

namespace ui {

namespace {

// Widths grow with the text: a piece never measures wider than a longer
// piece that starts with it. So how much of a long piece fits is found by
// doubling the measured length and then halving the step, and a piece
// costs measures of about the length that fits, never of the whole piece:
// a word of many megabytes wraps as fast as a short one.

// The most characters of line[from, to) that fit after head into width.
std::size_t FittingLength(const std::string& head, const std::string& line, std::size_t from,
                          std::size_t to, int width, const TextMeasure& measure) {
  const std::size_t length = to - from;
  auto fits = [&](std::size_t n) { return measure(head + line.substr(from, n)) <= width; };
  std::size_t good = 0;  // fits
  std::size_t step = 1;
  while (good < length) {
    const std::size_t probe = std::min(length, good + step);
    if (!fits(probe)) {
      // Somewhere between good (fits) and probe (does not): halve.
      std::size_t bad = probe;
      while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        if (fits(middle)) {
          good = middle;
        } else {
          bad = middle;
        }
      }
      return good;
    }
    good = probe;
    step *= 2;
  }
  return good;
}

bool FitsAfter(const std::string& head, const std::string& line, std::size_t from,
               std::size_t to, int width, const TextMeasure& measure) {
  return FittingLength(head, line, from, to, width, measure) == to - from &&
         (to > from || measure(head) <= width);
}

// Appends the display lines of one text line (no CR LF in it), up to
// max_lines in all.
void WrapLine(const std::string& line, int width, const TextMeasure& measure,
              std::size_t max_lines, TStringList& out) {
  std::string current;
  std::size_t i = 0;
  while (i < line.size() && out.size() < max_lines) {
    // The next word and the blanks after it.
    std::size_t word_end = line.find(' ', i);
    if (word_end == std::string::npos) word_end = line.size();
    std::size_t blanks_end = line.find_first_not_of(' ', word_end);
    if (blanks_end == std::string::npos) blanks_end = line.size();

    if (!current.empty() && !FitsAfter(current, line, i, word_end, width, measure)) {
      out.push_back(current);
      current.clear();
    }
    if (current.empty() && !FitsAfter(std::string(), line, i, word_end, width, measure)) {
      // Too wide for any line: as many characters as fit, at least one,
      // then the rest.
      std::size_t piece = i;
      while (piece < word_end && out.size() < max_lines) {
        const std::size_t fit = FittingLength(std::string(), line, piece, word_end, width, measure);
        if (piece + fit == word_end) break;
        const std::size_t taken = std::max<std::size_t>(fit, 1);
        out.push_back(line.substr(piece, taken));
        piece += taken;
      }
      current = line.substr(piece, word_end - piece);
    } else {
      current.append(line, i, word_end - i);
    }
    current.append(line, word_end, blanks_end - word_end);
    i = blanks_end;
  }
  if (out.size() < max_lines && (!current.empty() || out.empty() || line.empty())) {
    out.push_back(current);
  }
}

}  // namespace

TStringList WrapText(const std::string& text, int width, const TextMeasure& measure,
                     std::size_t max_lines) {
  TStringList out;
  // The text lines one by one, as SplitLines divides them, and no further
  // than the display lines asked for.
  std::size_t start = 0;
  while (start < text.size() && out.size() < max_lines) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    WrapLine(text.substr(start, end - start), width, measure, max_lines, out);
    start = end + 2;
  }
  return out;
}

}  // namespace ui
