// TStatystyka: the statistics window. It shows the statistics file as a
// list, one line per finished exam, and lets the user delete single lines,
// clear the list, save the list back to the file and print it.
#pragma once

#include <string>

#include "ui/extctrls.h"
#include "ui/forms.h"
#include "ui/graphics.h"
#include "ui/printers.h"
#include "ui/stdctrls.h"

class TStatystyka : public ui::TForm {
 public:
  TStatystyka();

  ui::TListBox ListBox1{this};
  ui::TPanel Panel1{this};
  ui::TSpeedButton SpeedButton3{&Panel1};  // "Z&apisz ..."
  ui::TSpeedButton SpeedButton2{&Panel1};  // "&Usuń ..."
  ui::TSpeedButton SpeedButton4{&Panel1};  // "&Wyczyść"
  ui::TSpeedButton SpeedButton5{&Panel1};  // "&Drukuj"
  ui::TSpeedButton SpeedButton1{&Panel1};  // "&Zamknij"
  ui::TPrintDialog PrintDialog1;

  void FormShow();
  void FormClose();
  void FormDestroy();
  void ListBox1Click();
  void ListBox1KeyDown(WORD& key, ui::TShiftState shift);
  void SpeedButton2Click();
  void SpeedButton4Click();
  void SpeedButton3Click();
  void SpeedButton5Click();
  void SpeedButton1Click();

  // The editing lock, the options window's check box, read whenever it
  // matters; null reads as unlocked.
  const ui::TCheckBox* EditLock = nullptr;
  // The exam window, which disables itself while this window is open and
  // is enabled again when it closes.
  ui::TForm* ExamWindow = nullptr;

 private:
  void DefineWindow();
  bool Locked() const { return EditLock != nullptr && EditLock->Checked(); }
  void EnableExamWindow();

  ui::TBitmap glyphs_[5];
};
