/*
 * Implements the portable helpers: message patterns, whole numbers read with exact range checks,
 * CR LF lines split and joined, and dates read and written under a short date picture. Both
 * integer readers share one parser that builds the magnitude unsigned, and each throwing reader
 * only wraps its Try counterpart. The DateFormat constructor walks the picture once to fix the
 * field order and separator that TryParse relies on, while Format walks it again for every date.
 * ParamStrOf scans the command line from its start on each call.
 */
#include "ui/sysutils.h"

#include <climits>
#include <cstddef>
#include <cstring>
#include <utility>

namespace ui {

// Only the first "%s" is replaced, and a pattern without one comes back unchanged; a "%s" inside
// the value is not expanded. For example ("Cannot open file %s", "a.txt") gives "Cannot open file
// a.txt".
std::string FormatWith(const std::string& pattern, const std::string& value) {
  const std::size_t at = pattern.find("%s");
  if (at == std::string::npos) return pattern;
  return pattern.substr(0, at) + value + pattern.substr(at + 2);
}

namespace {

// An optional sign and decimal digits whose value lies within the range of
// a signed integer of the given largest value.
bool TryStrToSigned(const std::string& text, unsigned long long largest, long long& value) {
  std::size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  // An empty text, or a sign with no digits after it, is not a number.
  if (i == text.size()) return false;
  // The magnitude may reach one beyond the largest value: the smallest
  // negative number.
  unsigned long long magnitude = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c < '0' || c > '9') return false;
    const unsigned digit = static_cast<unsigned>(c - '0');
    // Rejects before multiplying, so the magnitude never exceeds largest + 1. With largest
    // 2147483647 and magnitude 214748364: digit 8 gives (2147483648 - 8) / 10 = 214748364, which
    // passes, but digit 9 gives 214748363, which rejects.
    if (magnitude > (largest + 1 - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  // The magnitude 2147483648 passes the loop but is accepted only when negated.
  if (!negative && magnitude > largest) return false;
  // Negating in unsigned arithmetic avoids a signed overflow for the smallest value, whose
  // magnitude has no positive counterpart.
  value = negative ? static_cast<long long>(0ULL - magnitude) : static_cast<long long>(magnitude);
  return true;
}

[[noreturn]] void ThrowNotAnInteger(const std::string& text) {
  throw EConvertError(FormatWith("'%s' is not a valid integer value", text));
}

}  // namespace

bool TryStrToInt(const std::string& text, int& value) {
  long long wide = 0;
  if (!TryStrToSigned(text, INT_MAX, wide)) return false;
  // The parser kept the value within the int range, so the narrowing keeps it unchanged.
  value = static_cast<int>(wide);
  return true;
}

int StrToInt(const std::string& text) {
  int value = 0;
  if (!TryStrToInt(text, value)) ThrowNotAnInteger(text);
  return value;
}

bool TryStrToInt64(const std::string& text, long long& value) {
  return TryStrToSigned(text, LLONG_MAX, value);
}

long long StrToInt64(const std::string& text) {
  long long value = 0;
  if (!TryStrToInt64(text, value)) ThrowNotAnInteger(text);
  return value;
}

std::string IntToStr(long long value) { return std::to_string(value); }

namespace {

// The next CR LF at or after from, or end.
const char* NextLineBreak(const char* from, const char* end) {
  while (from < end) {
    const auto* cr = static_cast<const char*>(std::memchr(from, '\r', end - from));
    // A CR in the last byte cannot begin a pair, so the rest of the text is one line.
    if (cr == nullptr || cr + 1 >= end) return end;
    if (cr[1] == '\n') return cr;
    // A lone CR is ordinary text, so the search resumes just after it.
    from = cr + 1;
  }
  return end;
}

}  // namespace

TStringList SplitLines(const std::string& text) {
  const char* const begin = text.data();
  const char* const end = begin + text.size();
  // Counted first, so that the list is made once at its size.
  std::size_t count = 0;
  for (const char* p = begin; p < end; ++count) {
    const char* line_end = NextLineBreak(p, end);
    // Steps over the two break bytes. "a\r\n" ends at the text's end after one line, "\r\n" gives
    // one empty line, and "" gives none.
    p = line_end == end ? end : line_end + 2;
  }
  TStringList lines;
  lines.reserve(count);
  for (const char* p = begin; p < end;) {
    const char* line_end = NextLineBreak(p, end);
    lines.emplace_back(p, line_end);
    p = line_end == end ? end : line_end + 2;
  }
  return lines;
}

std::string JoinLines(const TStringList& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  return text;
}

const std::string& LineAt(const TStringList& lines, long long index) {
  static const std::string kEmpty;
  // Returns a static empty text, so the reference stays valid after the call, whatever the index.
  if (index < 0 || static_cast<unsigned long long>(index) >= lines.size()) return kEmpty;
  return lines[static_cast<std::size_t>(index)];
}

bool operator==(const Date& a, const Date& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool IsValidDate(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1) return false;
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Gregorian rule: 2000 is a leap year, 1900 is not.
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  const int length = kDays[month - 1] + (month == 2 && leap ? 1 : 0);
  return day <= length;
}

namespace {

bool IsFieldLetter(char c) { return c == 'd' || c == 'M' || c == 'y'; }

// Calls visit(letter, run length) for every field of a pattern and
// literal(text) for everything between them, quotes removed.
template <typename Field, typename Literal>
void WalkPattern(const std::string& pattern, Field field, Literal literal) {
  std::size_t i = 0;
  while (i < pattern.size()) {
    const char c = pattern[i];
    if (c == '\'') {
      const std::size_t end = pattern.find('\'', i + 1);
      // An unclosed quote runs to the end of the pattern; a doubled quote gives an empty literal,
      // not a quote character.
      const std::size_t stop = end == std::string::npos ? pattern.size() : end;
      literal(pattern.substr(i + 1, stop - i - 1));
      i = stop == pattern.size() ? stop : stop + 1;
    } else if (IsFieldLetter(c)) {
      // A run of one letter is a single field, so "MMM" arrives as M with run 3.
      std::size_t run = 1;
      while (i + run < pattern.size() && pattern[i + run] == c) ++run;
      field(c, run);
      i += run;
    } else {
      literal(std::string(1, c));
      ++i;
    }
  }
}

std::string Padded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  // Pads with leading zeros only and never truncates: Padded(5, 2) is "05", Padded(2024, 2) is
  // "2024".
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

DateFormat::DateFormat(std::string pattern) : pattern_(std::move(pattern)) {
  std::string letters;
  bool have_separator = false;
  WalkPattern(
      pattern_,
      [&](char letter, std::size_t) {
        // Each letter is recorded at its first appearance, so "dd.MM.yyyy" gives "dMy".
        if (letters.find(letter) == std::string::npos) letters += letter;
      },
      [&](const std::string& text) {
        for (char c : text) {
          // The separator is the first non-blank character of any literal, quoted text included; a
          // pattern without one keeps '.'.
          if (!have_separator && c != ' ') {
            separator_ = c;
            have_separator = true;
          }
        }
      });
  // Only the first field decides the order, and a pattern with no fields reads as day-month-year.
  const char first = letters.empty() ? 'd' : letters[0];
  order_ = first == 'M'   ? Order::MonthDayYear
           : first == 'y' ? Order::YearMonthDay
                          : Order::DayMonthYear;
}

bool DateFormat::TryParse(const std::string& text, Date& date) const {
  int numbers[3] = {0, 0, 0};
  std::size_t digit_counts[3] = {0, 0, 0};
  std::size_t i = 0;
  auto skip_blanks = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  for (int n = 0; n < 3; ++n) {
    skip_blanks();
    if (n > 0) {
      if (i == text.size() || text[i] != separator_) return false;
      ++i;
      skip_blanks();
    }
    std::size_t start = i;
    int value = 0;
    // At most four digits a number; a fifth then fails the separator or end check, as in
    // "12345.1.2024".
    while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 4) {
      value = value * 10 + (text[i] - '0');
      ++i;
    }
    if (i == start) return false;
    numbers[n] = value;
    digit_counts[n] = i - start;
  }
  skip_blanks();
  if (i != text.size()) return false;

  int year_index = 2, month_index = 1, day_index = 0;
  switch (order_) {
    case Order::DayMonthYear: break;
    case Order::MonthDayYear: month_index = 0; day_index = 1; break;
    case Order::YearMonthDay: year_index = 0; month_index = 1; day_index = 2; break;
  }
  int year = numbers[year_index];
  // Only one- or two-digit years move: "5" gives 2005, "29" gives 2029, "30" gives 1930, while
  // "0024" stays 24.
  if (digit_counts[year_index] <= 2) year += year < 30 ? 2000 : 1900;
  if (!IsValidDate(year, numbers[month_index], numbers[day_index])) return false;
  date = Date{year, numbers[month_index], numbers[day_index]};
  return true;
}

Date DateFormat::Parse(const std::string& text) const {
  Date date;
  if (!TryParse(text, date)) {
    throw EConvertError(FormatWith("'%s' is not a valid date", text));
  }
  return date;
}

std::string DateFormat::Format(const Date& date) const {
  std::string out;
  WalkPattern(
      pattern_,
      [&](char letter, std::size_t run) {
        switch (letter) {
          // d gives one or more digits, and dd or any longer run gives two.
          case 'd': out += Padded(date.day, run >= 2 ? 2 : 1); break;
          case 'M': out += Padded(date.month, run >= 2 ? 2 : 1); break;
          default:
            // "y" gives 2005 as "5", "yy" gives "05", and three or more letters give four digits.
            if (run <= 2) {
              out += Padded(date.year % 100, run);
            } else {
              out += Padded(date.year, 4);
            }
            break;
        }
      },
      [&](const std::string& text) { out += text; });
  return out;
}

std::string ParamStrOf(const std::string& command_line, int index) {
  // Casting to unsigned keeps CP1250 letters from 0x80 up from counting as separators.
  const auto separator = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
  std::size_t at = 0;
  std::string argument;
  // Each pass consumes one argument. Past the last one the pass finds nothing, so the result is
  // empty.
  for (int i = 0; i <= index; ++i) {
    // Blanks, and empty quotes, before the argument.
    for (;;) {
      while (at < command_line.size() && separator(command_line[at])) ++at;
      // An empty pair of quotes before an argument is skipped, not taken as an empty argument.
      if (command_line.compare(at, 2, "\"\"") != 0) break;
      at += 2;
    }
    argument.clear();
    while (at < command_line.size() && !separator(command_line[at])) {
      // Quoted parts join the surrounding text: in prog "a b"c d, index 1 gives "a bc".
      if (command_line[at] == '"') {
        const std::size_t close = command_line.find('"', at + 1);
        const std::size_t end = close == std::string::npos ? command_line.size() : close;
        argument.append(command_line, at + 1, end - at - 1);
        // An unclosed quote takes the rest of the line.
        at = close == std::string::npos ? end : close + 1;
      } else {
        argument += command_line[at++];
      }
    }
  }
  return argument;
}

}  // namespace ui
