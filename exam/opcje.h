// Topcje: the options window. Its seven controls are the live store of the
// program's six options; each click applies its option at once and stores
// it at once. While it is open the exam window is disabled.
#pragma once

#include "ui/extctrls.h"
#include "ui/forms.h"
#include "ui/graphics.h"
#include "ui/stdctrls.h"

class TEgzamin;

class Topcje : public ui::TForm {
 public:
  // The exam window, whose caption scroller two options drive and which
  // this window enables again when it closes.
  explicit Topcje(TEgzamin& egzamin);

  ui::TCheckBox CheckBox108{this};    // "Przewijaj tytuł programu:"
  ui::TRadioButton RadioButton34{this};  // "tylko na pasku programu"
  ui::TRadioButton RadioButton35{this};  // "na pasku programu i pasku zadań"
  ui::TCheckBox CheckBox1{this};      // the statistics lock
  ui::TCheckBox CheckBox2{this};      // every question in the test form
  ui::TLabel Label1{this};
  ui::TCheckBox CheckBox3{this};      // the desktop lockdown
  ui::TCheckBox CheckBox4{this};      // the taskbar lockdown
  ui::TBevel Bevel1{this};
  ui::TSpeedButton SpeedButton1{this};  // "&OK"

  void CheckBox108Click();
  void RadioButton34Click();
  void RadioButton35Click();
  void CheckBox1Click();
  void CheckBox2Click();
  void CheckBox3Click();
  void CheckBox4Click();
  void SpeedButton1Click();
  void FormKeyDown(WORD& key, ui::TShiftState shift);
  void FormClose();
  void FormDestroy();

 private:
  void DefineWindow();

  TEgzamin& egzamin_;
  ui::TBitmap ok_glyph_;
};
