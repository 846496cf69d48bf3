// Portable counterparts of the platform's basic services that the windows
// rely on: the exception carrying the user's message, text to integer, and
// dates read and written under a short date format. No Windows header here.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace ui {

// Every failure that reaches the user is one of these; the message is
// CP1250 text shown as it stands in the application's error box.
class Exception : public std::runtime_error {
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
  std::string Message() const { return what(); }
};

// A text that does not convert to the number or date asked for.
class EConvertError : public Exception {
 public:
  using Exception::Exception;
};

// A request that cannot be carried out in the present state.
class EInvalidOperation : public Exception {
 public:
  using Exception::Exception;
};

// The platform refused a resource (a timer, a window).
class EOutOfResources : public Exception {
 public:
  using Exception::Exception;
};

// Replaces the first "%s" of a message pattern with a value.
std::string FormatWith(const std::string& pattern, const std::string& value);

// Whole numbers: an optional sign followed by decimal digits, within the
// range of a 32-bit integer; nothing else, not even blanks.
bool TryStrToInt(const std::string& text, int& value);
// As TryStrToInt; a text that does not convert raises EConvertError
// "'%s' is not a valid integer value".
int StrToInt(const std::string& text);
std::string IntToStr(long long value);
// The same within the range of a 64-bit integer.
bool TryStrToInt64(const std::string& text, long long& value);
long long StrToInt64(const std::string& text);

// The index-th argument of a command line, 0 being the program: arguments
// are separated by blanks (and control characters); double quotes group an
// argument with blanks and are removed, wherever they stand. Past the last
// argument, the empty text.
std::string ParamStrOf(const std::string& command_line, int index);

// An ordered list of lines, as the multi-line boxes hold them.
using TStringList = std::vector<std::string>;

// Splits at each CR LF; a CR LF at the very end starts no further line and
// the empty text has no lines. A lone CR or LF is an ordinary character.
TStringList SplitLines(const std::string& text);
// Every line followed by CR LF.
std::string JoinLines(const TStringList& lines);
// A line past the end reads as the empty text.
const std::string& LineAt(const TStringList& lines, long long index);

struct Date {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the length of the month
};

bool operator==(const Date& a, const Date& b);
bool IsValidDate(int year, int month, int day);

// A short date format in the platform's picture syntax ("dd.MM.yyyy",
// "M/d/yyyy", "yyyy-MM-dd"): d and dd the day, M and MM the month, yy the
// year in two digits, yyyy the whole year, text in single quotes and any
// other character as it stands.
class DateFormat {
 public:
  enum class Order { DayMonthYear, MonthDayYear, YearMonthDay };

  explicit DateFormat(std::string pattern);

  const std::string& Pattern() const { return pattern_; }
  Order FieldOrder() const { return order_; }
  char Separator() const { return separator_; }

  // Reading takes three numbers in the format's order, joined by its
  // separator, with blanks allowed around each number. A year of one or
  // two digits falls in 1930 to 2029.
  bool TryParse(const std::string& text, Date& date) const;
  // As TryParse; a failure raises EConvertError "'%s' is not a valid date".
  Date Parse(const std::string& text) const;
  std::string Format(const Date& date) const;

 private:
  std::string pattern_;
  Order order_ = Order::DayMonthYear;
  char separator_ = '.';
};

}  // namespace ui
