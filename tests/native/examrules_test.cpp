/*
 * Checks the exam rules that decide whether an answer is right, turn answers into won and lost
 * totals, and turn those totals into a percentage, a grade and the texts of the summary and
 * feedback labels. ScoreAnswer parses each question's points from text and adds them to 64-bit
 * totals, and ComposeExamSummary builds the summary labels from totals given as texts. Letters are
 * compared exactly, while own answers are compared through CP1250 case tables that the tests check
 * byte by byte. Expected CP1250 bytes are written as escapes where their encoding matters.
 */
#include "exam/examrules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/sysutils.h"

namespace exam {
namespace {

TEST(ExamHeaderLine, ComposesEveryPieceByteForByte) {
  // Escapes, not literals, so that the expected bytes are CP1250 whatever
  // the compiler's character set.
  EXPECT_EQ(ExamHeaderLine("Jan", "\"Historia Polski\"", "12:05:09", "14.05.2002", 10, "20", "45"),
            "***     U\xBFytkownik Jan przyst\xB9pi\xB3 do egzaminu \"Historia Polski\" o godzinie "
            "12:05:09 dnia 14.05.2002. Przewidywany czas egzaminu 10min. Liczba pyta\xF1 20. "
            "Maksymalna liczba punkt\xF3w 45");
}

TEST(DurationSentence, CountsSecondsFromOneToSixty) {
  struct Case {
    // Elapsed seconds are the set minutes times 60 less the time left, shown so that the seconds
    // run from 1 to 60. With 10 minutes and 7:25 left, 600 - 445 = 155 gives 2 minutes and 35
    // seconds. With 7:00 left, 180 seconds show as 2 minutes and 60 seconds rather than 3 and 0.
    int minutes, minutes_left, seconds_left;
    std::string sentence;
  } cases[] = {
      {10, 0, 0, "Egzamin trwał 9 minut i 60 sekund"},    // the time ran out
      {10, 7, 25, "Egzamin trwał 2 minut i 35 sekund"},
      {10, 7, 0, "Egzamin trwał 2 minut i 60 sekund"},    // whole minutes
      {10, 10, 0, "Egzamin trwał -1 minut i 60 sekund"},  // before the first tick
      {5, 4, 59, "Egzamin trwał 0 minut i 1 sekund"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DurationSentence(c.minutes, c.minutes_left, c.seconds_left), c.sentence)
        << c.minutes_left << ":" << c.seconds_left;
  }
}

// Grade bands begin at 45, 60, 70, 80 and 90 percent. Anything below 45 takes the lowest grade,
// and anything above 100 takes the highest.
TEST(Percentage, TruncatesTowardZeroAndGradesByExactBands) {
  struct Case {
    long long won, max_points;
    long long whole;
    std::optional<std::string> grade;
  } cases[] = {
      {9, 20, 45, "mierny"},
      {17, 20, 85, "dobry"},
      {29, 50, 58, "mierny"},
      {2, 3, 66, "dostateczny"},
      {20, 20, 100, "bardzo dobry"},
      {22, 20, 110, "celujący"},
      {0, 0, 0, "niedostateczny"},
      {7, 0, 0, "niedostateczny"},
      {0, 20, 0, "niedostateczny"},
      // Each lower bound belongs to its band; just below it does not.
      {4499, 10000, 44, "niedostateczny"},
      {3, 5, 60, "dostateczny"},
      {5999, 10000, 59, "mierny"},
      {7, 10, 70, "dostatecznie dobry"},
      {4, 5, 80, "dobry"},
      {8999, 10000, 89, "dobry"},
      {9, 10, 90, "bardzo dobry"},
      {10001, 10000, 100, "celujący"},
      // Dividing before multiplying by 100 would lose these in floating point.
      {57, 100, 57, "mierny"},
      {29, 100, 29, "niedostateczny"},
      // Negative percentages have no grade, even when they truncate to 0.
      {-1, 3, -33, std::nullopt},
      {-1, 200, 0, std::nullopt},
      {5, -10, -50, std::nullopt},
      {-5, -10, 50, "mierny"},
  };
  for (const Case& c : cases) {
    // ScorePercentage keeps an exact fraction with a positive denominator, so 5 / -10 gives -50
    // and -5 / -10 gives 50. A maximum of 0 yields 0 percent for any win.
    const Percentage p = ScorePercentage(c.won, c.max_points);
    EXPECT_GT(p.denominator, 0);
    // WholePercentage truncates toward zero: 2 / 3 gives 66 and -1 / 3 gives -33.
    EXPECT_EQ(WholePercentage(p), c.whole) << c.won << "/" << c.max_points;
    // GradeFor judges the exact fraction, not the truncated whole. So 10001 / 10000 shows 100 but
    // grades as above 100, and -1 / 200 shows 0 but is negative and has no grade.
    EXPECT_EQ(GradeFor(p), c.grade) << c.won << "/" << c.max_points;
  }
}

TEST(ComposeExamSummary, SetsEveryLabelText) {
  // 22 won of 20 gives 22 * 100 / 20 = 110 percent, the highest grade. The points label copies the
  // three totals as given.
  const ExamSummary s = ComposeExamSummary("Jan", 10, 7, 25, "20", "22", "3");
  EXPECT_EQ(s.congratulation, "Jan gratuluję przejścia egzaminu");
  EXPECT_EQ(s.duration, "Egzamin trwał 2 minut i 35 sekund");
  EXPECT_EQ(s.points, "Do zdobycia było 20, z czego zdobyto 22 a stracono 3");
  EXPECT_EQ(s.percentage, "Zdoby\xB3" "e\x9C 110% ca\xB3o\x9C" "ci punkt\xF3w.");
  EXPECT_EQ(s.grade_caption, "Otrzymana ocena to:");
  EXPECT_EQ(s.grade, "celujący");
  EXPECT_EQ(s.whole_percentage, 110);

  // A won total of -3 out of 20 gives -15 percent and no grade.
  const ExamSummary negative = ComposeExamSummary("Jan", 10, 0, 0, "20", "-3", "0");
  EXPECT_EQ(negative.percentage, "Zdobyłeś -15% całości punktów.");
  EXPECT_EQ(negative.grade, std::nullopt);
}

TEST(ComposeExamSummary, NeverFailsAndTakesTotalsBeyondThe32BitRange) {
  // Totals are read as 64-bit numbers, so 3000000000 out of 4000000000 gives 75 percent. A text
  // that is not a whole number, such as "1x", reads as 0 instead of throwing.
  struct Case {
    std::string max_points, won;
    std::string percentage;
    std::optional<std::string> grade;
  } cases[] = {
      {"4000000000", "3000000000", "Zdobyłeś 75% całości punktów.", "dostatecznie dobry"},
      {"2000000000", "4000000000", "Zdobyłeś 200% całości punktów.", "celujący"},
      {"20", "9223372036854775807", "Zdobyłeś 461168601842738790% całości punktów.", "celujący"},
      // Texts that are no numbers, which the window never holds, count as 0.
      {"20", "1x", "Zdobyłeś 0% całości punktów.", "niedostateczny"},
      {"x", "5", "Zdobyłeś 0% całości punktów.", "niedostateczny"},
  };
  for (const Case& c : cases) {
    // The lost total, "7", is copied into the points label untouched.
    const ExamSummary s = ComposeExamSummary("Jan", 10, 0, 0, c.max_points, c.won, "7");
    EXPECT_EQ(s.points, "Do zdobycia było " + c.max_points + ", z czego zdobyto " + c.won +
                            " a stracono 7");
    EXPECT_EQ(s.percentage, c.percentage) << c.won << "/" << c.max_points;
    EXPECT_EQ(s.grade, c.grade) << c.won << "/" << c.max_points;
  }
}

TEST(TestForm, LettersCompareExactly) {
  struct Case {
    std::string letter;
    std::optional<int> index;
  } cases[] = {
      {"a", 0}, {"b", 1}, {"c", 2}, {"d", 3}, {"e", 4},
      {"A", std::nullopt}, {"f", std::nullopt}, {"", std::nullopt}, {"a ", std::nullopt},
  };
  // Only the five lowercase letters map, to indexes 0 to 4. A capital, a letter past e, an empty
  // text or a trailing blank map to none.
  for (const Case& c : cases) EXPECT_EQ(AnswerIndex(c.letter), c.index) << c.letter;

  // TestAnswerMatches compares the two texts exactly, with no case folding or trimming.
  EXPECT_TRUE(TestAnswerMatches("d", "d"));
  EXPECT_FALSE(TestAnswerMatches("A", "a"));
  EXPECT_FALSE(TestAnswerMatches("b ", "b"));
  EXPECT_FALSE(TestAnswerMatches("b", "d"));
}

TEST(CaseCp1250, MapsEachLetterOntoItsPartner) {
  struct Pair {
    unsigned char capital, small;
  } pairs[] = {
      {'A', 'a'},   {'Z', 'z'},   {0xA5, 0xB9}, {0xC6, 0xE6}, {0xCA, 0xEA}, {0xA3, 0xB3},
      {0xD1, 0xF1}, {0xD3, 0xF3}, {0x8C, 0x9C}, {0x8F, 0x9F}, {0xAF, 0xBF}, {0x8A, 0x9A},
      {0x8D, 0x9D}, {0x8E, 0x9E}, {0xBC, 0xBE}, {0xAA, 0xBA}, {0xC0, 0xE0}, {0xDE, 0xFE},
  };
  // Each pair maps both ways. A small letter is left alone by lowering, and a capital is left
  // alone by raising.
  for (const Pair& p : pairs) {
    const std::string capital(1, static_cast<char>(p.capital));
    const std::string small(1, static_cast<char>(p.small));
    EXPECT_EQ(LowerCaseCp1250(capital), small) << int{p.capital};
    EXPECT_EQ(UpperCaseCp1250(small), capital) << int{p.small};
    EXPECT_EQ(LowerCaseCp1250(small), small) << int{p.small};
    EXPECT_EQ(UpperCaseCp1250(capital), capital) << int{p.capital};
  }
}

TEST(CaseCp1250, LeavesCharactersWithoutPartnerAlone) {
  // ×, ÷, ß, µ, ˙, ‚, the angle quotes, the non-breaking space, and the
  // ASCII neighbours of the letters.
  for (int b : {0xD7, 0xF7, 0xDF, 0xB5, 0xFF, 0x82, 0x8B, 0x9B, 0xA0, 0x40, 0x5B, 0x60, 0x7B, 0x31}) {
    const std::string c(1, static_cast<char>(b));
    EXPECT_EQ(LowerCaseCp1250(c), c) << b;
    EXPECT_EQ(UpperCaseCp1250(c), c) << b;
  }
}

TEST(CaseCp1250, TablesHoldExactlyTheCodePagesPairs) {
  // 26 ASCII pairs and 40 accented ones; each mapped letter maps back.
  int lowered = 0, raised = 0;
  // All 256 bytes are checked. Any byte changed by one mapping must come back under the other, so
  // the count of changed bytes equals the number of pairs, 66, in each direction.
  for (int b = 0; b < 256; ++b) {
    const std::string c(1, static_cast<char>(b));
    if (LowerCaseCp1250(c) != c) {
      ++lowered;
      EXPECT_EQ(UpperCaseCp1250(LowerCaseCp1250(c)), c) << b;
    }
    if (UpperCaseCp1250(c) != c) {
      ++raised;
      EXPECT_EQ(LowerCaseCp1250(UpperCaseCp1250(c)), c) << b;
    }
  }
  EXPECT_EQ(lowered, 66);
  EXPECT_EQ(raised, 66);
}

TEST(OwnAnswerMatches, IgnoresBlanksAndCaseOnly) {
  struct Case {
    std::string expected, typed;
    bool right;
  } cases[] = {
      {"Adam Mickiewicz", "Adam Mickiewicz", true},
      {"Adam Mickiewicz", "adam mickiewicz", true},
      {"Adam Mickiewicz", "ADAMMICKIEWICZ", true},
      {"Adam Mickiewicz", "  Adam   Mickiewicz  ", true},
      {"Adam Mickiewicz", "aDaM mIcKiEwIcZ", true},
      {"Adam Mickiewicz", "Adam Mickiewicz.", false},
      {"Adam Mickiewicz", "Adam-Mickiewicz", false},
      {"Adam Mickiewicz", "Adam\tMickiewicz", false},
      {"Adam Mickiewicz", "Adam\xA0Mickiewicz", false},
      {"Adam Mickiewicz", "", false},
      {"Łódź", "ŁÓDŹ", true},
      {"Łódź", "łódź", true},
      {"Łódź", "łÓdŹ", true},
      {"Łódź", "Lodz", false},
      {"Straße", "STRAßE", true},
      {"Straße", "STRASSE", false},
      {"a\xA0" "b", "A\xA0" "B", true},
      {"a\xA0" "b", "ab", false},
      {"", "", true},
      {"   ", "", true},
      {"", "  ", true},
      {"a", "", false},
  };
  // Matching removes only plain spaces and folds case through the CP1250 tables. A tab, the
  // non-breaking space and punctuation still count, and no letter expands, so ß never matches SS.
  // An empty or all-blank expected text matches an empty entry.
  for (const Case& c : cases) {
    EXPECT_EQ(OwnAnswerMatches(c.expected, c.typed), c.right)
        << "'" << c.expected << "' / '" << c.typed << "'";
  }
}

TEST(OwnAnswerMatches, StoredLowQuoteStandsForATypedComma) {
  struct Case {
    std::string expected, typed;
    bool right;
  } cases[] = {
      {"Warszawa\x82 Polska", "warszawa, polska", true},
      {"Warszawa\x82 Polska", "Warszawa\x82 Polska", true},
      {"Warszawa\x82 Polska", "Warszawa Polska", false},
      {"3\x82" "5", "3,5", true},
      {"3\x82" "5", "3.5", false},
  };
  // A typed comma matches the byte a stored file uses in its place, and typing that byte itself
  // also matches. Leaving it out or typing a full stop does not match.
  for (const Case& c : cases) {
    EXPECT_EQ(OwnAnswerMatches(c.expected, c.typed), c.right) << c.typed;
  }
}

TEST(FeedbackFor, GivesTheFourLinesOfEachOutcome) {
  struct Case {
    AnswerForm form;
    bool right;
    FeedbackLines lines;
  } cases[] = {
      {AnswerForm::kTest, true, {"", "Gratuluję Jan", "poprawna odpwiedź", ""}},
      {AnswerForm::kTest, false,
       {"Niestety Jan", "błędna odpowiedź.", "Poprawna odpwiedź to", "Wisła"}},
      {AnswerForm::kOwn, true, {"", "Gratuluję Jan", "poprawna odpwiedź", ""}},
      {AnswerForm::kOwn, false, {"Niestety Jan", "błędna odpowiedź.", "Sprój testowo", ""}},
  };
  for (const Case& c : cases) {
    const FeedbackLines lines = FeedbackFor(c.form, c.right, "Jan", "Wisła");
    EXPECT_EQ(lines.line1, c.lines.line1);
    EXPECT_EQ(lines.line2, c.lines.line2);
    EXPECT_EQ(lines.line3, c.lines.line3);
    EXPECT_EQ(lines.line4, c.lines.line4);
  }
}

TEST(ScoreAnswer, AddsWhatEachOutcomeEarns) {
  struct Case {
    AnswerForm form;
    bool right;
    std::string won, lost, points, extra;
    long long new_won, new_lost;
  } cases[] = {
      {AnswerForm::kTest, true, "3", "1", "2", "x", 5, 1},
      {AnswerForm::kTest, false, "3", "1", "2", "x", 3, 3},
      {AnswerForm::kOwn, true, "0", "0", "10", "5", 15, 0},
      {AnswerForm::kOwn, true, "40", "0", "10", "5", 55, 0},  // beyond the maximum
      {AnswerForm::kOwn, false, "3", "1", "x", "x", 3, 1},
      // Totals beyond the 32-bit range, each question's points within it.
      {AnswerForm::kTest, true, "4294967294", "0", "2147483647", "", 6442450941LL, 0},
      {AnswerForm::kOwn, true, "2147483647", "0", "2147483647", "2147483647", 6442450941LL, 0},
      {AnswerForm::kTest, false, "0", "9223372036854775807", "5", "", 0, 9223372036854775807LL},
  };
  for (const Case& c : cases) {
    // Totals are 64-bit: 4294967294 + 2147483647 = 6442450941, and 2147483647 + 2147483647 +
    // 2147483647 gives the same sum through points and extra.
    const ScoreTotals t = ScoreAnswer(c.form, c.right, c.won, c.lost, c.points, c.extra);
    EXPECT_EQ(t.won, c.new_won);
    EXPECT_EQ(t.lost, c.new_lost);
  }
}

TEST(ScoreAnswer, NonIntegerPointsRaiseTheFirstBadText) {
  struct Case {
    AnswerForm form;
    bool right;
    std::string points, extra;
    std::string message;
  } cases[] = {
      {AnswerForm::kTest, true, "2.5", "1", "'2.5' is not a valid integer value"},
      {AnswerForm::kTest, false, "", "1", "'' is not a valid integer value"},
      {AnswerForm::kOwn, true, "10", "+5 ", "'+5 ' is not a valid integer value"},
      {AnswerForm::kOwn, true, "dziesięć", "pięć", "'dziesięć' is not a valid integer value"},
  };
  // Parsing is strict: a decimal point, an empty text and a trailing blank all fail. When both
  // texts are bad, the error names points, which is read first.
  for (const Case& c : cases) {
    try {
      ScoreAnswer(c.form, c.right, "0", "0", c.points, c.extra);
      ADD_FAILURE() << "no error for " << c.points << " / " << c.extra;
    } catch (const ui::EConvertError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

}  // namespace
}  // namespace exam
