// The options window and the desktop lockdown on real windows: each option
// clicked applies and stores itself, the window closes in its four ways and
// gives the exam window back, and the lockdown acts on windows of the
// shell's classes that the tests make in their place.
#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "exam/egzamin.h"
#include "exam/lockdown.h"
#include "exam/opcje.h"
#include "exam/settings.h"
#include "tests/wine/ui_screenshot.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/registry.h"

namespace {

// Screenshots from these tests are written under this directory, which the build passes in as
// TEST_OUTPUT_DIR.
const std::string kOutput = TEST_OUTPUT_DIR;

// Windows of the shell's classes: the desktop window with its icon view,
// and the taskbar with its Start button, all shown and enabled.
class FakeShell {
 public:
  // The classes are registered first because Make creates windows by class name. The children are
  // created after their parents because each needs its parent's handle.
  FakeShell() {
    Register(L"Progman");
    Register(L"Shell_TrayWnd");
    Register(L"SHELLDLL_DefView");
    desktop = Make(L"Progman", nullptr);
    desktop_view = Make(L"SHELLDLL_DefView", desktop);
    taskbar = Make(L"Shell_TrayWnd", nullptr);
    start_button = CreateWindowExW(0, L"BUTTON", L"Start", WS_CHILD | WS_VISIBLE, 0, 0, 40, 20,
                                   taskbar, nullptr, GetModuleHandleW(nullptr), nullptr);
  }
  // Destroying a parent window also destroys its children, so the icon view and the Start button
  // go with these two.
  ~FakeShell() {
    DestroyWindow(desktop);
    DestroyWindow(taskbar);
  }

  HWND desktop, desktop_view, taskbar, start_button;

 private:
  // The return value is ignored. When a later fixture registers a class that already exists, the
  // call fails, but the class is still there, so Make still works.
  static void Register(const wchar_t* name) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = DefWindowProcW;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = name;
    RegisterClassW(&window_class);
  }
  // Top-level windows are popups and the rest are children; both are visible from creation.
  // WS_EX_NOACTIVATE keeps the fake shell from taking activation away from the windows under test.
  static HWND Make(const wchar_t* name, HWND parent) {
    const DWORD style = parent != nullptr ? WS_CHILD | WS_VISIBLE : WS_POPUP | WS_VISIBLE;
    return CreateWindowExW(WS_EX_NOACTIVATE, name, L"", style, 0, 0, 50, 30, parent, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
  }
};

// The lockdown's task-switching lock can be seen only through this: it is true while Alt+Tab is
// held as a hot key.
bool AltTabTaken() { return test_support::HotKeyTaken(MOD_ALT, VK_TAB); }

// Only the window's own WS_VISIBLE bit is read. IsWindowVisible would also depend on the parent,
// so a child hidden through its parent would read as hidden.
bool Shown(HWND window) { return (GetWindowLongPtrW(window, GWL_STYLE) & WS_VISIBLE) != 0; }
bool Enabled(HWND window) { return IsWindowEnabled(window) != FALSE; }

// Each stored option, read back; -1 when it is missing.
int Stored(const char* name) {
  ui::TRegistry registry;
  if (!registry.OpenKeyReadOnly(settings::kProductKey) || !registry.ValueExists(name)) return -1;
  return registry.ReadInteger(name);
}

class LockdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Class names are matched without regard to case, so "ProgMan" finds the "Progman" fake. These
    // checks make sure the fakes are the first windows of their class, before any test relies on
    // the lockdown reaching them.
    ASSERT_EQ(FindWindowW(L"ProgMan", nullptr), shell.desktop);
    ASSERT_EQ(FindWindowW(L"Shell_TrayWnd", nullptr), shell.taskbar);
  }
  // The lockdown is lifted after every test so that a failed expectation cannot leave hidden or
  // disabled windows, or a held hot key, for the next test.
  void TearDown() override { LiftLockdown(); }
  FakeShell shell;
};

// Each case switches one function off and then on. While it is off, the other two fake windows
// must stay shown and enabled, so no function reaches beyond its own window. The member pointer
// picks that window out of this fixture's shell.
TEST_F(LockdownTest, EachFunctionActsOnItsOwnWindowBothWays) {
  struct Case {
    const char* name;
    std::function<void(bool)> call;
    HWND FakeShell::*window;
    std::function<bool(HWND)> state;
  } cases[] = {
      {"ShowDesktopIcons", ShowDesktopIcons, &FakeShell::desktop_view, Shown},
      {"EnableDesktopView", EnableDesktopView, &FakeShell::desktop_view, Enabled},
      {"ShowTaskbar", ShowTaskbar, &FakeShell::taskbar, Shown},
      {"EnableTaskbar", EnableTaskbar, &FakeShell::taskbar, Enabled},
      {"EnableStartButton", EnableStartButton, &FakeShell::start_button, Enabled},
  };
  for (const Case& c : cases) {
    HWND window = shell.*c.window;
    c.call(false);
    EXPECT_FALSE(c.state(window)) << c.name;
    for (HWND other : {shell.desktop_view, shell.taskbar, shell.start_button}) {
      if (other != window) {
        EXPECT_TRUE(Shown(other) && Enabled(other)) << c.name;
      }
    }
    c.call(true);
    EXPECT_TRUE(c.state(window)) << c.name;
  }
}

// The lock is not counted. Two locks are undone by a single unlock.
TEST_F(LockdownTest, TaskSwitchingLockHoldsAltTabUntilOneUnlock) {
  ASSERT_FALSE(AltTabTaken());
  LockTaskSwitching(true);
  EXPECT_TRUE(AltTabTaken());
  LockTaskSwitching(true);  // a second lock changes nothing
  EXPECT_TRUE(AltTabTaken());
  LockTaskSwitching(false);
  EXPECT_FALSE(AltTabTaken());
}

TEST_F(LockdownTest, LiftLockdownGivesEverythingBack) {
  ShowDesktopIcons(false);
  EnableDesktopView(false);
  ShowTaskbar(false);
  EnableTaskbar(false);
  EnableStartButton(false);
  LockTaskSwitching(true);
  LiftLockdown();
  EXPECT_TRUE(Shown(shell.desktop_view) && Enabled(shell.desktop_view));
  EXPECT_TRUE(Shown(shell.taskbar) && Enabled(shell.taskbar));
  EXPECT_TRUE(Enabled(shell.start_button));
  EXPECT_FALSE(AltTabTaken());
}

// No FakeShell exists in this test. The calls must return without showing any message box, which
// box.seen would record.
TEST(LockdownWithoutShell, MissingWindowsChangeNothingAndReportNothing) {
  // This system has no desktop window of the shell's class.
  ASSERT_EQ(FindWindowW(L"Progman", nullptr), nullptr);
  const test_support::CapturedBox box = test_support::CaptureMessageBox([] {
    for (bool flag : {false, true}) {
      ShowDesktopIcons(flag);
      EnableDesktopView(flag);
    }
  }, IDOK, 300);
  EXPECT_FALSE(box.seen);
}

class OptionsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Deleting the product key makes every option start out missing, so that Stored reads -1 until
    // a handler writes a value.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Brenvik\\Testomir");
    egzamin = std::make_unique<TEgzamin>();
    // With the show handler cleared, showing the exam window leaves the options window in its
    // designed default state.
    egzamin->OnShow = nullptr;
    egzamin->Show();
    opcje = std::make_unique<Topcje>(*egzamin);
    Open();
  }
  void TearDown() override {
    LiftLockdown();
    opcje.reset();
    egzamin.reset();
  }

  // As the exam window's "&Opcje" does.
  void Open() {
    // The exam window stays disabled while the options window is open. Every way of closing it
    // must enable the exam window again.
    opcje->Show();
    egzamin->SetEnabled(false);
    Pump();
  }
  void Pump() { test_support::PumpApplication(); }
  // A click of the user on a check box or radio button.
  void Click(ui::TWinControl& control) {
    // BM_CLICK is sent and handled at once; Pump then runs whatever the click posted.
    SendMessageW(control.Handle(), BM_CLICK, 0, 0);
    Pump();
  }
  void Key(HWND target, WORD key) {
    // The key is posted rather than sent so that it passes through the message queue that Pump
    // drains, as a real key press would.
    PostMessageW(target, WM_KEYDOWN, key, 0);
    Pump();
  }

  FakeShell shell;
  std::unique_ptr<TEgzamin> egzamin;
  std::unique_ptr<Topcje> opcje;
};

// The two scroller radios start disabled because CheckBox108 is off, yet RadioButton34 is already
// checked. Showing the window writes no option.
TEST_F(OptionsWindowTest, InitialStatesRunNothingAndStoreNothing) {
  EXPECT_FALSE(opcje->CheckBox108.Checked());
  EXPECT_TRUE(opcje->RadioButton34.Checked());
  EXPECT_FALSE(opcje->RadioButton34.Enabled());
  EXPECT_FALSE(opcje->RadioButton35.Enabled());
  for (const ui::TCheckBox* box : {&opcje->CheckBox1, &opcje->CheckBox2, &opcje->CheckBox3,
                                   &opcje->CheckBox4}) {
    EXPECT_FALSE(box->Checked());
  }
  for (const char* name : {"Scroll", "PZadan", "Statystyki", "Odp", "DesktopEnabled",
                           "TaskBarEnabled"}) {
    EXPECT_EQ(Stored(name), -1) << name;
  }
  EXPECT_EQ(opcje->Caption(), "Brenvik TESTOMIR 2002 - Opcje");
  RECT client;
  GetClientRect(opcje->Handle(), &client);
  EXPECT_EQ(client.right, 407);
  EXPECT_EQ(client.bottom, 277);
  test_support::SaveBmp(test_support::CaptureWindow(opcje->Handle()), kOutput + "/options.bmp");
}

TEST_F(OptionsWindowTest, ScrollingBoxDrivesTheRadiosAndTheScroller) {
  Click(opcje->CheckBox108);
  EXPECT_TRUE(opcje->RadioButton34.Enabled());
  EXPECT_TRUE(opcje->RadioButton35.Enabled());
  EXPECT_TRUE(egzamin->ScrollingCaption1.Enabled());
  EXPECT_EQ(Stored("Scroll"), 1);

  // Checking RadioButton35 makes the scroller a main window and stores PZadan as 1. Checking
  // RadioButton34 later stores 0.
  Click(opcje->RadioButton35);
  EXPECT_TRUE(opcje->RadioButton35.Checked());
  EXPECT_FALSE(opcje->RadioButton34.Checked());
  EXPECT_TRUE(egzamin->ScrollingCaption1.IsMainWindow());
  EXPECT_EQ(Stored("PZadan"), 1);

  // The radio that is on again: nothing runs, nothing is written.
  RegDeleteKeyValueW(HKEY_CURRENT_USER, L"Software\\Brenvik\\Testomir", L"PZadan");
  // The value is deleted first, so the -1 here shows that clicking a radio that is already checked
  // writes nothing.
  Click(opcje->RadioButton35);
  EXPECT_EQ(Stored("PZadan"), -1);

  Click(opcje->RadioButton34);
  EXPECT_FALSE(egzamin->ScrollingCaption1.IsMainWindow());
  EXPECT_EQ(Stored("PZadan"), 0);

  // Off: the radios are disabled but keep their state and the scroller
  // its taskbar mode.
  Click(opcje->RadioButton35);
  Click(opcje->CheckBox108);
  EXPECT_FALSE(opcje->RadioButton34.Enabled());
  EXPECT_FALSE(opcje->RadioButton35.Enabled());
  EXPECT_TRUE(opcje->RadioButton35.Checked());
  EXPECT_FALSE(egzamin->ScrollingCaption1.Enabled());
  EXPECT_TRUE(egzamin->ScrollingCaption1.IsMainWindow());
  EXPECT_EQ(Stored("Scroll"), 0);
  EXPECT_EQ(Stored("PZadan"), 1);
}

TEST_F(OptionsWindowTest, StatisticsLockAndTestFormAreStoredBothWays) {
  for (ui::TCheckBox* box : {&opcje->CheckBox1, &opcje->CheckBox2}) {
    // CheckBox1 stores "Statystyki" and CheckBox2 stores "Odp". Each is checked as 1 after the
    // first click and 0 after the second.
    const char* name = box == &opcje->CheckBox1 ? "Statystyki" : "Odp";
    Click(*box);
    EXPECT_TRUE(box->Checked());
    EXPECT_EQ(Stored(name), 1) << name;
    Click(*box);
    EXPECT_EQ(Stored(name), 0) << name;
  }
}

TEST_F(OptionsWindowTest, LockdownBoxesHideTheirPartAndShareTheAltTabLock) {
  // CheckBox3 hides and disables only the desktop icon view, takes Alt+Tab, and stores
  // DesktopEnabled as 1. The taskbar is untouched.
  Click(opcje->CheckBox3);
  EXPECT_FALSE(Shown(shell.desktop_view));
  EXPECT_FALSE(Enabled(shell.desktop_view));
  EXPECT_TRUE(Shown(shell.taskbar));
  EXPECT_TRUE(AltTabTaken());
  EXPECT_EQ(Stored("DesktopEnabled"), 1);

  Click(opcje->CheckBox4);
  EXPECT_FALSE(Shown(shell.taskbar));
  EXPECT_FALSE(Enabled(shell.taskbar));
  EXPECT_FALSE(Enabled(shell.start_button));
  EXPECT_EQ(Stored("TaskBarEnabled"), 1);

  // One box off: its part comes back and Alt+Tab is free; the other's
  // hiding stays.
  Click(opcje->CheckBox4);
  EXPECT_TRUE(Shown(shell.taskbar));
  EXPECT_TRUE(Enabled(shell.taskbar));
  EXPECT_TRUE(Enabled(shell.start_button));
  EXPECT_FALSE(AltTabTaken());
  EXPECT_FALSE(Shown(shell.desktop_view));
  EXPECT_EQ(Stored("TaskBarEnabled"), 0);
  EXPECT_EQ(Stored("DesktopEnabled"), 1);
}

TEST_F(OptionsWindowTest, ClosesInFourWaysAndGivesTheExamWindowBack) {
  struct Way {
    const char* name;
    std::function<void()> close;
  } ways[] = {
      {"OK", [&] {
         // The form receives the clicks for this speed button, so the mouse messages go to the
         // form's window at a point 30 pixels in from the button's top-left corner.
         const int x = opcje->SpeedButton1.Left() + 30, y = opcje->SpeedButton1.Top() + 30;
         PostMessageW(opcje->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
         PostMessageW(opcje->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
         Pump();
       }},
      {"Escape on a box", [&] { Key(opcje->CheckBox2.Handle(), VK_ESCAPE); }},
      {"Enter on a box", [&] { Key(opcje->CheckBox2.Handle(), VK_RETURN); }},
      {"Enter on the window", [&] { Key(opcje->Handle(), VK_RETURN); }},
      {"close box", [&] {
         PostMessageW(opcje->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
         Pump();
       }},
  };
  // Each way starts from an open window and a disabled exam window, checked both through the
  // framework and through Win32. Open is called again afterwards for the next way.
  for (const Way& way : ways) {
    ASSERT_TRUE(opcje->Visible());
    ASSERT_FALSE(IsWindowEnabled(egzamin->Handle()));
    way.close();
    EXPECT_FALSE(opcje->Visible()) << way.name;
    EXPECT_FALSE(IsWindowVisible(opcje->Handle())) << way.name;
    EXPECT_TRUE(egzamin->Enabled()) << way.name;
    EXPECT_TRUE(IsWindowEnabled(egzamin->Handle())) << way.name;
    // Escape and Enter arrive while CheckBox2 has the keys. CheckBox2 staying unchecked shows that
    // they only close the window.
    EXPECT_FALSE(opcje->CheckBox2.Checked()) << way.name << ": the key changes no box";
    Open();
  }
  // FormDestroy is called while the window is open again after the last Open, and it must still
  // leave the exam window enabled.
  opcje->FormDestroy();
  EXPECT_TRUE(egzamin->Enabled());
}

}  // namespace
