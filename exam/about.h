// TF_About: the about window. It shows the program's version, the maker's
// links and a picture, checks once per run whether a newer version is
// announced on the maker's web location, and opens its links through the
// shell. Created hidden at start-up; the exam window shows it.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "controls/sensitivelabel.h"
#include "exam/settings.h"
#include "ui/extctrls.h"
#include "ui/forms.h"
#include "ui/graphics.h"
#include "ui/images.h"
#include "ui/stdctrls.h"
#include "ui/timers.h"

class TF_About : public ui::TForm {
 public:
  // egzamin: the exam window, which is enabled again when this one closes.
  explicit TF_About(ui::TForm& egzamin);

  // In creation order: later ones lie above earlier ones.
  ui::TLabel l_SzukamPracy{this};
  ui::TImage img_About{this};
  ui::TSpeedButton sb_OK{this};
  ui::TSpeedButton sb_Pomoc{this};
  ui::TLabel a_l_2{this};  // "E-mail:"
  ui::TLabel a_l_8{this};  // "WWW:"
  controls::TSensitiveLabel a_l_3{this};
  controls::TSensitiveLabel a_l_9{this};
  ui::TLabel a_l_1{this};
  ui::TLabel a_l_10{this};
  ui::TLabel l_Version{this};
  ui::TLabel a_l_4{this};  // "Skype:"
  controls::TSensitiveLabel a_l_5{this};
  ui::TLabel a_l_6{this};  // "GG:"
  controls::TSensitiveLabel a_l_7{this};
  ui::TLabel l_SzukamPracy2{this};
  ui::TSpeedButton sb_DownUpdate{this};
  ui::TImage imgProfile{this};
  ui::TImage img_Money{this};
  ui::TTimer Timer_SzukamPracy;

  void FormShow();
  void FormKeyDown(WORD& key, ui::TShiftState shift);
  void FormClose();
  void sb_OKClick();
  void Timer_SzukamPracyTimer();

  // The links.
  void sb_PomocClick();
  void a_l_9Click();
  void a_l_3Click();
  void a_l_5Click();
  void a_l_7Click();
  void l_SzukamPracy2Click();
  void sb_DownUpdateClick();
  void imgProfileClick();
  void img_MoneyClick();

  // The update check's state for the whole run.
  std::string UpdateBaseUrl = settings::kUpdateBaseUrl;
  std::string UpdateSection = settings::kUpdateSection;
  std::string DefaultHomePage = settings::kDefaultHomePage;
  std::string RemoteVersion = "1.0.0.0";
  std::string OwnVersion;
  std::string UpdateUrl;
  std::string UpdateNote;
  bool UpdateChecked = false;

  // Whether the system reports an internet connection.
  std::function<bool()> InternetConnected;
  // Every target goes to the shell through here: verb "open", this window
  // as the parent, no parameters, no working folder; the result is not
  // looked at.
  std::function<void(const std::string& target, int show)> OpenInShell;

 private:
  void DefineWindow();
  // Fetches the update description and reads it.
  void ReadUpdateInfo();
  bool IsNewerVersionAvailable() const;
  void LayOut();
  // Opens a target that came from the downloaded description only when it
  // is a web address: a file, a program or another scheme is not opened.
  void OpenDownloadedTarget(const std::string& target, int show);

  ui::TForm& egzamin_;
  ui::TBitmap glyph_ok_;
  ui::TBitmap glyph_help_;
  ui::TBitmap glyph_update_;
};
