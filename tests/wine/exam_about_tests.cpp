// The about window on real windows: the update check against a real HTTP
// server on 127.0.0.1 (tests/wine/http_server.py, started and stopped here),
// the bad descriptions, the links as the shell would get them, the blinking
// label, Escape, the layout, and a screenshot (TEST_OUTPUT_DIR/about.bmp).
#include <windows.h>

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "exam/about.h"
#include "exam/egzamin.h"
#include "exam/sysinfo.h"
#include "tests/wine/ui_screenshot.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace {

// The folder that holds each server's folder and the screenshot.
const std::string kOutput = TEST_OUTPUT_DIR;

// The Unix path of a Z: path, for the server that runs outside Wine.
std::string UnixPath(const std::string& z_path) { return z_path.substr(2); }

// The server of tests/wine/http_server.py for one test: it serves the files
// of its own folder and notes every request it answers.
class LocalServer {
 public:
  // Each server gets its own folder. The files left there by an earlier run are removed so that no
  // stale port, stop request, request log or description is read; CreateDirectoryW simply fails
  // when the folder already exists.
  explicit LocalServer(const std::string& name) : folder_(kOutput + "/http_" + name) {
    CreateDirectoryW(ui::Widen(folder_).c_str(), nullptr);
    for (const char* file : {"port", "stop", "requests", "version.ini"}) Remove(file);
  }
  ~LocalServer() { Stop(); }

  // Starts the server and waits until it listens.
  bool Start() {
    // The script and the folder are passed as Unix paths, because python3 runs as a Unix process.
    const std::string script = UnixPath(std::string(TEST_SOURCE_DIR) + "/http_server.py");
    std::wstring command =
        L"Z:\\usr\\bin\\python3 " + ui::Widen(script + " " + UnixPath(folder_));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into its command line, which is why command.data() is passed
    // instead of a const string.
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
      return false;
    }
    // The handles are closed at once; the server is stopped through the "stop" file, never through
    // its process.
    if (process.hProcess != nullptr) CloseHandle(process.hProcess);
    if (process.hThread != nullptr) CloseHandle(process.hThread);
    // The server writes its "port" file once it listens, so the wait ends when that file appears.
    running_ = test_support::PumpUntil([&] { return ui::FileExists(Path("port")); }, 20000);
    // The port is read as text and goes straight into BaseUrl.
    if (running_) port_ = ui::ReadFileBytes(Path("port"));
    return running_;
  }

  // Stops the server and waits until it has let its port go.
  void Stop() {
    // Stop does nothing if the server never started, so the destructor can always call it.
    if (!running_) return;
    Put("stop", "");
    // The server removes "port" when it lets the port go, so the next server can bind.
    test_support::PumpUntil([&] { return !ui::FileExists(Path("port")); }, 20000);
    running_ = false;
  }

  std::string BaseUrl() const { return "http://127.0.0.1:" + port_ + "/"; }
  void Put(const std::string& name, const std::string& bytes) {
    ui::WriteFileWhole(Path(name), bytes);
  }
  // Each answered request is one line of the log; a missing log means no requests.
  int Requests() const {
    if (!ui::FileExists(Path("requests"))) return 0;
    const std::string log = ui::ReadFileBytes(Path("requests"));
    int count = 0;
    for (char c : log) count += c == '\n';
    return count;
  }

 private:
  std::string Path(const std::string& name) const { return folder_ + "/" + name; }
  void Remove(const std::string& name) { DeleteFileW(ui::Widen(Path(name)).c_str()); }

  std::string folder_;
  std::string port_;
  bool running_ = false;
};

// The local file the about window stores a downloaded description in; the tests check that it
// reads and then deletes this file.
std::string LocalDescription() { return GetTempDirectory() + "dane.ini"; }

// One call to the shell hook: the target and the show mode.
struct Opened {
  std::string target;
  int show;
};

// Builds an about window owned by a plain form and replaces its connection check and shell launch
// with hooks, so tests control the connection and see each opened target.
class AboutTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A description left by an earlier test would count as downloaded, so it is removed first.
    DeleteFileW(ui::Widen(LocalDescription()).c_str());
    owner = std::make_unique<ui::TForm>(L"TAboutTestOwner");
    owner->SetClientSize(300, 200);
    about = std::make_unique<TF_About>(*owner);
    // The hook reads the member at each call, so a test can switch the connection between
    // showings.
    about->InternetConnected = [this] { return connected; };
    about->OpenInShell = [this](const std::string& target, int show) {
      opened.push_back({target, show});
    };
  }
  void TearDown() override {
    // The about window is released first because it was built on *owner.
    about.reset();
    owner.reset();
  }

  void Pump() { test_support::PumpApplication(); }
  // Shows the window as the exam window does; true when no box came up.
  bool ShowAbout() {
    // The owner is disabled before showing, and the tests expect the about window to enable it
    // again when it closes.
    owner->SetEnabled(false);
    const test_support::CapturedBox box = test_support::CaptureMessageBox([&] {
      about->Show();
      Pump();
    });
    return !box.seen;
  }
  void Key(WORD key) { test_support::PressKey(about->Handle(), key); }
  // A left click in the middle of a control, as the mouse gives it.
  void Click(const ui::TControl& control) {
    // The centre of the control in the about window's client coordinates; posting the button down
    // and up messages to the window reaches controls that have no handle of their own.
    const LPARAM at = MAKELPARAM(control.Left() + control.Width() / 2,
                                 control.Top() + control.Height() / 2);
    PostMessageW(about->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(about->Handle(), WM_LBUTTONUP, 0, at);
    Pump();
  }
  // Serves a description and shows the window with the connection on.
  bool ShowWithDescription(LocalServer& server, const std::string& description) {
    // A server that fails to start makes the helper return false, before any description is
    // written.
    if (!server.Start()) return false;
    server.Put("version.ini", description);
    about->UpdateBaseUrl = server.BaseUrl();
    connected = true;
    return ShowAbout();
  }

  bool connected = false;
  std::vector<Opened> opened;
  std::unique_ptr<ui::TForm> owner;
  std::unique_ptr<TF_About> about;
};

// A version above any that this build carries.
const char kNewerDescription[] =
    "[dane]\r\n"
    "OSHomePage=https://strona.example.org/\r\n"
    "CV_File=https://strona.example.org/cv.html\r\n"
    "[Testomir2002]\r\n"
    "version=99.0.0.0\r\n"
    "url=https://strona.example.org/pobierz.html\r\n"
    "new=Nowa wersja: okno statystyk z wykresem\r\n";

// Shows that the update check runs once: not on a showing without connection, then on the first
// showing with one, and never again.
TEST_F(AboutTest, FirstShowingWithoutConnectionThenWithOneChecksOnce) {
  LocalServer server("once");
  ASSERT_TRUE(server.Start());
  server.Put("version.ini", kNewerDescription);
  about->UpdateBaseUrl = server.BaseUrl();

  // No connection: nothing is fetched and UpdateChecked stays false, so a later showing may still
  // check.
  ASSERT_TRUE(ShowAbout());
  EXPECT_EQ(server.Requests(), 0) << "no connection: nothing fetched";
  EXPECT_FALSE(about->UpdateChecked);
  EXPECT_FALSE(about->sb_DownUpdate.Visible());
  // The default home address before any description is read.
  EXPECT_EQ(about->a_l_9.Caption(), "https://www.example.com/");
  // Before any description the blinking label keeps its design text; its
  // click area shows with it and does not blink.
  EXPECT_EQ(about->l_SzukamPracy.Hint(), "POMÓŻ MI - KLIKNIJ I PRZECZYTAJ");
  EXPECT_TRUE(about->l_SzukamPracy2.Visible());
  EXPECT_TRUE(about->Timer_SzukamPracy.Enabled());
  // Escape hides the window.
  Key(VK_ESCAPE);
  ASSERT_FALSE(about->Visible());

  connected = true;
  ASSERT_TRUE(ShowAbout());
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_TRUE(about->UpdateChecked);
  EXPECT_TRUE(about->sb_DownUpdate.Visible());
  EXPECT_EQ(about->sb_DownUpdate.Hint(), "Nowa wersja: okno statystyk z wykresem");
  // The home link and the blinking label's hint come from the [dane] section of the description.
  EXPECT_EQ(about->a_l_9.Caption(), "https://strona.example.org/");
  EXPECT_EQ(about->l_SzukamPracy.Hint(), "https://strona.example.org/cv.html");
  EXPECT_EQ(about->RemoteVersion, "99.0.0.0");
  EXPECT_FALSE(ui::FileExists(LocalDescription())) << "deleted after reading";
  Key(VK_ESCAPE);

  // The third showing keeps what the check gave and asks nothing.
  server.Put("version.ini", "[Testomir2002]\r\nversion=1.0.0.0\r\n");
  // UpdateChecked is already set, so the changed description is neither fetched nor applied.
  ASSERT_TRUE(ShowAbout());
  EXPECT_EQ(server.Requests(), 1);
  EXPECT_TRUE(about->sb_DownUpdate.Visible());
  EXPECT_EQ(about->a_l_9.Caption(), "https://strona.example.org/");
}

// Each case holds a description, or a missing one, that must yield no update button and no message
// box.
TEST_F(AboutTest, BadDescriptionsLeaveNoButtonAndReportNothing) {
  struct Case {
    const char* name;
    const char* description;  // null: the server answers 404
  } cases[] = {
      {"404", nullptr},
      {"not_ini", "<html><body><h1>Witaj</h1> to nie jest plik INI</body></html>"},
      {"five_parts", "[Testomir2002]\r\nversion=99.0.0.0.1\r\nurl=https://a.example.org/\r\n"},
      {"empty_part", "[Testomir2002]\r\nversion=99..0.0\r\nurl=https://a.example.org/\r\n"},
      {"empty_url", "[Testomir2002]\r\nversion=99.0.0.0\r\nurl=\r\n"},
      {"no_url", "[Testomir2002]\r\nversion=99.0.0.0\r\nnew=Jest nowa\r\n"},
  };
  // A fresh window per case, so UpdateChecked starts false and every case makes its own request.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    about = std::make_unique<TF_About>(*owner);
    about->InternetConnected = [] { return true; };
    LocalServer server(std::string("bad_") + c.name);
    ASSERT_TRUE(server.Start());
    // With no version.ini written, the server answers 404.
    if (c.description != nullptr) server.Put("version.ini", c.description);
    about->UpdateBaseUrl = server.BaseUrl();
    EXPECT_TRUE(ShowAbout()) << "no box";
    EXPECT_EQ(server.Requests(), 1);
    EXPECT_TRUE(about->Visible());
    // The check counts as done even when the description is rejected.
    EXPECT_TRUE(about->UpdateChecked);
    EXPECT_FALSE(about->sb_DownUpdate.Visible());
    EXPECT_FALSE(ui::FileExists(LocalDescription()));
    Key(VK_ESCAPE);
    EXPECT_FALSE(about->Visible()) << "still answers the keyboard";
  }
}

// A description left on disk is used when the download fails, and it is deleted afterwards.
TEST_F(AboutTest, NoServerShowsTheDefaultsAndALeftFileIsReadAndDeleted) {
  connected = true;
  about->UpdateBaseUrl = "http://127.0.0.1:9/";  // nothing listens there
  // A description with no [dane] section, so the links keep their defaults.
  ui::WriteFileWhole(LocalDescription(),
                     "[Testomir2002]\r\nversion=99.0.0.0\r\nurl=https://a.example.org/\r\n");
  ASSERT_TRUE(ShowAbout());
  EXPECT_TRUE(about->sb_DownUpdate.Visible()) << "the file left from before counts";
  EXPECT_EQ(about->a_l_9.Caption(), "https://www.example.com/");
  // Without a CV target, both blinking labels are hidden and the timer is stopped.
  EXPECT_FALSE(about->l_SzukamPracy.Visible()) << "no target: no blinking link";
  EXPECT_FALSE(about->l_SzukamPracy2.Visible());
  EXPECT_FALSE(about->Timer_SzukamPracy.Enabled());
  EXPECT_FALSE(ui::FileExists(LocalDescription()));

  // A fresh window with no file and no server shows no button, yet marks the check as done.
  auto fresh = std::make_unique<TF_About>(*owner);
  fresh->InternetConnected = [] { return true; };
  fresh->UpdateBaseUrl = "http://127.0.0.1:9/";
  fresh->Show();
  Pump();
  EXPECT_FALSE(fresh->sb_DownUpdate.Visible()) << "no file at all";
  EXPECT_EQ(fresh->a_l_9.Caption(), "https://www.example.com/");
  EXPECT_TRUE(fresh->UpdateChecked);
}

// Downloaded link targets that are not web addresses are shown but never passed to the shell.
TEST_F(AboutTest, DownloadedTargetsOpenOnlyAsWebAddresses) {
  LocalServer server("targets");
  ASSERT_TRUE(ShowWithDescription(server,
                                  "[dane]\r\nOSHomePage=C:\\windows\\notepad.exe\r\n"
                                  "CV_File=file:///C:/windows/system32/calc.exe\r\n"
                                  "[Testomir2002]\r\nversion=99.0.0.0\r\nurl=notepad.exe\r\n"));
  EXPECT_TRUE(about->sb_DownUpdate.Visible());
  // The caption takes the downloaded value as it is.
  EXPECT_EQ(about->a_l_9.Caption(), "C:\\windows\\notepad.exe");
  Click(about->a_l_9);
  Click(about->l_SzukamPracy2);
  Click(about->sb_DownUpdate);
  // None of the three clicks reached the shell hook.
  EXPECT_TRUE(opened.empty()) << opened.front().target;

  // The design text of the blinking label is no address either.
  auto unchecked = std::make_unique<TF_About>(*owner);
  std::vector<Opened> unchecked_opened;
  unchecked->InternetConnected = [] { return false; };
  unchecked->OpenInShell = [&](const std::string& t, int s) { unchecked_opened.push_back({t, s}); };
  unchecked->Show();
  Pump();
  unchecked->l_SzukamPracy2Click();
  EXPECT_TRUE(unchecked_opened.empty());
}

TEST_F(AboutTest, EveryLinkGoesToTheShellAsItShould) {
  LocalServer server("links");
  ASSERT_TRUE(ShowWithDescription(server, kNewerDescription));
  // The title goes into the body of the mail link in the expected list.
  ui::TApplication::Get().SetTitle("Testomir 2002");
  // A help page beside the executable is what makes sb_Pomoc visible.
  const std::string help_folder = ui::ExecutableDirectory() + "\\help";
  CreateDirectoryW(ui::Widen(help_folder).c_str(), nullptr);
  ui::WriteFileWhole(help_folder + "\\Wekton.html", "<html></html>");
  // Closing and showing again lets the window find the help page that was just made.
  Key(VK_ESCAPE);
  ASSERT_TRUE(ShowAbout());
  ASSERT_TRUE(about->sb_Pomoc.Visible());

  // The click order matches the first nine entries of the expected list.
  for (const ui::TControl* control :
       std::initializer_list<const ui::TControl*>{&about->sb_Pomoc, &about->a_l_9, &about->a_l_3,
                                                  &about->a_l_5, &about->a_l_7,
                                                  &about->l_SzukamPracy2, &about->sb_DownUpdate,
                                                  &about->imgProfile, &about->img_Money}) {
    Click(*control);
  }
  // The blinking label's area takes the click in both phases; the ticks
  // are driven here, the timer's own stopped.
  ASSERT_TRUE(about->Timer_SzukamPracy.Enabled());
  // The timer is stopped so that each tick is made here and the phase stays known.
  about->Timer_SzukamPracy.SetEnabled(false);
  const bool shown = about->l_SzukamPracy.Visible();
  // One tick flips l_SzukamPracy's visibility, while l_SzukamPracy2 stays visible to take clicks.
  about->Timer_SzukamPracyTimer();
  ASSERT_NE(about->l_SzukamPracy.Visible(), shown);
  EXPECT_TRUE(about->l_SzukamPracy2.Visible());
  // This click in the other phase gives the tenth entry, the CV address again.
  Click(about->l_SzukamPracy2);
  // A second tick brings back the first phase.
  about->Timer_SzukamPracyTimer();
  EXPECT_EQ(about->l_SzukamPracy.Visible(), shown);

  // Ten entries, one per click; each link has its own show mode.
  const std::vector<Opened> expected = {
      {help_folder + "\\Wekton.html", SW_SHOWMAXIMIZED},
      {"https://strona.example.org/", SW_SHOWMAXIMIZED},
      {"mailto:autor@example.com?Subject=Cześć&Body=Gratuluję zrobienia bardzo dobrego programu "
       "Testomir 2002.",
       SW_SHOW},
      {"callto:brenvik.testomir", SW_SHOWNORMAL},
      {"gg:1234567", SW_SHOWNORMAL},
      {"https://strona.example.org/cv.html", SW_SHOWMAXIMIZED},
      {"https://strona.example.org/pobierz.html", SW_SHOWNORMAL},
      {"https://www.example.org/profil/brenvik", SW_SHOWMAXIMIZED},
      {"https://www.example.com/wesprzyj/", SW_SHOWMAXIMIZED},
      {"https://strona.example.org/cv.html", SW_SHOWMAXIMIZED},
  };
  ASSERT_EQ(opened.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(opened[i].target, expected[i].target) << i;
    EXPECT_EQ(opened[i].show, expected[i].show) << i;
  }

  // Without the page the button goes, and its place stays free.
  DeleteFileW(ui::Widen(help_folder + "\\Wekton.html").c_str());
  RemoveDirectoryW(ui::Widen(help_folder).c_str());
  const int help_left = about->sb_Pomoc.Left();
  Key(VK_ESCAPE);
  ASSERT_TRUE(ShowAbout());
  EXPECT_FALSE(about->sb_Pomoc.Visible());
  // The hidden button keeps its place, and the update button still ends 8 pixels to its left.
  EXPECT_EQ(about->sb_Pomoc.Left(), help_left);
  EXPECT_EQ(about->sb_DownUpdate.Left() + about->sb_DownUpdate.Width(), help_left - 8);
}

// The window has no close box and is a tool window, so only Escape and OK close it, and either one
// enables the owner again.
TEST_F(AboutTest, EscapeAndOkCloseAndEnableTheExamWindow) {
  const LONG_PTR style = GetWindowLongPtrW(about->Handle(), GWL_STYLE);
  EXPECT_EQ(style & WS_SYSMENU, 0) << "no close box";
  EXPECT_NE(GetWindowLongPtrW(about->Handle(), GWL_EXSTYLE) & WS_EX_TOOLWINDOW, 0);

  ASSERT_TRUE(ShowAbout());
  EXPECT_FALSE(owner->Enabled());
  // A key other than Escape leaves the window open.
  Key('A');
  EXPECT_TRUE(about->Visible()) << "other keys do nothing";
  Key(VK_ESCAPE);
  EXPECT_FALSE(about->Visible());
  EXPECT_TRUE(owner->Enabled());
  // The owner is enabled both by its own flag and at the Win32 level.
  EXPECT_TRUE(IsWindowEnabled(owner->Handle()));

  ASSERT_TRUE(ShowAbout());
  Click(about->sb_OK);
  EXPECT_FALSE(about->Visible());
  EXPECT_TRUE(owner->Enabled());
}

// Checks the year, the version and the pixel layout after a showing, then saves a screenshot.
TEST_F(AboutTest, LayoutVersionAndYearAtEveryShowing) {
  LocalServer server("layout");
  ASSERT_TRUE(ShowWithDescription(server, kNewerDescription));
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_s(&local, &now);
  // The end year is the current local year, taken at showing time.
  EXPECT_EQ(about->a_l_1.Caption(), "Copyright © 2002-" + std::to_string(local.tm_year + 1900));
  EXPECT_EQ(about->l_Version.Caption(), "v " + GetOwnFileVersion());
  EXPECT_EQ(about->img_About.Width(), 400);
  EXPECT_EQ(about->img_About.Height(), 160);

  // The rows are spaced by the label height plus 4, starting at 176; with a height of 13 they sit
  // at 176, 193, 210, 227, 244 and 261.
  const int line = about->a_l_1.Height();
  const ui::TControl* rows[] = {&about->a_l_1, &about->a_l_2, &about->a_l_4,
                                &about->a_l_6, &about->a_l_8, &about->a_l_10};
  int top = 176;
  for (const ui::TControl* row : rows) {
    EXPECT_EQ(row->Top(), top);
    EXPECT_EQ(row->Left(), 16);
    top += line + 4;
  }
  EXPECT_EQ(about->a_l_3.Left(), 16 + about->a_l_2.Width() + 10);
  EXPECT_EQ(about->a_l_9.Top(), about->a_l_8.Top());
  EXPECT_EQ(about->imgProfile.Top(), about->a_l_10.Top() - 2);
  // Both right edges sit at 416, which is 16 plus the 400-pixel image width.
  EXPECT_EQ(about->l_Version.Left() + about->l_Version.Width(), 416);
  EXPECT_EQ(about->l_SzukamPracy.Left() + about->l_SzukamPracy.Width(), 416);
  // With a line height of 13 this gives 261 + 13 + 16 = 290, and the height becomes 290 + 25 + 32
  // = 347, as the block below checks.
  EXPECT_EQ(about->sb_OK.Top(), about->a_l_10.Top() + line + 16);
  EXPECT_EQ(about->sb_OK.Left(), about->Width() - 89 - 16);
  EXPECT_EQ(about->Height(), about->sb_OK.Top() + 25 + 32);
  RECT outer;
  GetWindowRect(about->Handle(), &outer);
  // The window's screen rectangle follows the computed height.
  EXPECT_EQ(outer.bottom - outer.top, about->Height()) << "the screen follows";
  if (line == 13) {
    EXPECT_EQ(about->sb_OK.Top(), 290);
    EXPECT_EQ(about->Height(), 347);
  }

  // The window is given time to paint before it is captured.
  test_support::PumpMessages(200);
  EXPECT_TRUE(test_support::SaveBmp(test_support::CaptureWindow(about->Handle()),
                                    kOutput + "/about.bmp"));
}

// Shows the exam window's about button disabling that window until the about window closes.
TEST(AboutFromTheExamWindow, AboutOpensItAndDisablesTheExamWindowUntilItCloses) {
  auto egzamin = std::make_unique<TEgzamin>();
  egzamin->Show();
  test_support::PumpApplication();
  // Without an about window the button opens nothing.
  egzamin->SpeedButton4Click();
  EXPECT_TRUE(egzamin->Enabled());

  auto about = std::make_unique<TF_About>(*egzamin);
  about->InternetConnected = [] { return false; };
  egzamin->About = about.get();
  const ui::TSpeedButton& button = egzamin->SpeedButton4;
  const LPARAM at =
      MAKELPARAM(button.Left() + button.Width() / 2, button.Top() + button.Height() / 2);
  // The button lies on Panel1, so the click goes to the panel with panel coordinates.
  PostMessageW(egzamin->Panel1.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
  PostMessageW(egzamin->Panel1.Handle(), WM_LBUTTONUP, 0, at);
  test_support::PumpApplication();
  EXPECT_TRUE(about->Visible());
  EXPECT_FALSE(egzamin->Enabled());
  EXPECT_FALSE(IsWindowEnabled(egzamin->Handle()));

  test_support::PressKey(about->Handle(), VK_ESCAPE);
  EXPECT_FALSE(about->Visible());
  EXPECT_TRUE(egzamin->Enabled());
  EXPECT_TRUE(IsWindowEnabled(egzamin->Handle()));
  // The about window is released before the exam window it was built on.
  about.reset();
}

}  // namespace
