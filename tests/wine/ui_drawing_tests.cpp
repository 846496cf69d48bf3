// A demo window with every control kind of the class library, shown for
// real and captured from the screen into TEST_OUTPUT_DIR/ui_demo.bmp, so
// that a person can look at how each control and the Polish text is drawn.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/wine/ui_screenshot.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/extctrls.h"
#include "ui/forms.h"
#include "ui/graphics.h"
#include "ui/images.h"
#include "ui/stdctrls.h"
#include "ui/text.h"

namespace ui {
namespace {

// A small glyph: a blue square with a white tick, on a magenta background
// that the lower-left pixel marks as transparent.
TBitmap MakeGlyph() {
  // 24×24 pixels; the magenta background, including the lower-left pixel, is the transparent
  // colour.
  TBitmap glyph(24, 24);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      // The square covers 3..20 on both axes, leaving a 3-pixel magenta margin.
      const bool square = x >= 3 && x < 21 && y >= 3 && y < 21;
      // With integer division, the short stroke gives y=14 for x=7,8 and y=15 for x=9,10. The long
      // stroke runs from y=18 at x=10 up to y=11 at x=17.
      const bool tick = (y == 14 + (x - 7) / 2 && x >= 7 && x < 11) || (y == 18 - (x - 10) && x >= 10 && x < 18);
      // The tick is tested first, so it is drawn over the square. The later pixel checks look for
      // the same 0x2050C0.
      glyph.ScanLine(y)[x] = tick ? 0xFFFFFF : square ? 0x2050C0 : 0xFF00FF;
    }
  }
  return glyph;
}

TEST(DemoWindow, EveryControlKindDrawsWithPolishText) {
  TForm form(L"TDemoForm");
  form.SetCaption("Pokaz kontrolek — zażółć gęślą jaźń");
  form.SetBorderStyle(TFormBorderStyle::bsSingle);
  form.SetBorderIcons({true, true, false});
  form.SetClientSize(600, 420);
  form.SetPosition(TPosition::poScreenCenter);
  form.SetShowHint(true);

  TPanel column(&form);
  // The column is 89 wide on the left; the page panel, aligned alClient, takes the rest.
  column.SetBounds(0, 0, 89, 420);
  column.SetAlign(TAlign::alLeft);
  // The glyph is declared before the buttons that get its handle, so it is destroyed after them.
  TBitmap glyph = MakeGlyph();
  TSpeedButton start(&column);
  start.SetBounds(8, 6, 73, 63);
  start.SetFlat(true);
  start.SetCaption("&Start");
  start.SetGlyph(glyph.Handle());
  TSpeedButton disabled(&column);
  disabled.SetBounds(8, 86, 73, 63);
  disabled.SetFlat(true);
  disabled.SetCaption("&Powrót ...");
  disabled.SetGlyph(glyph.Handle());
  disabled.SetEnabled(false);

  TPanel page(&form);
  page.SetAlign(TAlign::alClient);
  page.SetBevelInner(TPanelBevel::bvLowered);

  TLabel title(&page);
  TFont big;
  big.height = 16;
  big.style.bold = true;
  title.SetFont(big);
  title.SetBounds(10, 8, 0, 0);
  title.SetCaption("Ćwiczenie: Łódź, Śląsk, Źródło, Żółw — ąęśćńóźżł");

  TRxLabel shadow(&page);
  TFont serif;
  serif.name = "Times New Roman";
  serif.height = 27;
  serif.style.bold = true;
  serif.color = 8421440;
  shadow.SetFont(serif);
  shadow.SetShadowSize(2);
  shadow.SetShadowColor(clSilver);
  shadow.SetBounds(10, 30, 0, 0);
  shadow.SetCaption("Dobra odpowiedź!");

  TGroupBox box(&page);
  box.SetBounds(10, 70, 240, 120);
  box.SetCaption(" Proponowane odpowiedzi : ");
  TRadioButton a(&box), b(&box);
  a.SetBounds(12, 22, 200, 17);
  a.SetCaption("&A : Wisła");
  b.SetBounds(12, 46, 200, 17);
  b.SetCaption("&B : Odra");
  b.SetChecked(true);
  TCheckBox check(&box);
  check.SetBounds(12, 70, 210, 17);
  check.SetCaption("Zablokuj edytowanie statystyk");
  check.SetChecked(true);
  TBevel line(&box);
  line.SetShape(TBevelShape::bsTopLine);
  line.SetBounds(12, 96, 210, 2);

  TEdit name(&page);
  name.SetBounds(260, 76, 160, 21);
  name.SetColor(clScrollBar);
  name.SetText("Małgorzata");
  TSpinEdit minutes(&page);
  // The range 5..60 is set before the value, so 10 lies inside it.
  minutes.SetMinValue(5);
  minutes.SetMaxValue(60);
  minutes.SetIncrement(2);
  minutes.SetBounds(260, 104, 60, 21);
  minutes.SetValue(10);
  TDateTimePicker date(&page);
  date.SetBounds(260, 132, 230, 21);
  date.SetDate(Date{2002, 5, 14});
  TButton ok(&page);
  ok.SetBounds(260, 160, 75, 25);
  ok.SetCaption("Dalej");

  TMemo memo(&page);
  memo.SetBounds(10, 200, 240, 70);
  memo.SetText("Pierwsza linia bufora\r\nDruga: źdźbło\r\nTrzecia");
  TListBox list(&page);
  list.SetBounds(260, 200, 230, 70);
  list.SetItems({"1. Jan Kowalski — 85% — dobry", "2. Zofia Wójcik — 100% — bardzo dobry"});
  list.SetItemIndex(1);

  TGauge gauge(&page);
  gauge.SetBounds(10, 280, 160, 20);
  gauge.SetForeColor(clLime);
  // 60 % of a 160-pixel gauge fills about 96 pixels, so x=20 falls in the filled part and x=150 in
  // the empty part checked below.
  gauge.SetProgress(60);
  TGauge full(&page);
  full.SetBounds(180, 280, 41, 20);
  full.SetForeColor(clBlue);
  full.SetProgress(100);

  TImage picture(&page);
  picture.SetAutoSize(true);
  picture.SetBounds(260, 280, 0, 0);
  TJPEGImage jpeg;
  jpeg.LoadFromFile(std::string(TEST_DATA_DIR) + "/blocks.jpg");
  picture.SetPicture(std::move(jpeg));
  // AutoSize makes the image take the width of blocks.jpg.
  EXPECT_EQ(picture.Width(), 40) << "sized to its picture";

  // A low button shows its glyph left of its caption.
  TSpeedButton wide(&page);
  wide.SetBounds(10, 340, 200, 30);
  wide.SetFlat(true);
  wide.SetLayout(TButtonLayout::blGlyphLeft);
  wide.SetCaption("Nowa wersja programu");
  wide.SetGlyph(glyph.Handle());

  TPanel raised(&page);
  raised.SetBounds(320, 280, 170, 40);
  raised.SetCaption("Panel: wypukły");
  raised.SetBevelOuter(TPanelBevel::bvRaised);
  raised.SetBevelInner(TPanelBevel::bvLowered);

  form.Show();
  // Lets pending paint messages be handled before the screen is captured.
  test_support::PumpMessages(300);
  // The capture covers the whole window, frame included, which is why the pixel lookups add dx and
  // dy.
  const TBitmap shot = test_support::CaptureWindow(form.Handle());
  EXPECT_TRUE(test_support::SaveBmp(shot, std::string(TEST_OUTPUT_DIR) + "/ui_demo.bmp"));

  // A few pixels that prove the controls were drawn where they stand.
  POINT origin{0, 0};
  ClientToScreen(form.Handle(), &origin);
  RECT outer;
  GetWindowRect(form.Handle(), &outer);
  // dx and dy are the offsets of the client origin inside the outer window rectangle, that is, the
  // widths of the frame and title bar.
  const int dx = origin.x - outer.left, dy = origin.y - outer.top;
  // Left and Top are relative to the control's parent (column, page or box). The point goes
  // through the parent's client area to the screen, then to the form's client area, then into the
  // shot by adding the frame offsets.
  auto pixel = [&](const TControl& c, int x, int y) {
    POINT p{c.Left() + x, c.Top() + y};
    ClientToScreen(c.Parent()->Handle(), &p);
    ScreenToClient(form.Handle(), &p);
    // Masking to the low 24 bits compares colour only.
    return shot.ScanLine(p.y + dy)[p.x + dx] & 0xFFFFFF;
  };
  EXPECT_EQ(pixel(gauge, 20, 10), 0x00FF00u) << "the filled part of the gauge";
  EXPECT_EQ(pixel(gauge, 150, 3), 0xFFFFFFu) << "the empty part of the gauge";
  EXPECT_EQ(pixel(full, 20, 3), 0x0000FFu) << "a full gauge in blue";
  EXPECT_EQ(pixel(start, 36, 22), 0x2050C0u) << "the glyph's square";
  // The glyph (24), a 4-pixel gap and the caption are centred as one group in the 200-wide button.
  // For a caption measuring 140, (200 − 168) / 2 = 16, so the glyph spans 16..39; +12 and y=15 hit
  // the middle of the glyph.
  const int glyph_left = (200 - (24 + 4 + MeasureText(form.Font(), wide.Caption()).cx)) / 2;
  EXPECT_EQ(pixel(wide, glyph_left + 12, 15), 0x2050C0u) << "the glyph left of the caption";
  // x=100 lies in the caption, where no glyph colour should appear.
  EXPECT_NE(pixel(wide, 100, 15), 0x2050C0u) << "no glyph in the middle";
}

}  // namespace
}  // namespace ui
