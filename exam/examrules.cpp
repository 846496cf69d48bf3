#include "exam/examrules.h"

#include <array>
#include <climits>

#include "ui/sysutils.h"

namespace exam {

std::string ExamHeaderLine(const std::string& name, const std::string& test_name,
                           const std::string& time, const std::string& date,
                           int exam_minutes, const std::string& question_count,
                           const std::string& max_points) {
  return "***     Użytkownik " + name + " przystąpił do egzaminu " + test_name +
         " o godzinie " + time + " dnia " + date + ". Przewidywany czas egzaminu " +
         ui::IntToStr(exam_minutes) + "min. Liczba pytań " + question_count +
         ". Maksymalna liczba punktów " + max_points;
}

std::string DurationSentence(int exam_minutes, int minutes_left, int seconds_left) {
  const long long minutes = static_cast<long long>(exam_minutes) - minutes_left - 1;
  const long long seconds = 60LL - seconds_left;
  return "Egzamin trwał " + ui::IntToStr(minutes) + " minut i " + ui::IntToStr(seconds) +
         " sekund";
}

namespace {

// Products held at the ends of the 64-bit range instead of overflowing:
// only totals that no test can reach come near them.
long long SaturatingProduct(long long a, long long b) {
  long long product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? LLONG_MIN : LLONG_MAX;
}

long long SaturatingSum(long long a, long long b) {
  long long sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b < 0 ? LLONG_MIN : LLONG_MAX;
}

}  // namespace

Percentage ScorePercentage(long long won, long long max_points) {
  if (max_points == 0) return {0, 1};
  if (max_points < 0) {
    // -(-2^63) does not exist; so large a maximum makes every P 0 anyway.
    if (max_points == LLONG_MIN) return {0, 1};
    return {SaturatingProduct(-100, won), -max_points};
  }
  return {SaturatingProduct(100, won), max_points};
}

long long WholePercentage(const Percentage& p) { return p.numerator / p.denominator; }

std::optional<std::string> GradeFor(const Percentage& p) {
  // With a positive denominator, P >= bound exactly when numerator >= bound x denominator.
  const auto at_least = [&p](long long bound) {
    return p.numerator >= SaturatingProduct(bound, p.denominator);
  };
  if (!at_least(0)) return std::nullopt;
  if (p.numerator > SaturatingProduct(100, p.denominator)) return "celujący";
  if (at_least(90)) return "bardzo dobry";
  if (at_least(80)) return "dobry";
  if (at_least(70)) return "dostatecznie dobry";
  if (at_least(60)) return "dostateczny";
  if (at_least(45)) return "mierny";
  return "niedostateczny";
}

ExamSummary ComposeExamSummary(const std::string& name, int exam_minutes, int minutes_left,
                               int seconds_left, const std::string& max_points,
                               const std::string& won, const std::string& lost) {
  // The totals are 64-bit numbers; a text that is no number at all, which
  // the window never holds, counts as 0 rather than keeping the summary away.
  long long won_points = 0;
  long long maximum = 0;
  if (!ui::TryStrToInt64(won, won_points)) won_points = 0;
  if (!ui::TryStrToInt64(max_points, maximum)) maximum = 0;
  const Percentage p = ScorePercentage(won_points, maximum);
  ExamSummary summary;
  summary.congratulation = name + " gratuluję przejścia egzaminu";
  summary.duration = DurationSentence(exam_minutes, minutes_left, seconds_left);
  summary.points = "Do zdobycia było " + max_points + ", z czego zdobyto " + won +
                   " a stracono " + lost;
  summary.whole_percentage = WholePercentage(p);
  summary.percentage = "Zdobyłeś " + ui::IntToStr(summary.whole_percentage) + "% całości punktów.";
  summary.grade_caption = "Otrzymana ocena to:";
  summary.grade = GradeFor(p);
  return summary;
}

std::optional<int> AnswerIndex(const std::string& letter) {
  static const char* const kLetters[] = {"a", "b", "c", "d", "e"};
  for (int i = 0; i < 5; ++i) {
    if (letter == kLetters[i]) return i;
  }
  return std::nullopt;
}

bool TestAnswerMatches(const std::string& correct_letter, const std::string& chosen_letter) {
  return correct_letter == chosen_letter;
}

namespace {

// The case pairs of code page 1250, read off its chart as (upper, lower):
// - A to Z and a to z, 0x20 apart;
// - Š Ś Ť Ž Ź at 0x8A and 0x8C to 0x8F, their small letters 0x10 above
//   (0x8B and 0x9B are the single angle quotes, not letters);
// - Ł/ł, Ą/ą, Ş/ş, Ľ/ľ, Ż/ż, scattered over 0xA3 to 0xBF;
// - the capitals 0xC0 to 0xDE and their small letters 0x20 above, except
//   0xD7 and 0xF7 (the multiplication and division signs).
// Everything else has no partner in the code page: ß (0xDF), µ (0xB5) and
// ˙ (0xFF) among the letters and marks, so they stay unchanged.
struct CaseTables {
  std::array<unsigned char, 256> lower{};
  std::array<unsigned char, 256> upper{};

  constexpr CaseTables() {
    for (int b = 0; b < 256; ++b) {
      lower[b] = static_cast<unsigned char>(b);
      upper[b] = static_cast<unsigned char>(b);
    }
    for (int b = 'A'; b <= 'Z'; ++b) Pair(b, b + 0x20);
    for (int b : {0x8A, 0x8C, 0x8D, 0x8E, 0x8F}) Pair(b, b + 0x10);
    Pair(0xA3, 0xB3);
    Pair(0xA5, 0xB9);
    Pair(0xAA, 0xBA);
    Pair(0xBC, 0xBE);
    Pair(0xAF, 0xBF);
    for (int b = 0xC0; b <= 0xDE; ++b) {
      if (b != 0xD7) Pair(b, b + 0x20);
    }
  }

  constexpr void Pair(int capital, int small) {
    lower[capital] = static_cast<unsigned char>(small);
    upper[small] = static_cast<unsigned char>(capital);
  }
};

constexpr CaseTables kCase;

std::string Mapped(const std::string& text, const std::array<unsigned char, 256>& table) {
  std::string result = text;
  for (char& c : result) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
  return result;
}

// The test file's writer stores every comma of a text as the low quotation
// mark 0x82, which looks the same on screen: a plain comma cannot be stored,
// since the scramble key byte is a comma and a reader ends the text there.
// So an expected answer shows 0x82 where the examinee sees and types a
// comma; both texts read 0x82 as a comma before they are compared.
std::string ForComparison(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == ' ') continue;
    result += static_cast<unsigned char>(c) == 0x82 ? ',' : c;
  }
  return result;
}

}  // namespace

std::string LowerCaseCp1250(const std::string& text) { return Mapped(text, kCase.lower); }
std::string UpperCaseCp1250(const std::string& text) { return Mapped(text, kCase.upper); }

bool OwnAnswerMatches(const std::string& expected, const std::string& typed) {
  // Of the six comparisons (as typed, in lower, in upper case; then the same
  // with the blanks removed) the last two decide alone: removing blanks and
  // changing case keep every equality of the first four.
  const std::string e = ForComparison(expected);
  const std::string t = ForComparison(typed);
  return LowerCaseCp1250(e) == LowerCaseCp1250(t) || UpperCaseCp1250(e) == UpperCaseCp1250(t);
}

FeedbackLines FeedbackFor(AnswerForm form, bool right, const std::string& name,
                          const std::string& correct_answer) {
  if (right) return {"", "Gratuluję " + name, "poprawna odpwiedź", ""};
  if (form == AnswerForm::kTest) {
    return {"Niestety " + name, "błędna odpowiedź.", "Poprawna odpwiedź to", correct_answer};
  }
  return {"Niestety " + name, "błędna odpowiedź.", "Sprój testowo", ""};
}

ScoreTotals ScoreAnswer(AnswerForm form, bool right, const std::string& won,
                        const std::string& lost, const std::string& points,
                        const std::string& extra_points) {
  // The totals grow past the 32-bit range when a test's points add up so
  // far; a question's points and extra points are 32-bit numbers.
  ScoreTotals totals{ui::StrToInt64(won), ui::StrToInt64(lost)};
  if (form == AnswerForm::kOwn && !right) return totals;
  long long& total = right ? totals.won : totals.lost;
  const long long added = ui::StrToInt(points);
  total = SaturatingSum(total, form == AnswerForm::kOwn
                                   ? SaturatingSum(added, ui::StrToInt(extra_points))
                                   : added);
  return totals;
}

}  // namespace exam
