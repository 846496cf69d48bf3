// TEdytor: the editor window, the main window of the test editor. Four
// overlapping pages (start, header, question, summary) above a bar of
// buttons; a hidden panel holds the question list and the composed text.
#pragma once

#include <string>
#include <vector>

#include "editor/testrules.h"
#include "ui/dialogs.h"
#include "ui/extctrls.h"
#include "ui/forms.h"
#include "ui/graphics.h"
#include "ui/images.h"
#include "ui/stdctrls.h"

class TEdytor : public ui::TForm {
 public:
  TEdytor();

  // The page area, from the back to the front: the question page with the
  // header page inside it, the start page, the summary page.
  ui::TPanel Panel2{this};  // question page
  ui::TLabel Label1{&Panel2};  // "Pytanie nr :"
  ui::TLabel Pyt{&Panel2};
  ui::TLabel BackTrueOdp{&Panel2};
  ui::TEdit Pytanie{&Panel2};
  ui::TLabel Label2{&Panel2};  // "Odpowiedź A:" to "Odpowiedź E:"
  ui::TLabel Label3{&Panel2};
  ui::TLabel Label4{&Panel2};
  ui::TLabel Label5{&Panel2};
  ui::TLabel Label6{&Panel2};
  ui::TEdit A{&Panel2};
  ui::TEdit B{&Panel2};
  ui::TEdit C{&Panel2};
  ui::TEdit D{&Panel2};
  ui::TEdit E{&Panel2};
  ui::TLabel Label7{&Panel2};  // "Poprawna odpowiedź :"
  ui::TRadioButton OdpA{&Panel2};
  ui::TRadioButton OdpB{&Panel2};
  ui::TRadioButton OdpC{&Panel2};
  ui::TRadioButton OdpD{&Panel2};
  ui::TRadioButton OdpE{&Panel2};
  ui::TLabel Label8{&Panel2};  // "Ilość punktów do zdobycia :"
  ui::TSpinEdit Lpkt{&Panel2};
  ui::TPanel Panel3{&Panel2};  // the own-answer group
  ui::TLabel Label9{&Panel3};  // "Odpowiedź samodzielna :"
  ui::TRadioButton SamNo{&Panel3};
  ui::TRadioButton SamYes{&Panel3};
  ui::TLabel Label10{&Panel3};
  ui::TSpinEdit SamAdd{&Panel3};

  ui::TPanel Panel4{&Panel2};  // header page
  ui::TLabel Label16{&Panel4};  // "Wprowadź najpierw dane początkowe:"
  ui::TLabel Label11{&Panel4};  // "Nazwa testu :"
  ui::TEdit NazwaT{&Panel4};
  ui::TLabel Label12{&Panel4};  // "Autor testu :"
  ui::TEdit AutorT{&Panel4};
  ui::TLabel Label13{&Panel4};  // "Data utworzenia :"
  ui::TDateTimePicker DataT{&Panel4};
  ui::TLabel Label14{&Panel4};  // "Opis testu :"
  ui::TEdit OpisT{&Panel4};
  ui::TLabel Label17{&Panel4};  // "Liczba pytań:"
  ui::TSpinEdit IlePyt{&Panel4};

  ui::TPanel Panel5{this};  // start page
  ui::TBevel Bevel1{&Panel5};
  ui::TImage Image1{&Panel5};
  ui::TLabel Label15{&Panel5};  // "Brenvik"
  ui::TLabel Label20{&Panel5};  // "Pennato"
  ui::TLabel Label21{&Panel5};
  ui::TGroupBox GroupBox1{&Panel5};
  ui::TLabel Label22{&GroupBox1};
  ui::TLabel Label23{&GroupBox1};
  ui::TLabel Label24{&GroupBox1};

  ui::TPanel Panel6{this};  // summary page
  ui::TLabel Label18{&Panel6};  // "Podsumowanie:"
  ui::TLabel LZnakow{&Panel6};
  ui::TLabel LSlow{&Panel6};
  ui::TLabel SumaPkt{&Panel6};
  ui::TLabel SumaSam{&Panel6};
  ui::TLabel Odpowiedzi{&Panel6};
  ui::TLabel Label19{&Panel6};  // "Test został pomyślnie zakończony :-)"
  ui::TSpeedButton SpeedButton3{&Panel6};  // runs the examination program

  // Never seen: the two text buffers.
  ui::TPanel Panel7{this};
  ui::TMemo Memo1{&Panel7};   // the question list; after the finish, the file's bytes
  ui::TMemo glowne{&Panel7};  // the composed test text

  // The button bar.
  ui::TPanel Panel1{this};
  ui::TSpeedButton SpeedButton6{&Panel1};  // "P&oprzednie pytanie"
  ui::TSpeedButton SpeedButton8{&Panel1};  // "&Dalej"
  ui::TSpeedButton SpeedButton1{&Panel1};  // "Nowy"
  ui::TSpeedButton SpeedButton2{&Panel1};  // "Otwórz"
  ui::TSpeedButton SaveAs{&Panel1};        // "&Zapisz jako..." or "&Zapisz"
  ui::TSpeedButton SpeedButton7{&Panel1};  // "&Następne pytanie"
  ui::TSpeedButton SpeedButton5{&Panel1};  // "Zamknij"
  ui::TImage TSXIcon{&Panel1};             // the unfinished-test icon, outside the bar

  ui::TOpenDialog OpenTest;
  ui::TSaveDialog SaveTest;

  // The command-line arguments after the program's own name; the first one
  // is opened when the window is first shown.
  std::vector<std::string> Arguments;

  // Creation and the window's own steps.
  void FormCreate();
  void FormShow();
  void RegisterFileTypes();
  void Nowy1Click();
  void SpeedButton8Click();
  void SpeedButton5Click();
  void NazwaTChange();
  void PytanieChange();
  void LpktChange();
  void SamAddChange();

  // The question list.
  void SpeedButton7Click();
  void SpeedButton6Click();
  void ComposeTest();

  // Files.
  void SaveAsClick();
  void SaveTestCanClose(bool& can_close);
  void SpeedButton2Click();
  void OpenTestFile(const std::string& path);
  void RemoveEmptyLines();

  // The summary page's run button.
  void SpeedButton3Click();

  int CurrentQuestion = 0;
  int TotalPoints = 0;
  int OwnAnswerCount = 0;
  bool SaveConfirmed = false;

 private:
  void DefineWindow();
  void DefineButtonBar();
  void DefineStartPage();
  void DefineHeaderPage();
  void DefineQuestionPage();
  void DefineSummaryPage();

  editor::QuestionFields ReadFields() const;
  void WriteFields(const editor::QuestionFields& fields);
  void LoadBlock(int k);
  editor::HeaderFields ReadHeader() const;
  void EnableQuestionFields(bool enabled);
  void ClearQuestionFields();
  void ClearTestFields();
  void UncheckQuestionRadios();
  void ShowHeaderPage();
  void Finish();

  ui::TRadioButton* Letters[5] = {&OdpA, &OdpB, &OdpC, &OdpD, &OdpE};
  ui::TEdit* Answers[5] = {&A, &B, &C, &D, &E};
  ui::TBitmap glyphs_[8];
};
