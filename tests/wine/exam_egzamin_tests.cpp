// The exam window on real windows: loading tests, a whole exam taken with
// the keyboard, the countdown, own answers, the ways back to the start page,
// the statistics file, the right-press hint popup, and screenshots of each
// page for a person to look at.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "exam/egzamin.h"
#include "exam/opcje.h"
#include "exam/settings.h"
#include "exam/statisticsfile.h"
#include "exam/testfile.h"
#include "tests/wine/ui_screenshot.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace {

// Drives one exam window through its pages and checks captions, visibility, focus, files and
// screenshots. WriteTest builds a test file from Question rows and writes it scrambled into the
// output folder. The ExamWindowTest fixture shows a fresh window for each test, points the
// statistics folder at that same output folder and deletes any earlier statistics file, so file
// checks see only the lines the test itself caused. Keys reach the window through the support
// helpers, while many steps call the window's handlers directly so that no message is dispatched
// between them. HintPopupTest adds presses made with the real pointer moved to the spot, and
// SysDirValue sets and later restores a registry value around one test.
const std::string kOutput = TEST_OUTPUT_DIR;

struct Question {
  std::string text;
  std::string correct;  // "a" to "e"
  // Kept as text so that points which are no number, such as "dwa", can reach the file and the
  // window.
  std::string points;
  std::string own;      // "NIE" or "TAK‚ +n"
};

// A test file as the editor writes it, dated in this system's short date
// format so that it validates here.
std::string WriteTest(const std::string& name, const std::vector<Question>& questions,
                      const std::string& count = "", const std::string& maximum = "") {
  // max_points sums only the points that parse as integers, in 64 bits, so two questions of
  // 2000000000 give 4000000000; own_answers counts every question whose own field is not "NIE".
  // For points 2 and 3 with two NIE rows, the header reads 2 questions, 5 points and 0 own
  // answers.
  long long max_points = 0;
  int own_answers = 0;
  // Header lines in order: description, quoted test name, author, today's short date, then the
  // question count. A given count replaces the real size, so a file can declare 0 or -3 questions
  // while one question still follows.
  exam::Lines lines = {"Test sprawdzający działanie okna egzaminu z polskimi literami: żółć.",
                       "\"Próbny test\"", "Zespół", ui::CurrentShortDate(),
                       count.empty() ? std::to_string(questions.size()) : count};
  for (const Question& q : questions) {
    int points = 0;
    if (ui::TryStrToInt(q.points, points)) max_points += points;
    if (q.own != "NIE") ++own_answers;
  }
  // The maximum and the own-answer count follow the count. A given maximum wins over the sum, as
  // in the refused negative total or the 200% case.
  lines.push_back(maximum.empty() ? std::to_string(max_points) : maximum);
  lines.push_back(std::to_string(own_answers));
  // Each question takes nine lines: its text, the same five answers a to e, the correct letter,
  // the points and the own field. Because the answers are fixed, "b" is always Odra, "c" Warta and
  // "d" Bug, which is what the feedback and own-answer checks expect.
  for (const Question& q : questions) {
    lines.insert(lines.end(), {q.text, "Wisła", "Odra", "Warta", "Bug", "Narew", q.correct,
                               q.points, q.own});
  }
  lines.push_back("");
  const std::string path = kOutput + "/" + name;
  // Written scrambled, the form LoadTestFile reads. The path is returned for the loader or for the
  // open dialog.
  ui::WriteFileWhole(path, exam::ScrambleTestText(exam::JoinLines(lines)));
  return path;
}

class ExamWindowTest : public ::testing::Test {
 public:
  void SetUp() override {
    // A new window for each test, so no page, counter or chosen option carries over from the one
    // before.
    egzamin = std::make_unique<TEgzamin>();
    // The window alone: start-up's part in its first showing is tested
    // with the program.
    egzamin->OnShow = nullptr;
    // Statistics go to the output folder, where StatisticsPath looks. The delete below then lets
    // every file check count only this test's lines.
    exam::SystemDirectory = kOutput;
    DeleteFileW(ui::Widen(StatisticsPath()).c_str());
    // Show followed by Pump lets the window create and paint its controls before any test touches
    // them.
    egzamin->Show();
    Pump();
  }
  // Destroys the window. A test that points Options at a local options window clears that pointer
  // itself before it ends.
  void TearDown() override { egzamin.reset(); }

  // Joined with a backslash, like the path the window builds from SystemDirectory, as its error
  // texts show.
  static std::string StatisticsPath() { return kOutput + "\\MSStr32.dll"; }

  void Pump() { test_support::PumpApplication(); }
  void Key(WORD key) { test_support::PressKey(egzamin->Handle(), key); }
  void Alt(wchar_t letter) { test_support::PressAlt(egzamin->Handle(), letter); }
  // Pump, then 100 ms of further messages, so that late paints land before the capture. A failed
  // save is reported, but the test goes on.
  void Shot(const std::string& name) {
    Pump();
    test_support::PumpMessages(100);
    EXPECT_TRUE(test_support::SaveBmp(test_support::CaptureWindow(egzamin->Handle()),
                                      kOutput + "/exam_" + name + ".bmp"));
  }
  // Enter in the name field starts the exam. The key is sent, not posted:
  // no message is dispatched between the start and the test's first look,
  // so no tick of the countdown or of the marquee lands before it.
  void StartExam(const std::string& path) {
    egzamin->LoadTestFile(path);
    egzamin->NameEdit.SetText("Jan");
    egzamin->NameEdit.SetFocus();
    SendMessageW(egzamin->NameEdit.Handle(), WM_KEYDOWN, VK_RETURN, 0);
  }

  std::unique_ptr<TEgzamin> egzamin;
};

TEST_F(ExamWindowTest, WholeExamWithTheKeyboardAlone) {
  // Two questions of 2 and 3 points: 5 to earn.
  const std::string path = WriteTest("klawiatura.ts2", {{"Najdłuższa rzeka Polski", "b", "2", "NIE"},
                                                        {"Rzeka przez Poznań", "c", "3", "NIE"}});
  egzamin->LoadTestFile(path);
  // A valid file shows the start button and fills in the test name and the first description line.
  EXPECT_TRUE(egzamin->SpeedButton3.Visible());
  EXPECT_EQ(egzamin->TSName.Caption(), "\"Próbny test\"");
  EXPECT_EQ(egzamin->Linia1.Caption().substr(0, 20), "Test sprawdzający dz");
  Shot("start_page");

  egzamin->NameEdit.SetText("Jan");
  egzamin->NameEdit.SetFocus();
  Key(VK_RETURN);
  ASSERT_FALSE(egzamin->Panel6.Visible()) << "Enter in the name field starts the exam";
  EXPECT_EQ(egzamin->L1.Caption(), "1: Najdłuższa rzeka Polski:");
  // Only the opening of the header is compared.
  EXPECT_EQ(egzamin->naglowek1.Caption().substr(0, 46),
            "***     Użytkownik Jan przystąpił do egzaminu ");
  EXPECT_TRUE(egzamin->Czas.Enabled());
  Shot("question");

  // Alt with the letter checks the answer B, and that enables the judge button SpeedButton6.
  Alt(L'b');
  EXPECT_TRUE(egzamin->B.Checked());
  EXPECT_TRUE(egzamin->SpeedButton6.Enabled());
  Key(VK_RETURN);  // on the radio: judge
  ASSERT_TRUE(egzamin->ODPPanel.Visible());
  EXPECT_EQ(egzamin->RxLabel2.Caption(), "Gratuluję Jan");
  EXPECT_EQ(egzamin->ZdobytoPkt.Caption(), "2");
  // After judging, the focus is on Next, so the next Enter moves on.
  EXPECT_TRUE(egzamin->Next.Focused());
  Shot("feedback");
  Key(VK_RETURN);  // on Next: the next question
  EXPECT_EQ(egzamin->NrPyt.Caption(), "2");
  EXPECT_FALSE(egzamin->ODPPanel.Visible());

  Alt(L'a');  // wrong
  Key(VK_RETURN);
  // The wrong-answer feedback names the correct answer, c, which is Warta, and counts its 3 points
  // as lost.
  EXPECT_EQ(egzamin->RxLabel1.Caption(), "Niestety Jan");
  EXPECT_EQ(egzamin->RxLabel4.Caption(), "Warta");
  EXPECT_EQ(egzamin->StraconoPkt.Caption(), "3");
  Key(VK_RETURN);  // ends the exam at once
  ASSERT_TRUE(egzamin->Panel4.Visible());
  EXPECT_FALSE(egzamin->Czas.Enabled());
  EXPECT_EQ(egzamin->RxLabel5.Caption(), "Jan gratuluję przejścia egzaminu");
  // 2 earned of 5 is 40%, and the grade shown for it is niedostateczny.
  EXPECT_EQ(egzamin->RxLabel8.Caption(), "Zdobyłeś 40% całości punktów.");
  EXPECT_EQ(egzamin->RxLabel10.Caption(), "niedostateczny");
  EXPECT_TRUE(egzamin->SpeedButton9.Visible());
  // On the summary page SpeedButton4 stands at 6; on the start page it stands at 166, as another
  // test checks.
  EXPECT_EQ(egzamin->SpeedButton4.Top(), 6);
  Shot("summary");

  // A fresh file gets exactly one line for the finished exam, numbered 1.
  const exam::Lines stats = exam::SplitLines(ui::ReadFileBytes(StatisticsPath()));
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_EQ(stats[0].substr(0, 24), "1. Użytkownik Jan przyst");
  EXPECT_NE(stats[0].find("Zdobyto 2pkt. (40%) a stracono 3pkt. Otrzymana ocena to: "
                          "niedostateczny."),
            std::string::npos);
}

TEST_F(ExamWindowTest, TimeRunningOutEndsTheExam) {
  StartExam(WriteTest("czas.ts2", {{"Pytanie", "a", "1", "NIE"}, {"Drugie", "a", "1", "NIE"}}));
  // The countdown starts at 10 minutes with the time field as the window opens it.
  EXPECT_EQ(egzamin->minuty.Value(), 10u);
  // A direct CzasTimer call is one tick without waiting: 10:00 becomes 9:59, with the seconds
  // wrapping from 0 to 59.
  egzamin->CzasTimer();
  EXPECT_EQ(egzamin->minuty.Value(), 9u);
  EXPECT_EQ(egzamin->sekundy.Value(), 59u);
  // From 0:01 the next tick reaches 0:00 and ends the exam: the summary shows, the countdown stops
  // and the statistics file is written.
  egzamin->minuty.SetValue(0);
  egzamin->sekundy.SetValue(1);
  egzamin->CzasTimer();
  ASSERT_TRUE(egzamin->Panel4.Visible());
  EXPECT_EQ(egzamin->RxLabel6.Caption(), "Egzamin trwał 9 minut i 60 sekund");
  EXPECT_FALSE(egzamin->Czas.Enabled());
  EXPECT_TRUE(ui::FileExists(StatisticsPath()));
}

// The options window's "every answer in the test form" box counts for each
// question as it is shown; the summary shows two-digit points.
TEST_F(ExamWindowTest, TestFormOptionIsReadAtEveryQuestion) {
  // An options window whose CheckBox2 the exam window reads through egzamin->Options.
  Topcje opcje(*egzamin);
  egzamin->Options = &opcje;
  opcje.CheckBox2.SetChecked(true);
  // Points 7 + 8 + 9 = 24, all earned in the test form with no extra points, so the summary needs
  // two digits.
  StartExam(WriteTest("formie.ts2", {{"Najdłuższa rzeka", "b", "7", "TAK\x82 +3"},
                                     {"Rzeka przez Poznań", "c", "8", "TAK\x82 +3"},
                                     {"Rzeka przez Lublin", "d", "9", "NIE"}}));
  EXPECT_FALSE(egzamin->SAMPanel.Visible()) << "question 1 asked in the test form";
  EXPECT_TRUE(egzamin->B.Enabled());
  Alt(L'b');
  Key(VK_RETURN);
  opcje.CheckBox2.SetChecked(false);  // for the next question, not this one
  // Enter on Next shows question 2, which reads the box just cleared, so its own-answer offer
  // appears.
  Key(VK_RETURN);
  ASSERT_TRUE(egzamin->SAMPanel.Visible()) << "question 2 offers its own answer";
  // Alt+T checks the test form, and Enter goes on to the letters of question 2.
  Alt(L't');
  Key(VK_RETURN);  // the test form
  // Each letter is followed by one Enter to judge and one to go on; the last Enter on question 3
  // ends the exam.
  Alt(L'c');
  Key(VK_RETURN);
  Key(VK_RETURN);
  Alt(L'd');
  Key(VK_RETURN);
  Key(VK_RETURN);
  ASSERT_TRUE(egzamin->Panel4.Visible());
  EXPECT_EQ(egzamin->ZdobytoPkt.Caption(), "24");
  Shot("summary_two_digit_points");
  // Cleared before opcje is destroyed at the end of scope, so the window does not keep a pointer
  // to a destroyed window.
  egzamin->Options = nullptr;
}

TEST_F(ExamWindowTest, WrongThenRightOwnAnswer) {
  // Both questions have b (Odra) right for 4 points, and each offers an own answer whose extra
  // points LabelAdd shows as 3.
  StartExam(WriteTest("samodzielna.ts2", {{"Najdłuższa rzeka", "b", "4", "TAK\x82 +3"},
                                          {"Druga rzeka", "b", "4", "TAK\x82 +3"}}));
  ASSERT_TRUE(egzamin->SAMPanel.Visible()) << "the offer of question 1";
  EXPECT_TRUE(egzamin->RBSam.Focused());
  EXPECT_EQ(egzamin->LabelAdd.Caption(), "3");
  Shot("own_answer_offer");
  Alt(L's');
  EXPECT_TRUE(egzamin->RBSam.Checked());
  Key(VK_RETURN);  // Da&lej: the own form
  ASSERT_TRUE(egzamin->SamEdit.Focused());
  // Bug is answer d, not b. A wrong own answer earns and loses nothing, and Dalej then returns to
  // the test form of the same question.
  egzamin->SamEdit.SetText("Bug");
  Key(VK_RETURN);
  EXPECT_EQ(egzamin->RxLabel3.Caption(), "Sprój testowo");
  EXPECT_EQ(egzamin->ZdobytoPkt.Caption(), "0");
  EXPECT_EQ(egzamin->StraconoPkt.Caption(), "0");
  EXPECT_TRUE(egzamin->Dalej.Focused());
  Key(VK_RETURN);  // back to the test form of the same question
  EXPECT_EQ(egzamin->NrPyt.Caption(), "1");
  EXPECT_FALSE(egzamin->ODPPanel.Visible());
  // ChooseAnswer and SpeedButton6Click judge in the test form without keys; only the 4 base points
  // count here.
  egzamin->ChooseAnswer('b');
  egzamin->SpeedButton6Click();
  EXPECT_EQ(egzamin->ZdobytoPkt.Caption(), "4") << "the points without the extra points";
  Key(VK_RETURN);

  // Question 2: a right own answer earns the points and the extra points.
  ASSERT_TRUE(egzamin->SAMPanel.Visible());
  // Question 2 through the handlers: SpeedButton7Click opens the own form and SpeedButton12Click
  // judges it.
  egzamin->RBSam.SetChecked(true);
  egzamin->SpeedButton7Click();
  // Blanks around the text and mixed case still match Odra, as the total 4 + 4 + 3 = 11 shows.
  egzamin->SamEdit.SetText("  oDRA ");
  egzamin->SpeedButton12Click();
  EXPECT_EQ(egzamin->RxLabel2.Caption(), "Gratuluję Jan");
  EXPECT_EQ(egzamin->ZdobytoPkt.Caption(), "11");
  // A second judge click adds nothing.
  egzamin->SpeedButton12Click();
  EXPECT_EQ(egzamin->ZdobytoPkt.Caption(), "11") << "judged once";
}

TEST_F(ExamWindowTest, PowrotAndEgzaminujReturnToTheStartPage) {
  const std::string path = WriteTest("powrot.ts2", {{"Pytanie", "a", "1", "NIE"}});
  StartExam(path);
  // SpeedButton14 abandons the running exam: the start page returns, both timers stop and no
  // statistics line is written.
  egzamin->SpeedButton14Click();
  EXPECT_TRUE(egzamin->Panel6.Visible());
  EXPECT_TRUE(egzamin->SpeedButton3.Enabled());
  EXPECT_FALSE(egzamin->Czas.Enabled());
  EXPECT_FALSE(egzamin->Timer1.Enabled());
  EXPECT_EQ(egzamin->SpeedButton4.Top(), 166);
  EXPECT_FALSE(egzamin->SpeedButton14.Visible());
  EXPECT_FALSE(ui::FileExists(StatisticsPath())) << "an abandoned exam writes no line";

  // Start again, answer the only question and end the exam with SpeedButton8.
  egzamin->SpeedButton3Click();
  egzamin->ChooseAnswer('a');
  egzamin->SpeedButton6Click();
  egzamin->SpeedButton8Click();
  ASSERT_TRUE(egzamin->Panel4.Visible());
  // Holding a mouse button on "Oceny" shows the grade scale over the summary.
  egzamin->SpeedButton11.MouseDown(ui::TMouseButton::mbRight, {}, 5, 5);
  EXPECT_TRUE(egzamin->Panel8.Visible());
  egzamin->SpeedButton11.MouseUp(ui::TMouseButton::mbRight, {}, 5, 5);
  EXPECT_FALSE(egzamin->Panel8.Visible());
  // SpeedButton9 goes back from the summary and keeps the typed name. A new start begins at
  // question 1 with 0 points.
  egzamin->SpeedButton9Click();
  EXPECT_TRUE(egzamin->Panel6.Visible());
  EXPECT_FALSE(egzamin->Panel4.Visible());
  EXPECT_FALSE(egzamin->SpeedButton9.Visible());
  EXPECT_EQ(egzamin->NameEdit.Text(), "Jan");
  egzamin->SpeedButton3Click();
  EXPECT_EQ(egzamin->NrPyt.Caption(), "1") << "the same test from question 1";
  EXPECT_EQ(egzamin->ZdobytoPkt.Caption(), "0");
}

TEST_F(ExamWindowTest, AnInvalidFileAfterAValidOne) {
  egzamin->LoadTestFile(WriteTest("dobry.ts2", {{"Pytanie", "a", "1", "NIE"}}));
  ASSERT_TRUE(egzamin->SpeedButton3.Visible());
  const std::string bad = kOutput + "/zly.ts2";
  ui::WriteFileWhole(bad, "to nie jest test");
  // A readable file that fails validation still replaces the shown path. It also clears the test
  // name and hides and disables the start button.
  egzamin->LoadTestFile(bad);
  EXPECT_EQ(egzamin->Directory.Caption(), bad);
  EXPECT_EQ(egzamin->Linia1.Caption(), "Wskazany plik nie jest poprawnym plikiem testowym !!!");
  EXPECT_EQ(egzamin->TSName.Caption(), "");
  EXPECT_FALSE(egzamin->SpeedButton3.Visible());
  EXPECT_FALSE(egzamin->SpeedButton3.Enabled());
  // A file that cannot be read raises the platform's message and changes nothing.
  try {
    egzamin->LoadTestFile(kOutput + "/brak.ts2");
    ADD_FAILURE() << "no error raised";
  } catch (const ui::Exception& error) {
    EXPECT_EQ(error.Message(), "Cannot open file " + kOutput + "/brak.ts2");
  }
  // The raised error leaves the path from the earlier load in place.
  EXPECT_EQ(egzamin->Directory.Caption(), bad);
}

TEST_F(ExamWindowTest, StatisticsLineAppendsToAFileWithLoneLineFeeds) {
  // An earlier file of two lines that end in bare line feeds.
  ui::WriteFileWhole(StatisticsPath(), "1. pierwsza\n2. druga\n");
  StartExam(WriteTest("statystyki.ts2", {{"Pytanie", "a", "1", "NIE"}}));
  egzamin->ChooseAnswer('a');
  egzamin->SpeedButton6Click();
  egzamin->SpeedButton8Click();
  const std::string text = ui::ReadFileBytes(StatisticsPath());
  // The whole file comes back with CR LF endings, and the new line is numbered 3, after the lines
  // already there.
  EXPECT_EQ(text.substr(0, 26), "1. pierwsza\r\n2. druga\r\n3. ");
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  EXPECT_EQ(exam::SplitLines(text).size(), 3u);
}

TEST_F(ExamWindowTest, PointsThatAreNoNumberAreReportedAndTheExamGoesOn) {
  // "dwa" is no integer. WriteTest leaves it out of the maximum, and judging raises the platform's
  // conversion message.
  StartExam(WriteTest("punkty.ts2", {{"Pytanie", "a", "dwa", "NIE"}, {"Drugie", "a", "1", "NIE"}}));
  egzamin->ChooseAnswer('a');
  // Captures the message box raised during the judge click, with its text.
  const test_support::CapturedBox box = test_support::CaptureMessageBox([&] {
    egzamin->SpeedButton6Click();
  });
  EXPECT_EQ(box.text, L"'dwa' is not a valid integer value.");
  EXPECT_EQ(egzamin->ZdobytoPkt.Caption(), "0");
  EXPECT_TRUE(egzamin->Next.Enabled()) << "the exam can go on";
  egzamin->NextClick();
  EXPECT_EQ(egzamin->NrPyt.Caption(), "2");
}

TEST_F(ExamWindowTest, HiddenRevealWithCtrl) {
  // Question 1 has d right for 2 points. Question 2 has c (Warta) right, offers an own answer and
  // carries 1 extra point.
  StartExam(WriteTest("podpowiedz.ts2", {{"Pytanie", "d", "2", "NIE"},
                                         {"Drugie", "c", "2", "TAK\x82 +1"}}));
  // Moving over an answer without Ctrl changes nothing; with Ctrl the
  // correct radio is chosen and focused.
  SendMessageW(egzamin->A.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 3));
  EXPECT_FALSE(egzamin->D.Checked());
  SendMessageW(egzamin->A.Handle(), WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(3, 3));
  EXPECT_TRUE(egzamin->D.Checked());
  EXPECT_TRUE(egzamin->D.Focused());
  EXPECT_TRUE(egzamin->SpeedButton6.Enabled());
  egzamin->SpeedButton6Click();
  EXPECT_EQ(egzamin->ZdobytoPkt.Caption(), "2");
  egzamin->NextClick();
  egzamin->RBSam.SetChecked(true);
  egzamin->SpeedButton7Click();
  egzamin->SamEdit.SetText("coś");
  // With Ctrl held, a move over the own edit replaces the typed text with the correct answer,
  // Warta. The judge then brings the total to 2 + 2 + 1 = 5.
  SendMessageW(egzamin->SamEdit.Handle(), WM_MOUSEMOVE, MK_CONTROL, MAKELPARAM(3, 3));
  EXPECT_EQ(egzamin->SamEdit.Text(), "Warta");
  egzamin->SpeedButton12Click();
  EXPECT_EQ(egzamin->ZdobytoPkt.Caption(), "5");
}

TEST_F(ExamWindowTest, TestsWithoutQuestionsOrWithNegativePointsAreRefusedAtStart) {
  // Each case writes one real question but declares its own count and maximum. The file still
  // loads, and only the start refuses it.
  struct Case {
    const char* count;
    const char* maximum;
    const wchar_t* message;
  } cases[] = {
      {"0", "0", L"Ten test nie zawiera żadnych pytań !!!"},
      {"-3", "0", L"Ten test nie zawiera żadnych pytań !!!"},
      {"1", "-1", L"Ten test ma ujemną liczbę punktów !!!"},
  };
  // Counts of 0 and of -3 both give the no-questions message; a maximum of -1 gives the
  // negative-points one. The same file name is rewritten for each case.
  for (const Case& c : cases) {
    egzamin->LoadTestFile(WriteTest("pusty.ts2", {{"Pytanie", "a", "1", "NIE"}}, c.count, c.maximum));
    ASSERT_TRUE(egzamin->SpeedButton3.Visible()) << "the file itself is a valid test";
    egzamin->NameEdit.SetText("Jan");
    const test_support::CapturedBox box =
        test_support::CaptureMessageBox([&] { egzamin->SpeedButton3Click(); });
    EXPECT_EQ(box.text, ui::Widen(ui::Narrow(c.message))) << c.count << " " << c.maximum;
    EXPECT_TRUE(egzamin->Panel6.Visible()) << "no exam starts";
  }
}

TEST_F(ExamWindowTest, HeaderMarqueeRunsWithoutEnd) {
  StartExam(WriteTest("naglowek.ts2", {{"Pytanie", "a", "1", "NIE"}}));
  // The width of one copy of the header text.
  const int width = egzamin->naglowek1.Width();
  EXPECT_TRUE(egzamin->Timer1.Enabled());
  // The real timer may have ticked while the exam started, each tick moving
  // both copies 2 px left; from here on the test drives it alone.
  egzamin->Timer1.SetEnabled(false);
  // Each tick moves both copies 2 px left from 0, so any ticks so far show as an even leftward
  // shift. The second copy starts Panel3's width plus one copy's width to the right, less that
  // same shift.
  const int moved = -egzamin->naglowek1.Left();
  EXPECT_TRUE(moved >= 0 && moved % 2 == 0) << "moved " << moved;
  EXPECT_EQ(egzamin->naglowek2.Left(), egzamin->Panel3.Width() + width - moved);
  // 2000 ticks of 2 px each move the copies 4000 px in all.
  for (int step = 0; step < 2000; ++step) {
    egzamin->Timer1Timer();
    // One copy is always in view, the other follows 20 px behind it.
    const int first = std::min(egzamin->naglowek1.Left(), egzamin->naglowek2.Left());
    const int second = std::max(egzamin->naglowek1.Left(), egzamin->naglowek2.Left());
    ASSERT_LT(first, 550) << "step " << step;
    // The spacing is checked only while the leading copy ends left of 550, which leaves out the
    // moments when a copy jumps back to the right.
    if (first + width < 550) {
      ASSERT_EQ(second, first + width + 20) << "step " << step;
    }
  }
}

TEST_F(ExamWindowTest, TheScrolledMarqueeShowsWhatAFreshPaintShows) {
  StartExam(WriteTest("przewijanie.ts2", {{"Pytanie", "a", "1", "NIE"}}));
  // Only the test's own ticks move the header, so each scroll happens where the test puts it.
  egzamin->Timer1.SetEnabled(false);
  Pump();
  const HWND page = egzamin->Panel3.Handle();
  // The strip compared runs from the top of the page down to 4 rows below the first copy.
  const int rows = egzamin->naglowek1.Top() + egzamin->naglowek1.Height() + 4;
  // The strip as the screen shows it, then after a paint of the whole page.
  auto strip_now = [&] {
    // Copies every pixel of the strip, row by row, from a capture of the page's client area.
    const ui::TBitmap shot = test_support::CaptureClient(page);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < rows; ++y) {
      pixels.insert(pixels.end(), shot.ScanLine(y), shot.ScanLine(y) + shot.Width());
    }
    return pixels;
  };
  const int width = egzamin->naglowek1.Width();
  // Past both copies' jumps back to the right; each step is painted before
  // the next one, except in bursts of steps without a paint between them.
  int compared = 0;
  // width + 600 steps of 2 px each carry both copies past their jumps back to the right.
  for (int step = 1; step <= width + 600; ++step) {
    egzamin->Timer1Timer();
    // Five steps in every fifty, those from 45 to 49, skip the message pump, so their scrolls pile
    // up unpainted until the next paint.
    if (step % 50 >= 45) continue;
    ui::TApplication::Get().ProcessMessages();
    // Every 23rd painted step compares the screen with a full repaint. InvalidateRect without
    // erasing, followed by UpdateWindow, paints the page at once.
    if (step % 23 != 0) continue;
    const std::vector<std::uint32_t> scrolled = strip_now();
    InvalidateRect(page, nullptr, FALSE);
    UpdateWindow(page);
    const std::vector<std::uint32_t> fresh = strip_now();
    ASSERT_EQ(scrolled.size(), fresh.size());
    // The first differing pixel, if there is one, is reported by its index in the strip.
    const auto differs = std::mismatch(scrolled.begin(), scrolled.end(), fresh.begin());
    ASSERT_TRUE(differs.first == scrolled.end())
        << "step " << step << ", pixel " << (differs.first - scrolled.begin());
    ++compared;
  }
  // More than 30 comparisons show that the loop really compared the strip through the run.
  EXPECT_GT(compared, 30);
}

TEST_F(ExamWindowTest, ARunningExamCostsLittleProcessorTime) {
  StartExam(WriteTest("procesor.ts2", {{"Pytanie", "a", "1", "NIE"}}));
  FILETIME created, ended, kernel_before, user_before, kernel_after, user_after;
  // Process times are taken before and after a 5-second run of the exam's own timers, in 100-ns
  // units.
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel_before, &user_before);
  const DWORD start = GetTickCount();
  while (GetTickCount() - start < 5000) {
    // Waits for input or for 100 ms, then runs the window's messages, so the timers fire as they
    // would with an idle student.
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    ui::TApplication::Get().ProcessMessages();
  }
  GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel_after, &user_after);
  // Joins FILETIME's two halves into one 64-bit count.
  auto ticks = [](const FILETIME& t) {
    return (static_cast<unsigned long long>(t.dwHighDateTime) << 32) | t.dwLowDateTime;
  };
  // Kernel plus user time, divided by 10000 to turn 100-ns units into milliseconds. For example,
  // 100 ms busy over 5000 ms is a 2% share.
  const double busy_ms = (ticks(kernel_after) - ticks(kernel_before) + ticks(user_after) -
                          ticks(user_before)) / 10000.0;
  const double share = 100.0 * busy_ms / (GetTickCount() - start);
  std::printf("processor time while an exam runs: %.2f %% of one core\n", share);
  EXPECT_LT(share, 5.0);
}

TEST_F(ExamWindowTest, TheEndRunsOnceWhileItsErrorBoxIsOpenAndTheCountdownTicks) {
  // A folder that does not exist, so writing the statistics at the end fails with a message box.
  exam::SystemDirectory = kOutput + "\\brak folderu";
  StartExam(WriteTest("koniec_raz.ts2", {{"Pytanie", "a", "1", "NIE"}}));
  // The real countdown, fast: two ticks to the end, then the error box of
  // the statistics file held open long enough for many more.
  egzamin->minuty.SetValue(0);
  egzamin->sekundy.SetValue(2);
  // Ticks every 20 ms, so about a hundred ticks fall within the 2 s that the box is held open.
  egzamin->Czas.SetInterval(20);
  // PumpUntil waits up to 10 s for the summary and then 300 ms more messages. Each box raised
  // meanwhile is held open 2000 ms.
  const std::vector<test_support::CapturedBox> boxes = test_support::CaptureMessageBoxes(
      [&] {
        test_support::PumpUntil([&] { return egzamin->Panel4.Visible(); }, 10000);
        test_support::PumpMessages(300);
      },
      /*hold_ms=*/2000);
  // A tick handled under the box that ran the end again would show a second box.
  ASSERT_EQ(boxes.size(), 1u) << "one end, one box";
  EXPECT_EQ(boxes[0].text,
            ui::Widen("Cannot create file " + kOutput + "\\brak folderu\\MSStr32.dll."));
  EXPECT_TRUE(egzamin->Panel4.Visible());
  EXPECT_FALSE(egzamin->Czas.Enabled());
  EXPECT_EQ(egzamin->minuty.Value(), 0u) << "no tick ran under the box";
  EXPECT_EQ(egzamin->sekundy.Value(), 0u);
  EXPECT_EQ(egzamin->RxLabel6.Caption(), "Egzamin trwał 9 minut i 60 sekund");
}

TEST_F(ExamWindowTest, ATimeOutUnderThePointsErrorBoxEndsTheExamAfterTheJudgement) {
  // Question 1 has points that are no number, so judging it raises a box.
  StartExam(WriteTest("punkty_czas.ts2", {{"Pytanie", "a", "dwa", "NIE"},
                                          {"Drugie", "a", "1", "NIE"}}));
  Alt(L'a');
  egzamin->minuty.SetValue(0);
  egzamin->sekundy.SetValue(1);
  // One second left with 20 ms ticks: the countdown reaches 0:00 while the points box is still
  // open.
  egzamin->Czas.SetInterval(20);
  // Enter on the radio judges; the box about the points stays open while
  // the countdown reaches 0:00.
  const std::vector<test_support::CapturedBox> boxes =
      test_support::CaptureMessageBoxes([&] { Key(VK_RETURN); }, /*hold_ms=*/500);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, L"'dwa' is not a valid integer value.");
  test_support::PumpMessages(100);
  ASSERT_TRUE(egzamin->Panel4.Visible()) << "the time ran out: the summary shows";
  EXPECT_FALSE(egzamin->Czas.Enabled());
  // The end disables Next, so the judgement still pending cannot lead on to question 2.
  EXPECT_FALSE(egzamin->Next.Enabled());
  EXPECT_EQ(egzamin->RxLabel6.Caption(), "Egzamin trwał 9 minut i 60 sekund");
  const std::string shown = egzamin->NrPyt.Caption();
  // Two more Enters must neither bring another question nor change the page.
  Key(VK_RETURN);
  Key(VK_RETURN);
  EXPECT_EQ(egzamin->NrPyt.Caption(), shown) << "no question follows the end";
  EXPECT_TRUE(egzamin->SpeedButton9.Visible());
  // A single statistics line shows that the exam ended only once.
  EXPECT_EQ(exam::SplitLines(ui::ReadFileBytes(StatisticsPath())).size(), 1u);
}

TEST_F(ExamWindowTest, NothingOnTheSummaryPageReachesTheQuestions) {
  struct Case {
    const char* state;  // where the question stood when the exam ended
    std::vector<Question> questions;
    void (*before_the_end)(ExamWindowTest&);
    bool by_the_countdown;
  } cases[] = {
      {"a letter chosen", {{"Pytanie", "a", "1", "NIE"}},
       [](ExamWindowTest& t) { t.Alt(L'b'); }, true},
      {"an own answer typed", {{"Pytanie", "a", "1", "TAK\x82 +2"}},
       [](ExamWindowTest& t) {
         t.Alt(L's');
         t.Key(VK_RETURN);
         t.egzamin->SamEdit.SetText("Wisła");
       },
       true},
      {"the last answer confirmed", {{"Pytanie", "a", "1", "NIE"}},
       [](ExamWindowTest& t) {
         t.Alt(L'a');
         t.Key(VK_RETURN);
         t.Key(VK_RETURN);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state);
    StartExam(WriteTest("podsumowanie.ts2", c.questions));
    c.before_the_end(*this);
    // The first two cases end by the countdown with an answer still pending; the third ends by
    // confirming its only question.
    if (c.by_the_countdown) {
      egzamin->minuty.SetValue(0);
      egzamin->sekundy.SetValue(1);
      egzamin->CzasTimer();
    }
    ASSERT_TRUE(egzamin->Panel4.Visible());
    // Everything a key could change, as one string: the seven radios as 1 or 0, each panel's and
    // button's visibility and enabled state, the question number, both point captions and
    // SpeedButton9's top.
    const auto snapshot = [&] {
      std::string state;
      const ui::TButtonControl* choices[] = {&egzamin->A,     &egzamin->B,    &egzamin->C,
                                             &egzamin->D,     &egzamin->E,    &egzamin->RBSam,
                                             &egzamin->RBTest};
      for (const ui::TButtonControl* b : choices) state += b->Checked() ? '1' : '0';
      const ui::TControl* parts[] = {&egzamin->ODPPanel, &egzamin->SAMPanel,
                                     &egzamin->SpeedButton6, &egzamin->SpeedButton8,
                                     &egzamin->SpeedButton12};
      for (const ui::TControl* p : parts) {
        state += p->Visible() ? 'v' : '-';
        state += p->Enabled() ? 'e' : '-';
      }
      return state + " " + egzamin->NrPyt.Caption() + " " + egzamin->ZdobytoPkt.Caption() + " " +
             egzamin->StraconoPkt.Caption() + " " + std::to_string(egzamin->SpeedButton9.Top());
    };
    const std::string before = snapshot();
    const test_support::CapturedBox box = test_support::CaptureMessageBox([&] {
      // Alt with each of a, b, c, d, t and k, each followed by Enter.
      for (wchar_t letter : std::wstring(L"abcdtk")) {
        Alt(letter);
        Key(VK_RETURN);
      }
    }, IDOK, 3000);
    // No box may appear at all; if one does, its text is printed.
    EXPECT_FALSE(box.seen) << ui::Narrow(box.text);
    EXPECT_EQ(snapshot(), before);
    EXPECT_TRUE(egzamin->Panel4.Visible());
    // Back to the start page, so the next case starts from there.
    egzamin->SpeedButton9Click();
  }
}

TEST_F(ExamWindowTest, TotalsBeyondThe32BitRangeShowInTheSummaryAndTheCountdownStops) {
  // Two questions of 2000000000 points each, with the maximum given as 2000000000. The 4000000000
  // earned exceeds the signed 32-bit maximum of 2147483647.
  StartExam(WriteTest("duzo.ts2", {{"Pierwsze", "a", "2000000000", "NIE"},
                                   {"Drugie", "a", "2000000000", "NIE"}},
                      "", "2000000000"));
  for (int question = 0; question < 2; ++question) {
    Alt(L'a');
    Key(VK_RETURN);
    Key(VK_RETURN);
  }
  ASSERT_TRUE(egzamin->Panel4.Visible());
  EXPECT_FALSE(egzamin->Czas.Enabled());
  EXPECT_EQ(egzamin->RxLabel7.Caption(),
            "Do zdobycia było 2000000000, z czego zdobyto 4000000000 a stracono 0");
  // 4000000000 earned of 2000000000 is 200%, and it is graded celujący.
  EXPECT_EQ(egzamin->RxLabel8.Caption(), "Zdobyłeś 200% całości punktów.");
  EXPECT_EQ(egzamin->RxLabel10.Caption(), "celujący");
  const exam::Lines stats = exam::SplitLines(ui::ReadFileBytes(StatisticsPath()));
  ASSERT_EQ(stats.size(), 1u);
  EXPECT_NE(stats[0].find("Zdobyto 4000000000pkt. (200%)"), std::string::npos) << stats[0];
}

TEST_F(ExamWindowTest, NoFileKeepsTheWindowWaiting) {
  // A valid test's lines, with a description and trailing lines of choice.
  auto test_text = [](const std::string& description, const std::string& after) {
    // A header of 1 question, 1 point and 0 own answers, then one question; after is appended to
    // the end of the text.
    exam::Lines lines = {description, "\"Duży test\"", "Zespół", ui::CurrentShortDate(),
                         "1", "1", "0", "Pytanie", "Wisła", "Odra", "Warta", "Bug", "Narew",
                         "a", "1", "NIE"};
    return exam::ScrambleTestText(exam::JoinLines(lines) + after);
  };
  std::string long_description;
  while (long_description.size() < 900000) long_description += "słowo ";
  std::string short_lines;
  while (short_lines.size() < 900000) short_lines += "ab\r\n";
  const std::string over_the_bound =
      test_text("Opis", std::string(static_cast<std::size_t>(exam::kMaxTestFileBytes), 'x'));
  // Cases: 2 MiB (2u << 20) of one repeated byte, two valid tests near 900 KB, and a valid test
  // over the size bound.
  struct Case {
    const char* name;
    std::string bytes;
    bool valid;
  } cases[] = {
      {"garbage of 2 MB", std::string(2u << 20, '\x5a'), false},
      {"a description of 900 KB", test_text(long_description, ""), true},
      {"900 KB of short lines", test_text("Opis", short_lines), true},
      {"a valid test beyond a megabyte", over_the_bound, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = kOutput + "/duzy.ts2";
    ui::WriteFileWhole(path, c.bytes);
    const DWORD start = GetTickCount();
    egzamin->LoadTestFile(path);
    Pump();
    // Without the window waiting for anything but the file: a few seconds
    // would be a freeze, whatever else the machine is doing.
    EXPECT_LT(GetTickCount() - start, 3000u);
    EXPECT_EQ(egzamin->SpeedButton3.Visible(), c.valid);
    if (c.valid) {
      EXPECT_EQ(egzamin->TSName.Caption(), "\"Duży test\"");
      EXPECT_FALSE(egzamin->Linia1.Caption().empty());
    } else {
      EXPECT_EQ(egzamin->Linia1.Caption(), "Wskazany plik nie jest poprawnym plikiem testowym !!!");
    }
  }
  // The long description shows its first two display lines, each as wide as
  // the word-wrapping width allows.
  egzamin->LoadTestFile([&] {
    // The 900 KB description case is written back, since the last case left the over-bound file at
    // that path.
    ui::WriteFileWhole(kOutput + "/duzy.ts2", cases[1].bytes);
    return kOutput + "/duzy.ts2";
  }());
  EXPECT_EQ(egzamin->Linia1.Caption().substr(0, 12), "słowo słowo ");
  EXPECT_EQ(egzamin->Linia2.Caption().substr(0, 12), "słowo słowo ");
}

TEST_F(ExamWindowTest, TimeCountersStandInTheStatisticsBoxWithTheColonBetweenThem) {
  struct Case {
    const controls::TOdometer& counter;
    int left;
  } cases[] = {{egzamin->minuty, 425}, {egzamin->sekundy, 464}};
  // Both counters sit in GroupBox3 at top 60 with two digits each, the minutes at left 425 and the
  // seconds at 464.
  for (const Case& c : cases) {
    EXPECT_EQ(c.counter.Parent(), &egzamin->GroupBox3);
    EXPECT_EQ(c.counter.Left(), c.left);
    EXPECT_EQ(c.counter.Top(), 60);
    EXPECT_EQ(c.counter.FrameInterval(), 10);
    EXPECT_EQ(c.counter.DigitCount(), 2);
  }
  // The colon of "Czas :" and its blanks stands between the two counters.
  const std::string& caption = egzamin->Label18.Caption();
  // The colon's left edge: the label's left plus the width of the caption without its last
  // character, which is taken to be the colon.
  const int colon = egzamin->Label18.Left() +
                    ui::MeasureText(egzamin->Label18.Font(), caption.substr(0, caption.size() - 1)).cx;
  // The colon lies between the right edge of the minutes and the left edge of the seconds.
  EXPECT_GE(colon, egzamin->minuty.Left() + egzamin->minuty.Width());
  EXPECT_LE(colon + ui::MeasureText(egzamin->Label18.Font(), ":").cx, egzamin->sekundy.Left());
  EXPECT_LE(egzamin->Label18.Left() + ui::MeasureText(egzamin->Label18.Font(), "Czas :").cx,
            egzamin->minuty.Left())
      << "the minutes stand in the blanks";
}

TEST_F(ExamWindowTest, ExamTimeStaysWithinFiveToSixty) {
  struct Case {
    const char* typed;
    const char* shown;
  } cases[] = {{"3", "5"}, {"1", "5"}, {"75", "60"}, {"20", "20"}, {"x", "x"}, {"", ""}};
  // Typed values below 5 become 5 and values above 60 become 60; values in range, text that is no
  // number and empty text stay as typed.
  for (const Case& c : cases) {
    egzamin->SETime.SetText(c.typed);
    EXPECT_EQ(egzamin->SETime.Text(), c.shown) << c.typed;
  }
  // The arrows, clicked with the mouse, step by 2 and stop at 5 and 60.
  std::vector<std::string> up, down;
  egzamin->SETime.SetText("10");
  // Up from 10 the values run 12, 14, ... 60: 25 clicks reach 60, and the 26th shows that it stays
  // there.
  while (up.size() < 26) {
    test_support::ClickSpinArrow(egzamin->SETime.Handle(), /*up=*/true);
    up.push_back(egzamin->SETime.Text());
  }
  EXPECT_EQ(up.front(), "12");
  EXPECT_EQ(up[up.size() - 2], "60");
  EXPECT_EQ(up.back(), "60");
  egzamin->SETime.SetText("10");
  // Down from 10 the values run 8, 6, then 5 in place of 4, then 5 again.
  for (int i = 0; i < 4; ++i) {
    test_support::ClickSpinArrow(egzamin->SETime.Handle(), /*up=*/false);
    down.push_back(egzamin->SETime.Text());
  }
  EXPECT_EQ(down, (std::vector<std::string>{"8", "6", "5", "5"}));
}

// Runs the open dialog of "&Wybierz test ..." while another thread types a
// name into it and presses OK, or presses Cancel when the name is empty.
std::wstring ChooseInDialog(TEgzamin& egzamin, const std::string& name) {
  std::wstring title;
  // The dialog's title is read in the second callback and returned to the caller to check.
  test_support::WithDialog([&] { egzamin.SpeedButton2Click(); }, [&](HWND dialog) {
    title = test_support::WindowText(dialog);
    HWND edit = test_support::FindFileNameEdit(dialog);
    if (!name.empty() && edit != nullptr) {
      SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ui::Widen(name).c_str()));
    }
    // An empty name presses Cancel and any other name presses OK; the press is posted as that
    // button's BN_CLICKED command.
    const int button = name.empty() ? IDCANCEL : IDOK;
    PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
  });
  return title;
}

std::string BackslashPath(std::string path) {
  // Turns every forward slash into a backslash, so the paths compare equal with the ones the
  // window shows.
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

// Polish letters in the folder and the name cross the dialog and the file
// reading as they are.
TEST_F(ExamWindowTest, TestChosenInTheOpenDialogFromAFolderWithPolishLetters) {
  // The folder and file names carry Polish letters and reach the wide file calls through Widen.
  const std::string folder = BackslashPath(kOutput + "/Testy źdźbło");
  CreateDirectoryW(ui::Widen(folder).c_str(), nullptr);
  const std::string path =
      BackslashPath(WriteTest("Testy źdźbło/Zażółć gęślą jaźń.ts2", {{"Pytanie", "a", "1", "NIE"}}));
  EXPECT_EQ(ChooseInDialog(*egzamin, path), L"Wybierz test");
  EXPECT_EQ(egzamin->Directory.Caption(), path);
  EXPECT_EQ(egzamin->TSName.Caption(), "\"Próbny test\"") << "the file was read";
  EXPECT_TRUE(egzamin->SpeedButton3.Visible());
  // An empty name cancels the dialog.
  ChooseInDialog(*egzamin, "");
  EXPECT_EQ(egzamin->Directory.Caption(), path) << "cancelling leaves the start page as it was";
  EXPECT_TRUE(egzamin->SpeedButton3.Visible());
}

// "SysDir" of the local machine's setup key, set for a test's duration;
// what was there before comes back after.
class SysDirValue {
 public:
  explicit SysDirValue(const std::string& folder) {
    // The old value is read before the new folder is set.
    wchar_t old[MAX_PATH] = L"";
    // RegGetValueW takes the buffer size in bytes, here MAX_PATH wide characters.
    DWORD size = sizeof old;
    had_value_ = RegGetValueW(HKEY_LOCAL_MACHINE, kKey.c_str(), kValue.c_str(), RRF_RT_REG_SZ,
                              nullptr, old, &size) == ERROR_SUCCESS;
    // When the read fails, old stays empty, but had_value_ then makes the destructor delete the
    // value instead of writing it back.
    old_ = old;
    Set(ui::Widen(folder));
  }
  ~SysDirValue() {
    if (had_value_) {
      Set(old_);
    } else {
      RegDeleteKeyValueW(HKEY_LOCAL_MACHINE, kKey.c_str(), kValue.c_str());
    }
  }

 private:
  void Set(const std::wstring& text) {
    // The size counts the terminating null, in bytes, as REG_SZ data takes it.
    EXPECT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, kKey.c_str(), kValue.c_str(), REG_SZ,
                              text.c_str(), static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
              ERROR_SUCCESS);
  }
  // Default member initializers, so the key and value names are ready before the constructor body
  // uses them.
  const std::wstring kKey = ui::Widen(settings::kSetupKey);
  const std::wstring kValue = ui::Widen(settings::kSystemDirectoryValue);
  bool had_value_ = false;
  std::wstring old_;
};

TEST_F(ExamWindowTest, StatisticsGoToTheFolderThatSysDirNamesWithPolishLetters) {
  const std::string folder = BackslashPath(kOutput + "/System żółć");
  CreateDirectoryW(ui::Widen(folder).c_str(), nullptr);
  const std::string path = folder + "\\MSStr32.dll";
  DeleteFileW(ui::Widen(path).c_str());
  {
    SysDirValue sysdir(folder);
    StartExam(WriteTest("sysdir.ts2", {{"Pytanie", "a", "1", "NIE"}}));
    egzamin->ChooseAnswer('a');
    egzamin->SpeedButton6Click();
    egzamin->SpeedButton8Click();
  }
  // The window replaced SystemDirectory, which SetUp had set to the output folder, with the
  // registry value.
  EXPECT_EQ(exam::SystemDirectory, folder);
  ASSERT_TRUE(ui::FileExists(path));
  const std::string start = "1. Użytkownik Jan przystąpił do egzaminu";
  EXPECT_EQ(ui::ReadFileBytes(path).substr(0, start.size()), start);
  EXPECT_FALSE(ui::FileExists(StatisticsPath())) << "the value wins over the folder read before";
}

TEST_F(ExamWindowTest, WithoutSysDirTheStatisticsGoToTheSystemFolder) {
  // With SystemDirectory empty, the statistics are expected in the platform's system folder.
  exam::SystemDirectory.clear();
  const std::string path = ui::SystemFolder() + "\\MSStr32.dll";
  DeleteFileW(ui::Widen(path).c_str());
  StartExam(WriteTest("systemowy.ts2", {{"Pytanie", "a", "1", "NIE"}}));
  egzamin->ChooseAnswer('a');
  egzamin->SpeedButton6Click();
  egzamin->SpeedButton8Click();
  EXPECT_EQ(exam::SystemDirectory, ui::SystemFolder());
  EXPECT_TRUE(ui::FileExists(path));
  // The file made in the system folder is removed after the check.
  DeleteFileW(ui::Widen(path).c_str());
}

TEST_F(ExamWindowTest, AStatisticsFileThatCannotBeWrittenIsReported) {
  exam::SystemDirectory = kOutput + "\\brak folderu";
  StartExam(WriteTest("niezapisany.ts2", {{"Pytanie", "a", "1", "NIE"}}));
  egzamin->ChooseAnswer('a');
  egzamin->SpeedButton6Click();
  const test_support::CapturedBox box =
      test_support::CaptureMessageBox([&] { egzamin->SpeedButton8Click(); });
  EXPECT_EQ(box.text, ui::Widen("Cannot create file " + kOutput + "\\brak folderu\\MSStr32.dll."));
  EXPECT_TRUE(egzamin->Panel4.Visible()) << "the summary shows all the same";
  EXPECT_FALSE(egzamin->Czas.Enabled());
}

// -------------------------------------------------------------- tooltips

// A disabled field or radio shows its own tooltip, not its page's or its
// group's: the real pointer rests on it, and the system hands the moves to
// the window beneath, as it does for every disabled window.
TEST_F(ExamWindowTest, DisabledWindowedControlsShowTheirOwnTooltips) {
  // TipWherePointerRests rests the pointer at (x, y) inside the control and waits up to 5000 ms
  // for a tooltip, returning its text.
  auto rest_on = [&](const ui::TWinControl& control, int x, int y) {
    return test_support::TipWherePointerRests(egzamin->Handle(), control.Handle(), POINT{x, y},
                                              5000);
  };
  egzamin->NameEdit.SetEnabled(false);
  egzamin->SETime.SetEnabled(false);
  EXPECT_EQ(rest_on(egzamin->NameEdit, 30, 8), L"Wpisz swoje imię");
  EXPECT_EQ(rest_on(egzamin->SETime, 10, 8), L"Nastaw czas egzainu");
  Shot("tooltip_of_a_disabled_field");

  egzamin->NameEdit.SetEnabled(true);
  StartExam(WriteTest("podpowiedzi.ts2", {{"Pytanie", "c", "1", "NIE"}}));
  ASSERT_TRUE(egzamin->B.Enabled());
  // C alone is disabled inside the answer group, while B stays enabled.
  egzamin->C.SetEnabled(false);
  EXPECT_EQ(rest_on(egzamin->B, 20, 8), L"Odpowiedź B");
  EXPECT_EQ(rest_on(egzamin->C, 20, 8), L"Odpowiedź C") << "not its group's";
  Shot("tooltip_of_a_disabled_radio");
}

// ------------------------------------------------------------ hint popup

class HintPopupTest : public ExamWindowTest {
 protected:
  // A press at (x, y) inside a control, with the real pointer there too, as
  // the popup takes its place from the pointer. keys: the buttons held. An
  // edit is not sent the release: its own menu would open on it and wait.
  void Press(const ui::TControl& control, int x, int y, UINT down, WPARAM keys) {
    // A windowed control takes the press in its own coordinates; a windowless one takes it through
    // its parent, shifted by the control's place.
    HWND window = control.IsWindowed() ? static_cast<const ui::TWinControl&>(control).Handle()
                                       : control.Parent()->Handle();
    POINT at = control.IsWindowed() ? POINT{x, y} : POINT{control.Left() + x, control.Top() + y};
    POINT screen = at;
    ClientToScreen(window, &screen);
    // The real pointer is moved to the spot, and Pump lets that move arrive before the press.
    SetCursorPos(screen.x, screen.y);
    Pump();
    PostMessageW(window, down, keys, MAKELPARAM(at.x, at.y));
    wchar_t kind[16] = L"";
    GetClassNameW(window, kind, 16);
    // down + 1 is the matching button-up message. The class name is compared without regard to
    // case.
    if (_wcsicmp(kind, L"Edit") != 0) PostMessageW(window, down + 1, 0, MAKELPARAM(at.x, at.y));
    Pump();
  }
  void RightPress(const ui::TControl& control, int x = 5, int y = 5) {
    Press(control, x, y, WM_RBUTTONDOWN, MK_RBUTTON);
  }
  RECT Outer() {
    // The window's outer rectangle in screen coordinates, the frame from which the popup's place
    // is measured.
    RECT outer;
    GetWindowRect(egzamin->Handle(), &outer);
    return outer;
  }
  void ExpectLines(exam::HintTopic topic) {
    const exam::HintLines& lines = exam::HintLinesFor(topic);
    EXPECT_TRUE(egzamin->HP.Visible());
    EXPECT_EQ(egzamin->HP.H1.Caption(), lines.line1);
    EXPECT_EQ(egzamin->HP.H2.Caption(), lines.line2);
    EXPECT_EQ(egzamin->HP.H3.Caption(), lines.line3);
    // The third line shows only when its topic gives it text.
    EXPECT_EQ(egzamin->HP.H3.Visible(), std::string(lines.line3) != "");
  }
};

TEST_F(HintPopupTest, RightPressShowsTheLinesOfThatControlNearThePointer) {
  struct Case {
    ui::TControl* control;
    exam::HintTopic topic;
  } cases[] = {
      {&egzamin->SpeedButton5, exam::HintTopic::Options},
      {&egzamin->SpeedButton4, exam::HintTopic::About},
  };
  for (const Case& c : cases) {
    RightPress(*c.control);
    ExpectLines(c.topic);
    // The height runs from the top of the popup to 2 px below its lowest shown line.
    const ui::TLabel& lowest = egzamin->HP.H3.Visible() ? egzamin->HP.H3 : egzamin->HP.H2;
    EXPECT_EQ(egzamin->HP.Height(), lowest.Top() + lowest.Height() + 2);
    // The width is the widest shown line plus 4 px.
    const int widest = std::max({egzamin->HP.H1.Width(), egzamin->HP.H2.Width(),
                                 egzamin->HP.H3.Visible() ? egzamin->HP.H3.Width() : 0});
    EXPECT_EQ(egzamin->HP.Width(), widest + 4);
    // Away from the edges: the pointer's place less the window's outer corner.
    const POINT pointer = ui::CursorPos();
    EXPECT_EQ(egzamin->HP.Left(), pointer.x - Outer().left);
    EXPECT_EQ(egzamin->HP.Top(), pointer.y - Outer().top);
  }
  // With the design's 13-pixel lines: 45 and 31 pixels high.
  if (egzamin->HP.H1.Height() == 13) {
    // From the height formula with 13-px lines, 45 puts the third line at 30 and 31 puts the
    // second line at 16.
    RightPress(egzamin->SpeedButton5);
    EXPECT_EQ(egzamin->HP.Height(), 45);
    RightPress(egzamin->SpeedButton4);
    EXPECT_EQ(egzamin->HP.Height(), 31);
  }
  // The edits report the press as well.
  RightPress(egzamin->NameEdit);
  ExpectLines(exam::HintTopic::Name);
  RightPress(egzamin->SETime);
  ExpectLines(exam::HintTopic::Time);
  Shot("hint_popup");
}

TEST_F(HintPopupTest, TheTwoClampsKeepThePopupInsideTheWindow) {
  const RECT outer = Outer();
  // W and H: the window's outer width and height.
  const int W = outer.right - outer.left, H = outer.bottom - outer.top;

  RightPress(egzamin->SETime);  // far right for its long second line
  // The pointer's place plus the popup's width passes the right edge, so Left is clamped to W -
  // width - 8 while Top still follows the pointer.
  ASSERT_GT(ui::CursorPos().x - outer.left + egzamin->HP.Width(), W);
  EXPECT_EQ(egzamin->HP.Left(), W - egzamin->HP.Width() - 8);
  EXPECT_EQ(egzamin->HP.Top(), ui::CursorPos().y - outer.top);

  RightPress(egzamin->SpeedButton1, 5, 58);  // low in the column
  // The popup would pass H - 18, so Top is clamped to H - height - 36 while Left follows the
  // pointer.
  ASSERT_GT(ui::CursorPos().y - outer.top + egzamin->HP.Height(), H - 18);
  EXPECT_EQ(egzamin->HP.Top(), H - egzamin->HP.Height() - 36);
  EXPECT_EQ(egzamin->HP.Left(), ui::CursorPos().x - outer.left);

  RightPress(egzamin->SpeedButton2, 80, 58);  // near the lower right corner
  // Near the lower right corner both clamps apply at once.
  ExpectLines(exam::HintTopic::ChooseTest);
  EXPECT_EQ(egzamin->HP.Left(), W - egzamin->HP.Width() - 8);
  EXPECT_EQ(egzamin->HP.Top(), H - egzamin->HP.Height() - 36);
}

TEST_F(HintPopupTest, ThePopupHidesOnlyWhenTheMouseMovesOverIt) {
  RightPress(egzamin->SpeedButton5);
  ASSERT_TRUE(egzamin->HP.Visible());
  // Not a click elsewhere, not a new page, not the timers.
  Press(egzamin->Label24, 5, 5, WM_LBUTTONDOWN, MK_LBUTTON);
  StartExam(WriteTest("dymek.ts2", {{"Pytanie", "c", "1", "NIE"}}));
  ASSERT_FALSE(egzamin->Panel6.Visible());
  egzamin->Timer1Timer();
  EXPECT_TRUE(egzamin->HP.Visible());
  EXPECT_EQ(egzamin->HP.H1.Caption(), exam::HintLinesFor(exam::HintTopic::Options).line1);

  // A new press moves it and replaces its lines.
  RightPress(egzamin->L1);
  ExpectLines(exam::HintTopic::Question);
  // A mouse move over the popup's own client area hides it.
  PostMessageW(egzamin->HP.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(1, 1));
  Pump();
  EXPECT_FALSE(egzamin->HP.Visible());

  // Over one of its lines as well.
  RightPress(egzamin->naglowek1);
  ExpectLines(exam::HintTopic::Header);
  PostMessageW(egzamin->HP.Handle(), WM_MOUSEMOVE, 0,
               MAKELPARAM(egzamin->HP.H2.Left() + 3, egzamin->HP.H2.Top() + 3));
  Pump();
  EXPECT_FALSE(egzamin->HP.Visible());

  // A shown but disabled button shows nothing.
  ASSERT_TRUE(egzamin->SpeedButton6.Visible());
  ASSERT_FALSE(egzamin->SpeedButton6.Enabled());
  RightPress(egzamin->SpeedButton6);
  EXPECT_FALSE(egzamin->HP.Visible());
  // The same with a letter chosen.
  Alt(L'a');
  RightPress(egzamin->SpeedButton6);
  ExpectLines(exam::HintTopic::TestFormOk);
}

TEST_F(HintPopupTest, LeftPressOnAnAnswerTextFocusesItsRadio) {
  // Before the exam the radios are disabled: the press moves no focus.
  Press(egzamin->odpC, 3, 3, WM_LBUTTONDOWN, MK_LBUTTON);
  EXPECT_FALSE(egzamin->C.Focused());

  StartExam(WriteTest("etykieta.ts2", {{"Pytanie", "c", "2", "NIE"}}));
  egzamin->A.SetFocus();
  // A left press on the answer text odpC focuses and checks its radio C and does not show the
  // popup.
  Press(egzamin->odpC, 3, 3, WM_LBUTTONDOWN, MK_LBUTTON);
  EXPECT_TRUE(egzamin->C.Focused());
  EXPECT_TRUE(egzamin->C.Checked()) << "the click on the text chose the answer";
  EXPECT_FALSE(egzamin->HP.Visible());
  Key(VK_RETURN);
  ASSERT_TRUE(egzamin->ODPPanel.Visible()) << "Enter on the radio judges the answer";
  EXPECT_EQ(egzamin->ZdobytoPkt.Caption(), "2");
}

TEST_F(HintPopupTest, BothButtonsOnAnAnswerTextFocusAndShowThePopup) {
  StartExam(WriteTest("oba.ts2", {{"Pytanie", "c", "2", "NIE"}}));
  egzamin->A.SetFocus();
  // With both buttons held on the answer text, B takes the focus and the popup shows the Answer
  // lines.
  Press(egzamin->odpB, 3, 3, WM_RBUTTONDOWN, MK_LBUTTON | MK_RBUTTON);
  EXPECT_TRUE(egzamin->B.Focused());
  ExpectLines(exam::HintTopic::Answer);
}

}  // namespace
