/*
 * Builds the about window in code and runs its behaviour: DefineWindow sets every control and
 * wires its handler, and FormShow, on each showing, reads the program's own version, fetches the
 * update description once per run while a connection is reported, decides whether the job label
 * blinks, and lays the controls out. The layout and the reading of the description are done by
 * exam's pure rules; this file only copies the controls' boxes and values into them and back.
 * Every link goes out through OpenInShell, and targets that came from the downloaded description
 * pass first through OpenDownloadedTarget. Closing re-enables the window given at construction.
 */
#include "exam/about.h"

#include <shellapi.h>
#include <urlmon.h>

#include <ctime>

#include "exam/about_rules.h"
#include "exam/sysinfo.h"
#include "ui/application.h"
#include "ui/inifiles.h"
#include "ui/sysfiles.h"
#include "ui/systemlibraries.h"
#include "ui/text.h"

namespace {

ui::TFont LinkFont(ui::TColor color, bool underline) {
  ui::TFont font;
  font.color = color;
  font.style.underline = underline;
  return font;
}

// The link shows a hand cursor and gets a red, not underlined font for mouse-down and a blue,
// underlined font for mouse-move.
void DefineLink(controls::TSensitiveLabel& label, const std::string& caption,
                const std::string& hint) {
  label.SetCaption(caption);
  label.SetHint(hint);
  label.SetCursor(ui::TCursor::crHandPoint);
  label.SetActiveMouseDown(true);
  label.SetActiveMouseMove(false);
  label.SetFontMouseDown(LinkFont(ui::clRed, false));
  label.SetFontMouseMove(LinkFont(ui::clBlue, true));
}

// The button keeps its position and takes a 89 by 25 size; LayOut moves it later.
void DefineButton(ui::TSpeedButton& button, const std::string& caption, const ui::TBitmap& glyph) {
  button.SetBounds(button.Left(), button.Top(), 89, 25);
  button.SetFlat(true);
  button.SetLayout(ui::TButtonLayout::blGlyphLeft);
  button.SetCaption(caption);
  button.SetGlyph(glyph.Handle());
}

// The bitmap is read by name from the resources of the running module.
ui::TBitmap BitmapResource(const char* name) {
  ui::TBitmap bitmap;
  bitmap.LoadFromResourceName(ui::TApplication::Get().Instance(), name);
  return bitmap;
}

exam::Box BoxOf(const ui::TControl& control) {
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

void Place(ui::TControl& control, const exam::Box& box) {
  control.SetBounds(box.left, box.top, box.width, box.height);
}

// tm_year counts from 1900, so it is added back to give the full year.
int CurrentYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  return local.tm_year + 1900;
}

}  // namespace

// Both functions are public members set here, so they can be replaced after construction.
TF_About::TF_About(ui::TForm& egzamin) : ui::TForm(L"TF_About"), egzamin_(egzamin) {
  InternetConnected = [] { return IsInternetConnected(); };
  OpenInShell = [this](const std::string& target, int show) {
    // The shell's library is loaded on the first link followed.
    using Execute = HINSTANCE(WINAPI*)(HWND, LPCWSTR, LPCWSTR, LPCWSTR, LPCWSTR, INT);
    // The static is filled once per process; when the function cannot be found, following a link
    // does nothing.
    static const Execute execute = ui::SystemFunction<Execute>(L"shell32.dll", "ShellExecuteW");
    if (execute != nullptr) {
      execute(Handle(), L"open", ui::Widen(target).c_str(), nullptr, nullptr, show);
    }
  };
  DefineWindow();
}

void TF_About::DefineWindow() {
  SetCaption("O programie ...");
  SetBorderStyle(ui::TFormBorderStyle::bsToolWindow);
  SetBorderIcons({/*system_menu=*/false, /*minimize=*/false, /*maximize=*/false});
  SetColor(ui::clWhite);
  SetFont(ui::TFont());
  SetPosition(ui::TPosition::poScreenCenter);
  SetShowHint(true);
  // Only the width stays; LayOut sets the client height on each showing.
  SetClientSize(438, 286);

  glyph_ok_ = BitmapResource("ABOUT_OK");
  glyph_help_ = BitmapResource("ABOUT_HELP");
  glyph_update_ = BitmapResource("ABOUT_UPDATE");

  ui::TFont bold;
  bold.style.bold = true;
  l_SzukamPracy.SetFont(bold);
  l_SzukamPracy.SetCaption("(SZUKAM PRACY)");
  l_SzukamPracy.SetHint("POMÓŻ MI - KLIKNIJ I PRZECZYTAJ");
  l_SzukamPracy.SetCursor(ui::TCursor::crHandPoint);
  // The label and the transparent area over it share this handler, so clicks work whether the
  // label is visible or hidden.
  l_SzukamPracy.OnClick = [this] { l_SzukamPracy2Click(); };

  img_About.SetAutoSize(true);
  ui::TJPEGImage picture;
  picture.LoadFromResourceName(ui::TApplication::Get().Instance(), "ABOUT_PICTURE");
  img_About.SetPicture(std::move(picture));

  DefineButton(sb_OK, "OK", glyph_ok_);
  sb_OK.OnClick = [this] { sb_OKClick(); };
  DefineButton(sb_Pomoc, "Pomoc", glyph_help_);
  sb_Pomoc.OnClick = [this] { sb_PomocClick(); };

  a_l_2.SetCaption("E-mail:");
  a_l_8.SetCaption("WWW:");
  const char* write_to_me = "Jeżeli masz jakieś uwagi/propozycje daj mi znać";
  DefineLink(a_l_3, settings::kMakerMailAddress, write_to_me);
  a_l_3.OnClick = [this] { a_l_3Click(); };
  // The caption starts as the default home page and may be replaced by the downloaded one, which
  // is why its click goes through OpenDownloadedTarget.
  DefineLink(a_l_9, DefaultHomePage, "Odwiedź moją stronę internetową");
  a_l_9.OnClick = [this] { a_l_9Click(); };
  a_l_10.SetCaption(settings::kAuthorLine);
  l_Version.SetFont(bold);
  l_Version.SetCaption("v. 1.0.0");
  a_l_4.SetCaption("Skype:");
  DefineLink(a_l_5, settings::kTelephonyAccount, write_to_me);
  a_l_5.OnClick = [this] { a_l_5Click(); };
  a_l_6.SetCaption("GG:");
  DefineLink(a_l_7, settings::kMessengerNumber, write_to_me);
  a_l_7.OnClick = [this] { a_l_7Click(); };

  // A caption-less area over the blinking label takes its clicks while the
  // label is hidden.
  l_SzukamPracy2.SetAutoSize(false);
  l_SzukamPracy2.SetTransparent(true);
  l_SzukamPracy2.SetCursor(ui::TCursor::crHandPoint);
  l_SzukamPracy2.OnClick = [this] { l_SzukamPracy2Click(); };

  DefineButton(sb_DownUpdate, "Dostępna jest nowa wersja programu", glyph_update_);
  // Hidden until FormShow finds an announced newer version with an address.
  sb_DownUpdate.SetVisible(false);
  sb_DownUpdate.OnClick = [this] { sb_DownUpdateClick(); };

  imgProfile.SetAutoSize(true);
  imgProfile.SetPicture(BitmapResource("ABOUT_PROFILE"));
  imgProfile.SetHint(settings::kProfileHint);
  imgProfile.SetCursor(ui::TCursor::crHandPoint);
  imgProfile.OnClick = [this] { imgProfileClick(); };
  img_Money.SetAutoSize(true);
  img_Money.SetPicture(BitmapResource("ABOUT_MONEY"));
  img_Money.SetHint("Wesprzyj mnie finansowo");
  img_Money.SetCursor(ui::TCursor::crHandPoint);
  img_Money.OnClick = [this] { img_MoneyClick(); };

  // Stays off until FormShow decides whether the label blinks.
  Timer_SzukamPracy.SetEnabled(false);
  Timer_SzukamPracy.SetInterval(500);
  Timer_SzukamPracy.OnTimer = [this] { Timer_SzukamPracyTimer(); };

  OnShow = [this] { FormShow(); };
  OnKeyDown = [this](WORD& key, ui::TShiftState shift) { FormKeyDown(key, shift); };
  OnClose = [this] { FormClose(); };
}

// ------------------------------------------------------------ showing

void TF_About::FormShow() {
  // Read on every showing, before the version comparison and the caption that use it.
  OwnVersion = GetOwnFileVersion();
  // When no connection is reported, UpdateChecked stays false and a later showing tries again.
  if (InternetConnected() && !UpdateChecked) {
    ReadUpdateInfo();
    // The button needs both a newer version and a non-empty address to open.
    sb_DownUpdate.SetVisible(IsNewerVersionAvailable() && !UpdateUrl.empty());
    // Whatever came of it, the check is not repeated in this run.
    UpdateChecked = true;
  }
  // Before any check, the hint set in DefineWindow is non-empty, so the label blinks; after a
  // check it blinks only when the description named a target.
  const bool blink = !l_SzukamPracy.Hint().empty();
  l_SzukamPracy.SetVisible(blink);
  l_SzukamPracy2.SetVisible(blink);
  Timer_SzukamPracy.SetEnabled(blink);
  l_Version.SetCaption("v " + OwnVersion);
  a_l_1.SetCaption(settings::kNoticePrefix + std::to_string(CurrentYear()));
  // LayOut reads the controls' current boxes, so it runs after the captions are set.
  LayOut();
  // The help button is shown only when the help page lies beside the program.
  sb_Pomoc.SetVisible(ui::FileExists(ui::ExecutableDirectory() + "\\" + settings::kHelpPage));
}

void TF_About::ReadUpdateInfo() {
  // The description is saved in the temporary folder and fetched from UpdateBaseUrl joined with
  // its file name.
  const std::string local_file = GetTempDirectory() + settings::kUpdateLocalFileName;
  const std::string address = UpdateBaseUrl + settings::kUpdateFileName;
  // A failed download shows in the absence of the file; a file left from
  // before is read as if it had just come.
  // The download library is loaded on the first check.
  using Download = HRESULT(WINAPI*)(LPUNKNOWN, LPCWSTR, LPCWSTR, DWORD, LPBINDSTATUSCALLBACK);
  static const Download download =
      ui::SystemFunction<Download>(L"urlmon.dll", "URLDownloadToFileW");
  if (download != nullptr) {
    // The download's result is not looked at; the file's presence is checked instead.
    download(nullptr, ui::Widen(address).c_str(), ui::Widen(local_file).c_str(), 0, nullptr);
  }
  // The fields are seeded from the current state, so a value the rules do not set keeps its
  // previous value, as remote_version does when the product section is absent.
  exam::UpdateInfo info;
  info.home_page = a_l_9.Caption();
  info.blink_target = l_SzukamPracy.Hint();
  info.remote_version = RemoteVersion;
  info.update_url = UpdateUrl;
  info.update_note = UpdateNote;
  if (!ui::FileExists(local_file)) {
    exam::ForgetUpdateDescription(DefaultHomePage, info);
  } else {
    // The file is read whole at once and deleted, whatever it holds.
    const ui::TIniFile ini(local_file);
    // The file is deleted before it is parsed, so a later check cannot read it again.
    DeleteFileW(ui::Widen(local_file).c_str());
    exam::ReadUpdateDescription(ini.Text(), UpdateSection, DefaultHomePage, info);
  }
  // The results go back into the controls and fields: the web link's caption and the job label's
  // hint carry two of them.
  a_l_9.SetCaption(info.home_page);
  l_SzukamPracy.SetHint(info.blink_target);
  RemoteVersion = info.remote_version;
  UpdateUrl = info.update_url;
  UpdateNote = info.update_note;
}

bool TF_About::IsNewerVersionAvailable() const {
  return exam::IsNewerVersionAvailable(OwnVersion, RemoteVersion);
}

void TF_About::LayOut() {
  exam::AboutSizes sizes;
  sizes.picture = BoxOf(img_About);
  sizes.notice = BoxOf(a_l_1);
  sizes.mail_caption = BoxOf(a_l_2);
  sizes.mail = BoxOf(a_l_3);
  sizes.telephony_caption = BoxOf(a_l_4);
  sizes.telephony = BoxOf(a_l_5);
  sizes.messenger_caption = BoxOf(a_l_6);
  sizes.messenger = BoxOf(a_l_7);
  sizes.web_caption = BoxOf(a_l_8);
  sizes.web = BoxOf(a_l_9);
  sizes.author = BoxOf(a_l_10);
  sizes.version = BoxOf(l_Version);
  sizes.blink = BoxOf(l_SzukamPracy);
  sizes.profile = BoxOf(imgProfile);
  sizes.money = BoxOf(img_Money);
  sizes.ok = BoxOf(sb_OK);
  sizes.help = BoxOf(sb_Pomoc);
  sizes.update = BoxOf(sb_DownUpdate);
  sizes.outer_width = Width();
  // The client height set at the end is the returned outer height minus the frame, so an outer
  // height of 300 with Height 316 and ClientHeight 286 gives 270.
  const exam::AboutLayout l = exam::LayOutAbout(sizes);

  Place(img_About, l.picture);
  Place(a_l_1, l.notice);
  Place(a_l_2, l.mail_caption);
  Place(a_l_3, l.mail);
  Place(a_l_4, l.telephony_caption);
  Place(a_l_5, l.telephony);
  Place(a_l_6, l.messenger_caption);
  Place(a_l_7, l.messenger);
  Place(a_l_8, l.web_caption);
  Place(a_l_9, l.web);
  Place(a_l_10, l.author);
  Place(imgProfile, l.profile);
  Place(img_Money, l.money);
  Place(sb_OK, l.ok);
  Place(sb_Pomoc, l.help);
  Place(sb_DownUpdate, l.update);
  // The update note is shown as the button's hint.
  sb_DownUpdate.SetHint(UpdateNote);
  Place(l_Version, l.version);
  Place(l_SzukamPracy, l.blink);
  // The click area takes the label's own box, so it lies exactly over it.
  Place(l_SzukamPracy2, l.blink_area);
  // The outer height is what the layout gives; the frame keeps its size.
  SetClientSize(ClientWidth(), l.outer_height - (Height() - ClientHeight()));
}

// ------------------------------------------------------- keys and closing

void TF_About::FormKeyDown(WORD& key, ui::TShiftState) {
  // Escape closes the window, as OK does.
  if (key == VK_ESCAPE) Close();
}

void TF_About::sb_OKClick() { Close(); }

// Runs on any close, by Escape, OK or the frame.
void TF_About::FormClose() { egzamin_.SetEnabled(true); }

// Toggled every 500 ms, so one blink cycle takes a second.
void TF_About::Timer_SzukamPracyTimer() { l_SzukamPracy.SetVisible(!l_SzukamPracy.Visible()); }

// ---------------------------------------------------------------- links

void TF_About::OpenDownloadedTarget(const std::string& target, int show) {
  // Any other target is dropped without a message.
  if (exam::IsWebAddress(target)) OpenInShell(target, show);
}

void TF_About::sb_PomocClick() {
  OpenInShell(ui::ExecutableDirectory() + "\\" + settings::kHelpPage, SW_SHOWMAXIMIZED);
}

void TF_About::a_l_9Click() { OpenDownloadedTarget(a_l_9.Caption(), SW_SHOWMAXIMIZED); }

void TF_About::a_l_3Click() {
  // The mail link carries a subject and a body that names the application's title.
  OpenInShell(exam::MailLinkTarget(a_l_3.Caption(), ui::TApplication::Get().Title()), SW_SHOW);
}

void TF_About::a_l_5Click() {
  // The telephony and messenger links use their own URL schemes with the account from settings.
  OpenInShell(std::string("callto:") + settings::kTelephonyAccount, SW_SHOWNORMAL);
}

void TF_About::a_l_7Click() {
  OpenInShell(std::string("gg:") + settings::kMessengerNumber, SW_SHOWNORMAL);
}

void TF_About::l_SzukamPracy2Click() {
  OpenDownloadedTarget(l_SzukamPracy.Hint(), SW_SHOWMAXIMIZED);
}

// The address comes from the downloaded description, so it is checked before opening.
void TF_About::sb_DownUpdateClick() { OpenDownloadedTarget(UpdateUrl, SW_SHOWNORMAL); }

void TF_About::imgProfileClick() { OpenInShell(settings::kProfilePageUrl, SW_SHOWMAXIMIZED); }

void TF_About::img_MoneyClick() { OpenInShell(settings::kDonationPageUrl, SW_SHOWMAXIMIZED); }
