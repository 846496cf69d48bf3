/*
 * Builds and drives the editor window. DefineWindow lays out four overlapping pages above a bottom
 * button bar and routes every control event to one of the methods here. Header inputs are checked
 * through editor::HeaderIsValid. Each question page is read into editor::QuestionFields and stored
 * as a block of lines in the hidden Memo1, and CurrentQuestion says which block the page shows.
 * Going past IlePyt composes the test into glowne and swaps Memo1 for the encoded file text;
 * saving and opening convert between files and these two buffers, and creation also registers the
 * file types.
 */
#include "editor/edytor.h"

#include <windows.h>
#include <shellapi.h>

#include "editor/settings.h"
#include "exam/glyphs.h"
#include "exam/testfile.h"
#include "ui/application.h"
#include "ui/registry.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace {

using editor::QuestionFields;

// Only height and bold are set; every other font field keeps what a default TFont holds.
ui::TFont SansSerif(int height, bool bold = false) {
  ui::TFont font;
  font.height = height;
  font.style.bold = bold;
  return font;
}

// Unlike SansSerif, also sets a face name and the Windows Central European character set.
ui::TFont Named(const char* name, int height, bool bold) {
  ui::TFont font;
  font.name = name;
  font.height = height;
  font.style.bold = bold;
  font.charset = EASTEUROPE_CHARSET;
  return font;
}

// A points box typed out of its range is set back to the nearest bound.
void ClampPointsBox(ui::TSpinEdit& box) {
  // The value is written back only when clamping changed it; e.g. a box showing more than
  // kMaxPoints is set to kMaxPoints, while an in-range value is left alone.
  const int clamped = editor::ClampPoints(box.Value());
  if (box.Value() != clamped) box.SetValue(clamped);
}

// Moves the label but keeps its current width and height. Only bold replaces the font, so a font
// set before the call (as for Label15 and Label20) survives when bold is false.
void PlaceLabel(ui::TLabel& label, int left, int top, const std::string& caption,
                bool bold = false) {
  label.SetBounds(left, top, label.Width(), label.Height());
  if (bold) label.SetFont(SansSerif(11, true));
  label.SetCaption(caption);
}

// Every bar button sits at top 3 with height 58 inside the 65-high Panel1. The button gets only
// the bitmap's handle; the bitmap itself stays in glyphs_.
void DefineBarButton(ui::TSpeedButton& button, int left, int width, const std::string& caption,
                     const std::string& hint, const ui::TBitmap& glyph) {
  button.SetBounds(left, 3, width, 58);
  button.SetFlat(true);
  button.SetCaption(caption);
  button.SetHint(hint);
  button.SetGlyph(glyph.Handle());
}

// All edits share one height of 21; max_length caps how many characters the edit accepts.
void DefineEdit(ui::TEdit& edit, int left, int top, int width, int max_length,
                const std::string& hint) {
  edit.SetBounds(left, top, width, 21);
  edit.SetMaxLength(max_length);
  edit.SetHint(hint);
}

// Every spin box gets the same 49x22 size and has its editor disabled.
void DefineSpin(ui::TSpinEdit& spin, int left, int top, int min_value, int max_value,
                const std::string& hint) {
  spin.SetBounds(left, top, 49, 22);
  spin.SetMinValue(min_value);
  spin.SetMaxValue(max_value);
  spin.SetEditorEnabled(false);
  spin.SetHint(hint);
}

// The local calendar date from Windows, used as the creation date of a new test.
ui::Date Today() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return ui::Date{now.wYear, now.wMonth, now.wDay};
}

// A label's lines as its caption holds them.
std::string Joined(std::initializer_list<const char*> lines) {
  // A separator goes only between lines, never after the last. A leading empty entry adds nothing,
  // since text is still empty; a later empty entry makes a blank line, e.g. {"a", "", "b"} gives
  // "a\r\n\r\nb".
  std::string text;
  for (const char* line : lines) {
    if (!text.empty()) text += "\r\n";
    text += line;
  }
  return text;
}

// The editor's own path, quoted, as a shell command that hands it one file.
std::string EditCommand() {
  // The quotes keep a path with spaces as one token; kCommandArgument follows the closing quote
  // directly.
  return "\"" + ui::ExecutablePath() + "\"" + editor::settings::kCommandArgument;
}

// Both the open and save dialogs start in this folder beside the executable.
std::string TestFolder() {
  return ui::ExecutableDirectory() + "\\" + editor::settings::kTestFolder;
}

// These captions also serve as state: SaveAsClick compares SaveAs's caption with kFinishedCaption
// to choose between the finished and unfinished file formats.
constexpr char kUnfinishedCaption[] = "&Zapisz jako...";
constexpr char kFinishedCaption[] = "&Zapisz";

}  // namespace

// Layout happens here; FormCreate and FormShow run later, through the OnCreate and OnShow events.
TEdytor::TEdytor() : ui::TForm(L"TEdytor") {
  DefineWindow();
  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
}

// --------------------------------------------------------------- definition

void TEdytor::DefineWindow() {
  SetCaption("Brenvik PENNATO");
  SetBorderStyle(ui::TFormBorderStyle::bsSingle);
  SetBorderIcons({/*system_menu=*/true, /*minimize=*/true, /*maximize=*/false});
  SetClientSize(653, 424);
  SetPosition(ui::TPosition::poScreenCenter);
  SetFont(SansSerif(11));
  SetShowHint(true);

  // The bar is defined first because it fills glyphs_, and DefineSummaryPage reads glyphs_[7] for
  // its run button.
  DefineButtonBar();
  Panel2.SetAlign(ui::TAlign::alClient);
  Panel2.SetBevelOuter(ui::TPanelBevel::bvNone);
  DefineQuestionPage();
  DefineHeaderPage();
  DefineStartPage();
  DefineSummaryPage();

  // Panel7 sits below the 424-high client area and is hidden; its two memos act only as text
  // buffers, so they are read-only and disabled.
  Panel7.SetBounds(0, 700, 200, 100);
  Panel7.SetVisible(false);
  for (ui::TMemo* memo : {&Memo1, &glowne}) {
    memo->SetBounds(0, 0, 100, 50);
    memo->SetReadOnly(true);
    memo->SetEnabled(false);
  }
}

void TEdytor::DefineButtonBar() {
  // Eight glyphs, with Next used twice; index 7 (Start) goes to the summary page's run button, not
  // to the bar.
  const GlyphKind kinds[8] = {GlyphKind::Back, GlyphKind::Next,  GlyphKind::Again,
                              GlyphKind::Open, GlyphKind::Save,  GlyphKind::Next,
                              GlyphKind::Close, GlyphKind::Start};
  for (int i = 0; i < 8; ++i) glyphs_[i] = MakeGlyph(kinds[i]);

  // 359 + 65 = 424, the client height, so the bar fills exactly what the 359-high pages leave.
  Panel1.SetBounds(0, 359, 653, 65);
  Panel1.SetAlign(ui::TAlign::alBottom);
  Panel1.SetBevelInner(ui::TPanelBevel::bvLowered);
  // SpeedButton6 and SpeedButton8 share left 4; each page step shows one and hides the other.
  DefineBarButton(SpeedButton6, 4, 105, "P&oprzednie pytanie", "Wróć do poprzedniego pytania",
                  glyphs_[0]);
  SpeedButton6.SetVisible(false);
  SpeedButton6.OnClick = [this] { SpeedButton6Click(); };
  DefineBarButton(SpeedButton8, 4, 77, "&Dalej", "Rozpocznij tworzenie testu", glyphs_[1]);
  SpeedButton8.SetEnabled(false);
  SpeedButton8.OnClick = [this] { SpeedButton8Click(); };
  DefineBarButton(SpeedButton1, 152, 81, "Nowy", "Rozpocznij nowy test", glyphs_[2]);
  SpeedButton1.OnClick = [this] { Nowy1Click(); };
  DefineBarButton(SpeedButton2, 240, 81, "Otwórz",
                  "Otwórz istniejący już test lub niedokończony plik testowy", glyphs_[3]);
  SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
  DefineBarButton(SaveAs, 328, 81, kUnfinishedCaption, "Zapisz jako niedokończony plik testowy",
                  glyphs_[4]);
  // Stays disabled until NazwaTChange finds a valid header.
  SaveAs.SetEnabled(false);
  SaveAs.OnClick = [this] { SaveAsClick(); };
  DefineBarButton(SpeedButton7, 448, 105, "&Następne pytanie", "Przejdź do następnego pytania",
                  glyphs_[5]);
  SpeedButton7.SetVisible(false);
  SpeedButton7.OnClick = [this] { SpeedButton7Click(); };
  DefineBarButton(SpeedButton5, 568, 81, "Zamknij", "Zamknij program", glyphs_[6]);
  SpeedButton5.OnClick = [this] { SpeedButton5Click(); };

  // Left 700 lies beyond the 653-wide client area, so the icon is not seen. Its picture is loaded
  // from the TSXICON resource and saved to a file by RegisterFileTypes.
  TSXIcon.SetBounds(700, 8, 32, 32);
  ui::TIcon icon;
  icon.LoadFromResourceName(ui::TApplication::Get().Instance(), "TSXICON");
  TSXIcon.SetPicture(std::move(icon));

  SaveTest.SetTitle("Zapisz test");
  SaveTest.SetOptions({ui::TOpenOption::ofOverwritePrompt, ui::TOpenOption::ofHideReadOnly,
                       ui::TOpenOption::ofPathMustExist, ui::TOpenOption::ofFileMustExist,
                       ui::TOpenOption::ofNoDereferenceLinks, ui::TOpenOption::ofEnableSizing});
  // The only effect of this handler is to set SaveConfirmed, which SaveAsClick checks after
  // Execute.
  SaveTest.OnCanClose = [this](bool& can_close) { SaveTestCanClose(can_close); };
  OpenTest.SetTitle("Otwórz test ...");
  OpenTest.SetFilter(
      "Rozpoznawalne pliki|*.ts2;*.tsX|Pliki testowe|*.ts2|Niedokończone pliki testowe|*.tsX");
  OpenTest.SetOptions({ui::TOpenOption::ofHideReadOnly, ui::TOpenOption::ofPathMustExist,
                       ui::TOpenOption::ofFileMustExist, ui::TOpenOption::ofEnableSizing});
}

void TEdytor::DefineStartPage() {
  Panel5.SetBounds(0, 0, 653, 359);
  Panel5.SetBevelOuter(ui::TPanelBevel::bvNone);
  Bevel1.SetBounds(8, 6, 300, 62);
  Image1.SetBounds(18, 21, 32, 32);
  ui::TIcon icon;
  icon.LoadFromResourceName(ui::TApplication::Get().Instance(), "#1");
  Image1.SetPicture(std::move(icon));
  Label15.SetFont(Named("Times New Roman", 37, true));
  PlaceLabel(Label15, 60, 14, "Brenvik");
  Label20.SetFont(Named("Times New Roman", 27, true));
  PlaceLabel(Label20, 200, 26, "Pennato");
  Label21.SetAutoSize(false);
  Label21.SetAlignment(ui::TAlignment::taCenter);
  Label21.SetBounds(316, 14, 330, 48);
  Label21.SetCaption(Joined({"Najnowszy program firmy Brenvik.", "Autor: zespół programistów Brenvik",
                            "Kontakt: "}) +
                     editor::settings::kContactAddress);

  GroupBox1.SetBounds(8, 72, 637, 282);
  GroupBox1.SetCaption(" Krótki opis i zasada działania programu : ");
  for (ui::TLabel* label : {&Label22, &Label23, &Label24}) label->SetFont(SansSerif(9));
  Label22.SetBounds(8, 18, 0, 0);
  Label22.SetCaption(Joined({
      "Program ten pozwala na stworzenie zbioru z pytaniami do programu Brenvik TESTOMIR 2002.",
      "",
      "Edytor pozwala na stworzenie testu składającego się z nieograniczonej liczby pytań. Zasada "
      "działania programu jest bardzo prosta.",
      "Aby zacząć tworzyć nowy test należy kliknać na przycisk \"Nowy\" znajdujący się poniżej. "
      "Później pokazuje się kilka pól do ",
      "wypełnienia. Są to nazwane przeze mnie \"dane początkowe\". Jest to Nazwa testu, Autor "
      "testu, Data utworzenia, Opis testu i ",
      "Liczba pytań. Informacje te przydatne są później do odczytywania jakiegoś testu. Po "
      "załadowaniu testu do programu ",
      "TESTOMIR 2002 mamy pełny opis testu, nazwę autora i datę utworzenia. Po wypełnieniu tych "
      "wszystkich pól można przejść ",
      "już do wpisywania właściwych pytań. Jeżeli wybrałeś za dużą lub za małą liczbę pytań zawsze "
      "możesz to zmieniać wracając do",
      "\"danych początkowych\" klikając na przycisk \"Poprzednie pytanie\". Jeżeli robisz duży "
      "zbiór i znudziło Ci się pisanie testu zawsze ",
  }));
  // Label22's height is read only after its caption is set, so Label23 starts where Label22's text
  // ends; Label24 below follows Label23 the same way.
  Label23.SetBounds(8, Label22.Top() + Label22.Height(), 0, 0);
  Label23.SetCaption(Joined({
      "możesz zapisać test jako \"Niedokończony plik testowy\" i kontynuować jego pisanie w "
      "dowolnym czasie. Warunek jest jednak taki,",
      "że musisz test zapisać po dowolnym pełnym pytaniu. Nie można zapisać testu jako \"Test\" "
      "lub \"Niedokończony plik testowy\" w",
      "połowie jakiegoś pytania. Pytanie musi być skończone. Program sam wie, kiedy możesz zapisać "
      "test w tych formatach, wtedy",
      "uaktywnia przycisk \"Zapisz jako...\" i to czy przerwiesz pisanie i zapiszesz dotychczasowe "
      "zmiany, czy nie, zależy tylko od Ciebie.",
      "Aby otworzyć istniejący już test należy kliknąć na poniższy przycisk \"Otwórz\". W otwartym "
      "teście możesz zmieniać wszystko.",
      "Jeżeli do otwartego testu chcesz dodać kilka pytań możesz to zrobić zwiększając liczbę "
      "pytań i potem przejść do odpowiedniego",
      "pytania klikając na przycisk \"Następne pytanie\" i oczywiście wypełnić go. Aby zmniejszyć "
      "liczbę pytań w teście należy zrobić tak",
      "samo. Ustawić liczbę pytań, przejść do ostatniego pytania i zapisać test. Przycisk "
      "\"Poprzednie pytanie\" służy do przejścia do",
  }));
  Label24.SetBounds(8, Label23.Top() + Label23.Height(), 0, 0);
  Label24.SetCaption(Joined({
      "poprzednich pytań. Nie można przy jego pomocy dokonywać zmian w teście. Jeżeli chcesz "
      "dokonać zmiany w jakimś wpisanym już",
      "pytaniu musisz cofnąć się do niego klikając przycisk \"Poprzednie pytanie\" i po "
      "wprowadzeniu zmiany kliknąć na \"Następne pytanie\".",
  }));
  for (ui::TLabel* label : {&Label22, &Label23, &Label24}) label->SetShowAccelChar(false);
}

void TEdytor::DefineHeaderPage() {
  Panel4.SetBounds(0, 0, 653, 359);
  Panel4.SetBevelOuter(ui::TPanelBevel::bvNone);
  Label16.SetFont(SansSerif(13, true));
  PlaceLabel(Label16, 16, 14, "Wprowadź najpierw dane początkowe:");

  PlaceLabel(Label11, 16, 48, "Nazwa testu :");
  // Length caps: name 47, author 31, description 140 characters; the question count runs from 0 to
  // 100.
  DefineEdit(NazwaT, 16, 64, 330, 47, "Nazwa testu");
  PlaceLabel(Label12, 16, 98, "Autor testu :");
  DefineEdit(AutorT, 16, 114, 330, 31, "Autor testu");
  PlaceLabel(Label13, 380, 48, "Data utworzenia :");
  DataT.SetBounds(380, 64, 220, 21);
  DataT.SetHint("Data utworzenia testu");
  PlaceLabel(Label17, 380, 98, "Liczba pytań:");
  DefineSpin(IlePyt, 380, 114, 0, 100, "Liczba pytań w teści");
  PlaceLabel(Label14, 16, 148, "Opis testu :");
  DefineEdit(OpisT, 16, 164, 620, 140, "Krótki opis testu");

  // All five header inputs share NazwaTChange, so Dalej and SaveAs follow header validity after
  // each change.
  for (ui::TEdit* edit : {&NazwaT, &AutorT, &OpisT}) {
    edit->OnChange = [this] { NazwaTChange(); };
  }
  IlePyt.OnChange = [this] { NazwaTChange(); };
  DataT.OnChange = [this] { NazwaTChange(); };
}

void TEdytor::DefineQuestionPage() {
  PlaceLabel(Label1, 12, 10, "Pytanie nr :");
  PlaceLabel(Pyt, 80, 10, "", true);
  PlaceLabel(BackTrueOdp, 200, 10, "");
  BackTrueOdp.SetVisible(false);
  DefineEdit(Pytanie, 12, 28, 628, 210, "Pole do wpisywania pytania");
  Pytanie.OnChange = [this] { PytanieChange(); };

  // Answers and Letters are default member initialisers, so they already point at the controls
  // when the constructor body calls DefineWindow.
  ui::TLabel* captions[5] = {&Label2, &Label3, &Label4, &Label5, &Label6};
  PlaceLabel(Label7, 530, 58, "Poprawna odpowiedź :", true);
  for (int i = 0; i < 5; ++i) {
    const std::string letter(1, static_cast<char>('A' + i));
    // Rows are 26 apart from 76; e.g. row E (i = 4) has its edit at 180, caption at 184 and radio
    // at 182.
    const int top = 76 + 26 * i;
    PlaceLabel(*captions[i], 12, top + 4, "Odpowiedź " + letter + ":", true);
    DefineEdit(*Answers[i], 96, top, 430, 68, "Pole do wpisywania odpowiedzi \"" + letter + "\"");
    // Each answer edit, letter radio and own-answer radio calls PytanieChange, so the
    // next-question button follows the page's completeness.
    Answers[i]->OnChange = [this] { PytanieChange(); };
    Letters[i]->SetBounds(560, top + 2, 40, 17);
    Letters[i]->SetCaption(letter);
    Letters[i]->OnClick = [this] { PytanieChange(); };
  }

  PlaceLabel(Label8, 12, 218, "Ilość punktów do zdobycia :", true);
  // Lpkt and SamAdd share the kMinPoints..kMaxPoints range, which ClampPointsBox applies again on
  // each change.
  DefineSpin(Lpkt, 12, 236, editor::kMinPoints, editor::kMaxPoints, "Ilość punktów za pytanie");
  Lpkt.OnChange = [this] { LpktChange(); };

  Panel3.SetBounds(240, 212, 400, 80);
  Panel3.SetBevelOuter(ui::TPanelBevel::bvNone);
  PlaceLabel(Label9, 0, 6, "Odpowiedź samodzielna :", true);
  SamNo.SetBounds(0, 24, 50, 17);
  SamNo.SetCaption("Nie");
  SamNo.SetHint("Jeżeli pytanie nie zawiera odpowiedzi samodzielnej");
  SamYes.SetBounds(60, 24, 50, 17);
  SamYes.SetCaption("Tak");
  SamYes.SetHint("Jeżeli chcesz, aby pytanie zawierało odpowiedź samodzielną");
  for (ui::TRadioButton* radio : {&SamNo, &SamYes}) radio->OnClick = [this] { PytanieChange(); };
  PlaceLabel(Label10, 0, 54, "Dodatkowe punkty za odpowiedź samdzieną :");
  // Label10 and SamAdd stay hidden until SamYes is checked; PytanieChange toggles both.
  Label10.SetVisible(false);
  DefineSpin(SamAdd, 230, 50, editor::kMinPoints, editor::kMaxPoints,
             "Dodatkowe punkty za odpowiedź samodzielną");
  SamAdd.SetVisible(false);
  SamAdd.OnChange = [this] { SamAddChange(); };

  // The question inputs stay disabled until SpeedButton8Click moves to the first question.
  EnableQuestionFields(false);
}

void TEdytor::DefineSummaryPage() {
  Panel6.SetBounds(0, 0, 653, 359);
  Panel6.SetBevelOuter(ui::TPanelBevel::bvRaised);
  Panel6.SetFont(SansSerif(13, true));
  Panel6.SetVisible(false);
  PlaceLabel(Label18, 16, 12, "Podsumowanie:");
  PlaceLabel(LZnakow, 40, 40, "");
  PlaceLabel(LSlow, 40, 60, "");
  PlaceLabel(SumaPkt, 40, 80, "");
  PlaceLabel(SumaSam, 40, 100, "");
  PlaceLabel(Odpowiedzi, 40, 128, "");
  Odpowiedzi.SetShowAccelChar(false);
  PlaceLabel(Label19, 40, 252, "Test został pomyślnie zakończony :-)");
  SpeedButton3.SetBounds(16, 280, 621, 64);
  SpeedButton3.SetFlat(true);
  SpeedButton3.SetFont(Named("Arial", 16, true));
  SpeedButton3.SetCaption("     Uruchom program TESTOMIR 2002 i sprawdź poprawność testu");
  SpeedButton3.SetGlyph(glyphs_[7].Handle());
  // The run button is enabled only by SaveAsClick in finished mode.
  SpeedButton3.SetEnabled(false);
  SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
}

// ------------------------------------------------------------ field values

QuestionFields TEdytor::ReadFields() const {
  // Fields not set here keep the defaults QuestionFields starts with.
  QuestionFields fields;
  fields.question = Pytanie.Text();
  for (int i = 0; i < 5; ++i) fields.answers[i] = Answers[i]->Text();
  // The scan runs from E down to A, so if more than one letter is checked the earliest one wins;
  // with none checked, letter keeps its default.
  for (int i = 4; i >= 0; --i) {
    if (Letters[i]->Checked()) fields.letter = i;
  }
  fields.points = Lpkt.Value();
  // Yes is tested before No; with neither checked the answer is Unset.
  fields.own = SamYes.Checked()  ? QuestionFields::OwnAnswer::Yes
               : SamNo.Checked() ? QuestionFields::OwnAnswer::No
                                 : QuestionFields::OwnAnswer::Unset;
  fields.extra = SamAdd.Value();
  return fields;
}

// Radios are only ever checked here, never unchecked, and SamAdd is written only for Yes; callers
// clear the page first when a stale choice must not survive.
void TEdytor::WriteFields(const QuestionFields& fields) {
  Pytanie.SetText(fields.question);
  for (int i = 0; i < 5; ++i) Answers[i]->SetText(fields.answers[i]);
  if (fields.letter >= 0) Letters[fields.letter]->SetChecked(true);
  Lpkt.SetValue(fields.points);
  if (fields.own == QuestionFields::OwnAnswer::No) SamNo.SetChecked(true);
  if (fields.own == QuestionFields::OwnAnswer::Yes) {
    SamYes.SetChecked(true);
    SamAdd.SetValue(fields.extra);
  }
}

void TEdytor::LoadBlock(int k) {
  // Starting from the page's current values means anything editor::LoadBlock leaves untouched
  // keeps what is on screen.
  QuestionFields fields = ReadFields();
  try {
    editor::LoadBlock(Memo1.Lines(), k, fields);
  } catch (...) {
    // What was loaded before the failing line stays in the fields.
    WriteFields(fields);
    throw;
  }
  WriteFields(fields);
  // Refreshes the next-question button and the SamAdd visibility for the loaded values.
  PytanieChange();
}

editor::HeaderFields TEdytor::ReadHeader() const {
  editor::HeaderFields header;
  header.description = OpisT.Text();
  header.name = NazwaT.Text();
  header.author = AutorT.Text();
  // The date is stored as text in the short date format; OpenTestFile parses it back with the same
  // format.
  header.date = ui::ShortDateFormat().Format(DataT.GetDate());
  header.question_count = IlePyt.Value();
  return header;
}

void TEdytor::EnableQuestionFields(bool enabled) {
  // Fifteen inputs; the captions, Label10 and the bar buttons are not included.
  for (ui::TControl* field : std::initializer_list<ui::TControl*>{
           &Pytanie, &A, &B, &C, &D, &E, &Lpkt, &SamNo, &SamYes, &SamAdd, &OdpA, &OdpB, &OdpC,
           &OdpD, &OdpE}) {
    field->SetEnabled(enabled);
  }
}

void TEdytor::ClearQuestionFields() {
  Pytanie.SetText("");
  // Lpkt and SamAdd keep their values, so the next question starts with the previous points.
  for (ui::TEdit* answer : Answers) answer->SetText("");
  UncheckQuestionRadios();
}

// A new test starts from empty header and question fields, today's date, one
// point for the question and no question list.
void TEdytor::ClearTestFields() {
  NazwaT.SetText("");
  AutorT.SetText("");
  OpisT.SetText("");
  DataT.SetDate(Today());
  // Setting IlePyt to 0 makes a new test start with no questions until the user raises the count.
  IlePyt.SetValue(0);
  Pytanie.SetText("");
  for (ui::TEdit* answer : Answers) answer->SetText("");
  Lpkt.SetValue(1);
  // Emptying Memo1 keeps SpeedButton8Click from loading a block left over from an earlier test.
  Memo1.Clear();
  glowne.Clear();
}

void TEdytor::UncheckQuestionRadios() {
  for (ui::TRadioButton* letter : Letters) letter->SetChecked(false);
  SamNo.SetChecked(false);
  SamYes.SetChecked(false);
  // Hidden together with the unchecked SamYes, matching what PytanieChange would show.
  SamAdd.SetVisible(false);
  Label10.SetVisible(false);
}

// ---------------------------------------------------------------- the steps

void TEdytor::FormCreate() {
  // Registration runs before the fields are cleared; if it throws, the rest of this method is
  // skipped.
  RegisterFileTypes();
  ClearTestFields();
  // Both pages fill the client area; Panel5, the start page, is shown until Nowy1Click or a file
  // opening hides it.
  Panel5.SetAlign(ui::TAlign::alClient);
  Panel4.SetAlign(ui::TAlign::alClient);
  SaveAs.SetEnabled(false);
}

void TEdytor::FormShow() {
  // Only the first argument is opened; any further ones are ignored.
  if (!Arguments.empty()) OpenTestFile(Arguments.front());
}

void TEdytor::NazwaTChange() {
  // The same result drives both buttons, so an unfinished save is possible from the header page as
  // soon as the header is valid.
  const bool valid = editor::HeaderIsValid(ReadHeader());
  SpeedButton8.SetEnabled(valid);
  SaveAs.SetEnabled(valid);
}

void TEdytor::PytanieChange() {
  SpeedButton7.SetEnabled(editor::IsComplete(ReadFields()));
  // Any edit to a question disables saving: a save becomes possible again only after
  // SpeedButton7Click has stored a whole question.
  SaveAs.SetEnabled(false);
  SamAdd.SetVisible(SamYes.Checked());
  Label10.SetVisible(SamYes.Checked());
}

void TEdytor::LpktChange() { ClampPointsBox(Lpkt); }

void TEdytor::SamAddChange() { ClampPointsBox(SamAdd); }

void TEdytor::Nowy1Click() {
  // Panel4 lives inside Panel2, so hiding the start and summary pages leaves the header page on
  // view above the question page.
  Panel4.SetAlign(ui::TAlign::alClient);
  ClearTestFields();
  UncheckQuestionRadios();
  // Explicitly disabled after clearing, whatever the cleared fields reported through NazwaTChange.
  SpeedButton8.SetEnabled(false);
  SpeedButton8.SetVisible(true);
  Panel4.SetVisible(true);
  SpeedButton6.SetEnabled(false);
  SpeedButton6.SetVisible(false);
  SpeedButton7.SetEnabled(false);
  SpeedButton7.SetVisible(false);
  SaveAs.SetCaption(kUnfinishedCaption);
  NazwaT.SetFocus();
  Panel6.SetVisible(false);
  Panel5.SetVisible(false);
}

void TEdytor::SpeedButton8Click() {
  EnableQuestionFields(true);
  ClearQuestionFields();
  // Always starts at question 1; CurrentQuestion is 0 after stepping back from the first question.
  Pyt.SetCaption(editor::QuestionNumberText(1, IlePyt.Value()));
  CurrentQuestion = 1;
  // Memo1 holds at least one full block only when a test was opened or questions were already
  // stored, so question 1 is then loaded.
  if (Memo1.LineCount() >= exam::kQuestionBlockLines) LoadBlock(1);
  Pytanie.SetFocus();
  SpeedButton8.SetEnabled(false);
  SpeedButton8.SetVisible(false);
  SaveAs.SetEnabled(false);
  BackTrueOdp.SetVisible(false);
  SpeedButton6.SetEnabled(true);
  SpeedButton6.SetVisible(true);
  SpeedButton7.SetVisible(true);
  SpeedButton7.SetEnabled(false);
  // Runs last so that it overrides the false set just above: Next becomes enabled if the loaded
  // question is complete.
  PytanieChange();
  Panel4.SetVisible(false);
}

void TEdytor::SpeedButton5Click() { Close(); }

void TEdytor::SpeedButton7Click() {
  // If n >= CurrentQuestion, the page is stored as block CurrentQuestion and the next one is
  // shown; once CurrentQuestion passes n, the test is finished in the same click. E.g. n = 3 on
  // question 3 stores block 3, moves to 4, then 3 < 4 calls Finish; with n = 0 on question 1
  // nothing is stored and Finish runs at once.
  const int n = IlePyt.Value();
  if (n >= CurrentQuestion) {
    // Blocks are written into a copy of the lines, which then replaces Memo1's lines as a whole.
    ui::TStringList list = Memo1.Lines();
    editor::StoreBlock(list, CurrentQuestion, ReadFields());
    Memo1.SetLines(list);
    ClearQuestionFields();
    ++CurrentQuestion;
    Pyt.SetCaption(editor::QuestionNumberText(CurrentQuestion, n));
    SpeedButton7.SetEnabled(false);
    // The next question is loaded only when the list already holds its block, as when editing an
    // opened test.
    if (editor::ReachesBlock(list, CurrentQuestion)) LoadBlock(CurrentQuestion);
    // Shows the correct letter of the question just stored.
    BackTrueOdp.SetCaption(
        editor::PreviousAnswerText(editor::LetterOfBlock(list, CurrentQuestion - 1)));
    BackTrueOdp.SetVisible(true);
    SaveAs.SetEnabled(true);
    Pytanie.SetFocus();
  }
  if (n < CurrentQuestion) Finish();
}

void TEdytor::Finish() {
  Panel6.SetAlign(ui::TAlign::alClient);
  Panel6.SetVisible(true);
  EnableQuestionFields(false);
  // Must come before Memo1 is overwritten: ComposeTest reads the question list from Memo1.
  ComposeTest();
  SpeedButton7.SetEnabled(false);
  SpeedButton6.SetEnabled(false);
  SpeedButton8.SetEnabled(false);
  SpeedButton7.SetVisible(false);
  SpeedButton6.SetVisible(false);
  // From here Memo1 holds the encoded file text, which SaveAsClick writes as is in finished mode.
  Memo1.SetText(exam::EncodeTestFile(glowne.Text()));
  // The finished caption is what switches SaveAsClick to the finished format.
  SaveAs.SetCaption(kFinishedCaption);
  SaveAs.SetEnabled(true);
}

void TEdytor::SpeedButton6Click() {
  // Edits on the page being left are not stored. Stepping back from question 1 reaches 0 and
  // returns to the header page.
  --CurrentQuestion;
  if (CurrentQuestion >= 1) {
    LoadBlock(CurrentQuestion);
    Pyt.SetCaption(editor::QuestionNumberText(CurrentQuestion, IlePyt.Value()));
    // Question 1 has no previous question, so its hint about the previous answer is hidden.
    if (CurrentQuestion > 1) {
      BackTrueOdp.SetCaption(
          editor::PreviousAnswerText(editor::LetterOfBlock(Memo1.Lines(), CurrentQuestion - 1)));
      BackTrueOdp.SetVisible(true);
    } else {
      BackTrueOdp.SetVisible(false);
    }
    Pytanie.SetFocus();
    return;
  }
  ShowHeaderPage();
}

void TEdytor::ShowHeaderPage() {
  Panel4.SetAlign(ui::TAlign::alClient);
  Panel4.SetVisible(true);
  // Enabled whatever the header's validity; the next header edit re-checks it through
  // NazwaTChange.
  SaveAs.SetEnabled(true);
  SpeedButton8.SetVisible(true);
  SpeedButton8.SetEnabled(true);
  SpeedButton6.SetEnabled(false);
  SpeedButton6.SetVisible(false);
  SpeedButton7.SetEnabled(false);
  SpeedButton7.SetVisible(false);
}

void TEdytor::ComposeTest() {
  ui::TStringList list = Memo1.Lines();
  // editor::ComposeTest takes the list by reference, and the copy is written back in case it
  // changed.
  const editor::Composition composition = editor::ComposeTest(list, ReadHeader());
  Memo1.SetLines(list);
  // Set only here; SaveAsClick passes them to ComposeTestText for unfinished saves.
  TotalPoints = composition.total_points;
  OwnAnswerCount = composition.own_answer_count;
  glowne.SetText(composition.text);
  SumaPkt.SetCaption(composition.suma_pkt);
  SumaSam.SetCaption(composition.suma_sam);
  Odpowiedzi.SetCaption(composition.odpowiedzi);
  LZnakow.SetCaption(composition.l_znakow);
  LSlow.SetCaption(composition.l_slow);
}

// -------------------------------------------------------------------- files

void TEdytor::SaveAsClick() {
  SaveTest.SetInitialDir(TestFolder());
  SaveTest.SetFileName("");
  // The button's caption decides the mode: finished writes .ts2, unfinished writes .tsX.
  const bool finished = SaveAs.Caption() == kFinishedCaption;
  SaveAs.SetHint(finished ? "Zapisz jako plik testowy" : "Zapisz jako niedokończony plik testowy");
  // The test name is suggested as the file name.
  SaveTest.SetFileName(NazwaT.Text());
  SaveTest.SetDefaultExt(finished ? "ts2" : "tsX");
  SaveTest.SetFilter(finished ? "Plik testowy|*.ts2" : "Niedokopńczony plik testowy|*.tsX");
  SaveTest.Execute(Handle());
  // Writes only when a name was chosen and the dialog's OnCanClose handler recorded approval.
  if (!SaveTest.FileName().empty() && SaveConfirmed) {
    // The approval is used up before the file is written, so that a failed
    // write leaves no approval behind for a later cancelled dialog.
    SaveConfirmed = false;
    if (finished) {
      ui::WriteFileWhole(SaveTest.FileName(), Memo1.Text());
    } else {
      // The question list stays in Memo1 untouched: only the file gets the
      // scrambled text.
      glowne.SetText(editor::ComposeTestText(ReadHeader(), TotalPoints, OwnAnswerCount,
                                             Memo1.Lines()));
      ui::WriteFileWhole(SaveTest.FileName(), exam::EncodeTestFile(glowne.Text()));
    }
  }
  if (finished) SpeedButton3.SetEnabled(true);
}

// can_close is left as it is, so the dialog closes normally; the handler only records approval.
void TEdytor::SaveTestCanClose(bool& /*can_close*/) { SaveConfirmed = true; }

void TEdytor::SpeedButton2Click() {
  // FileName is emptied first; a file is opened only if it is non-empty after Execute.
  OpenTest.SetFileName("");
  OpenTest.SetInitialDir(TestFolder());
  OpenTest.Execute(Handle());
  if (!OpenTest.FileName().empty()) OpenTestFile(OpenTest.FileName());
}

void TEdytor::OpenTestFile(const std::string& path) {
  try {
    // The window is put on the header page and both buffers are emptied before reading, so a
    // failed read leaves no list from a previous test.
    ShowHeaderPage();
    // An opened file is always continued as unfinished until the question steps reach Finish.
    SaveAs.SetCaption(kUnfinishedCaption);
    Panel5.SetVisible(false);
    Panel6.SetVisible(false);
    UncheckQuestionRadios();
    glowne.Clear();
    Memo1.Clear();

    glowne.SetText(exam::DecodeTestFile(ui::ReadFileBytes(path)));
    const editor::OpenedText opened = editor::SplitOpenedText(glowne.Text());
    // With no header found, the header fields keep their old values and Memo1 stays empty.
    if (!opened.header.empty()) {
      Memo1.SetLines(opened.questions);
      glowne.SetLines(opened.header);
      // Header lines are picked by the exam constants for name, author, date, description and
      // question count.
      NazwaT.SetText(editor::NameFromLine(opened.header[exam::kNameLine]));
      AutorT.SetText(opened.header[exam::kAuthorLine]);
      DataT.SetDate(ui::ShortDateFormat().Parse(opened.header[exam::kDateLine]));
      OpisT.SetText(opened.header[exam::kDescriptionLine]);
      IlePyt.SetValue(ui::StrToInt(opened.header[exam::kQuestionCountLine]));
    }
    RemoveEmptyLines();
  } catch (...) {
    // Dalej and SaveAs are updated for whatever was loaded, also when the exception is passed on.
    NazwaTChange();
    throw;
  }
  NazwaTChange();
}

void TEdytor::RemoveEmptyLines() {
  // The lines are cleaned in a copy that then replaces Memo1's lines.
  ui::TStringList list = Memo1.Lines();
  editor::RemoveEmptyLines(list);
  Memo1.SetLines(list);
}

// ------------------------------------------------------ shell and registry

void TEdytor::RegisterFileTypes() {
  namespace s = editor::settings;
  ui::TRegistry registry;

  // The Windows folder: a plain string naming an existing folder.
  std::string windows = s::kDefaultWindowsFolder;
  registry.SetRootKey(HKEY_LOCAL_MACHINE);
  const struct {
    const char* key;
    const char* value;
  } sources[] = {{s::kSetupKey, s::kWinDirValue}, {s::kWindowsNtKey, s::kPathNameValue}};
  for (const auto& source : sources) {
    if (registry.OpenKeyReadOnly(source.key) &&
        registry.GetDataType(source.value) == ui::TRegDataType::rdString) {
      const std::string folder = registry.ReadString(source.value);
      if (ui::DirectoryExists(folder)) {
        windows = folder;
        break;
      }
    }
  }
  registry.CloseKey();

  const ui::TIcon* icon = TSXIcon.Picture().Icon();
  if (icon == nullptr) throw ui::Exception("The icon holds no image");
  // The icon file is written on every start, even when the registration below is already in place.
  icon->SaveToFile(windows + s::kIconFileName);

  registry.SetRootKey(HKEY_CURRENT_USER);
  registry.OpenKey(s::kEditorKey, true);
  // Registration is skipped only when the stored executable path names an existing file.
  if (registry.ValueExists(s::kPathValue) &&
      ui::FileExists(registry.ReadString(s::kPathValue))) {
    return;
  }

  try {
    // Writes a key's default value; opening with creation, any failure throws with the key name.
    auto write = [&registry](const char* key, const std::string& data) {
      if (!registry.OpenKey(key, true)) throw ui::Exception(key);
      registry.WriteString("", data);
    };
    auto create = [&registry](const char* key) {
      if (!registry.CreateKey(key)) throw ui::Exception(key);
    };
    const std::string command = EditCommand();
    registry.SetRootKey(HKEY_CLASSES_ROOT);
    // Each extension key's default value names its file type; the type keys then hold
    // descriptions, verbs, commands and the unfinished file's icon.
    create(s::kTestExtension);
    create(s::kUnfinishedExtension);
    write(s::kTestExtension, s::kTestType);
    write(s::kUnfinishedExtension, s::kUnfinishedType);
    create(s::kTestType);
    create(s::kUnfinishedType);
    write(s::kTestType, s::kTestTypeDescription);
    write(s::kUnfinishedType, s::kUnfinishedTypeDescription);
    write(s::kTestEditVerbKey, s::kTestEditVerb);
    write(s::kTestEditCommandKey, command);
    write(s::kUnfinishedIconKey, windows + s::kIconFileName + s::kUnfinishedIconSuffix);
    write(s::kUnfinishedOpenVerbKey, s::kUnfinishedOpenVerb);
    write(s::kUnfinishedOpenCommandKey, command);
    registry.SetRootKey(HKEY_CURRENT_USER);
    if (!registry.OpenKey(s::kEditorKey, true)) throw ui::Exception(s::kEditorKey);
    registry.WriteString(s::kVersionValue, s::kVersion);
    // Last: a registration that fails before this runs again at the next start.
    registry.WriteString(s::kPathValue, ui::ExecutablePath());
  } catch (const ui::Exception&) {
    // Any failure, including the key name that was thrown, is replaced by one general registry
    // error message.
    throw ui::Exception("Błąd! Wystąpił błąd wzwiązany z rejestrem!");
  }
}

void TEdytor::SpeedButton3Click() {
  ui::TRegistry registry;
  registry.SetRootKey(HKEY_CURRENT_USER);
  // The examination program's path is read from the current user's settings.
  registry.OpenKey(editor::settings::kExamProgramKey, true);
  const std::string program = registry.ValueExists(editor::settings::kExamProgramPathValue)
                                  ? registry.ReadString(editor::settings::kExamProgramPathValue)
                                  : std::string();
  registry.CloseKey();
  const std::string test = SaveTest.FileName();
  // With no stored path, nothing is started.
  if (program.empty()) return;
  // The saved test path is quoted so a path with spaces reaches the program as one argument.
  ShellExecuteW(Handle(), L"open", ui::Widen(program).c_str(),
                ui::Widen("\"" + test + "\"").c_str(), L"", SW_SHOW);
}
