// The editor's rules: blocks and fields, the list arithmetic of the steps,
// the composed test and its summary, and the opened text.
#include <gtest/gtest.h>

#include <string>

#include "editor/testrules.h"
#include "exam/testfile.h"

namespace {

using editor::Lines;
using editor::QuestionFields;
using Own = QuestionFields::OwnAnswer;

// Builds a question whose five answers are the text with " A" to " E" appended, so each answer is
// distinct and can be traced in composed lines; by default it is a plain question with an extra of
// 1.
QuestionFields Question(const std::string& text, int letter, int points, Own own = Own::No,
                        int extra = 1) {
  QuestionFields fields;
  fields.question = text;
  fields.answers = {text + " A", text + " B", text + " C", text + " D", text + " E"};
  fields.letter = letter;
  fields.points = points;
  fields.own = own;
  fields.extra = extra;
  return fields;
}

// Builds a raw nine-line block with fixed question and answer texts, so a case varies only the
// letter, points and own-answer lines at indexes 6, 7 and 8.
Lines Block(const std::string& letter, const std::string& points, const std::string& own) {
  return {"Pytanie", "a1", "a2", "a3", "a4", "a5", letter, points, own};
}

TEST(EditorBlocks, FieldsBecomeNineLinesInFileOrder) {
  // The letter index becomes a lowercase letter (2 gives "c", 4 gives "e"), and the ninth line is
  // "NIE" for a plain question or "TAK, +" and the extra for an own-answer one.
  EXPECT_EQ(editor::BlockFromFields(Question("Stolica", 2, 4)),
            (Lines{"Stolica", "Stolica A", "Stolica B", "Stolica C", "Stolica D", "Stolica E", "c",
                   "4", "NIE"}));
  EXPECT_EQ(editor::BlockFromFields(Question("Q", 0, 1, Own::Yes, 5))[8], "TAK, +5");
  // Texts are stored as typed, blanks included.
  QuestionFields padded = Question(" x ", 4, 10);
  EXPECT_EQ(editor::BlockFromFields(padded)[0], " x ");
  EXPECT_EQ(editor::BlockFromFields(padded)[6], "e");
}

TEST(EditorBlocks, LoadingReadsEachLineAsTheFieldsShowIt) {
  // Points are kept within 1 to 10 on loading, so "15" loads as 10 and "0" and "-2" as 1; an extra
  // of 15 also loads as 10.
  struct Case {
    Lines block;
    int letter;
    int points;
    Own own;
    int extra;
  } cases[] = {
      {Block("b", "15", "TAK, +4"), 1, 10, Own::Yes, 4},
      {Block("e", "0", "NIE"), 4, 1, Own::No, 7},
      {Block("B", "3", "TAK, +15"), -1, 3, Own::Yes, 10},  // a capital letter selects none
      {Block("a", "-2", "TAK\x82 +2"), 0, 1, Own::Yes, 2},  // as a file stores it
  };
  for (const Case& c : cases) {
    QuestionFields fields;
    // The extra is preset to 7 so that the "NIE" case can show loading leaves it untouched.
    fields.extra = 7;
    editor::LoadBlock(c.block, 1, fields);
    EXPECT_EQ(fields.question, "Pytanie");
    EXPECT_EQ(fields.answers[4], "a5");
    EXPECT_EQ(fields.letter, c.letter) << c.block[6];
    EXPECT_EQ(fields.points, c.points) << c.block[7];
    EXPECT_EQ(fields.own, c.own) << c.block[8];
    EXPECT_EQ(fields.extra, c.extra) << c.block[8];
  }
}

TEST(EditorBlocks, AStoredBlockLoadsBackEqual) {
  const QuestionFields question = Question("Ile?", 3, 6, Own::Yes, 9);
  Lines list;
  // Storing block 1 into an empty list gives nine lines, and loading them back restores every
  // field, the own-answer extra included.
  editor::StoreBlock(list, 1, question);
  QuestionFields loaded;
  editor::LoadBlock(list, 1, loaded);
  EXPECT_EQ(loaded.question, question.question);
  EXPECT_EQ(loaded.answers, question.answers);
  EXPECT_EQ(loaded.letter, 3);
  EXPECT_EQ(loaded.points, 6);
  EXPECT_EQ(loaded.own, Own::Yes);
  EXPECT_EQ(loaded.extra, 9);
}

TEST(EditorBlocks, NumbersThatAreNotWholeStopTheLoadingAtTheirLine) {
  QuestionFields fields = Question("stare", 2, 5, Own::No, 3);
  try {
    // Loading goes line by line and throws at the first number that does not convert. The question
    // and letter are already replaced, while points and the own-answer state keep their old values
    // 5 and No.
    editor::LoadBlock(Block("a", "2,5", "NIE"), 1, fields);
    FAIL() << "no error";
  } catch (const ui::EConvertError& error) {
    EXPECT_STREQ(error.what(), "'2,5' is not a valid integer value");
  }
  EXPECT_EQ(fields.question, "Pytanie") << "the lines before the points are loaded";
  EXPECT_EQ(fields.letter, 0);
  EXPECT_EQ(fields.points, 5);
  EXPECT_EQ(fields.own, Own::No) << "the own-answer line is not reached";

  // "NIE" and a blank is not "NIE": "Tak" is taken, and the empty rest fails.
  fields = Question("stare", 2, 5, Own::No, 3);
  // Any own-answer line other than exactly "NIE" sets Yes before the bonus is read. The empty rest
  // after "NIE " then throws, so points are 2 and own is Yes, but extra keeps 3.
  EXPECT_THROW(editor::LoadBlock(Block("a", "2", "NIE "), 1, fields), ui::EConvertError);
  EXPECT_EQ(fields.points, 2);
  EXPECT_EQ(fields.own, Own::Yes);
  EXPECT_EQ(fields.extra, 3);
}

TEST(EditorBlocks, CompletenessNeedsEveryTextALetterAndNieOrTak) {
  // A blank text counts as present, and only the empty string fails, for the question and for each
  // answer. A letter of -1 and an Unset own-answer state also fail.
  EXPECT_TRUE(editor::IsComplete(Question("Q", 0, 1, Own::No)));
  EXPECT_TRUE(editor::IsComplete(Question(" ", 0, 1, Own::Yes)));
  QuestionFields no_own = Question("Q", 0, 1, Own::Unset);
  EXPECT_FALSE(editor::IsComplete(no_own));
  QuestionFields no_letter = Question("Q", -1, 1);
  EXPECT_FALSE(editor::IsComplete(no_letter));
  for (int i = 0; i < 5; ++i) {
    QuestionFields missing = Question("Q", 0, 1);
    missing.answers[i].clear();
    EXPECT_FALSE(editor::IsComplete(missing)) << i;
  }
  QuestionFields no_text = Question("", 0, 1);
  EXPECT_FALSE(editor::IsComplete(no_text));
}

TEST(EditorList, StoringReplacesABlockAndNeverDuplicatesIt) {
  Lines list;
  // Five stored blocks of nine lines make 45 lines. Storing block 3 again overwrites lines (3 - 1)
  // * 9 = 18 to 26, so the size stays 45 and block 4 still begins at 27.
  for (int c = 1; c <= 5; ++c) editor::StoreBlock(list, c, Question("Q" + std::to_string(c), 0, c));
  ASSERT_EQ(list.size(), 45u);
  editor::StoreBlock(list, 3, Question("nowe", 1, 9));
  ASSERT_EQ(list.size(), 45u);
  EXPECT_EQ(list[18], "nowe");
  EXPECT_EQ(list[27], "Q4") << "block 4 follows, unchanged";
  // LetterOfBlock returns the stored letter line: "b" for the index 1 just written.
  EXPECT_EQ(editor::LetterOfBlock(list, 3), "b");

  // A list that reaches the next block only by its first eight lines.
  Lines short_list(9 + 8);
  // Block 2 counts as reached at 9 + 8 = 17 lines, so its ninth, own-answer line may be missing.
  // With 16 lines it is not reached, and an empty list does not reach block 1.
  EXPECT_TRUE(editor::ReachesBlock(short_list, 2));
  EXPECT_FALSE(editor::ReachesBlock(Lines(9 + 7), 2));
  EXPECT_FALSE(editor::ReachesBlock(Lines(), 1));
}

TEST(EditorHeader, TheRuleWantsThreeTextsAndACount) {
  editor::HeaderFields header{"opis", "nazwa", "autor", "14.05.2002", 1};
  // Validity needs a non-empty name, author and description, where a blank counts as filled, and a
  // question count above zero.
  EXPECT_TRUE(editor::HeaderIsValid(header));
  header.name = " ";
  EXPECT_TRUE(editor::HeaderIsValid(header)) << "a blank counts as filled in";
  // Each pass clears one of the three texts through a member pointer, so the same check covers all
  // three.
  for (std::string editor::HeaderFields::*field :
       {&editor::HeaderFields::name, &editor::HeaderFields::author,
        &editor::HeaderFields::description}) {
    editor::HeaderFields missing = header;
    missing.*field = "";
    EXPECT_FALSE(editor::HeaderIsValid(missing));
  }
  header.question_count = 0;
  EXPECT_FALSE(editor::HeaderIsValid(header));
}

editor::HeaderFields ThreeQuestionHeader() {
  return {"Opis testu, krótki", "Rzeki", "Jan Kowalski", "16.12.2026", 3};
}

TEST(EditorCompose, ThreeQuestionsMakeThirtyFiveLinesAndTheSummary) {
  Lines list;
  editor::StoreBlock(list, 1, Question("Pierwsze pytanie", 0, 2));
  editor::StoreBlock(list, 2, Question("Drugie", 0, 3, Own::Yes, 4));
  editor::StoreBlock(list, 3, Question("Trzecie", 4, 5));
  // The three questions score 2 + 3 + 5 = 10 points, have correct letters a, a and e, and include
  // one own-answer question.
  const editor::Composition c = editor::ComposeTest(list, ThreeQuestionHeader());

  const Lines lines = exam::SplitLines(c.text);
  // The text is seven header lines, three nine-line blocks and one final empty line left by the
  // closing "\r\n\r\n": 7 + 27 + 1 = 35.
  ASSERT_EQ(lines.size(), 35u);
  // The header lines are, in this order: description, name wrapped in quotes, author, date,
  // question count, total points and own-answer count.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + 7),
            (Lines{"Opis testu, krótki", "\"Rzeki\"", "Jan Kowalski", "16.12.2026", "3", "10", "1"}));
  EXPECT_EQ(lines[7], "Pierwsze pytanie");
  // QuestionLine(2, kOwnAnswerLine) locates the own-answer line of the second block in the
  // composed lines.
  EXPECT_EQ(lines[exam::QuestionLine(2, exam::kOwnAnswerLine)], "TAK, +4");
  EXPECT_EQ(lines[34], "");
  EXPECT_EQ(c.text.substr(c.text.size() - 4), "\r\n\r\n");
  EXPECT_EQ(c.total_points, 10);
  EXPECT_EQ(c.own_answer_count, 1);
  EXPECT_EQ(c.letter_counts, (std::array<int, 5>{2, 0, 0, 0, 1}));

  // L characters in the lines, B blanks among them: L + 9N + 8 and B + 9N + 8.
  long long characters = 0, blanks = 0;
  for (const std::string& line : lines) {
    characters += static_cast<long long>(line.size());
    for (char ch : line) blanks += ch == ' ';
  }
  EXPECT_EQ(c.characters, characters + 9 * 3 + 8);
  EXPECT_EQ(c.words, blanks + 9 * 3 + 8);

  EXPECT_EQ(c.suma_pkt, "Suma punktów : 10");
  EXPECT_EQ(c.suma_sam, "Liczba odpowiedzi samodzielnych : 1");
  EXPECT_EQ(c.l_znakow, "Liczba znaków : " + std::to_string(characters + 35));
  EXPECT_EQ(c.l_slow, "Liczba słów : " + std::to_string(blanks + 35));
  // The answer summary lines are joined by a lone "\r", and the first count is the number of
  // questions, 3.
  EXPECT_EQ(c.odpowiedzi,
            "Prawidłową odpowiedź wybierano : 3 razy, z tego\r"
            "odpowiedź \"A\" wybrano 2 razy,\r"
            "odpowiedź \"B\" wybrano 0 razy,\r"
            "odpowiedź \"C\" wybrano 0 razy,\r"
            "odpowiedź \"D\" wybrano 0 razy,\r"
            "odpowiedź \"E\" wybrano 1 razy.");
}

TEST(EditorCompose, TheListIsTrimmedToTheSetCount) {
  Lines list;
  // Twenty blocks are stored, but the header count of 10 limits the text, totals and letter counts
  // to the first ten; the list itself keeps all 90 lines.
  for (int c = 1; c <= 20; ++c) editor::StoreBlock(list, c, Question("Q" + std::to_string(c), 1, 1));
  editor::HeaderFields header = ThreeQuestionHeader();
  header.question_count = 10;
  const editor::Composition c = editor::ComposeTest(list, header);
  EXPECT_EQ(list.size(), 90u);
  const Lines lines = exam::SplitLines(c.text);
  // 7 header lines + 9 * 10 block lines + the final empty line = 98.
  EXPECT_EQ(lines.size(), 9u * 10 + 8);
  EXPECT_EQ(lines[4], "10");
  EXPECT_EQ(c.total_points, 10);
  EXPECT_EQ(c.letter_counts[1], 10);
  EXPECT_EQ(c.odpowiedzi.substr(0, c.odpowiedzi.find('\r')),
            "Prawidłową odpowiedź wybierano : 10 razy, z tego");
}

TEST(EditorCompose, OneOwnAnswerQuestion) {
  Lines list;
  // One 4-point own-answer question with an extra of 2: the points total is 4, so the extra is not
  // added to it.
  editor::StoreBlock(list, 1, Question("Q", 2, 4, Own::Yes, 2));
  editor::HeaderFields header = ThreeQuestionHeader();
  header.question_count = 1;
  const editor::Composition c = editor::ComposeTest(list, header);
  EXPECT_EQ(c.suma_pkt, "Suma punktów : 4");
  EXPECT_EQ(c.suma_sam, "Liczba odpowiedzi samodzielnych : 1");
}

TEST(EditorCompose, AnUnfinishedTextKeepsTheGivenTotals) {
  Lines list;
  editor::StoreBlock(list, 1, Question("Q1", 0, 3));
  editor::StoreBlock(list, 2, Question("Q2", 1, 4));
  editor::HeaderFields header = ThreeQuestionHeader();
  header.question_count = 7;
  const Lines lines = exam::SplitLines(editor::ComposeTestText(header, 0, 0, list));
  ASSERT_EQ(lines.size(), 7u + 18 + 1);
  EXPECT_EQ(lines[4], "7");
  EXPECT_EQ(lines[5], "0");
  EXPECT_EQ(lines[6], "0");
  EXPECT_EQ(lines[25], "");
  EXPECT_EQ(exam::SplitLines(editor::ComposeTestText(header, 12, 3, {})).size(), 8u);
}

TEST(EditorOpen, TheNameLosesOnlyEnclosingQuotes) {
  const struct {
    const char* line;
    const char* name;
  } cases[] = {{"\"Rzeki\"", "Rzeki"}, {"\"\"", ""},       {"\"", ""},
               {"\"Rzeki", "\"Rzeki"}, {"Rzeki\"", "Rzeki\""}, {"", ""},
               {"\"a\"b\"", "a\"b"}};
  // One quote is removed from each end only when the line both starts and ends with one. A lone
  // quote counts as both ends and becomes empty, and inner quotes stay.
  for (const auto& c : cases) EXPECT_EQ(editor::NameFromLine(c.line), c.name) << c.line;
}

TEST(EditorOpen, TheTextSplitsIntoHeaderAndQuestionsFromSevenLines) {
  // Fewer than seven lines leave both the header and the questions empty.
  const editor::OpenedText six = editor::SplitOpenedText("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n");
  EXPECT_TRUE(six.header.empty());
  EXPECT_TRUE(six.questions.empty());
  const editor::OpenedText opened =
      editor::SplitOpenedText("o\r\n\"n\"\r\na\r\nd\r\n1\r\n2\r\n0\r\nq\r\n\r\n\r\r\nr\r\n\r\n");
  EXPECT_EQ(opened.header, (Lines{"o", "\"n\"", "a", "d", "1", "2", "0"}));
  Lines questions = opened.questions;
  EXPECT_EQ(questions, (Lines{"q", "", "\r", "r", ""}));
  // RemoveEmptyLines drops the empty lines and the line holding only "\r" alike.
  editor::RemoveEmptyLines(questions);
  EXPECT_EQ(questions, (Lines{"q", "r"}));
}

TEST(EditorTestFile, CommasAreStoredAsLowQuotationMarks) {
  const std::string text = "Opis, z przecinkiem\r\nTAK, +3\r\n";
  // Encoding adds one byte to the text. Decoding gives back the text with each comma replaced by
  // the byte shown, and ParseOwnAnswerField still finds the bonus 3 after that byte. A text
  // without commas round-trips unchanged.
  const std::string bytes = exam::EncodeTestFile(text);
  EXPECT_EQ(bytes.size(), text.size() + 1);
  EXPECT_EQ(exam::DecodeTestFile(bytes), "Opis\x82 z przecinkiem\r\nTAK\x82 +3\r\n");
  EXPECT_EQ(exam::ParseOwnAnswerField("TAK\x82 +3").bonus, "3");
  EXPECT_EQ(exam::DecodeTestFile(exam::EncodeTestFile("bez")), "bez");
}

}  // namespace
