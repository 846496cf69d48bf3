/*
 * The options window: DefineWindow lays out seven option controls from one table and binds each
 * control's click to its own handler, which applies the option at once to the exam window's
 * caption scroller or to the shell, then writes it under the product key. Escape or Enter on the
 * window or any control presses OK, which closes it. Closing or destroying the window enables the
 * exam window again.
 */
#include "exam/opcje.h"

#include "exam/egzamin.h"
#include "exam/glyphs.h"
#include "exam/lockdown.h"
#include "exam/settings.h"
#include "ui/registry.h"

namespace {

// Each option is stored at once under the product key, as a REG_DWORD 0 or 1.
void StoreOption(const char* name, bool value) {
  ui::TRegistry registry;
  registry.OpenKey(settings::kProductKey, true);
  registry.WriteBool(name, value);
}

}  // namespace

// egzamin_ is a reference, so the exam window must outlive this one; ProgramMain creates the exam
// window before this form.
Topcje::Topcje(TEgzamin& egzamin) : ui::TForm(L"Topcje"), egzamin_(egzamin) { DefineWindow(); }

void Topcje::DefineWindow() {
  SetCaption("Brenvik TESTOMIR 2002 - Opcje");
  SetBorderStyle(ui::TFormBorderStyle::bsSingle);
  SetBorderIcons({/*system_menu=*/true, /*minimize=*/false, /*maximize=*/false});
  SetClientSize(407, 277);
  SetPosition(ui::TPosition::poScreenCenter);
  ui::TFont font;
  font.height = 11;
  SetFont(font);

  struct Option {
    ui::TButtonControl& control;
    int left, top, width;
    const char* caption;
    void (Topcje::*handler)();
  };
  // Each row gives its control a height of 17, and a tab order in row order from 0 to 6. The row
  // also names the member handler that its click calls.
  const Option options[] = {
      {CheckBox108, 16, 8, 137, "Przewijaj tytuł programu:", &Topcje::CheckBox108Click},
      {RadioButton34, 40, 27, 137, "tylko na pasku programu", &Topcje::RadioButton34Click},
      {RadioButton35, 40, 46, 185, "na pasku programu i pasku zadań", &Topcje::RadioButton35Click},
      {CheckBox1, 16, 72, 169, "Zablokuj edytowanie statystyk", &Topcje::CheckBox1Click},
      {CheckBox2, 16, 96, 233, "Wyświetlaj każdą opowiedź w formie testowej",
       &Topcje::CheckBox2Click},
      {CheckBox3, 40, 144, 137, "wyłącz i ukryj pulpit", &Topcje::CheckBox3Click},
      {CheckBox4, 40, 168, 273, "wyłącz i ukryj przycisk Start i cały pasek zadań",
       &Topcje::CheckBox4Click},
  };
  // The initial states, set before any handler is attached: only the first
  // radio button on, and both radio buttons disabled while the scrolling
  // is off.
  RadioButton34.SetChecked(true);
  // The radio buttons stay disabled until CheckBox108 is checked, the same state CheckBox108Click
  // gives them.
  RadioButton34.SetEnabled(false);
  RadioButton35.SetEnabled(false);
  int tab_order = 0;
  for (const Option& option : options) {
    option.control.SetBounds(option.left, option.top, option.width, 17);
    option.control.SetCaption(option.caption);
    option.control.SetTabOrder(tab_order++);
    // The member pointer is captured by value, so each control keeps calling its own handler on
    // this window after the table is gone.
    option.control.OnClick = [this, handler = option.handler] { (this->*handler)(); };
    option.control.OnKeyDown = [this](WORD& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  }
  CheckBox108.SetHint("Uaktywnia opcje przewijania tytułu na pasku zadań");
  RadioButton34.SetHint("Skroluje tytuł programu tylko na psaku programu");
  RadioButton35.SetHint("Skroluje tytuł programu na psaku programu i pasku zadań");
  // Only moved: the label keeps its current size.
  Label1.SetBounds(16, 128, Label1.Width(), Label1.Height());
  Label1.SetCaption("Na czas trwania egzaminu:");
  Bevel1.SetBounds(8, 200, 393, 1);
  Bevel1.SetShape(ui::TBevelShape::bsTopLine);

  // The button receives only the bitmap's handle, so the bitmap is kept as a member for the
  // window's whole life.
  ok_glyph_ = MakeGlyph(GlyphKind::Ok);
  SpeedButton1.SetBounds(320, 208, 73, 63);
  SpeedButton1.SetFlat(true);
  SpeedButton1.SetCaption("&OK");
  SpeedButton1.SetHint("OK");
  SpeedButton1.SetGlyph(ok_glyph_.Handle());
  SpeedButton1.OnClick = [this] { SpeedButton1Click(); };

  OnKeyDown = [this](WORD& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnClose = [this] { FormClose(); };
  OnDestroy = [this] { FormDestroy(); };
}

// The two radio buttons and the exam window's caption scroller follow this box together, and the
// result is stored as "Scroll".
void Topcje::CheckBox108Click() {
  const bool on = CheckBox108.Checked();
  RadioButton34.SetEnabled(on);
  RadioButton35.SetEnabled(on);
  egzamin_.ScrollingCaption1.SetEnabled(on);
  StoreOption(settings::kScrollValue, on);
}

void Topcje::RadioButton34Click() {
  // Only the button that is now checked acts. The pair shares one stored value: 0 for the program
  // bar alone, 1 for the taskbar as well.
  if (!RadioButton34.Checked()) return;
  egzamin_.ScrollingCaption1.SetIsMainWindow(false);
  StoreOption(settings::kTaskbarTitleValue, false);
}

void Topcje::RadioButton35Click() {
  if (!RadioButton35.Checked()) return;
  egzamin_.ScrollingCaption1.SetIsMainWindow(true);
  StoreOption(settings::kTaskbarTitleValue, true);
}

void Topcje::CheckBox1Click() { StoreOption(settings::kStatisticsLockValue, CheckBox1.Checked()); }

void Topcje::CheckBox2Click() { StoreOption(settings::kTestFormOnlyValue, CheckBox2.Checked()); }

// Checked hides the desktop icons, disables the desktop view and holds back task switching;
// unchecked undoes each of them.
void Topcje::CheckBox3Click() {
  const bool on = CheckBox3.Checked();
  ShowDesktopIcons(!on);
  EnableDesktopView(!on);
  LockTaskSwitching(on);
  StoreOption(settings::kDesktopLockValue, on);
}

// Checked hides and disables the taskbar and the Start button and holds back task switching;
// unchecked undoes each of them.
void Topcje::CheckBox4Click() {
  const bool on = CheckBox4.Checked();
  ShowTaskbar(!on);
  EnableTaskbar(!on);
  EnableStartButton(!on);
  LockTaskSwitching(on);
  StoreOption(settings::kTaskbarLockValue, on);
}

void Topcje::SpeedButton1Click() { Close(); }

void Topcje::FormKeyDown(WORD& key, ui::TShiftState) {
  // Both keys press OK, so either one closes the window.
  if (key == VK_ESCAPE || key == VK_RETURN) SpeedButton1.Click();
}

void Topcje::FormClose() { egzamin_.SetEnabled(true); }

// Runs on destroy as well as on close, so the exam window is enabled even when this window goes
// without being closed.
void Topcje::FormDestroy() { egzamin_.SetEnabled(true); }
