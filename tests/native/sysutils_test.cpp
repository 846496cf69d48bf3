/*
 * Tests the ui helpers for integers, command lines and dates. Integer parsing takes only decimal
 * digits with one optional sign and rejects blanks, hex, fractions, exponents and values past the
 * type's range; the Try variants return false, while the plain ones throw EConvertError carrying
 * the exact message text checked here. ParamStrOf splits a command line at blanks and tabs, with
 * double quotes grouping text and then dropped. DateFormat takes its field order and separator
 * from a pattern and uses them to parse, validate and format dates.
 */
#include "ui/sysutils.h"

#include <gtest/gtest.h>

#include <string>

namespace ui {
namespace {

TEST(StrToInt, AcceptsSignedDecimalWithinRange) {
  struct Case {
    std::string text;
    bool ok;
    int value;
  } cases[] = {
      {"0", true, 0},
      {"42", true, 42},
      {"+7", true, 7},
      {"-15", true, -15},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {" 5", false, 0},
      {"5 ", false, 0},
      {"1O", false, 0},
      {"0x10", false, 0},
      {"3.0", false, 0},
  };
  // The range is that of a 32-bit int: 2147483648 fails while -2147483648 passes, and leading
  // zeros are allowed, as in "007".
  for (const Case& c : cases) {
    // The output is preset to -99 and checked only on success, so nothing is required of what a
    // failed call leaves there.
    int value = -99;
    EXPECT_EQ(TryStrToInt(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(StrToInt, FailureCarriesThePlatformMessage) {
  try {
    // StrToInt throws on bad text, so FAIL is reached only when no exception comes.
    StrToInt("abc");
    FAIL() << "no error raised";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "'abc' is not a valid integer value");
  }
  EXPECT_EQ(StrToInt("-3"), -3);
}

TEST(ParamStrOf, BlanksSeparateAndQuotesGroupAndGo) {
  struct Case {
    std::string command_line;
    int index;
    std::string argument;
  } cases[] = {
      {"Ludvar.exe", 0, "Ludvar.exe"},
      {"Ludvar.exe", 1, ""},
      {"Ludvar.exe Testy\\Przykład.ts2", 1, "Testy\\Przykład.ts2"},
      {"\"C:\\Program Files\\Ludvar.exe\" \"C:\\Moje testy\\Test z fizyki.ts2\"", 0,
       "C:\\Program Files\\Ludvar.exe"},
      {"\"C:\\Program Files\\Ludvar.exe\" \"C:\\Moje testy\\Test z fizyki.ts2\"", 1,
       "C:\\Moje testy\\Test z fizyki.ts2"},
      {"Ludvar.exe   \t a.ts2  b.ts2 ", 2, "b.ts2"},
      {"Ludvar.exe C:\\Moje\" testy\"\\a.ts2", 1, "C:\\Moje testy\\a.ts2"},
      {"Ludvar.exe \"\" a.ts2", 1, "a.ts2"},
      {"Ludvar.exe \"niedomknięty cudzysłów", 1, "niedomknięty cudzysłów"},
      {"Ludvar.exe a.ts2", 5, ""},
  };
  // A quote may open mid-argument and is dropped, so C:\Moje" testy"\a.ts2 becomes one argument
  // keeping its blank; an empty "" pair makes no argument, an unclosed quote runs to the end of
  // the line, and an index past the last argument gives an empty string.
  for (const Case& c : cases) {
    EXPECT_EQ(ParamStrOf(c.command_line, c.index), c.argument) << c.command_line;
  }
}

TEST(StrToInt64, AcceptsSignedDecimalWithinTheWiderRange) {
  struct Case {
    std::string text;
    bool ok;
    long long value;
  } cases[] = {
      {"4000000000", true, 4000000000LL},
      {"9223372036854775807", true, 9223372036854775807LL},
      {"-9223372036854775808", true, -9223372036854775807LL - 1},
      {"9223372036854775808", false, 0},
      {"-9223372036854775809", false, 0},
      {"18446744073709551616", false, 0},
      {"+12", true, 12},
      {"", false, 0},
      {"1 ", false, 0},
  };
  // Same rules over the 64-bit range: 9223372036854775808 fails by one, and 18446744073709551616
  // fails as well.
  for (const Case& c : cases) {
    long long value = -99;
    EXPECT_EQ(TryStrToInt64(c.text, value), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
  // Exponent notation is not an integer, so the throwing variant raises EConvertError.
  EXPECT_THROW(StrToInt64("1e3"), EConvertError);
}

TEST(DateFormat, OrderAndSeparatorComeFromThePattern) {
  struct Case {
    const char* pattern;
    DateFormat::Order order;
    char separator;
  } cases[] = {
      {"dd.MM.yyyy", DateFormat::Order::DayMonthYear, '.'},
      {"d.MM.yyyy", DateFormat::Order::DayMonthYear, '.'},
      {"M/d/yyyy", DateFormat::Order::MonthDayYear, '/'},
      {"yyyy-MM-dd", DateFormat::Order::YearMonthDay, '-'},
      {"yy'.'MM'.'dd", DateFormat::Order::YearMonthDay, '.'},
  };
  // Quoted literals are skipped when the separator is sought, so yy'.'MM'.'dd still yields '.' and
  // year-first order; d and dd give the same order.
  for (const Case& c : cases) {
    const DateFormat format(c.pattern);
    EXPECT_EQ(format.FieldOrder(), c.order) << c.pattern;
    EXPECT_EQ(format.Separator(), c.separator) << c.pattern;
  }
}

TEST(DateFormat, Parse) {
  struct Case {
    const char* pattern;
    const char* text;
    bool ok;
    Date date;
  } cases[] = {
      {"dd.MM.yyyy", "14.05.2002", true, {2002, 5, 14}},
      {"dd.MM.yyyy", "4.5.2002", true, {2002, 5, 4}},
      {"dd.MM.yyyy", " 14 . 05 . 2002 ", true, {2002, 5, 14}},
      {"dd.MM.yyyy", "14.05.02", true, {2002, 5, 14}},
      {"dd.MM.yyyy", "14.05.99", true, {1999, 5, 14}},
      {"dd.MM.yyyy", "29.02.2004", true, {2004, 2, 29}},
      {"dd.MM.yyyy", "29.02.2002", false, {}},
      {"dd.MM.yyyy", "29.02.1900", false, {}},
      {"dd.MM.yyyy", "29.02.2000", true, {2000, 2, 29}},
      {"dd.MM.yyyy", "31.04.2002", false, {}},
      {"dd.MM.yyyy", "14.13.2002", false, {}},
      {"dd.MM.yyyy", "00.05.2002", false, {}},
      {"dd.MM.yyyy", "2002-05-14", false, {}},
      {"dd.MM.yyyy", "14.05", false, {}},
      {"dd.MM.yyyy", "14.05.2002.", false, {}},
      {"dd.MM.yyyy", "14.05.20022", false, {}},
      {"dd.MM.yyyy", "", false, {}},
      {"dd.MM.yyyy", "a.b.c", false, {}},
      {"yyyy-MM-dd", "2002-05-14", true, {2002, 5, 14}},
      {"yyyy-MM-dd", "14.05.2002", false, {}},
      {"M/d/yyyy", "5/14/2002", true, {2002, 5, 14}},
      {"M/d/yyyy", "14/5/2002", false, {}},
  };
  // Parsing allows one-digit fields, blanks around fields and two-digit years, with 02 read as
  // 2002 and 99 as 1999; the separator must match the pattern, all three fields must be present
  // with nothing after them, and the date must exist, so 29.02 passes in 2004 and 2000 but not in
  // 2002 or 1900.
  for (const Case& c : cases) {
    Date date;
    EXPECT_EQ(DateFormat(c.pattern).TryParse(c.text, date), c.ok)
        << c.pattern << " " << c.text;
    if (c.ok) {
      EXPECT_EQ(date, c.date) << c.pattern << " " << c.text;
    }
  }
}

TEST(DateFormat, ParseFailureCarriesThePlatformMessage) {
  try {
    DateFormat("dd.MM.yyyy").Parse("2002-05-14");
    FAIL() << "no error raised";
  } catch (const EConvertError& e) {
    // The message quotes the rejected text as given.
    EXPECT_EQ(e.Message(), "'2002-05-14' is not a valid date");
  }
}

TEST(DateFormat, FormatAndReadBack) {
  struct Case {
    const char* pattern;
    Date date;
    const char* text;
  } cases[] = {
      {"dd.MM.yyyy", {2002, 5, 4}, "04.05.2002"},
      {"d.MM.yyyy", {2002, 5, 4}, "4.05.2002"},
      {"M/d/yyyy", {2026, 12, 16}, "12/16/2026"},
      {"yyyy-MM-dd", {2002, 5, 14}, "2002-05-14"},
      {"dd.MM.yy", {2002, 5, 14}, "14.05.02"},
      {"dd 'r.' MM.yyyy", {2002, 5, 14}, "14 r. 05.2002"},
  };
  for (const Case& c : cases) {
    const DateFormat format(c.pattern);
    EXPECT_EQ(format.Format(c.date), c.text) << c.pattern;
  }
  // Patterns holding a quoted literal are skipped here; every other formatted text must parse back
  // to its date, so "14.05.02" under dd.MM.yy returns 2002.
  for (const Case& c : cases) {
    if (std::string(c.pattern).find('\'') != std::string::npos) continue;
    EXPECT_EQ(DateFormat(c.pattern).Parse(c.text), c.date) << c.pattern;
  }
}

}  // namespace
}  // namespace ui
