// The rules of one exam, without windows: the header line composed at Start,
// the summary at the end (duration, percentage, grade), and the judging and
// scoring of answers. The exam window holds the state as captions and calls
// these with plain values. Portable; no Windows header here.
#pragma once

#include <optional>
#include <string>

namespace exam {

// The line that scrolls above the questions: name, test name line (quotes
// included), the time in the long time format, the date in the short date
// format, the exam time in minutes, and N and M as the start page shows them.
std::string ExamHeaderLine(const std::string& name, const std::string& test_name,
                           const std::string& time, const std::string& date,
                           int exam_minutes, const std::string& question_count,
                           const std::string& max_points);

// "Egzamin trwał m minut i s sekund" with m = T - minutes left - 1 and
// s = 60 - seconds left: a whole number of minutes reads "... i 60 sekund".
std::string DurationSentence(int exam_minutes, int minutes_left, int seconds_left);

// P = 100 x won / M as an exact fraction, denominator always positive;
// P = 0 when M is 0.
struct Percentage {
  long long numerator = 0;
  long long denominator = 1;
};
Percentage ScorePercentage(long long won, long long max_points);
// P truncated toward zero.
long long WholePercentage(const Percentage& p);
// The grade of P's band, each lower bound in its own band; P above 100 is
// "celujący"; P below 0 has no grade.
std::optional<std::string> GradeFor(const Percentage& p);

// The summary page's texts (RxLabel5 to RxLabel10).
struct ExamSummary {
  std::string congratulation;        // RxLabel5
  std::string duration;              // RxLabel6
  std::string points;                // RxLabel7
  std::string percentage;            // RxLabel8
  std::string grade_caption;         // RxLabel9
  std::optional<std::string> grade;  // RxLabel10; none: the label keeps its text
  long long whole_percentage = 0;
};
// M, won and lost as their captions hold them, shown as they stand. M and
// won are read as 64-bit numbers for the percentage and the grade; a text
// that is not a whole number counts as 0. The summary never fails.
ExamSummary ComposeExamSummary(const std::string& name, int exam_minutes, int minutes_left,
                               int seconds_left, const std::string& max_points,
                               const std::string& won, const std::string& lost);

// The answer of a question named by its letter, "a" to "e" exactly:
// 0 to 4, or none for any other text.
std::optional<int> AnswerIndex(const std::string& letter);

// The test form: right when the chosen letter is the correct one, compared
// exactly and with case.
bool TestAnswerMatches(const std::string& correct_letter, const std::string& chosen_letter);

// Code page 1250 case mapping: letters whose partner of the other case
// exists in the code page map onto it; every other byte stays.
std::string LowerCaseCp1250(const std::string& text);
std::string UpperCaseCp1250(const std::string& text);

// The own form: with every blank (character 32) removed, the texts are equal
// once both are in lower case or once both are in upper case (code page
// 1250). A low quotation mark (0x82) counts as a comma.
bool OwnAnswerMatches(const std::string& expected, const std::string& typed);

enum class AnswerForm { kTest, kOwn };

// The four lines of the feedback panel (RxLabel1 to RxLabel4).
struct FeedbackLines {
  std::string line1;
  std::string line2;
  std::string line3;
  std::string line4;
};
FeedbackLines FeedbackFor(AnswerForm form, bool right, const std::string& name,
                          const std::string& correct_answer);

// The points won and lost after an answer.
struct ScoreTotals {
  long long won = 0;
  long long lost = 0;
};
// Texts as the captions hold them: the totals won and lost as 64-bit
// numbers (ui::StrToInt64), the points and extra points as 32-bit ones
// (ui::StrToInt); a sum beyond the 64-bit range stays at its end. A right
// test answer adds the points to won, a wrong one to lost; a right own
// answer adds the points and the extra points to won; a wrong own answer
// adds nothing. Points and extra points are converted only where they are
// added. A text that does not convert raises before anything is returned,
// so the caller changes nothing.
ScoreTotals ScoreAnswer(AnswerForm form, bool right, const std::string& won,
                        const std::string& lost, const std::string& points,
                        const std::string& extra_points);

}  // namespace exam
