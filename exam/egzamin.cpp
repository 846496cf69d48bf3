#include "exam/egzamin.h"

#include <algorithm>
#include <climits>
#include <initializer_list>

#include "exam/about.h"
#include "exam/examrules.h"
#include "exam/opcje.h"
#include "exam/settings.h"
#include "exam/statistics.h"
#include "exam/statisticsfile.h"
#include "exam/statystyka.h"
#include "exam/testfile.h"
#include "ui/application.h"
#include "ui/registry.h"
#include "ui/sysfiles.h"

namespace {

// Shows and enables the buttons, or hides and disables them: a button of
// the window is offered whole or not at all.
void Offer(std::initializer_list<ui::TSpeedButton*> buttons, bool offered) {
  for (ui::TSpeedButton* button : buttons) {
    button->SetVisible(offered);
    button->SetEnabled(offered);
  }
}

}  // namespace

TEgzamin::TEgzamin() : ui::TForm(L"TEgzamin") {
  DefineWindow();
}

// ------------------------------------------------------------ test loading

void TEgzamin::SpeedButton2Click() {
  OpenTest.SetInitialDir(ui::ExecutableDirectory() + "\\" + settings::kTestsFolder);
  OpenTest.SetFileName("");
  OpenTest.SetTitle("Wybierz test");
  OpenTest.SetFilter("Testy|*.ts2");
  OpenTest.SetDefaultExt("ts2");
  OpenTest.SetOptions({ui::TOpenOption::ofHideReadOnly, ui::TOpenOption::ofPathMustExist,
                       ui::TOpenOption::ofFileMustExist, ui::TOpenOption::ofEnableSizing});
  if (OpenTest.Execute(Handle())) LoadTestFile(OpenTest.FileName());
}

void TEgzamin::LoadTestFile(const std::string& path) {
  bool valid = false;
  // A file far larger than any test is no test, and is refused unread. A
  // file whose size cannot be told is read, which says why it cannot be.
  if (exam::HasTestFileExtension(path) && ui::FileSize(path) <= exam::kMaxTestFileBytes) {
    const std::string bytes = ui::ReadFileBytes(path);
    Memo2.SetText(exam::TextBeforeZeroByte(bytes));
    Memo1.SetText(exam::ScrambleTestText(Memo2.Text()));
    valid = exam::ValidateTestLines(Memo1.Lines(), ui::ShortDateFormat());
  }
  Directory.SetCaption(path);
  ui::TLabel* details[6] = {&TSName, &TSAutor, &TSData, &TSPyt, &TSPkt, &TSSam};
  if (!valid) {
    Linia1.SetCaption("Wskazany plik nie jest poprawnym plikiem testowym !!!");
    Linia2.SetCaption("");
    for (ui::TLabel* detail : details) detail->SetCaption("");
    Offer({&SpeedButton3}, false);
    return;
  }
  opis.Clear();
  opis.SetText(Memo1.Line(exam::kDescriptionLine));
  Linia1.SetCaption(opis.Line(0));
  Linia2.SetCaption(opis.Line(1));
  for (int i = 0; i < 6; ++i) details[i]->SetCaption(Memo1.Line(exam::kNameLine + i));
  Offer({&SpeedButton3}, true);
}

// ----------------------------------------------------- keys and the column

void TEgzamin::NameEditKeyDown(WORD& key, ui::TShiftState) {
  if (key == VK_RETURN) SpeedButton3Click();
}

void TEgzamin::AKeyDown(WORD& key, ui::TShiftState) {
  if (key == VK_RETURN) SpeedButton6Click();
}

void TEgzamin::RBSamKeyDown(WORD& key, ui::TShiftState) {
  if (key == VK_RETURN) SpeedButton7Click();
}

void TEgzamin::NextClick() {
  SpeedButton8Click();
  Next.SetEnabled(false);
}

void TEgzamin::SpeedButton11MouseDown(ui::TMouseButton, ui::TShiftState, int, int) {
  Panel8.Show();
}

void TEgzamin::SpeedButton11MouseUp(ui::TMouseButton, ui::TShiftState, int, int) {
  Panel8.Hide();
}

void TEgzamin::Timer1Timer() {
  Panel3.ScrollControls({&naglowek1, &naglowek2}, -2);
  if (naglowek1.Left() + naglowek1.Width() < 550) {
    naglowek2.SetLeft(naglowek1.Left() + naglowek1.Width() + 20);
  }
  if (naglowek2.Left() + naglowek2.Width() < 550) {
    naglowek1.SetLeft(naglowek2.Left() + naglowek2.Width() + 20);
  }
}

// The part of the way back to the start page that Powrót and Egzaminuj share.
void TEgzamin::ShowStartPage() {
  Panel8.Hide();
  Panel4.Hide();
  ODPPanel.Hide();
  SpeedButton8.SetEnabled(false);
  SAMPanel.Hide();
  Offer({&SpeedButton3}, true);
  SpeedButton2.SetEnabled(true);
  Panel6.Show();
  SpeedButton1.SetTop(240);
  SpeedButton4.SetTop(166);
  Offer({&SpeedButton5, &SpeedButton4}, true);
}

void TEgzamin::SpeedButton14Click() {
  Offer({&SpeedButton10, &SpeedButton11}, false);
  ShowStartPage();
  UncheckAnswers();
  EnableAnswers(false);
  // Nothing of the abandoned exam goes on: no question, no summary, no line.
  Timer1.SetEnabled(false);
  Czas.SetEnabled(false);
  exam_running_ = false;
  deferred_ticks_ = 0;
  Next.SetEnabled(false);
  Dalej.SetEnabled(false);
  Offer({&SpeedButton9, &SpeedButton6, &SpeedButton12, &SpeedButton14}, false);
}

void TEgzamin::SpeedButton9Click() {
  SpeedButton10.SetEnabled(false);
  ShowStartPage();
  EnableAnswers(false);
  Timer1.SetEnabled(false);
  Offer({&SpeedButton10, &SpeedButton11, &SpeedButton9}, false);
}

void TEgzamin::SpeedButton1Click() { Close(); }

// The options window is modeless; this window takes no input until it
// closes and enables this one again.
void TEgzamin::SpeedButton5Click() {
  if (Options == nullptr) return;
  Options->Show();
  SetEnabled(false);
}

// The statistics window likewise, from the summary page.
void TEgzamin::SpeedButton10Click() {
  if (Statistics == nullptr) return;
  Statistics->Show();
  SetEnabled(false);
}

void TEgzamin::SETimeChange() {
  if (SETime.Value() < 5) {
    SETime.SetValue(5);
  } else if (SETime.Value() > 60) {
    SETime.SetValue(60);
  }
}

// ---------------------------------------------------------------- the exam

ui::TRadioButton* TEgzamin::Radio(char letter) {
  ui::TRadioButton* radios[5] = {&A, &B, &C, &D, &E};
  return letter >= 'a' && letter <= 'e' ? radios[letter - 'a'] : nullptr;
}

void TEgzamin::EnableAnswers(bool enabled) {
  for (char letter = 'a'; letter <= 'e'; ++letter) Radio(letter)->SetEnabled(enabled);
}

void TEgzamin::UncheckAnswers() {
  for (char letter = 'a'; letter <= 'e'; ++letter) Radio(letter)->SetChecked(false);
}

void TEgzamin::SpeedButton3Click() {
  if (NameEdit.Text().empty()) {
    ui::ShowMessage("Podaj imię użytkownika !!!");
    return;
  }
  if (Directory.Caption().empty()) {
    ui::ShowMessage("Nie wybrałeś testu !!!");
    return;
  }
  // Only a valid test shows Start; Enter in the name field can still come here.
  if (!SpeedButton3.Visible()) return;
  // A header can count no questions or negative points; such a test has
  // nothing to ask or to score, and is refused with a word why.
  const int questions = ui::StrToInt(TSPyt.Caption());
  const int max_points = ui::StrToInt(TSPkt.Caption());
  if (questions < 1) {
    ui::ShowMessage("Ten test nie zawiera żadnych pytań !!!");
    return;
  }
  if (max_points < 0) {
    ui::ShowMessage("Ten test ma ujemną liczbę punktów !!!");
    return;
  }
  {
    ui::TRegistry registry;
    registry.OpenKey(settings::kProductKey, true);
    registry.WriteString(settings::kUserNameValue, NameEdit.Text());
  }
  const std::string header =
      exam::ExamHeaderLine(NameEdit.Text(), TSName.Caption(), ui::CurrentLongTime(),
                           ui::CurrentShortDate(), SETime.Value(), TSPyt.Caption(), TSPkt.Caption());
  naglowek1.SetCaption(header);
  naglowek2.SetCaption(header);
  naglowek1.SetLeft(0);
  naglowek2.SetLeft(Panel3.Width() + naglowek1.Width());
  Timer1.SetEnabled(true);

  ShowQuestion(1);
  Label13.SetCaption(TSPyt.Caption());
  NrPyt.SetCaption("1");
  PytBar.SetMaxValue(questions);
  PytBar.SetProgress(1);
  Label19.SetCaption(TSPkt.Caption());
  ZdobytoPkt.SetCaption("0");
  StraconoPkt.SetCaption("0");
  for (ui::TGauge* bar : {&ZdobytoBar, &StraconoBar}) {
    bar->SetMaxValue(max_points);
    bar->SetProgress(0);
  }
  minuty.SetValue(static_cast<std::uint32_t>(SETime.Value()));
  sekundy.SetValue(0);
  exam_running_ = true;
  deferred_ticks_ = 0;
  Czas.SetEnabled(true);
  NextQuestion = 2;

  Panel6.Hide();
  Offer({&SpeedButton3, &SpeedButton4}, false);
  SpeedButton1.SetTop(166);
  SpeedButton6.Show();
  SpeedButton6.SetEnabled(false);
  Offer({&SpeedButton14}, true);
  SpeedButton2.SetEnabled(false);
  Offer({&SpeedButton8}, true);
  Offer({&SpeedButton13, &SpeedButton12}, false);
  SAMPanel.Hide();
  ODPPanel.Hide();
  UncheckAnswers();
  EnableAnswers(true);
  Next.SetEnabled(false);
  Dalej.SetEnabled(false);
  if (OwnAnswerAllowed) OfferOwnAnswer();
}

void TEgzamin::ShowQuestion(int n) {
  const auto line = [&](int offset) {
    return Memo1.Line(static_cast<int>(exam::QuestionLine(n, offset)));
  };
  opis.Clear();
  opis.SetText(line(exam::kQuestionTextLine) + ":");
  L1.SetCaption(std::to_string(n) + ": " + opis.Line(0));
  L2.SetCaption(opis.Line(1));
  L3.SetCaption(opis.Line(2));
  ui::TLabel* answers[5] = {&odpA, &odpB, &odpC, &odpD, &odpE};
  for (int i = 0; i < exam::kAnswerCount; ++i) answers[i]->SetCaption(line(exam::kAnswerALine + i));
  LabelPrawda.SetCaption(line(exam::kRightAnswerLine));
  Zdobyto.SetCaption(line(exam::kPointsLine));
  OdpSam.SetCaption(line(exam::kOwnAnswerLine));
  if (n != ui::StrToInt(TSPyt.Caption()) + 1) {
    const exam::OwnAnswerField own = exam::ParseOwnAnswerField(OdpSam.Caption());
    OwnAnswerAllowed = own.allowed;
    OwnAnswerBonus = own.bonus;
  }
  if (const auto index = exam::AnswerIndex(LabelPrawda.Caption())) {
    LabelFullOdp.SetCaption(answers[*index]->Caption());
  }
}

void TEgzamin::OfferOwnAnswer() {
  if (Options != nullptr && Options->CheckBox2.Checked()) return;
  SAMPanel.Show();
  Panel7.Show();
  SamEdit.SetText("");
  RBSam.SetChecked(false);
  RBTest.SetChecked(false);
  RBSam.SetEnabled(true);
  RBTest.SetEnabled(true);
  RBSam.SetFocus();
  LabelAdd.SetCaption(OwnAnswerBonus);
  SpeedButton6.SetEnabled(false);
  SpeedButton7.SetEnabled(false);
  EnableAnswers(false);
}

void TEgzamin::SpeedButton8Click() {
  const int n = NextQuestion;
  const int questions = ui::StrToInt(TSPyt.Caption());
  ShowQuestion(n);
  Label13.SetCaption(TSPyt.Caption());
  NrPyt.SetCaption(std::to_string(n));
  PytBar.SetProgress(n);
  SAMPanel.Hide();
  UncheckAnswers();
  EnableAnswers(true);
  Offer({&SpeedButton12}, false);
  SpeedButton6.Show();
  SpeedButton6.SetEnabled(false);
  Next.SetEnabled(false);
  NextQuestion = n + 1;
  if (n != questions + 1 && OwnAnswerAllowed) OfferOwnAnswer();
  ODPPanel.Hide();
  if (NextQuestion == questions + 2) EndExam();
  SpeedButton8.SetEnabled(false);
}

void TEgzamin::CzasTimer() {
  if (judging_) {
    ++deferred_ticks_;
    return;
  }
  CountDown();
}

void TEgzamin::Judge(const std::function<void()>& judgement) {
  judging_ = true;
  try {
    judgement();
  } catch (...) {
    judging_ = false;
    throw;
  }
  judging_ = false;
  for (; deferred_ticks_ > 0 && exam_running_; --deferred_ticks_) CountDown();
  deferred_ticks_ = 0;
}

void TEgzamin::CountDown() {
  if (!exam_running_) return;
  std::uint32_t minutes = minuty.Value();
  std::uint32_t seconds = sekundy.Value();
  if (seconds == 0) {
    seconds = 60;
    minutes = minutes == 0 ? 0 : minutes - 1;
    minuty.SetValue(minutes);
  }
  --seconds;
  sekundy.SetValue(seconds);
  if (minutes == 0 && seconds == 0) {
    NextQuestion = ui::StrToInt(TSPyt.Caption()) + 1;
    SpeedButton8Click();
    Czas.SetEnabled(false);
  }
}

void TEgzamin::EndExam() {
  // An exam ends once. The countdown goes off first, before anything of the
  // end can show a box (a statistics file that cannot be written): a box's
  // message loop runs the timers, and a tick must not end the exam again.
  if (!exam_running_) return;
  exam_running_ = false;
  Czas.SetEnabled(false);
  deferred_ticks_ = 0;
  // Nothing on the summary page reaches the questions: their controls are
  // switched off, and so is the keyboard focus that one of them may hold.
  EnableAnswers(false);
  for (ui::TWinControl* control : {static_cast<ui::TWinControl*>(&RBSam),
                                   static_cast<ui::TWinControl*>(&RBTest),
                                   static_cast<ui::TWinControl*>(&SamEdit)}) {
    control->SetEnabled(false);
  }
  Offer({&SpeedButton7, &SpeedButton8, &SpeedButton13}, false);
  SpeedButton2.SetEnabled(false);
  Offer({&SpeedButton3, &SpeedButton5, &SpeedButton6, &SpeedButton12, &SpeedButton14}, false);
  SpeedButton4.SetTop(6);
  Offer({&SpeedButton9, &SpeedButton11, &SpeedButton10}, true);
  Dalej.SetEnabled(false);
  Next.SetEnabled(false);

  const exam::ExamSummary summary = exam::ComposeExamSummary(
      NameEdit.Text(), SETime.Value(), static_cast<int>(minuty.Value()),
      static_cast<int>(sekundy.Value()), Label19.Caption(), ZdobytoPkt.Caption(),
      StraconoPkt.Caption());
  RxLabel5.SetCaption(summary.congratulation);
  RxLabel6.SetCaption(summary.duration);
  RxLabel7.SetCaption(summary.points);
  RxLabel8.SetCaption(summary.percentage);
  RxLabel9.SetCaption(summary.grade_caption);
  if (summary.grade) RxLabel10.SetCaption(*summary.grade);

  // A statistics file that cannot be read or written is reported; the
  // summary shows all the same.
  ui::TApplication::Get().Guard([&] {
    AppendStatisticsLine(summary.whole_percentage);
  });
  Panel4.SetAlign(ui::TAlign::alClient);
  Panel4.Show();
}

void TEgzamin::AppendStatisticsLine(long long whole_percentage) {
  const std::string path = exam::StatisticsFilePath(exam::ReadSystemDirectory());
  exam::ExamRecord record;
  record.header_line = naglowek1.Caption();
  record.duration = RxLabel6.Caption();
  record.won = ZdobytoPkt.Caption();
  record.whole_percentage = whole_percentage;
  record.lost = StraconoPkt.Caption();
  record.grade = RxLabel10.Caption();
  exam::AppendStatistics(path, record);
}

// ------------------------------------------------------ answering, scoring

void TEgzamin::ChooseAnswer(char letter) {
  LabelOdp.SetCaption(std::string(1, letter));
  Radio(letter)->SetChecked(true);
  SpeedButton6.SetEnabled(true);
}

// The four feedback lines of an outcome, on the feedback panel.
void TEgzamin::ShowFeedback(exam::AnswerForm form, bool right) {
  const exam::FeedbackLines lines =
      exam::FeedbackFor(form, right, NameEdit.Text(), LabelFullOdp.Caption());
  RxLabel1.SetCaption(lines.line1);
  RxLabel2.SetCaption(lines.line2);
  RxLabel3.SetCaption(lines.line3);
  RxLabel4.SetCaption(lines.line4);
  SpeedButton6.SetEnabled(false);
  ODPPanel.Show();
}

void TEgzamin::SpeedButton6Click() {
  if (!SpeedButton6.Enabled()) return;
  Judge([this] {
    const bool right = exam::TestAnswerMatches(LabelPrawda.Caption(), LabelOdp.Caption());
    ShowFeedback(exam::AnswerForm::kTest, right);
    // Points that are not a whole number are reported; the exam goes on
    // without them.
    ui::TApplication::Get().Guard([&] {
      const exam::ScoreTotals totals = exam::ScoreAnswer(
          exam::AnswerForm::kTest, right, ZdobytoPkt.Caption(), StraconoPkt.Caption(),
          Zdobyto.Caption(), "");
      ZdobytoPkt.SetCaption(ui::IntToStr(totals.won));
      StraconoPkt.SetCaption(ui::IntToStr(totals.lost));
      ZdobytoBar.SetProgress(static_cast<int>(std::min<long long>(totals.won, INT_MAX)));
      StraconoBar.SetProgress(static_cast<int>(std::min<long long>(totals.lost, INT_MAX)));
    });
    EnableAnswers(false);
    SpeedButton8.SetEnabled(true);
    Next.SetEnabled(true);
    Next.SetFocus();
  });
}

void TEgzamin::RBSamClick() { SpeedButton7.SetEnabled(true); }

void TEgzamin::SpeedButton7Click() {
  if (RBTest.Checked()) {
    SAMPanel.Hide();
    EnableAnswers(true);
  } else if (RBSam.Checked()) {
    Panel7.Hide();
    SamEdit.SetEnabled(true);
    Next.SetEnabled(false);
    Offer({&SpeedButton6}, false);
    Offer({&SpeedButton12}, true);
    SamEdit.SetFocus();
  }
  SpeedButton7.SetEnabled(false);
}

void TEgzamin::SamEditKeyDown(WORD& key, ui::TShiftState) {
  if (key == VK_RETURN) JudgeOwnAnswer();
}

void TEgzamin::SpeedButton12Click() { JudgeOwnAnswer(); }

void TEgzamin::JudgeOwnAnswer() {
  // The answer is judged once: the edit and its OK are switched off after.
  if (!SamEdit.Enabled()) return;
  Judge([this] { JudgeOwnAnswerNow(); });
}

void TEgzamin::JudgeOwnAnswerNow() {
  const bool right = exam::OwnAnswerMatches(LabelFullOdp.Caption(), SamEdit.Text());
  ShowFeedback(exam::AnswerForm::kOwn, right);
  SamEdit.SetEnabled(false);
  SpeedButton12.SetEnabled(false);
  SAMPanel.Hide();
  if (right) {
    ui::TApplication::Get().Guard([&] {
      const exam::ScoreTotals totals =
          exam::ScoreAnswer(exam::AnswerForm::kOwn, true, ZdobytoPkt.Caption(),
                            StraconoPkt.Caption(), Zdobyto.Caption(), LabelAdd.Caption());
      ZdobytoPkt.SetCaption(ui::IntToStr(totals.won));
      ZdobytoBar.SetProgress(static_cast<int>(std::min<long long>(totals.won, INT_MAX)));
    });
    Offer({&SpeedButton8}, true);
    Next.SetEnabled(true);
    Next.SetFocus();
  } else {
    Offer({&SpeedButton8}, false);
    Offer({&SpeedButton13}, true);
    Dalej.SetEnabled(true);
    Dalej.SetFocus();
  }
}

void TEgzamin::DalejClick() {
  EnableAnswers(true);
  ODPPanel.Hide();
  SpeedButton6.Show();
  SpeedButton6.SetEnabled(false);
  Offer({&SpeedButton12, &SpeedButton13}, false);
  Offer({&SpeedButton8}, true);
  Dalej.SetEnabled(false);
}

void TEgzamin::AMouseMove(ui::TShiftState shift, int, int) {
  if (!shift.ctrl) return;
  const auto index = exam::AnswerIndex(LabelPrawda.Caption());
  if (!index) return;
  ui::TRadioButton* radio = Radio(static_cast<char>('a' + *index));
  if (!radio->EnabledInFact()) return;
  radio->SetChecked(true);
  radio->SetFocus();
}

void TEgzamin::SamEditMouseMove(ui::TShiftState shift, int, int) {
  if (shift.ctrl) SamEdit.SetText(LabelFullOdp.Caption());
}

// ------------------------------------------------------- right-press help

void TEgzamin::ShowHintPanel(const std::string& line1, const std::string& line2,
                             const std::string& line3) {
  HP.ShowLines(line1, line2, line3);
}

// Which button the press itself reports is not looked at: the right button
// held down is what counts.
void TEgzamin::HintMouseDown(exam::HintTopic topic, ui::TShiftState shift) {
  if (!shift.right) return;
  const exam::HintLines& lines = exam::HintLinesFor(topic);
  ShowHintPanel(lines.line1, lines.line2, lines.line3);
}

void TEgzamin::odpAMouseDown(char letter, ui::TShiftState shift) {
  // A long answer text can reach past the panel that covers the answers,
  // where its radio is disabled: that press moves no focus.
  ui::TRadioButton* radio = Radio(letter);
  if (shift.left && radio->CanFocus()) radio->SetFocus();
  HintMouseDown(exam::HintTopic::Answer, shift);
}

// ------------------------------------------------------------ about window

void TEgzamin::SpeedButton4Click() {
  if (About == nullptr) return;
  // Disabled first, so that nothing reaches this window while the about
  // window runs its update check on showing.
  SetEnabled(false);
  About->Show();
}
