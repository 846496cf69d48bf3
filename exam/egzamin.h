// TEgzamin: the exam window, the main window of the examination program.
// Every step of an exam happens on its pages, beside the column of large
// buttons on the left.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "controls/odometer.h"
#include "controls/scrollingcaption.h"
#include "exam/examrules.h"
#include "exam/hintpopup.h"
#include "exam/hintpopup_rules.h"
#include "ui/dialogs.h"
#include "ui/extctrls.h"
#include "ui/forms.h"
#include "ui/graphics.h"
#include "ui/images.h"
#include "ui/stdctrls.h"
#include "ui/textbuffer.h"
#include "ui/timers.h"

class TF_About;
class Topcje;
class TStatystyka;

class TEgzamin : public ui::TForm {
 public:
  TEgzamin();

  // The secondary windows, set by the program's main routine once they
  // exist; while one is null, its button opens nothing.
  TStatystyka* Statistics = nullptr;
  Topcje* Options = nullptr;
  TF_About* About = nullptr;
  // The splash window, which the first showing of this window frees.
  std::unique_ptr<ui::TForm> Splash;

  // The button column.
  ui::TPanel Panel1{this};
  ui::TSpeedButton SpeedButton5{&Panel1};   // "&Opcje"
  ui::TSpeedButton SpeedButton10{&Panel1};  // "&Statystyki"
  ui::TSpeedButton SpeedButton3{&Panel1};   // "&Start"
  ui::TSpeedButton SpeedButton14{&Panel1};  // "&Powrót ..."
  ui::TSpeedButton SpeedButton11{&Panel1};  // "Oceny"
  ui::TSpeedButton SpeedButton4{&Panel1};   // "Abo&ut"
  ui::TSpeedButton SpeedButton1{&Panel1};   // "&Zamknij"
  ui::TSpeedButton SpeedButton6{&Panel1};   // "O&K", test form
  ui::TSpeedButton SpeedButton12{&Panel1};  // "O&K", own answer
  ui::TSpeedButton SpeedButton9{&Panel1};   // "&Egzaminuj ..."

  // The page area and its pages, from the bottom of the stack to the top.
  ui::TPanel Panel2{this};

  ui::TPanel Panel3{&Panel2};  // question page
  ui::TLabel naglowek1{&Panel3};
  ui::TLabel naglowek2{&Panel3};
  ui::TPanel Panel9{&Panel3};
  ui::TPanel Panel10{&Panel3};
  ui::TBevel Bevel2{&Panel3};
  ui::TLabel L1{&Panel3};
  ui::TLabel L2{&Panel3};
  ui::TLabel L3{&Panel3};
  ui::TGroupBox GroupBox2{&Panel3};
  ui::TRadioButton A{&GroupBox2};
  ui::TRadioButton B{&GroupBox2};
  ui::TRadioButton C{&GroupBox2};
  ui::TRadioButton D{&GroupBox2};
  ui::TRadioButton E{&GroupBox2};
  ui::TLabel odpA{&GroupBox2};
  ui::TLabel odpB{&GroupBox2};
  ui::TLabel odpC{&GroupBox2};
  ui::TLabel odpD{&GroupBox2};
  ui::TLabel odpE{&GroupBox2};
  ui::TGroupBox GroupBox3{&Panel3};
  ui::TLabel Label2{&GroupBox3};   // "Liczba pytań :"
  ui::TLabel Label3{&GroupBox3};   // "Numer pytania :"
  ui::TLabel Label4{&GroupBox3};   // "Max. ilość punktów :"
  ui::TLabel Label5{&GroupBox3};   // "Zdobyto :"
  ui::TLabel Label6{&GroupBox3};   // "Stracono :"
  ui::TLabel Label7{&GroupBox3};   // "Ilość punktów do zdobycia :"
  ui::TLabel Label8{&GroupBox3};   // "Odpowiedź samodzielna :"
  ui::TLabel Label13{&GroupBox3};
  ui::TLabel NrPyt{&GroupBox3};
  ui::TLabel Label19{&GroupBox3};
  ui::TLabel ZdobytoPkt{&GroupBox3};
  ui::TLabel StraconoPkt{&GroupBox3};
  ui::TLabel Zdobyto{&GroupBox3};
  ui::TLabel OdpSam{&GroupBox3};
  ui::TGauge Gauge1{&GroupBox3};
  ui::TGauge PytBar{&GroupBox3};
  ui::TGauge Gauge4{&GroupBox3};
  ui::TGauge ZdobytoBar{&GroupBox3};
  ui::TGauge StraconoBar{&GroupBox3};
  ui::TLabel Label18{&GroupBox3};  // "Czas :", the blanks and ":" around the counters
  controls::TOdometer minuty{&GroupBox3};
  controls::TOdometer sekundy{&GroupBox3};
  // Hidden below the visible part of the question page.
  // The hidden buffers, held without windows: the test text, the scrambled
  // text as read, and the word-wrapping buffer of display lines.
  ui::TTextBuffer Memo1;
  ui::TTextBuffer Memo2;
  ui::TTextBuffer opis;
  ui::TLabel LabelOdp{&Panel3};
  ui::TLabel LabelPrawda{&Panel3};
  ui::TLabel LabelFullOdp{&Panel3};
  ui::TButton Next{&Panel3};
  ui::TButton Dalej{&Panel3};

  ui::TPanel SAMPanel{&Panel2};  // own-answer panel
  ui::TLabel Label21{&SAMPanel};
  ui::TEdit SamEdit{&SAMPanel};
  ui::TPanel Panel7{&SAMPanel};
  ui::TLabel Label22{&Panel7};
  ui::TLabel Label23{&Panel7};
  ui::TLabel LabelAdd{&Panel7};
  ui::TRadioButton RBSam{&Panel7};
  ui::TRadioButton RBTest{&Panel7};
  ui::TSpeedButton SpeedButton7{&Panel7};  // "Da&lej"

  ui::TPanel ODPPanel{&Panel2};  // feedback panel
  ui::TRxLabel RxLabel1{&ODPPanel};
  ui::TRxLabel RxLabel2{&ODPPanel};
  ui::TRxLabel RxLabel3{&ODPPanel};
  ui::TRxLabel RxLabel4{&ODPPanel};
  ui::TSpeedButton SpeedButton8{&ODPPanel};   // "O&K", next question
  ui::TSpeedButton SpeedButton13{&ODPPanel};  // "O&K", back to the test form

  ui::TPanel Panel4{&Panel2};  // summary page
  ui::TRxLabel RxLabel5{&Panel4};
  ui::TRxLabel RxLabel6{&Panel4};
  ui::TRxLabel RxLabel7{&Panel4};
  ui::TRxLabel RxLabel8{&Panel4};
  ui::TRxLabel RxLabel9{&Panel4};
  ui::TRxLabel RxLabel10{&Panel4};
  ui::TImage TS2Icon{&Panel4};
  ui::TPanel Panel8{&Panel4};  // grade scale
  ui::TLabel Label25{&Panel8};

  ui::TPanel Panel6{&Panel2};  // start page
  ui::TLabel Label24{&Panel6};
  ui::TBevel Bevel1{&Panel6};
  ui::TLabel Label9{&Panel6};   // " Podaj swoje imię: "
  ui::TEdit NameEdit{&Panel6};
  ui::TLabel Label10{&Panel6};  // " Podaj czas trwania egzaminu: "
  ui::TSpinEdit SETime{&Panel6};
  ui::TGroupBox GroupBox1{&Panel6};
  ui::TLabel Directory{&GroupBox1};
  ui::TLabel Label11{&GroupBox1};  // "Opis :"
  ui::TLabel Linia1{&GroupBox1};
  ui::TLabel Linia2{&GroupBox1};
  ui::TLabel Label12{&GroupBox1};  // "Nazwa :"
  ui::TLabel TSName{&GroupBox1};
  ui::TLabel Label14{&GroupBox1};  // "Autor testu :"
  ui::TLabel TSAutor{&GroupBox1};
  ui::TLabel Label15{&GroupBox1};  // "Utworzony :"
  ui::TLabel TSData{&GroupBox1};
  ui::TLabel Label16{&GroupBox1};  // "Liczba pytań :"
  ui::TLabel TSPyt{&GroupBox1};
  ui::TLabel Label20{&GroupBox1};  // "Max. ilość punktów :"
  ui::TLabel TSPkt{&GroupBox1};
  ui::TLabel Label26{&GroupBox1};  // "Ilość odpowiedzi samodzielnych :"
  ui::TLabel TSSam{&GroupBox1};
  ui::TSpeedButton SpeedButton2{&GroupBox1};  // "&Wybierz test ..."
  ui::TLabel Label1{&Panel6};
  controls::TOdometer Odometer1{&Panel6};

  // The hint popup, on the window itself above every page.
  THintPopup HP{this};

  ui::TTimer Czas;
  ui::TTimer Timer1;
  ui::TOpenDialog OpenTest;
  controls::TScrollingCaption ScrollingCaption1{*this};

  // Test loading and the start page's test details.
  void LoadTestFile(const std::string& path);
  void SpeedButton2Click();

  // Keyboard and the window's own buttons.
  void NameEditKeyDown(WORD& key, ui::TShiftState shift);
  void AKeyDown(WORD& key, ui::TShiftState shift);
  void RBSamKeyDown(WORD& key, ui::TShiftState shift);
  void NextClick();
  void SpeedButton11MouseDown(ui::TMouseButton, ui::TShiftState, int, int);
  void SpeedButton11MouseUp(ui::TMouseButton, ui::TShiftState, int, int);
  void Timer1Timer();
  void SpeedButton14Click();
  void SpeedButton9Click();
  void SpeedButton1Click();
  void SETimeChange();

  // The exam flow.
  void SpeedButton3Click();
  void SpeedButton8Click();
  void CzasTimer();

  // Answering and scoring.
  void ChooseAnswer(char letter);
  void SpeedButton6Click();
  void RBSamClick();
  void SpeedButton7Click();
  void SamEditKeyDown(WORD& key, ui::TShiftState shift);
  void SpeedButton12Click();
  void DalejClick();
  void AMouseMove(ui::TShiftState shift, int x, int y);
  void SamEditMouseMove(ui::TShiftState shift, int x, int y);

  // Start-up and end (egzamin_startup.cpp).
  void FormCreate();
  void FormShow();
  void FormClose();
  void RegisterFileAssociation();

  // The secondary windows.
  void SpeedButton5Click();
  void SpeedButton10Click();

  // The right-press help: the popup with a control's lines, and the press
  // on an answer text, whose left button also focuses that answer's radio.
  void ShowHintPanel(const std::string& line1, const std::string& line2, const std::string& line3);
  void HintMouseDown(exam::HintTopic topic, ui::TShiftState shift);
  void odpAMouseDown(char letter, ui::TShiftState shift);

  // "Abo&ut": the about window, without waiting for it; this window stays
  // disabled until it closes.
  void SpeedButton4Click();

 private:
  // The window's definition (egzamin_layout.cpp), in the order of its
  // description.
  void DefineWindow();
  void DefineButtonColumn();
  void DefineQuestionPage();
  void DefineOwnAnswerPanel();
  void DefineFeedbackPanel();
  void DefineSummaryPage();
  void DefineStartPage();
  void DefineComponents();
  void DefineHintPopup();

  void ShowStartPage();
  void ShowQuestion(int n);
  void OfferOwnAnswer();
  void EndExam();
  // One second of the countdown; at 0:00 it ends the exam.
  void CountDown();
  // Runs a judgement with the countdown held back: a tick that comes while
  // the judgement shows a box (whose message loop runs the timers) waits
  // until the judgement is over, and then runs.
  void Judge(const std::function<void()>& judgement);
  void AppendStatisticsLine(long long whole_percentage);
  void JudgeOwnAnswer();
  void JudgeOwnAnswerNow();
  void ShowFeedback(exam::AnswerForm form, bool right);
  void EnableAnswers(bool enabled);
  void UncheckAnswers();
  ui::TRadioButton* Radio(char letter);

  // "Path" was missing or stale when the window was made: the test-file
  // type is registered when it is shown.
  bool registration_due_ = false;
  // From Start until the end of the exam or Powrót: the end runs once.
  bool exam_running_ = false;
  bool judging_ = false;
  int deferred_ticks_ = 0;
  int NextQuestion = 0;
  bool OwnAnswerAllowed = false;
  std::string OwnAnswerBonus;
  ui::TBitmap glyphs_[10];
};
