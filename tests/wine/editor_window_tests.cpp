// The editor window on real windows: a test written from "Nowy" to its
// summary with the mouse and the keyboard, the header and question rules,
// stepping back and forth through the question list, blocks that do not
// load, and screenshots of each page for a person to look at.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/edytor.h"
#include "exam/testfile.h"
#include "tests/wine/editor_test_support.h"
#include "tests/wine/ui_screenshot.h"
#include "tests/wine/ui_test_support.h"
#include "ui/sysfiles.h"

namespace {

using editor_test::EditorTest;

// Checks the editor as the fixture leaves it, before any button is pressed: only the start panel
// shows, SpeedButton8 is visible but disabled, the two stepping buttons are hidden, saving is off
// under its "save as" caption, and the spins begin at 0 questions and 1 point.
TEST_F(EditorTest, StartsOnTheStartPageWithItsHelpText) {
  EXPECT_TRUE(edytor->Panel5.Visible());
  EXPECT_FALSE(edytor->Panel6.Visible());
  EXPECT_TRUE(edytor->SpeedButton8.Visible());
  EXPECT_FALSE(edytor->SpeedButton8.Enabled());
  EXPECT_FALSE(edytor->SpeedButton6.Visible());
  EXPECT_FALSE(edytor->SpeedButton7.Visible());
  EXPECT_FALSE(edytor->SaveAs.Enabled());
  EXPECT_EQ(edytor->SaveAs.Caption(), "&Zapisz jako...");
  EXPECT_EQ(edytor->IlePyt.Value(), 0);
  EXPECT_EQ(edytor->Lpkt.Value(), 1);
  EXPECT_EQ(edytor->GroupBox1.Caption(), " Krótki opis i zasada działania programu : ");
  // The caption gets a closing line break so that its last line is counted like the others;
  // SplitLines counts "x\r\n" as one line.
  const exam::Lines help22 = exam::SplitLines(edytor->Label22.Caption() + "\r\n");
  ASSERT_EQ(help22.size(), 9u);
  EXPECT_EQ(help22[1], "");
  EXPECT_EQ(help22[3],
            "Aby zacząć tworzyć nowy test należy kliknać na przycisk \"Nowy\" znajdujący się "
            "poniżej. Później pokazuje się kilka pól do ");
  EXPECT_EQ(exam::SplitLines(edytor->Label23.Caption() + "\r\n").size(), 8u);
  EXPECT_EQ(exam::SplitLines(edytor->Label24.Caption() + "\r\n").back(),
            "pytaniu musisz cofnąć się do niego klikając przycisk \"Poprzednie pytanie\" i po "
            "wprowadzeniu zmiany kliknąć na \"Następne pytanie\".");
  // Shot keeps a picture of the page under the given name.
  Shot("start_page");
}

// Walks the whole path: "Nowy", the header, three questions, then the summary page, whose file
// text, counts and captions are checked line by line.
TEST_F(EditorTest, AThreeQuestionTestWrittenFromNowyToItsSummary) {
  Press(edytor->SpeedButton1);
  ASSERT_FALSE(edytor->Panel5.Visible());
  EXPECT_TRUE(edytor->Panel4.Visible());
  EXPECT_TRUE(edytor->NazwaT.Focused());
  // Three texts and a count above zero make the header complete, which is what enables
  // SpeedButton8 and SaveAs below.
  FillHeader("Rzeki Polski", "Jan Kowalski", "Test o rzekach, krótki", 3);
  EXPECT_TRUE(edytor->SpeedButton8.Enabled());
  EXPECT_TRUE(edytor->SaveAs.Enabled());
  Shot("header_page");

  Alt(L'D');  // "&Dalej"
  ASSERT_FALSE(edytor->Panel4.Visible()) << "the question page is seen";
  // Pyt shows the current question over the count from the header.
  EXPECT_EQ(edytor->Pyt.Caption(), "1/3");
  EXPECT_TRUE(edytor->Pytanie.Focused());
  EXPECT_FALSE(edytor->SpeedButton8.Visible());
  EXPECT_TRUE(edytor->SpeedButton6.Visible());
  EXPECT_TRUE(edytor->SpeedButton7.Visible());
  // SpeedButton7 stays disabled until the question rule holds for the page on screen.
  EXPECT_FALSE(edytor->SpeedButton7.Enabled());

  // The second argument is the 0-based index of the correct answer, so 0 is "a"; 2 is the points,
  // and Own::No chooses "Nie".
  WriteQuestion("Najdłuższa rzeka", 0, 2, Own::No);
  Shot("question_page");
  Alt(L'N');  // "&Następne pytanie"
  EXPECT_EQ(edytor->Pyt.Caption(), "2/3");
  EXPECT_TRUE(edytor->BackTrueOdp.Visible());
  // BackTrueOdp repeats the correct letter of the question just stored, here "a" from index 0.
  EXPECT_EQ(edytor->BackTrueOdp.Caption(),
            "W poprzednim pytaniu prawidłową odpowiedzią była odpowiedź: a");
  EXPECT_TRUE(edytor->SaveAs.Enabled()) << "a stored question can be saved";
  // Moving to a question that has no stored block clears the text and every answer choice.
  EXPECT_EQ(edytor->Pytanie.Text(), "");
  EXPECT_FALSE(edytor->OdpA.Checked());

  // Own::Yes with 4 gives the own-answer line "TAK, +4" seen in the expected text.
  WriteQuestion("Rzeka przez Kraków", 0, 3, Own::Yes, 4);
  Alt(L'N');
  WriteQuestion("Rzeka graniczna", 4, 5, Own::No);
  // On the last question SpeedButton7 stores it and opens the summary instead of a fourth page.
  Press(edytor->SpeedButton7);

  ASSERT_TRUE(edytor->Panel6.Visible());
  // The counter ends one past the count: 3 questions leave it at 4.
  EXPECT_EQ(edytor->CurrentQuestion, 4);
  // The total counts only the question points, 2 + 3 + 5 = 10; the extra +4 of the own answer is
  // not added.
  EXPECT_EQ(edytor->TotalPoints, 10);
  EXPECT_EQ(edytor->OwnAnswerCount, 1);
  // The date is formatted with the machine's short date format, so the expectation follows the
  // system locale.
  const std::string date = ui::ShortDateFormat().Format(edytor->DataT.GetDate());
  // The header has seven lines: description, quoted name, author, date, question count, total
  // points and own-answer count.
  std::string expected = "Test o rzekach, krótki\r\n\"Rzeki Polski\"\r\nJan Kowalski\r\n" + date +
                         "\r\n3\r\n10\r\n1\r\n";
  // Each block has nine lines: the question, five answers (WriteQuestion writes the question text
  // plus " A" to " E"), the correct letter, the points and the own-answer line.
  for (const auto& q : {std::pair<std::string, std::string>{"Najdłuższa rzeka", "a\r\n2\r\nNIE"},
                        {"Rzeka przez Kraków", "a\r\n3\r\nTAK, +4"},
                        {"Rzeka graniczna", "e\r\n5\r\nNIE"}}) {
    expected += q.first + "\r\n";
    for (const char* letter : {" A", " B", " C", " D", " E"}) expected += q.first + letter + "\r\n";
    expected += q.second + "\r\n";
  }
  // The text ends with one empty line after the last block.
  expected += "\r\n";
  EXPECT_EQ(edytor->glowne.Text(), expected);
  // 35 = 7 header lines + 3 blocks × 9 lines + the closing empty line.
  EXPECT_EQ(exam::SplitLines(edytor->glowne.Text()).size(), 35u);
  // Memo1 holds the encoded bytes of the file text, not the plain text.
  EXPECT_EQ(edytor->Memo1.Text(), exam::EncodeTestFile(expected)) << "the file's bytes";

  // Line breaks are left out of the character count; blanks are counted to predict the word count.
  long long characters = 0, blanks = 0;
  for (const char c : expected) {
    characters += c != '\r' && c != '\n';
    blanks += c == ' ';
  }
  // Each of the 35 lines adds one to both counts, so characters = non-break characters + 35 and
  // words = blanks + 35.
  EXPECT_EQ(edytor->LZnakow.Caption(), "Liczba znaków : " + std::to_string(characters + 35));
  EXPECT_EQ(edytor->LSlow.Caption(), "Liczba słów : " + std::to_string(blanks + 35));
  EXPECT_EQ(edytor->SumaPkt.Caption(), "Suma punktów : 10");
  EXPECT_EQ(edytor->SumaSam.Caption(), "Liczba odpowiedzi samodzielnych : 1");
  // "A" was chosen twice (questions 1 and 2) and "E" once (index 4); the caption's lines are
  // joined by a bare CR.
  EXPECT_EQ(edytor->Odpowiedzi.Caption(),
            "Prawidłową odpowiedź wybierano : 3 razy, z tego\rodpowiedź \"A\" wybrano 2 razy,\r"
            "odpowiedź \"B\" wybrano 0 razy,\rodpowiedź \"C\" wybrano 0 razy,\r"
            "odpowiedź \"D\" wybrano 0 razy,\rodpowiedź \"E\" wybrano 1 razy.");
  // Once the summary shows, navigation is hidden and question editing is disabled; only saving
  // stays available, under the "&Zapisz" caption.
  EXPECT_FALSE(edytor->SpeedButton6.Visible());
  EXPECT_FALSE(edytor->SpeedButton7.Visible());
  EXPECT_FALSE(edytor->SpeedButton8.Enabled());
  EXPECT_FALSE(edytor->Pytanie.Enabled());
  EXPECT_EQ(edytor->SaveAs.Caption(), "&Zapisz");
  EXPECT_TRUE(edytor->SaveAs.Enabled());
  EXPECT_FALSE(edytor->SpeedButton3.Enabled());
  Shot("summary_page");

  // "Nowy" after the finish: an empty header, the unfinished-test caption.
  Press(edytor->SpeedButton1);
  // "Nowy" clears the header, the stored list and the finished state, so saving falls back to
  // "save as" and is disabled again.
  EXPECT_FALSE(edytor->Panel6.Visible());
  EXPECT_EQ(edytor->NazwaT.Text(), "");
  EXPECT_EQ(edytor->IlePyt.Value(), 0);
  EXPECT_EQ(edytor->Memo1.Text(), "");
  EXPECT_EQ(edytor->SaveAs.Caption(), "&Zapisz jako...");
  EXPECT_FALSE(edytor->SaveAs.Enabled());
  EXPECT_FALSE(edytor->SpeedButton8.Enabled());
}

// Shows that the header rule needs all three texts and a count above zero, and that the date plays
// no part.
TEST_F(EditorTest, TheHeaderRuleWantsThreeTextsAndACount) {
  Press(edytor->SpeedButton1);
  // A name of one blank and a count of 0: the count alone keeps the rule from holding.
  FillHeader(" ", "autor", "opis", 0);
  EXPECT_FALSE(edytor->SpeedButton8.Enabled());
  // Setting the date does not re-run the header rule.
  edytor->DataT.SetDate(ui::Date{2002, 5, 14});
  EXPECT_FALSE(edytor->SpeedButton8.Enabled()) << "the date alone changes nothing";
  edytor->IlePyt.SetFocus();
  // The up arrow raises the count spin from 0 to 1, which completes the header.
  Key(VK_UP);
  EXPECT_EQ(edytor->IlePyt.Value(), 1);
  // The name is not trimmed, so a single blank is enough.
  EXPECT_TRUE(edytor->SpeedButton8.Enabled()) << "a name of one blank counts";
  EXPECT_TRUE(edytor->SaveAs.Enabled());
  // Clearing one text withdraws both SpeedButton8 and saving at once.
  edytor->AutorT.SetText("");
  EXPECT_FALSE(edytor->SpeedButton8.Enabled());
  EXPECT_FALSE(edytor->SaveAs.Enabled());
  // The limits of the header fields.
  EXPECT_EQ(edytor->NazwaT.MaxLength(), 47);
  EXPECT_EQ(edytor->AutorT.MaxLength(), 31);
  EXPECT_EQ(edytor->OpisT.MaxLength(), 140);
  EXPECT_EQ(edytor->IlePyt.MaxValue(), 100);
  // With its editor disabled, the count can be changed only by the arrows, never by typing.
  EXPECT_FALSE(edytor->IlePyt.EditorEnabled());
}

// Shows that the question rule needs "Nie" or "Tak" chosen, and that typing into a question
// withdraws saving until the next store.
TEST_F(EditorTest, TheQuestionRuleWantsNieOrTakAndTypingWithdrawsSaving) {
  BeginTest("n", "a", "o", 2);
  // Own::Unset leaves both own-answer radios unchecked, so the rule fails even with the answer and
  // points set.
  WriteQuestion("Pytanie", 2, 1, Own::Unset);
  EXPECT_FALSE(edytor->SpeedButton7.Enabled()) << "neither Nie nor Tak";
  // "Tak" completes the rule and shows the extra-points spin SamAdd together with Label10.
  Click(edytor->SamYes);
  EXPECT_TRUE(edytor->SpeedButton7.Enabled());
  EXPECT_TRUE(edytor->SamAdd.Visible());
  EXPECT_TRUE(edytor->Label10.Visible());
  // "Nie" hides SamAdd again and unchecks "Tak", since the two radios exclude each other.
  Click(edytor->SamNo);
  EXPECT_FALSE(edytor->SamAdd.Visible());
  EXPECT_FALSE(edytor->SamYes.Checked());

  // Storing question 1 makes the test saveable.
  Alt(L'N');
  ASSERT_TRUE(edytor->SaveAs.Enabled());
  edytor->Pytanie.SetFocus();
  // Real keystrokes are used here because typing is what withdraws saving.
  Type("X");
  EXPECT_EQ(edytor->Pytanie.Text(), "X");
  EXPECT_FALSE(edytor->SaveAs.Enabled()) << "any typing withdraws saving";
  for (ui::TEdit* answer : {&edytor->A, &edytor->B, &edytor->C, &edytor->D, &edytor->E}) {
    answer->SetText("x");
  }
  // Choosing an answer and "Nie" on top of the set texts completes the question, yet saving stays
  // off until the block is stored.
  Click(edytor->OdpC);
  Click(edytor->SamNo);
  EXPECT_TRUE(edytor->SpeedButton7.Enabled());
  EXPECT_FALSE(edytor->SaveAs.Enabled()) << "even when the question becomes complete";
  // The text limits of the question fields.
  EXPECT_EQ(edytor->Pytanie.MaxLength(), 210);
  EXPECT_EQ(edytor->E.MaxLength(), 68);
}

// Steps back and forth over five questions and checks that stored blocks are replaced in place,
// never added twice, and that unstored edits are dropped.
TEST_F(EditorTest, GoingBackAndForthNeitherLosesNorDuplicatesABlock) {
  BeginTest("n", "a", "o", 5);
  for (int q = 1; q <= 5; ++q) {
    // q % 5 spreads the correct answers: q = 3 gives index 3 ("d"), q = 5 gives index 0 ("a"); the
    // points equal q.
    WriteQuestion("Q" + std::to_string(q), q % 5, q, Own::No);
    // The loop does not step past question 5, so its block is never stored.
    if (q < 5) Alt(L'N');
  }
  // 36 = 4 blocks × 9 lines; Memo1 holds only question blocks, not the header.
  EXPECT_EQ(edytor->Memo1.LineCount(), 36) << "four blocks stored";
  // Back from 5 to 3: question 5 on screen is dropped, not stored.
  Alt(L'O');
  Alt(L'O');
  EXPECT_EQ(edytor->CurrentQuestion, 3);
  EXPECT_EQ(edytor->Pyt.Caption(), "3/5");
  EXPECT_EQ(edytor->Pytanie.Text(), "Q3");
  // Block 3 was written with index 3, so loading it checks OdpD and sets 3 points.
  EXPECT_TRUE(edytor->OdpD.Checked());
  EXPECT_EQ(edytor->Lpkt.Value(), 3);
  // The letter shown is that of question 2, index 2 ("c").
  EXPECT_EQ(edytor->BackTrueOdp.Caption(),
            "W poprzednim pytaniu prawidłową odpowiedzią była odpowiedź: c");
  EXPECT_TRUE(edytor->SpeedButton7.Enabled());

  edytor->Pytanie.SetText("Q3 zmienione");
  Alt(L'N');
  EXPECT_EQ(edytor->Memo1.LineCount(), 36) << "block 3 replaced, not added";
  // Block 3 starts at line (3 − 1) × 9 = 18 of the list.
  EXPECT_EQ(edytor->Memo1.Line(18), "Q3 zmienione");
  EXPECT_EQ(edytor->Pytanie.Text(), "Q4") << "block 4 loaded";
  // Changes to question 4 are dropped by going back.
  edytor->Pytanie.SetText("porzucone");
  Alt(L'O');
  Alt(L'N');
  EXPECT_EQ(edytor->Pytanie.Text(), "Q4");
  Alt(L'N');
  // Going past the last stored block leaves an empty page, and SpeedButton7 disabled below.
  EXPECT_EQ(edytor->Pytanie.Text(), "") << "question 5 was never stored";
  EXPECT_FALSE(edytor->SpeedButton7.Enabled());

  // Back to question 1 hides the previous letter; once more shows the header.
  for (int i = 0; i < 4; ++i) Alt(L'O');
  EXPECT_EQ(edytor->CurrentQuestion, 1);
  EXPECT_FALSE(edytor->BackTrueOdp.Visible());
  // SpeedButton6 on question 1 leaves the questions for the header, with counter 0 and the header
  // rule still met.
  Press(edytor->SpeedButton6);
  EXPECT_EQ(edytor->CurrentQuestion, 0);
  EXPECT_TRUE(edytor->Panel4.Visible());
  EXPECT_TRUE(edytor->SpeedButton8.Visible());
  EXPECT_TRUE(edytor->SpeedButton8.Enabled());
  EXPECT_TRUE(edytor->SaveAs.Enabled());
  EXPECT_FALSE(edytor->SpeedButton6.Visible());
  // Leaving for the header keeps all four stored blocks.
  EXPECT_EQ(edytor->Memo1.LineCount(), 36);
}

// With a stored list longer than the new count, finishing takes only the first blocks, up to the
// count.
TEST_F(EditorTest, AListOfTwentyLoweredToTenFinishesAtTen) {
  Press(edytor->SpeedButton1);
  exam::Lines list;
  for (int q = 1; q <= 20; ++q) {
    // Twenty nine-line blocks, each with "b" correct, 2 points and "Nie".
    list.insert(list.end(), {"Q" + std::to_string(q), "a", "b", "c", "d", "e", "b", "2", "NIE"});
  }
  // The list is set before the header so that "Dalej" and each step load stored blocks.
  edytor->Memo1.SetLines(list);
  FillHeader("n", "a", "o", 10);
  Alt(L'D');
  // Nine more steps reach question 10 of 10.
  for (int q = 1; q <= 9; ++q) Alt(L'N');
  EXPECT_EQ(edytor->Pyt.Caption(), "10/10");
  EXPECT_EQ(edytor->Pytanie.Text(), "Q10");
  // Stepping on from the last question finishes the test.
  Alt(L'N');
  ASSERT_TRUE(edytor->Panel6.Visible());
  const exam::Lines text = exam::SplitLines(edytor->glowne.Text());
  // 98 = 7 header lines + 10 blocks × 9 + the closing empty line.
  EXPECT_EQ(text.size(), 98u);
  EXPECT_EQ(text[exam::kQuestionCountLine], "10");
  // 10 questions × 2 points = 20; blocks 11 to 20 are left out.
  EXPECT_EQ(text[exam::kMaxPointsLine], "20");
  EXPECT_EQ(text[95], "2");
  EXPECT_EQ(text[96], "NIE") << "block 10 ends the questions";
  EXPECT_EQ(text[97], "");
  EXPECT_EQ(edytor->SumaPkt.Caption(), "Suma punktów : 20");
}

// With a stored list shorter than the new count, the pages after the last stored block start
// empty.
TEST_F(EditorTest, ARaisedCountGoesOnWithEmptyFields) {
  Press(edytor->SpeedButton1);
  exam::Lines list;
  for (int q = 1; q <= 2; ++q) {
    // Two blocks with "c" correct, 2 points and "TAK, +3".
    list.insert(list.end(), {"Q", "a", "b", "c", "d", "e", "c", "2", "TAK, +3"});
  }
  edytor->Memo1.SetLines(list);
  FillHeader("n", "a", "o", 3);
  Alt(L'D');
  // "Dalej" loads block 1, including the "Tak" choice and its +3.
  EXPECT_TRUE(edytor->SamYes.Checked());
  EXPECT_EQ(edytor->SamAdd.Value(), 3);
  Alt(L'N');
  Alt(L'N');
  // Question 3 has no block, so no radio is checked and the question rule fails.
  EXPECT_EQ(edytor->Pyt.Caption(), "3/3");
  EXPECT_EQ(edytor->Pytanie.Text(), "");
  for (ui::TRadioButton* radio : {&edytor->OdpA, &edytor->OdpB, &edytor->OdpC, &edytor->OdpD,
                                  &edytor->OdpE, &edytor->SamNo, &edytor->SamYes}) {
    EXPECT_FALSE(radio->Checked());
  }
  EXPECT_FALSE(edytor->SpeedButton7.Enabled());
}

// Loading a block clamps its points into the spin's range and reads the own-answer line.
TEST_F(EditorTest, DalejLoadsTheFirstBlockWithinTheLimits) {
  Press(edytor->SpeedButton1);
  // 15 points are above the spin's maximum, so Lpkt shows 10.
  edytor->Memo1.SetLines({"Q", "a", "b", "c", "d", "e", "b", "15", "TAK, +4"});
  FillHeader("n", "a", "o", 1);
  Alt(L'D');
  EXPECT_TRUE(edytor->OdpB.Checked());
  EXPECT_EQ(edytor->Lpkt.Value(), 10);
  EXPECT_TRUE(edytor->SamYes.Checked());
  EXPECT_EQ(edytor->SamAdd.Value(), 4);
  EXPECT_TRUE(edytor->SamAdd.Visible());
  EXPECT_TRUE(edytor->SpeedButton7.Enabled());

  // A capital letter selects none.
  Press(edytor->SpeedButton1);
  // Only a lowercase letter selects an answer; "B" checks none of the five radios.
  edytor->Memo1.SetLines({"Q", "a", "b", "c", "d", "e", "B", "1", "NIE"});
  FillHeader("n", "a", "o", 1);
  Alt(L'D');
  for (ui::TRadioButton* radio : {&edytor->OdpA, &edytor->OdpB, &edytor->OdpC, &edytor->OdpD,
                                  &edytor->OdpE}) {
    EXPECT_FALSE(radio->Checked());
  }
  EXPECT_TRUE(edytor->SamNo.Checked());
  // With no answer selected the loaded question does not pass the rule.
  EXPECT_FALSE(edytor->SpeedButton7.Enabled());
}

// A points line that is not a whole number raises a box mid-load; the fields loaded before it
// stay, and the steps after it are skipped.
TEST_F(EditorTest, ABlockWhoseNumbersAreNotWholeIsReportedAndTheEditorGoesOn) {
  Press(edytor->SpeedButton1);
  // The first block's own-answer line is "NIE " with a trailing blank.
  edytor->Memo1.SetLines({"Q1", "a", "b", "c", "d", "e", "a", "2", "NIE ",  //
                          "Q2", "a", "b", "c", "d", "e", "b", "dwa", "NIE"});
  FillHeader("n", "a", "o", 2);

  // "NIE" and a blank is taken as "Tak", and its empty number fails.
  test_support::CapturedBox box = test_support::CaptureMessageBox([&] { Alt(L'D'); });
  // The box's caption and text are checked as the user sees them.
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.caption, L"Pennato");
  EXPECT_EQ(box.text, L"'' is not a valid integer value.");
  // The load failed during "Dalej", so the page change did not happen.
  EXPECT_TRUE(edytor->Panel4.Visible()) << "the question page does not appear";
  EXPECT_TRUE(edytor->SpeedButton8.Visible());
  // The own-answer line was read before its extra number failed, which left "Tak" checked.
  EXPECT_TRUE(edytor->SamYes.Checked());
  EXPECT_EQ(edytor->Pytanie.Text(), "Q1");

  // Mended in the list: the step to a block whose points are text stops
  // after the question before it was stored.
  exam::Lines list = edytor->Memo1.Lines();
  // Index 8 is the own-answer line of block 1.
  list[8] = "NIE";
  edytor->Memo1.SetLines(list);
  // The failed load did not change the header rule.
  EXPECT_TRUE(edytor->SpeedButton8.Enabled());
  Alt(L'D');
  ASSERT_FALSE(edytor->Panel4.Visible());
  edytor->Pytanie.SetText("Q1 nowe");
  // Block 2's points are the word "dwa", so this step stores question 1 and then fails while
  // loading block 2.
  box = test_support::CaptureMessageBox([&] { Alt(L'N'); });
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.text, L"'dwa' is not a valid integer value.");
  EXPECT_EQ(edytor->Memo1.Line(0), "Q1 nowe") << "question 1 was stored";
  // The counter had already moved on before the failure.
  EXPECT_EQ(edytor->CurrentQuestion, 2);
  EXPECT_EQ(edytor->Pyt.Caption(), "2/2");
  EXPECT_FALSE(edytor->BackTrueOdp.Visible()) << "the steps after the loading did not run";
  EXPECT_EQ(edytor->Pytanie.Text(), "Q2");
  // The letter line comes before the points, so "b" was loaded; the own-answer line comes after
  // and was not.
  EXPECT_TRUE(edytor->OdpB.Checked());

  // The editor stays usable: the points are chosen with the arrows and the
  // test is finished.
  Click(edytor->SamNo);
  Alt(L'N');
  EXPECT_TRUE(edytor->Panel6.Visible());
}

// The points and extra-points spins stay between 1 and 10, whether set by the arrows or by a
// value.
TEST_F(EditorTest, ThePointSpinsStayWithinOneToTen) {
  BeginTest("n", "a", "o", 1);
  edytor->Lpkt.SetFocus();
  // Twelve steps up from 1 stop at 10, and twelve steps down stop at 1.
  for (int i = 0; i < 12; ++i) Key(VK_UP);
  EXPECT_EQ(edytor->Lpkt.Value(), 10);
  for (int i = 0; i < 12; ++i) Key(VK_DOWN);
  EXPECT_EQ(edytor->Lpkt.Value(), 1);
  Click(edytor->SamYes);
  // A value of 25 is clamped to 10.
  edytor->SamAdd.SetValue(25);
  EXPECT_EQ(edytor->SamAdd.Value(), 10);
  // The extra points cannot be typed in.
  EXPECT_FALSE(edytor->SamAdd.EditorEnabled());
  // "Nowy" leaves the extra points as they were.
  BeginTest("n", "a", "o", 1);
  Click(edytor->SamYes);
  EXPECT_EQ(edytor->SamAdd.Value(), 10);
}

// SpeedButton5 closes the editor with an unstored question on screen and no question asked.
TEST_F(EditorTest, ZamknijClosesWithoutAQuestion) {
  BeginTest("n", "a", "o", 2);
  WriteQuestion("niezapisane", 0, 1, Own::No);
  const test_support::CapturedBox box =
      test_support::CaptureMessageBox([&] { Press(edytor->SpeedButton5); }, IDOK, 500);
  // No box came up to ask about the unstored question.
  EXPECT_FALSE(box.seen);
  EXPECT_TRUE(ui::TApplication::Get().Terminated()) << "closing the main window ends the program";
}

}  // namespace
