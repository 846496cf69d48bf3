// The exam window's definition: the places, texts, fonts, hints and events
// of its controls, one function a part, in the order of the window's
// description.
#include <algorithm>
#include <utility>

#include "controls/odometer.h"
#include "exam/egzamin.h"
#include "exam/glyphs.h"
#include "exam/settings.h"
#include "ui/application.h"

namespace {

// The glyphs of the window, in the order of TEgzamin::glyphs_.
enum Glyph { kOptions, kStatistics, kStart, kBack, kGrades, kAbout, kClose, kOk, kOpen, kAgain };

// Fonts of the window definition.
ui::TFont SansSerif(int height, bool bold = false) {
  // Only height and bold are set. Name, colour and charset keep TFont's defaults, so these fonts
  // differ from the window's only in size and weight.
  ui::TFont font;
  font.height = height;
  font.style.bold = bold;
  return font;
}

ui::TFont TimesNewRoman(int height, bool bold, ui::TColor color) {
  ui::TFont font;
  // EASTEUROPE_CHARSET selects the Central European glyph set, which the Polish captions drawn in
  // these labels need for their diacritics.
  font.name = "Times New Roman";
  font.height = height;
  font.style.bold = bold;
  font.color = color;
  font.charset = EASTEUROPE_CHARSET;
  return font;
}

// Sets position and size together. PlaceText is the variant that moves a control but keeps its
// size.
void Place(ui::TControl& control, int left, int top, int width, int height) {
  control.SetBounds(left, top, width, height);
}

// Only the position changes: the control's own width and height are passed back unchanged. With
// bold false the font is left as it is, not reset to regular; bold uses height 11, the same as the
// window's font.
void PlaceText(ui::TControl& control, int left, int top, const std::string& caption,
             bool bold = false) {
  control.SetBounds(left, top, control.Width(), control.Height());
  if (bold) control.SetFont(SansSerif(11, true));
  control.SetCaption(caption);
}

// Every column button is 73 x 63 at left 8. Several buttons share a top and so fill the same slot;
// which of them is visible decides what that slot does. Visible and enabled both follow `shown`,
// so a hidden button's accelerator cannot fire it either.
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

// AutoSize goes off first so the fixed width given here holds and the centring works within it.
// Height is the font height plus 8: a 27 px font gets a 35 px label.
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

void TEgzamin::DefineWindow() {
  SetCaption(settings::kWindowCaption);
  SetBorderStyle(ui::TFormBorderStyle::bsSingle);
  SetBorderIcons({/*system_menu=*/true, /*minimize=*/true, /*maximize=*/false});
  // The 89 px button column on the left leaves 513 px of the 602 px client width for the page
  // area.
  SetClientSize(602, 307);
  SetPosition(ui::TPosition::poScreenCenter);
  // Set before the pages are defined, because their layout measures captions with Font() and so
  // takes this 11 px font.
  SetFont(SansSerif(11));
  SetShowHint(true);

  // This order must match the Glyph enum at the top of the file, since every button indexes
  // glyphs_ by that enum.
  const GlyphKind kinds[10] = {GlyphKind::Options, GlyphKind::Statistics, GlyphKind::Start,
                               GlyphKind::Back,    GlyphKind::Grades,     GlyphKind::About,
                               GlyphKind::Close,   GlyphKind::Ok,         GlyphKind::Open,
                               GlyphKind::Again};
  // The glyphs are filled before any Define step runs, because those steps hand out glyph handles
  // from glyphs_.
  for (int i = 0; i < 10; ++i) glyphs_[i] = MakeGlyph(kinds[i]);

  DefineButtonColumn();
  // The page area, which the pages fill one at a time.
  Panel2.SetAlign(ui::TAlign::alClient);
  Panel2.SetBevelOuter(ui::TPanelBevel::bvRaised);
  DefineQuestionPage();
  DefineOwnAnswerPanel();
  DefineFeedbackPanel();
  DefineSummaryPage();
  DefineStartPage();
  DefineComponents();
  // Only OnMouseDown is assigned there. The earlier steps leave it unset on those controls, so
  // their click, key and move handlers stay in place.
  DefineHintPopup();

  OnCreate = [this] { FormCreate(); };
  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
}

// The button column.
void TEgzamin::DefineButtonColumn() {
  // Full client height (307), docked left.
  Panel1.SetBounds(0, 0, 89, 307);
  Panel1.SetAlign(ui::TAlign::alLeft);
  // Four slots at tops 6, 86, 166 and 240. Options, About and Close start visible; every other
  // column button starts hidden and disabled.
  DefineColumnButton(SpeedButton5, 6, "&Opcje", "Opcje dostępne w programie", glyphs_[kOptions], true);
  DefineColumnButton(SpeedButton10, 6, "&Statystyki", "Statystyki", glyphs_[kStatistics], false);
  DefineColumnButton(SpeedButton3, 86, "&Start", "Rozpocznij test", glyphs_[kStart], false);
  DefineColumnButton(SpeedButton14, 86, "&Powrót ...", "Powróć do wyboru testu", glyphs_[kBack], false);
  DefineColumnButton(SpeedButton11, 86, "Oceny", "Skala ocen", glyphs_[kGrades], false);
  DefineColumnButton(SpeedButton4, 166, "Abo&ut", "O programie", glyphs_[kAbout], true);
  DefineColumnButton(SpeedButton1, 240, "&Zamknij", "Zakończ działanie programu", glyphs_[kClose], true);
  DefineColumnButton(SpeedButton6, 240, "O&K", "Zatwierdź wybór", glyphs_[kOk], false);
  // Same slot, caption, hint and glyph as SpeedButton6; the two differ only in their click
  // handlers.
  DefineColumnButton(SpeedButton12, 240, "O&K", "Zatwierdź wybór", glyphs_[kOk], false);
  DefineColumnButton(SpeedButton9, 240, "&Egzaminuj ...", "Egzaminuj ponownie", glyphs_[kAgain], false);

  // Its handlers.
  SpeedButton5.OnClick = [this] { SpeedButton5Click(); };
  SpeedButton10.OnClick = [this] { SpeedButton10Click(); };
  SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
  SpeedButton14.OnClick = [this] { SpeedButton14Click(); };
  SpeedButton9.OnClick = [this] { SpeedButton9Click(); };
  SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
  SpeedButton6.OnClick = [this] { SpeedButton6Click(); };
  SpeedButton12.OnClick = [this] { SpeedButton12Click(); };
  SpeedButton4.OnClick = [this] { SpeedButton4Click(); };
  // The "Oceny" button has no click handler. It reacts to press and release through this pair of
  // handlers.
  SpeedButton11.OnMouseDown = [this](ui::TMouseButton b, ui::TShiftState s, int x, int y) {
    SpeedButton11MouseDown(b, s, x, y);
  };
  SpeedButton11.OnMouseUp = [this](ui::TMouseButton b, ui::TShiftState s, int x, int y) {
    SpeedButton11MouseUp(b, s, x, y);
  };
}

// The question page, with the hidden buffers, labels and Enter targets
// below its visible part.
void TEgzamin::DefineQuestionPage() {
  Panel3.SetAlign(ui::TAlign::alClient);
  Panel3.SetBevelOuter(ui::TPanelBevel::bvNone);
  for (ui::TLabel* header : {&naglowek1, &naglowek2}) {
    header->SetFont(TimesNewRoman(13, false, ui::clWindowText));
    // Both headers sit at the same spot, (0, 4).
    header->SetBounds(0, 4, 0, 0);
  }
  Place(Panel9, 0, 0, 9, 21);
  Place(Panel10, 503, 0, 12, 21);
  Panel9.SetBevelOuter(ui::TPanelBevel::bvNone);
  Panel10.SetBevelOuter(ui::TPanelBevel::bvNone);
  Place(Bevel2, 4, 23, 505, 50);
  Bevel2.SetHint("Pytanie");
  Bevel2.SetShowHint(false);
  // The three question lines land at tops 25, 40 and 55, 15 px apart, inside the bevel that spans
  // tops 23 to 73.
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
  // Radio buttons and answer labels are paired by index. Index i gives letter 'a' + i for the
  // handlers and 'A' + i for the caption and hint: i = 2 gives 'c' and "Odpowiedź C".
  ui::TRadioButton* radios[5] = {&A, &B, &C, &D, &E};
  ui::TLabel* answers[5] = {&odpA, &odpB, &odpC, &odpD, &odpE};
  for (int i = 0; i < 5; ++i) {
    const char letter = static_cast<char>('a' + i);
    const std::string hint = std::string("Odpowiedź ") + static_cast<char>('A' + i);
    radios[i]->SetFont(SansSerif(13, true));
    // Radios go at tops 24, 48, … 120, 24 px apart. Each answer label sits one pixel lower, at
    // left 56, which is 16 + 40, just past its radio.
    Place(*radios[i], 16, 24 + 24 * i, 40, 17);
    radios[i]->SetCaption(std::string("&") + static_cast<char>('A' + i) + " :");
    radios[i]->SetHint(hint);
    // The radios start disabled.
    radios[i]->SetEnabled(false);
    // A click on the radio or on its answer text reaches ChooseAnswer with the same letter. The
    // letter is captured by value for each iteration.
    radios[i]->OnClick = [this, letter] { ChooseAnswer(letter); };
    radios[i]->OnKeyDown = [this](WORD& key, ui::TShiftState shift) { AKeyDown(key, shift); };
    radios[i]->OnMouseMove = [this](ui::TShiftState shift, int x, int y) { AMouseMove(shift, x, y); };
    answers[i]->SetBounds(56, 25 + 24 * i, 0, 0);
    answers[i]->SetHint(hint);
    // An '&' in an answer text is shown as written instead of turning into an accelerator
    // underline.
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
    // May be null, in which case the row gets no gauge; every row passed below has one.
    ui::TGauge* gauge;
    const char* hint;
  };
  // The column is as wide as its widest caption, measured in the window font. Values start 4 px
  // past the captions, gauges follow after width_of_values, and rows are 22 px apart from top 16.
  // The return value is the next column's left. Example: left 6, widest caption 80, width 22 puts
  // values at 90, gauges at 112, and the next column at 112 + 41 + 10 = 163.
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
        // Gauges are 41 x 20 and raised 3 px so they sit level with the value text.
        Place(*row.gauge, left + caption_width + 4 + width_of_values, top - 3, 41, 20);
      }
      top += 22;
    }
    return left + caption_width + 4 + width_of_values + 41 + 10;
  };
  int next = column(6, 22, {{Label2, "Liczba pytań :", Label13, &Gauge1, "Liczba pytań w teście"},
                            {Label3, "Numer pytania :", NrPyt, &PytBar, "Numer aktualnego pytania"}});
  // Three rows at tops 16, 38 and 60 fit inside the 82 px group box.
  next = column(next, 24,
                {{Label4, "Max. ilość punktów :", Label19, &Gauge4, "Maksymalna ilość punktów do zdobycia"},
                 {Label5, "Zdobyto :", ZdobytoPkt, &ZdobytoBar, "Ilość zdobytych punktów"},
                 {Label6, "Stracono :", StraconoPkt, &StraconoBar, "Ilość straconych punktów"}});
  // The third column is narrow: each value stands under its caption.
  PlaceText(Label7, next, 12, "Ilość punktów do zdobycia :");
  // Captions and values alternate at tops 12, 26, 42 and 56.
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
  // These two gauges stand beside the totals, the question count and the maximum points, and are
  // set full.
  Gauge1.SetProgress(100);
  Gauge4.SetProgress(100);
  struct Counter {
    controls::TOdometer& odometer;
    int left;
    const char* hint;
  } counters[] = {
      {minuty, 425, "Ilość minut pozostałych do końca egzaminu"},
      {sekundy, 464, "Ilość sekund pozostałych do końca egzaminu"},
  };
  for (Counter& c : counters) {
    // The two counters share top 60 and differ only in left (425 and 464) and hint.
    c.odometer.SetBounds(c.left, 60, 0, 0);
    // No animation, unlike the run counter on the start page, which rolls.
    c.odometer.SetAnimationType(controls::TAnimationType::atNone);
    c.odometer.SetFrameInterval(10);
    c.odometer.SetBaseType(controls::TBaseType::btDecimal);
    c.odometer.SetDigitCount(2);
    c.odometer.SetIncTopToBottom(false);
    c.odometer.SetValue(0);
    c.odometer.SetHint(c.hint);
  }
  // "Czas :", the blanks and ":" frame the counters: the colon stands in the
  // gap between them, the minutes in the blanks before it.
  const std::string time_caption = "Czas :" + std::string(15, ' ') + ":";
  // Width of "Czas :" and the 15 blanks, without the final colon.
  const int before_colon = ui::MeasureText(Font(), time_caption.substr(0, time_caption.size() - 1)).cx;
  const int colon = ui::MeasureText(Font(), ":").cx;
  // The middle of the gap between the minutes counter's right edge and the seconds counter's left.
  // It reads the odometers' bounds, so it must follow their SetBounds above. With a 35 px minutes
  // counter: (425 + 35 + 464) / 2 = 462.
  const int gap_middle = (minuty.Left() + minuty.Width() + sekundy.Left()) / 2;
  // The label's left is chosen so the colon's centre falls on gap_middle. With before_colon 80 and
  // colon 4: 462 − 80 − 2 = 380.
  PlaceText(Label18, gap_middle - before_colon - colon / 2, 63, time_caption);

  // The hidden buffers, labels and Enter targets, below the visible part.
  // opis breaks a text into display lines as a box 475 px wide in MS Sans
  // Serif 13 px does; Memo1 and Memo2 are plain line buffers.
  opis = ui::TTextBuffer(SansSerif(13), 475);
  // kHiddenTop (400) is below the 307 px client height, so these controls exist but never show.
  // The three labels are 20 px apart.
  LabelOdp.SetBounds(200, kHiddenTop, 0, 0);
  LabelPrawda.SetBounds(200, kHiddenTop + 20, 0, 0);
  LabelFullOdp.SetBounds(200, kHiddenTop + 40, 0, 0);
  // Next and Dalej are 75 px wide with a 5 px gap. Both start disabled.
  Place(Next, 300, kHiddenTop, 75, 25);
  Next.SetCaption("Next");
  Next.SetEnabled(false);
  Next.OnClick = [this] { NextClick(); };
  Place(Dalej, 380, kHiddenTop, 75, 25);
  Dalej.SetCaption("Dalej");
  Dalej.SetEnabled(false);
  Dalej.OnClick = [this] { DalejClick(); };
}

// The own-answer panel.
void TEgzamin::DefineOwnAnswerPanel() {
  // It covers the answer group box's area, tops 90 to 211 against the box's 76 to 218, and starts
  // hidden.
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
  // The eight blanks leave room in the sentence where LabelAdd shows the extra points.
  PlaceText(Label23, 8, 32, "Do zdobycia jest dodatkowe" + std::string(8, ' ') +
                              "pkt. Wybierz formę pytania :");
  LabelAdd.SetFont(SansSerif(13, true));
  // The offset is measured in SansSerif(13), Label23's font, not the window font, so the bold
  // number starts exactly where the blanks begin.
  PlaceText(LabelAdd, 8 + ui::MeasureText(SansSerif(13), "Do zdobycia jest dodatkowe ").cx, 32, "");
  for (ui::TLabel* label : {&Label22, &Label23, &LabelAdd}) label->SetHint(extra_hint);
  Place(RBSam, 24, 60, 120, 17);
  RBSam.SetCaption("&samodzielna");
  RBSam.SetHint("Sam wpisujesz odpowiedź");
  Place(RBTest, 24, 84, 120, 17);
  RBTest.SetCaption("&testowa");
  RBTest.SetHint("Pytania są w fromie testowej");
  // Both form choices share one click handler and one key handler.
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
}

// The feedback panel.
void TEgzamin::DefineFeedbackPanel() {
  // The same area as the answer group box (4, 76, 505 x 142), shifted by a pixel; it starts
  // hidden.
  Place(ODPPanel, 5, 76, 504, 142);
  ODPPanel.SetBevelOuter(ui::TPanelBevel::bvNone);
  ODPPanel.SetBevelInner(ui::TPanelBevel::bvLowered);
  ODPPanel.SetVisible(false);
  DefineCentred(RxLabel1, 4, 496, TimesNewRoman(27, true, 8421440));
  DefineCentred(RxLabel2, 36, 496, TimesNewRoman(27, true, ui::clPurple));
  DefineCentred(RxLabel3, 68, 496, TimesNewRoman(27, true, 10485760));
  // The fourth line is 410 px wide, ending at 414, so it stays clear of the OK buttons placed at
  // left 426.
  DefineCentred(RxLabel4, 102, 410, TimesNewRoman(16, false, ui::clYellow));
  for (ui::TRxLabel* label : {&RxLabel1, &RxLabel2, &RxLabel3}) {
    label->SetShadowSize(2);
    label->SetShadowColor(ui::clGray);
  }
  // Each of the three big lines casts its 2 px grey shadow toward a different corner.
  RxLabel1.SetShadowPos(ui::TShadowPosition::spLeftTop);
  RxLabel2.SetShadowPos(ui::TShadowPosition::spRightTop);
  RxLabel3.SetShadowPos(ui::TShadowPosition::spLeftBottom);
  RxLabel4.SetShadowSize(0);
  // Both OK buttons fill the same 73 x 63 spot at (426, 74), ending at 137 inside the 142 px
  // panel.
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
  // It runs the same handler as the hidden Dalej button.
  SpeedButton13.OnClick = [this] { DalejClick(); };
}

// The summary page and its grade scale.
void TEgzamin::DefineSummaryPage() {
  Panel4.SetAlign(ui::TAlign::alClient);
  Panel4.SetBevelOuter(ui::TPanelBevel::bvNone);
  Panel4.SetVisible(false);
  const int sizes[6] = {27, 24, 21, 27, 27, 27};
  ui::TRxLabel* summary[6] = {&RxLabel5, &RxLabel6, &RxLabel7, &RxLabel8, &RxLabel9, &RxLabel10};
  int top = 12;
  for (int i = 0; i < 6; ++i) {
    // Each label is navy except the sixth, which is red.
    DefineCentred(*summary[i], top, 503, TimesNewRoman(sizes[i], true, i == 5 ? ui::clRed : ui::clNavy));
    summary[i]->SetShadowSize(1);
    summary[i]->SetShadowColor(ui::clBtnHighlight);
    summary[i]->SetShadowPos(ui::TShadowPosition::spLeftTop);
    summary[i]->SetHint("Podsumowanie");
    // Each step is the font size plus 20, while each label is only size + 8 high, leaving 12 px
    // between labels. Tops: 12, 59, 103, 144, 191, 238.
    top += sizes[i] + 20;
  }
  // Kept off-screen at kHiddenTop. RegisterFileAssociation saves this control's icon as the
  // test-file icon, and raises an error if the picture holds no icon.
  Place(TS2Icon, 0, kHiddenTop, 32, 32);
  ui::TIcon test_file_icon;
  // Loaded from the program's own resources through the application instance, then moved into the
  // picture.
  test_file_icon.LoadFromResourceName(ui::TApplication::Get().Instance(), "TS2ICON");
  TS2Icon.SetPicture(std::move(test_file_icon));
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
  // Any '&' in the scale text is shown as written.
  Label25.SetShowAccelChar(false);
}

// The start page.
void TEgzamin::DefineStartPage() {
  Panel6.SetBevelOuter(ui::TPanelBevel::bvNone);
  Label24.SetAutoSize(false);
  Label24.SetAlignment(ui::TAlignment::taCenter);
  // Width 511 with centred alignment puts the greeting across the page area.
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
  // Exam length in minutes: 5 to 60 in steps of 2, starting at 10.
  SETime.SetMinValue(5);
  SETime.SetMaxValue(60);
  SETime.SetIncrement(2);
  SETime.SetValue(10);
  SETime.SetMaxLength(10);
  SETime.SetColor(ui::clScrollBar);
  SETime.SetHint("Nastaw czas egzainu");
  // The time field shares the name field's key handler.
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
  // Rows are 16 px apart, tops 68 to 148. Each value's left is read from its caption's width right
  // after the caption text is set.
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
  // The counter's left is the width of the sentence's opening and one blank, in the window font
  // that Label1 keeps. That puts the counter inside the 43-blank gap.
  Odometer1.SetBounds(8 + ui::MeasureText(Font(), before + " ").cx, 280, 0, 0);
  // In the order of the counter's stored properties: the value 1 on a
  // counter at 0 is one step up, a roll of 21 frames of 150 ms while the
  // window is made.
  Odometer1.SetAnimationType(controls::TAnimationType::atSynchronous);
  Odometer1.SetFrameInterval(150);
  Odometer1.SetBaseType(controls::TBaseType::btDecimal);
  // Eight decimal digits.
  Odometer1.SetDigitCount(8);
  Odometer1.SetIncTopToBottom(false);
  Odometer1.SetValue(1);

  // The start page fills the page area, above the other pages.
  Panel6.SetAlign(ui::TAlign::alClient);
}

// The non-visual components.
void TEgzamin::DefineComponents() {
  Czas.SetEnabled(false);
  // One tick a second; the timer starts disabled.
  Czas.SetInterval(1000);
  Czas.OnTimer = [this] { CzasTimer(); };
  Timer1.SetEnabled(false);
  // Every 70 ms; the timer starts disabled.
  Timer1.SetInterval(70);
  Timer1.OnTimer = [this] { Timer1Timer(); };
  ScrollingCaption1.SetEnabled(false);
  // Scrolls the same text the window uses as its caption.
  ScrollingCaption1.SetCaption(settings::kWindowCaption);
  ScrollingCaption1.SetDirection(controls::TScrollDirection::dLeft);
  ScrollingCaption1.SetSpace(std::string(5, ' '));
}

// The controls with a popup of their own, and the answer texts, whose press
// also has a meaning of its own.
void TEgzamin::DefineHintPopup() {
  using exam::HintTopic;
  // Each control is mapped to the topic that HintMouseDown receives when the control is pressed.
  // Both OK buttons of a pair share a topic.
  const std::pair<ui::TControl*, HintTopic> topics[] = {
      {&SpeedButton5, HintTopic::Options},     {&SpeedButton3, HintTopic::Start},
      {&SpeedButton4, HintTopic::About},       {&SpeedButton1, HintTopic::Close},
      {&SpeedButton14, HintTopic::Back},       {&SpeedButton6, HintTopic::TestFormOk},
      {&SpeedButton12, HintTopic::TestFormOk}, {&SpeedButton10, HintTopic::Statistics},
      {&SpeedButton9, HintTopic::Again},       {&NameEdit, HintTopic::Name},
      {&SETime, HintTopic::Time},              {&SpeedButton2, HintTopic::ChooseTest},
      {&naglowek1, HintTopic::Header},         {&naglowek2, HintTopic::Header},
      {&L1, HintTopic::Question},              {&L2, HintTopic::Question},
      {&L3, HintTopic::Question},              {&A, HintTopic::Answer},
      {&B, HintTopic::Answer},                 {&C, HintTopic::Answer},
      {&D, HintTopic::Answer},                 {&E, HintTopic::Answer},
      {&RBSam, HintTopic::OwnForm},            {&RBTest, HintTopic::TestForm},
      {&SpeedButton7, HintTopic::FormNext},    {&SamEdit, HintTopic::OwnAnswer},
      {&SpeedButton8, HintTopic::FeedbackOk},  {&SpeedButton13, HintTopic::FeedbackOk},
  };
  for (const auto& [control, topic] : topics) {
    // The init-capture copies the topic, because a structured binding cannot be captured directly
    // before C++20. The mouse button and coordinates are ignored, so any button press passes only
    // the shift state.
    control->OnMouseDown = [this, topic = topic](ui::TMouseButton, ui::TShiftState shift, int,
                                                 int) { HintMouseDown(topic, shift); };
  }
  // The answer texts get odpAMouseDown instead of HintMouseDown, on top of the OnClick set in
  // DefineQuestionPage, so one press reaches both handlers.
  ui::TLabel* answers[5] = {&odpA, &odpB, &odpC, &odpD, &odpE};
  for (int i = 0; i < 5; ++i) {
    // Same letters 'a' to 'e' as the ChooseAnswer handlers of the same labels.
    const char letter = static_cast<char>('a' + i);
    answers[i]->OnMouseDown = [this, letter](ui::TMouseButton, ui::TShiftState shift, int, int) {
      odpAMouseDown(letter, shift);
    };
  }
}
