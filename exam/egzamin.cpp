#include "exam/egzamin.h"

#include <algorithm>
#include <climits>

#include "exam/examrules.h"
#include "exam/glyphs.h"
#include "exam/settings.h"
#include "exam/statistics.h"
#include "exam/statisticsfile.h"
#include "exam/testfile.h"
#include "ui/application.h"
#include "ui/registry.h"
#include "ui/sysfiles.h"

namespace {

// Fonts of the window definition.
ui::TFont SansSerif(int height, bool bold = false) {
  ui::TFont font;
  font.height = height;
  font.style.bold = bold;
  return font;
}

ui::TFont TimesNewRoman(int height, bool bold, ui::TColor color) {
  ui::TFont font;
  font.name = "Times New Roman";
  font.height = height;
  font.style.bold = bold;
  font.color = color;
  font.charset = EASTEUROPE_CHARSET;
  return font;
}

void Place(ui::TControl& control, int left, int top, int width, int height) {
  control.SetBounds(left, top, width, height);
}

void PlaceText(ui::TControl& control, int left, int top, const std::string& caption,
             bool bold = false) {
  control.SetBounds(left, top, control.Width(), control.Height());
  if (bold) control.SetFont(SansSerif(11, true));
  control.SetCaption(caption);
}

void DefineColumnButton(ui::TSpeedButton& button, int top, const std::string& caption,
                        const std::string& hint, const ui::TBitmap& glyph, bool shown) {
  button.SetBounds(8, top, 73, 63);
  button.SetFlat(true);
  button.SetCaption(caption);
  button.SetHint(hint);
  button.SetGlyph(glyph.Handle());
  button.SetVisible(shown);
  button.SetEnabled(shown);
}

void DefineCentred(ui::TRxLabel& label, int top, int width, const ui::TFont& font) {
  label.SetAutoSize(false);
  label.SetAlignment(ui::TAlignment::taCenter);
  label.SetTransparent(true);
  label.SetFont(font);
  label.SetBounds(4, top, width, font.height + 8);
}

// Where the value of the hidden counter labels sits: far below the page.
constexpr int kHiddenTop = 400;

}  // namespace

TEgzamin::TEgzamin() : ui::TForm(L"TEgzamin") {
  DefineWindow();
}

void TEgzamin::DefineWindow() {
  SetCaption(settings::kWindowCaption);
  SetBorderStyle(ui::TFormBorderStyle::bsSingle);
  SetBorderIcons({/*system_menu=*/true, /*minimize=*/true, /*maximize=*/false});
  SetClientSize(602, 307);
  SetPosition(ui::TPosition::poScreenCenter);
  SetFont(SansSerif(11));
  SetShowHint(true);

  const GlyphKind kinds[10] = {GlyphKind::Options, GlyphKind::Statistics, GlyphKind::Start,
                               GlyphKind::Back,    GlyphKind::Grades,     GlyphKind::About,
                               GlyphKind::Close,   GlyphKind::Ok,         GlyphKind::Open,
                               GlyphKind::Again};
  for (int i = 0; i < 10; ++i) glyphs_[i] = MakeGlyph(kinds[i]);
  enum { kOptions, kStatistics, kStart, kBack, kGrades, kAbout, kClose, kOk, kOpen, kAgain };

  // The button column.
  Panel1.SetBounds(0, 0, 89, 307);
  Panel1.SetAlign(ui::TAlign::alLeft);
  DefineColumnButton(SpeedButton5, 6, "&Opcje", "Opcje dostępne w programie", glyphs_[kOptions], true);
  DefineColumnButton(SpeedButton10, 6, "&Statystyki", "Statystyki", glyphs_[kStatistics], false);
  DefineColumnButton(SpeedButton3, 86, "&Start", "Rozpocznij test", glyphs_[kStart], false);
  DefineColumnButton(SpeedButton14, 86, "&Powrót ...", "Powróć do wyboru testu", glyphs_[kBack], false);
  DefineColumnButton(SpeedButton11, 86, "Oceny", "Skala ocen", glyphs_[kGrades], false);
  DefineColumnButton(SpeedButton4, 166, "Abo&ut", "O programie", glyphs_[kAbout], true);
  DefineColumnButton(SpeedButton1, 240, "&Zamknij", "Zakończ działanie programu", glyphs_[kClose], true);
  DefineColumnButton(SpeedButton6, 240, "O&K", "Zatwierdź wybór", glyphs_[kOk], false);
  DefineColumnButton(SpeedButton12, 240, "O&K", "Zatwierdź wybór", glyphs_[kOk], false);
  DefineColumnButton(SpeedButton9, 240, "&Egzaminuj ...", "Egzaminuj ponownie", glyphs_[kAgain], false);

  Panel2.SetAlign(ui::TAlign::alClient);
  Panel2.SetBevelOuter(ui::TPanelBevel::bvRaised);

  // The question page.
  Panel3.SetAlign(ui::TAlign::alClient);
  Panel3.SetBevelOuter(ui::TPanelBevel::bvNone);
  for (ui::TLabel* header : {&naglowek1, &naglowek2}) {
    header->SetFont(TimesNewRoman(13, false, ui::clWindowText));
    header->SetBounds(0, 4, 0, 0);
  }
  Place(Panel9, 0, 0, 9, 21);
  Place(Panel10, 503, 0, 12, 21);
  Panel9.SetBevelOuter(ui::TPanelBevel::bvNone);
  Panel10.SetBevelOuter(ui::TPanelBevel::bvNone);
  Place(Bevel2, 4, 23, 505, 50);
  Bevel2.SetHint("Pytanie");
  Bevel2.SetShowHint(false);
  int question_line = 25;
  for (ui::TLabel* line : {&L1, &L2, &L3}) {
    line->SetFont(SansSerif(13));
    line->SetBounds(8, question_line, 0, 0);
    line->SetHint("Pytanie");
    question_line += 15;
  }
  GroupBox2.SetFont(SansSerif(13));
  Place(GroupBox2, 4, 76, 505, 142);
  GroupBox2.SetCaption(" Proponowane odpowiedzi : ");
  GroupBox2.SetHint("Proponowane dopowiedzi");
  ui::TRadioButton* radios[5] = {&A, &B, &C, &D, &E};
  ui::TLabel* answers[5] = {&odpA, &odpB, &odpC, &odpD, &odpE};
  for (int i = 0; i < 5; ++i) {
    const char letter = static_cast<char>('a' + i);
    const std::string hint = std::string("Odpowiedź ") + static_cast<char>('A' + i);
    radios[i]->SetFont(SansSerif(13, true));
    Place(*radios[i], 16, 24 + 24 * i, 40, 17);
    radios[i]->SetCaption(std::string("&") + static_cast<char>('A' + i) + " :");
    radios[i]->SetHint(hint);
    radios[i]->SetEnabled(false);
    radios[i]->OnClick = [this, letter] { ChooseAnswer(letter); };
    radios[i]->OnKeyDown = [this](WORD& key, ui::TShiftState shift) { AKeyDown(key, shift); };
    radios[i]->OnMouseMove = [this](ui::TShiftState shift, int x, int y) { AMouseMove(shift, x, y); };
    answers[i]->SetBounds(56, 25 + 24 * i, 0, 0);
    answers[i]->SetHint(hint);
    answers[i]->SetShowAccelChar(false);
    answers[i]->OnClick = [this, letter] { ChooseAnswer(letter); };
    answers[i]->OnMouseMove = [this](ui::TShiftState shift, int x, int y) { AMouseMove(shift, x, y); };
  }

  Place(GroupBox3, 4, 220, 505, 82);
  GroupBox3.SetCaption(" Statystyka : ");
  // Three columns of captions, each followed by its bold value and gauge;
  // the places follow the captions' widths in the window's font.
  struct Row {
    ui::TLabel& caption;
    const char* text;
    ui::TLabel& value;
    ui::TGauge* gauge;
    const char* hint;
  };
  auto column = [&](int left, int width_of_values, std::initializer_list<Row> rows) {
    int caption_width = 0;
    for (const Row& row : rows) {
      caption_width = std::max<int>(caption_width, ui::MeasureText(Font(), row.text).cx);
    }
    int top = 16;
    for (const Row& row : rows) {
      PlaceText(row.caption, left, top, row.text);
      PlaceText(row.value, left + caption_width + 4, top, "0", true);
      row.value.SetHint(row.hint);
      if (row.gauge != nullptr) {
        Place(*row.gauge, left + caption_width + 4 + width_of_values, top - 3, 41, 20);
      }
      top += 22;
    }
    return left + caption_width + 4 + width_of_values + 41 + 10;
  };
  int next = column(6, 22, {{Label2, "Liczba pytań :", Label13, &Gauge1, "Liczba pytań w teście"},
                            {Label3, "Numer pytania :", NrPyt, &PytBar, "Numer aktualnego pytania"}});
  next = column(next, 24,
                {{Label4, "Max. ilość punktów :", Label19, &Gauge4, "Maksymalna ilość punktów do zdobycia"},
                 {Label5, "Zdobyto :", ZdobytoPkt, &ZdobytoBar, "Ilość zdobytych punktów"},
                 {Label6, "Stracono :", StraconoPkt, &StraconoBar, "Ilość straconych punktów"}});
  // The third column is narrow: each value stands under its caption.
  PlaceText(Label7, next, 12, "Ilość punktów do zdobycia :");
  PlaceText(Zdobyto, next, 26, "0", true);
  Zdobyto.SetHint("Ilość punktów do zdobycia w tym pytaniu");
  PlaceText(Label8, next, 42, "Odpowiedź samodzielna :");
  PlaceText(OdpSam, next, 56, "", true);
  OdpSam.SetHint("Pokazuje, czy jest w tym pytaniu odpowiedź samodzielna, i ile jest za nią punktów");
  struct Bar {
    ui::TGauge& gauge;
    ui::TColor color;
    const char* hint;
  } bars[] = {
      {Gauge1, ui::clBlue, ""},
      {PytBar, ui::clRed, "Pasek postępu pokazujący ile procęt pytań przeszedłeś"},
      {Gauge4, ui::clBlue, ""},
      {ZdobytoBar, ui::clLime, "Pasek postępu pokazujący ile procęt punktów zdobyłeś z całości"},
      {StraconoBar, ui::clRed, "Pasek postępu pokazujący ile procęt punktów straciłeś z całości"},
  };
  for (Bar& bar : bars) {
    bar.gauge.SetForeColor(bar.color);
    bar.gauge.SetHint(bar.hint);
  }
  Gauge1.SetProgress(100);
  Gauge4.SetProgress(100);
  PlaceText(Label18, 6, 60, "Czas :" + std::string(15, ' ') + ":");
  for (controls::TOdometer* counter : {&minuty, &sekundy}) {
    counter->SetAnimationType(controls::TAnimationType::atNone);
    counter->SetDigitCount(2);
  }
  const int counters_left = 6 + ui::MeasureText(Font(), "Czas : ").cx;
  minuty.SetBounds(counters_left, 56, 0, 0);
  sekundy.SetBounds(6 + ui::MeasureText(Font(), Label18.Caption()).cx + 2, 56, 0, 0);
  minuty.SetHint("Ilość minut pozostałych do końca egzaminu");
  sekundy.SetHint("Ilość sekund pozostałych do końca egzaminu");

  // The hidden buffers, labels and Enter targets, below the visible part.
  for (ui::TMemo* memo : {&Memo1, &Memo2}) {
    Place(*memo, 0, kHiddenTop, 185, 89);
    memo->SetEnabled(false);
  }
  opis.SetFont(SansSerif(13));
  Place(opis, 0, kHiddenTop + 100, 475, 89);
  opis.SetReadOnly(true);
  opis.SetEnabled(false);
  LabelOdp.SetBounds(200, kHiddenTop, 0, 0);
  LabelPrawda.SetBounds(200, kHiddenTop + 20, 0, 0);
  LabelFullOdp.SetBounds(200, kHiddenTop + 40, 0, 0);
  Place(Next, 300, kHiddenTop, 75, 25);
  Next.SetCaption("Next");
  Next.SetEnabled(false);
  Next.OnClick = [this] { NextClick(); };
  Place(Dalej, 380, kHiddenTop, 75, 25);
  Dalej.SetCaption("Dalej");
  Dalej.SetEnabled(false);
  Dalej.OnClick = [this] { DalejClick(); };

  // The own-answer panel.
  Place(SAMPanel, 16, 90, 489, 121);
  SAMPanel.SetBevelOuter(ui::TPanelBevel::bvNone);
  SAMPanel.SetVisible(false);
  Label21.SetFont(SansSerif(16));
  PlaceText(Label21, 8, 24, "Podaj odpowiedź samodzielną :");
  Place(SamEdit, 8, 52, 281, 21);
  SamEdit.SetHint("Odpowiedź samodzielna");
  SamEdit.SetEnabled(false);
  SamEdit.OnKeyDown = [this](WORD& key, ui::TShiftState shift) { SamEditKeyDown(key, shift); };
  SamEdit.OnMouseMove = [this](ui::TShiftState shift, int x, int y) { SamEditMouseMove(shift, x, y); };
  Place(Panel7, 0, 0, 473, 121);
  Panel7.SetBevelOuter(ui::TPanelBevel::bvNone);
  const char* extra_hint = "Liczba dodatkowych punktów, za odpowiedź samodzielną";
  Label22.SetFont(SansSerif(13, true));
  PlaceText(Label22, 8, 8, "Pytanie zawiera odpowiedź samodzielną.");
  Label23.SetFont(SansSerif(13));
  PlaceText(Label23, 8, 32, "Do zdobycia jest dodatkowe" + std::string(8, ' ') +
                              "pkt. Wybierz formę pytania :");
  LabelAdd.SetFont(SansSerif(13, true));
  PlaceText(LabelAdd, 8 + ui::MeasureText(SansSerif(13), "Do zdobycia jest dodatkowe ").cx, 32, "");
  for (ui::TLabel* label : {&Label22, &Label23, &LabelAdd}) label->SetHint(extra_hint);
  Place(RBSam, 24, 60, 120, 17);
  RBSam.SetCaption("&samodzielna");
  RBSam.SetHint("Sam wpisujesz odpowiedź");
  Place(RBTest, 24, 84, 120, 17);
  RBTest.SetCaption("&testowa");
  RBTest.SetHint("Pytania są w fromie testowej");
  for (ui::TRadioButton* radio : {&RBSam, &RBTest}) {
    radio->OnClick = [this] { RBSamClick(); };
    radio->OnKeyDown = [this](WORD& key, ui::TShiftState shift) { RBSamKeyDown(key, shift); };
  }
  Place(SpeedButton7, 392, 52, 73, 63);
  SpeedButton7.SetFlat(true);
  SpeedButton7.SetCaption("Da&lej");
  SpeedButton7.SetHint("Przejdź do wybranej formy pytania");
  SpeedButton7.SetGlyph(glyphs_[kOk].Handle());
  SpeedButton7.SetEnabled(false);
  SpeedButton7.OnClick = [this] { SpeedButton7Click(); };

  // The feedback panel.
  Place(ODPPanel, 5, 76, 504, 142);
  ODPPanel.SetBevelOuter(ui::TPanelBevel::bvNone);
  ODPPanel.SetBevelInner(ui::TPanelBevel::bvLowered);
  ODPPanel.SetVisible(false);
  DefineCentred(RxLabel1, 4, 496, TimesNewRoman(27, true, 8421440));
  DefineCentred(RxLabel2, 36, 496, TimesNewRoman(27, true, ui::clPurple));
  DefineCentred(RxLabel3, 68, 496, TimesNewRoman(27, true, 10485760));
  DefineCentred(RxLabel4, 102, 410, TimesNewRoman(16, false, ui::clYellow));
  for (ui::TRxLabel* label : {&RxLabel1, &RxLabel2, &RxLabel3}) {
    label->SetShadowSize(2);
    label->SetShadowColor(ui::clGray);
  }
  RxLabel1.SetShadowPos(ui::TShadowPosition::spLeftTop);
  RxLabel2.SetShadowPos(ui::TShadowPosition::spRightTop);
  RxLabel3.SetShadowPos(ui::TShadowPosition::spLeftBottom);
  RxLabel4.SetShadowSize(0);
  for (ui::TSpeedButton* ok : {&SpeedButton8, &SpeedButton13}) {
    Place(*ok, 426, 74, 73, 63);
    ok->SetFlat(true);
    ok->SetCaption("O&K");
    ok->SetGlyph(glyphs_[kOk].Handle());
  }
  SpeedButton8.SetHint("Przejdź do następnego pytania");
  SpeedButton13.SetHint("Przejdź do następnrgo pytania");
  SpeedButton13.SetVisible(false);
  SpeedButton13.SetEnabled(false);
  SpeedButton8.OnClick = [this] { SpeedButton8Click(); };
  SpeedButton13.OnClick = [this] { DalejClick(); };

  // The summary page and its grade scale.
  Panel4.SetAlign(ui::TAlign::alClient);
  Panel4.SetBevelOuter(ui::TPanelBevel::bvNone);
  Panel4.SetVisible(false);
  const int sizes[6] = {27, 24, 21, 27, 27, 27};
  ui::TRxLabel* summary[6] = {&RxLabel5, &RxLabel6, &RxLabel7, &RxLabel8, &RxLabel9, &RxLabel10};
  int top = 12;
  for (int i = 0; i < 6; ++i) {
    DefineCentred(*summary[i], top, 503, TimesNewRoman(sizes[i], true, i == 5 ? ui::clRed : ui::clNavy));
    summary[i]->SetShadowSize(1);
    summary[i]->SetShadowColor(ui::clBtnHighlight);
    summary[i]->SetShadowPos(ui::TShadowPosition::spLeftTop);
    summary[i]->SetHint("Podsumowanie");
    top += sizes[i] + 20;
  }
  Place(TS2Icon, 0, kHiddenTop, 32, 32);
  Panel8.SetAlign(ui::TAlign::alClient);
  Panel8.SetBevelOuter(ui::TPanelBevel::bvNone);
  Panel8.SetVisible(false);
  Label25.SetFont(SansSerif(19));
  PlaceText(Label25, 16, 12,
          "Skala ocen odnosi się do ilości zdobytych przez \r\n"
          "ciebie punktów i tak za zdobycie :\r\n"
          "0% ÷ 45% - niedostateczny\r\n"
          "46% ÷ 59% - mierny\r\n"
          "60% ÷ 79% - dostateczny\r\n"
          "70% ÷ 79% - dostatecznie dobry\r\n"
          "80% ÷ 89% - dobry\r\n"
          "90% ÷ 100% - bardzo dobry\r\n"
          "> 100% - ceujący");
  Label25.SetShowAccelChar(false);

  // The start page.
  Panel6.SetBevelOuter(ui::TPanelBevel::bvNone);
  Label24.SetAutoSize(false);
  Label24.SetAlignment(ui::TAlignment::taCenter);
  Place(Label24, 0, 6, 511, 42);
  Label24.SetCaption(
      "SZANOWNY TESTOMIRZE WITAM W PROGRAMIE \"EGZAMIN\"\r\n"
      "Poniższy program umożliwia przeprowadzenie egzaminu testowego, poczynając od możliwości "
      "stworzenia \r\n"
      "zbioru z pytaniami, a kończąc na przeglądaniu zarchiwizowanych wyników przeprowadzonego "
      "egzaminu.");
  Place(Bevel1, 8, 50, 495, 50);
  Bevel1.SetStyle(ui::TBevelStyle::bsRaised);
  PlaceText(Label9, 20, 56, " Podaj swoje imię: ");
  Place(NameEdit, 20, 72, 169, 21);
  NameEdit.SetColor(ui::clScrollBar);
  NameEdit.SetHint("Wpisz swoje imię");
  NameEdit.OnKeyDown = [this](WORD& key, ui::TShiftState shift) { NameEditKeyDown(key, shift); };
  PlaceText(Label10, 260, 56, " Podaj czas trwania egzaminu: ");
  Place(SETime, 260, 72, 60, 21);
  SETime.SetMinValue(5);
  SETime.SetMaxValue(60);
  SETime.SetIncrement(2);
  SETime.SetValue(10);
  SETime.SetMaxLength(10);
  SETime.SetColor(ui::clScrollBar);
  SETime.SetHint("Nastaw czas egzainu");
  SETime.OnKeyDown = [this](WORD& key, ui::TShiftState shift) { NameEditKeyDown(key, shift); };
  SETime.OnChange = [this] { SETimeChange(); };

  Place(GroupBox1, 8, 104, 495, 170);
  GroupBox1.SetCaption(" Test: ");
  GroupBox1.SetHint("O teście ...");
  PlaceText(Directory, 10, 18, "", true);
  Directory.SetHint("Skąd");
  PlaceText(Label11, 10, 36, "Opis :");
  PlaceText(Linia1, 44, 36, "", true);
  PlaceText(Linia2, 44, 50, "", true);
  Linia1.SetHint("Opis");
  Linia2.SetHint("Opis");
  struct Detail {
    ui::TLabel& caption;
    ui::TLabel& value;
    const char* text;
    const char* hint;
  } details[] = {
      {Label12, TSName, "Nazwa :", "Nazwa testu"},
      {Label14, TSAutor, "Autor testu :", "Autor testu"},
      {Label15, TSData, "Utworzony :", "Data utworzenia testu"},
      {Label16, TSPyt, "Liczba pytań :", "Liczba pytań"},
      {Label20, TSPkt, "Max. ilość punktów :", "Maksymalna ilość punktów"},
      {Label26, TSSam, "Ilość odpowiedzi samodzielnych :", "Ilość odpowiedzi samodzielnych w teście"},
  };
  int detail_top = 68;
  for (Detail& d : details) {
    PlaceText(d.caption, 10, detail_top, d.text);
    PlaceText(d.value, 10 + d.caption.Width() + 6, detail_top, "", true);
    d.value.SetHint(d.hint);
    detail_top += 16;
  }
  Place(SpeedButton2, 398, 100, 89, 63);
  SpeedButton2.SetFlat(true);
  SpeedButton2.SetCaption("&Wybierz test ...");
  SpeedButton2.SetHint("Wybierz test");
  SpeedButton2.SetGlyph(glyphs_[kOpen].Handle());
  SpeedButton2.OnClick = [this] { SpeedButton2Click(); };

  const std::string before = "Ten program jest uruchamiany poraz";
  PlaceText(Label1, 8, 284, before + std::string(43, ' ') + "na tym komputerze.");
  Odometer1.SetDigitCount(8);
  Odometer1.SetBounds(8 + ui::MeasureText(Font(), before + " ").cx, 280, 0, 0);

  // Non-visual components.
  Czas.SetEnabled(false);
  Czas.SetInterval(1000);
  Czas.OnTimer = [this] { CzasTimer(); };
  Timer1.SetEnabled(false);
  Timer1.SetInterval(70);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  ScrollingCaption1.SetEnabled(false);
  ScrollingCaption1.SetCaption(settings::kWindowCaption);
  ScrollingCaption1.SetDirection(controls::TScrollDirection::dLeft);
  ScrollingCaption1.SetSpace(std::string(5, ' '));

  // Column buttons' handlers.
  SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
  SpeedButton14.OnClick = [this] { SpeedButton14Click(); };
  SpeedButton9.OnClick = [this] { SpeedButton9Click(); };
  SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
  SpeedButton6.OnClick = [this] { SpeedButton6Click(); };
  SpeedButton12.OnClick = [this] { SpeedButton12Click(); };
  SpeedButton11.OnMouseDown = [this](ui::TMouseButton b, ui::TShiftState s, int x, int y) {
    SpeedButton11MouseDown(b, s, x, y);
  };
  SpeedButton11.OnMouseUp = [this](ui::TMouseButton b, ui::TShiftState s, int x, int y) {
    SpeedButton11MouseUp(b, s, x, y);
  };

  // The start page fills the page area, above the other pages.
  Panel6.SetAlign(ui::TAlign::alClient);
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
  if (exam::HasTestFileExtension(path)) {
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
    SpeedButton3.Hide();
    SpeedButton3.SetEnabled(false);
    return;
  }
  opis.Clear();
  opis.SetText(Memo1.Line(exam::kDescriptionLine));
  Linia1.SetCaption(opis.Line(0));
  Linia2.SetCaption(opis.Line(1));
  for (int i = 0; i < 6; ++i) details[i]->SetCaption(Memo1.Line(exam::kNameLine + i));
  SpeedButton3.Show();
  SpeedButton3.SetEnabled(true);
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
  naglowek1.SetLeft(naglowek1.Left() - 2);
  naglowek2.SetLeft(naglowek2.Left() - 2);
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
  SpeedButton3.Show();
  SpeedButton3.SetEnabled(true);
  SpeedButton2.SetEnabled(true);
  Panel6.Show();
  SpeedButton1.SetTop(240);
  SpeedButton4.SetTop(166);
  for (ui::TSpeedButton* b : {&SpeedButton5, &SpeedButton4}) {
    b->Show();
    b->SetEnabled(true);
  }
}

void TEgzamin::SpeedButton14Click() {
  for (ui::TSpeedButton* b : {&SpeedButton10, &SpeedButton11}) {
    b->SetEnabled(false);
    b->Hide();
  }
  ShowStartPage();
  UncheckAnswers();
  EnableAnswers(false);
  // Nothing of the abandoned exam goes on: no question, no summary, no line.
  Timer1.SetEnabled(false);
  Czas.SetEnabled(false);
  Next.SetEnabled(false);
  Dalej.SetEnabled(false);
  for (ui::TSpeedButton* b : {&SpeedButton9, &SpeedButton6, &SpeedButton12, &SpeedButton14}) {
    b->SetEnabled(false);
    b->Hide();
  }
}

void TEgzamin::SpeedButton9Click() {
  SpeedButton10.SetEnabled(false);
  ShowStartPage();
  EnableAnswers(false);
  Timer1.SetEnabled(false);
  for (ui::TSpeedButton* b : {&SpeedButton10, &SpeedButton11, &SpeedButton9}) {
    b->Hide();
    b->SetEnabled(false);
  }
}

void TEgzamin::SpeedButton1Click() { Close(); }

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
  Czas.SetEnabled(true);
  NextQuestion = 2;

  Panel6.Hide();
  for (ui::TSpeedButton* b : {&SpeedButton3, &SpeedButton4}) {
    b->Hide();
    b->SetEnabled(false);
  }
  SpeedButton1.SetTop(166);
  SpeedButton6.Show();
  SpeedButton6.SetEnabled(false);
  SpeedButton14.Show();
  SpeedButton14.SetEnabled(true);
  SpeedButton2.SetEnabled(false);
  SpeedButton8.Show();
  SpeedButton8.SetEnabled(true);
  SpeedButton13.Hide();
  SpeedButton13.SetEnabled(false);
  SpeedButton12.Hide();
  SpeedButton12.SetEnabled(false);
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
  if (EveryAnswerInTestForm()) return;
  SAMPanel.Show();
  Panel7.Show();
  SamEdit.SetText("");
  RBSam.SetChecked(false);
  RBTest.SetChecked(false);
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
  SpeedButton12.Hide();
  SpeedButton12.SetEnabled(false);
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
  SpeedButton2.SetEnabled(false);
  for (ui::TSpeedButton* b : {&SpeedButton3, &SpeedButton5, &SpeedButton6, &SpeedButton12, &SpeedButton14}) {
    b->Hide();
    b->SetEnabled(false);
  }
  SpeedButton4.SetTop(6);
  for (ui::TSpeedButton* b : {&SpeedButton9, &SpeedButton11, &SpeedButton10}) {
    b->Show();
    b->SetEnabled(true);
  }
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
  Czas.SetEnabled(false);
}

void TEgzamin::AppendStatisticsLine(long long whole_percentage) {
  const std::string path = exam::StatisticsFilePath(exam::ReadSystemDirectory());
  const std::string old_bytes = ui::FileExists(path) ? ui::ReadFileBytes(path) : std::string();
  exam::ExamRecord record;
  record.header_line = naglowek1.Caption();
  record.duration = RxLabel6.Caption();
  record.won = ZdobytoPkt.Caption();
  record.whole_percentage = whole_percentage;
  record.lost = StraconoPkt.Caption();
  record.grade = RxLabel10.Caption();
  ui::WriteFileWhole(path, exam::AppendStatisticsLine(old_bytes, record));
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
    SpeedButton6.SetEnabled(false);
    SpeedButton6.Hide();
    SpeedButton12.Show();
    SpeedButton12.SetEnabled(true);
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
    SpeedButton8.Show();
    SpeedButton8.SetEnabled(true);
    Next.SetEnabled(true);
    Next.SetFocus();
  } else {
    SpeedButton8.Hide();
    SpeedButton8.SetEnabled(false);
    SpeedButton13.Show();
    SpeedButton13.SetEnabled(true);
    Dalej.SetEnabled(true);
    Dalej.SetFocus();
  }
}

void TEgzamin::DalejClick() {
  EnableAnswers(true);
  ODPPanel.Hide();
  SpeedButton6.Show();
  SpeedButton6.SetEnabled(false);
  for (ui::TSpeedButton* b : {&SpeedButton12, &SpeedButton13}) {
    b->Hide();
    b->SetEnabled(false);
  }
  SpeedButton8.Show();
  SpeedButton8.SetEnabled(true);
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
