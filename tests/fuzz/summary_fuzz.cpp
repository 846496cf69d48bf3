// A run of judged answers with arbitrary points texts, then the summary:
// each answer either adds exactly what its outcome earns or, when a points
// text is not a whole number, fails and changes nothing (the window keeps
// the totals); the summary never fails, for the totals that the answers
// left or for any other texts, and its grade agrees with its percentage.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "exam/examrules.h"
#include "tests/fuzz/fuzz_check.h"
#include "ui/sysutils.h"

namespace {

// Now and then a number near the edges of the 32-bit range, so that the
// totals grow past it.
std::string PointsText(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return ui::IntToStr(in.ConsumeIntegral<int>());
    case 1: return ui::IntToStr(in.ConsumeIntegralInRange(2147483000, 2147483647));
    default: return in.ConsumeRandomLengthString(24);
  }
}

void CheckSummary(const exam::ExamSummary& s, const std::string& max_points,
                  const std::string& won, const std::string& lost) {
  FUZZ_CHECK(s.points ==
             "Do zdobycia było " + max_points + ", z czego zdobyto " + won + " a stracono " + lost);
  FUZZ_CHECK(s.percentage ==
             "Zdobyłeś " + ui::IntToStr(s.whole_percentage) + "% całości punktów.");
  const long long p = s.whole_percentage;
  if (!s.grade) {
    FUZZ_CHECK(p <= 0);
    return;
  }
  const std::string& g = *s.grade;
  FUZZ_CHECK(p >= 0);
  if (g == "celujący") FUZZ_CHECK(p >= 100);
  else if (g == "bardzo dobry") FUZZ_CHECK(p >= 90 && p <= 100);
  else if (g == "dobry") FUZZ_CHECK(p >= 80 && p < 90);
  else if (g == "dostatecznie dobry") FUZZ_CHECK(p >= 70 && p < 80);
  else if (g == "dostateczny") FUZZ_CHECK(p >= 60 && p < 70);
  else if (g == "mierny") FUZZ_CHECK(p >= 45 && p < 60);
  else FUZZ_CHECK(g == "niedostateczny" && p < 45);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const std::string max_points = PointsText(in);
  const int exam_minutes = in.ConsumeIntegral<int>();
  const int minutes_left = in.ConsumeIntegral<int>();
  const int seconds_left = in.ConsumeIntegral<int>();
  std::string won = "0", lost = "0";
  while (in.remaining_bytes() > 0) {
    const auto form = in.ConsumeBool() ? exam::AnswerForm::kOwn : exam::AnswerForm::kTest;
    const bool right = in.ConsumeBool();
    const std::string points = PointsText(in);
    const std::string extra = PointsText(in);
    const bool adds = !(form == exam::AnswerForm::kOwn && !right);
    int p = 0, e = 0;
    const bool converts = !adds || (ui::TryStrToInt(points, p) &&
                                    (form == exam::AnswerForm::kTest || ui::TryStrToInt(extra, e)));
    try {
      const exam::ScoreTotals t = exam::ScoreAnswer(form, right, won, lost, points, extra);
      FUZZ_CHECK(converts);
      const long long added = adds ? static_cast<long long>(p) + e : 0;
      FUZZ_CHECK(t.won == ui::StrToInt64(won) + (right ? added : 0));
      FUZZ_CHECK(t.lost == ui::StrToInt64(lost) + (right ? 0 : added));
      won = ui::IntToStr(t.won);
      lost = ui::IntToStr(t.lost);
    } catch (const ui::EConvertError&) {
      FUZZ_CHECK(!converts);
    }
  }
  CheckSummary(exam::ComposeExamSummary("Jan", exam_minutes, minutes_left, seconds_left,
                                        max_points, won, lost),
               max_points, won, lost);
  // Any texts at all, as a hand-made file or a fault elsewhere might leave.
  const std::string any_won = in.ConsumeRandomLengthString(32);
  CheckSummary(exam::ComposeExamSummary("Jan", 10, 0, 0, lost, any_won, won), lost, any_won, won);
  return 0;
}
