#include "exam/statystyka.h"

#include "exam/glyphs.h"
#include "exam/statisticsfile.h"

namespace {

void DefineButton(ui::TSpeedButton& button, int left, const std::string& caption,
                  const std::string& hint, const ui::TBitmap& glyph, bool enabled) {
  button.SetBounds(left, 6, 73, 63);
  button.SetFlat(true);
  button.SetCaption(caption);
  button.SetHint(hint);
  button.SetGlyph(glyph.Handle());
  button.SetEnabled(enabled);
}

}  // namespace

TStatystyka::TStatystyka() : ui::TForm(L"TStatystyka") { DefineWindow(); }

void TStatystyka::DefineWindow() {
  SetCaption("Statystyka");
  SetBorderStyle(ui::TFormBorderStyle::bsSizeable);
  SetBounds(209, 137, 544, 375);
  SetFont(ui::TFont());  // "MS Sans Serif", 8 point

  const GlyphKind kinds[5] = {GlyphKind::Save, GlyphKind::Delete, GlyphKind::Clear,
                              GlyphKind::Print, GlyphKind::Close};
  for (int i = 0; i < 5; ++i) glyphs_[i] = MakeGlyph(kinds[i]);

  // The list fills what the button strip leaves; the buttons keep their
  // places in the strip when the window is resized.
  ListBox1.SetAlign(ui::TAlign::alClient);
  ListBox1.SetItemHeight(13);
  ListBox1.SetTabOrder(0);
  ListBox1.OnClick = [this] { ListBox1Click(); };
  ListBox1.OnKeyDown = [this](WORD& key, ui::TShiftState shift) { ListBox1KeyDown(key, shift); };

  Panel1.SetBounds(0, ClientHeight() - 73, ClientWidth(), 73);
  Panel1.SetAlign(ui::TAlign::alBottom);
  Panel1.SetBevelOuter(ui::TPanelBevel::bvNone);
  Panel1.SetTabOrder(1);
  DefineButton(SpeedButton3, 24, "Z&apisz ...", "Zapisz zmiany", glyphs_[0], false);
  DefineButton(SpeedButton2, 112, "&Usuń ...", "Usuń wybraną linię", glyphs_[1], false);
  DefineButton(SpeedButton4, 200, "&Wyczyść", "Wyczyść wszystko", glyphs_[2], true);
  DefineButton(SpeedButton5, 288, "&Drukuj", "Drukuj statystyki", glyphs_[3], true);
  DefineButton(SpeedButton1, 440, "&Zamknij", "Zamknij statystyki", glyphs_[4], true);
  SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
  SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
  SpeedButton4.OnClick = [this] { SpeedButton4Click(); };
  SpeedButton5.OnClick = [this] { SpeedButton5Click(); };
  SpeedButton1.OnClick = [this] { SpeedButton1Click(); };

  OnShow = [this] { FormShow(); };
  OnClose = [this] { FormClose(); };
  OnDestroy = [this] { FormDestroy(); };
}

void TStatystyka::FormShow() {
  const std::string folder = exam::ReadSystemDirectory();
  ListBox1.Clear();
  ListBox1.SetItems(exam::LoadStatistics(exam::StatisticsFilePath(folder)));
  SpeedButton2.SetEnabled(false);
  SpeedButton3.SetEnabled(false);
  SpeedButton4.SetEnabled(!Locked() && ListBox1.Count() > 0);
}

void TStatystyka::ListBox1Click() {
  const int index = ListBox1.ItemIndex();
  if (index < 0) return;
  // Only the selected line counts, not the widest line of the list.
  const int width = ListBox1.TextWidth(ListBox1.Items()[index]);
  ListBox1.SetHorizontalExtent(width > ListBox1.ClientWidth() ? width + 20 : 0);
  SpeedButton4.SetEnabled(!Locked());
  SpeedButton2.SetEnabled(!Locked());
}

void TStatystyka::ListBox1KeyDown(WORD& key, ui::TShiftState) {
  if (key == VK_ESCAPE) SpeedButton1Click();
}

// Delete: the other lines keep their text and their numbers.
void TStatystyka::SpeedButton2Click() {
  ListBox1.DeleteItem(ListBox1.ItemIndex());
  SpeedButton3.SetEnabled(true);
  SpeedButton2.SetEnabled(false);
}

void TStatystyka::SpeedButton4Click() {
  ListBox1.Clear();
  SpeedButton3.SetEnabled(true);
  SpeedButton2.SetEnabled(false);
  SpeedButton4.SetEnabled(false);
}

// Save: a failure leaves the button enabled, the list and the file as they were.
void TStatystyka::SpeedButton3Click() {
  exam::SaveStatistics(exam::StatisticsFilePath(exam::SystemDirectory), ListBox1.Items());
  SpeedButton3.SetEnabled(false);
}

// Print: one list line a printed line, in the list's font; the channel
// carries a line too wide for the page on to the next printed line and
// starts a new page where one is full. A job that fails once begun is
// abandoned.
void TStatystyka::SpeedButton5Click() {
  if (!PrintDialog1.Execute(Handle())) return;
  ui::TPrinterText channel(ui::Printer());
  channel.Rewrite();
  ui::Printer().SetFont(ListBox1.Font());
  for (const std::string& line : ListBox1.Items()) channel.WriteLine(line);
  channel.Close();
}

void TStatystyka::SpeedButton1Click() { Close(); }

void TStatystyka::FormClose() { EnableExamWindow(); }

void TStatystyka::FormDestroy() { EnableExamWindow(); }

void TStatystyka::EnableExamWindow() {
  if (ExamWindow != nullptr) ExamWindow->SetEnabled(true);
}
