// The control behaviours that the windows rely on, on real windows: the
// click semantics of check and radio boxes, change events, spin edits and
// gauges, focus and mouse rules, Enter on a focused button, accelerators,
// the error box, the word-wrapping buffer's display lines, windows made
// only when a control shows, and graphic controls scrolled along a strip.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/wine/ui_screenshot.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/extctrls.h"
#include "ui/forms.h"
#include "ui/stdctrls.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace ui {
namespace {

// The fixture gives each test a fresh 400 by 300 form, centred on the screen. Controls declared in
// a test body are locals of that body, so they are destroyed before TearDown resets the form that
// parents them.
class ControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm>(L"TControlsTestForm");
    form->SetClientSize(400, 300);
    form->SetPosition(TPosition::poScreenCenter);
  }
  void TearDown() override { form.reset(); }

  // Showing the form is followed by both the application's message processing and the helper's
  // pump, so that messages queued by the showing are handled before a test looks at any window.
  void ShowAndPump() {
    form->Show();
    TApplication::Get().ProcessMessages();
    test_support::PumpMessages(50);
  }

  // The parent of every control in these tests; TearDown releases it.
  std::unique_ptr<TForm> form;
};

// Calling SetChecked(true) twice runs the handler once, because the second call finds the box
// already checked. Each real change counts, and the native click counts too, so the count goes 1,
// 2, 3.
TEST_F(ControlsTest, CheckBoxRunsItsClickOnEveryChangeOfState) {
  TCheckBox box(form.get());
  ShowAndPump();
  int clicks = 0;
  box.OnClick = [&] { ++clicks; };
  box.SetChecked(true);
  box.SetChecked(true);
  EXPECT_EQ(clicks, 1);
  box.SetChecked(false);
  EXPECT_EQ(clicks, 2);
  // The user's click toggles the box and runs the same handler.
  SendMessageW(box.Handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(box.Checked());
  EXPECT_EQ(clicks, 3);
  // The native window's own state must agree with Checked(), so the wrapper and the control cannot
  // tell different stories.
  EXPECT_EQ(SendMessageW(box.Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
}

// Radios count as siblings only when they share a parent. Here a and b sit in the panel, while
// elsewhere sits directly on the form.
TEST_F(ControlsTest, RadioTurnsSiblingsOffSilentlyAndRunsOnlyWhenTurningOn) {
  TPanel group(form.get());
  TRadioButton a(&group), b(&group);
  TRadioButton elsewhere(form.get());
  ShowAndPump();
  int a_clicks = 0, b_clicks = 0, elsewhere_clicks = 0;
  a.OnClick = [&] { ++a_clicks; };
  b.OnClick = [&] { ++b_clicks; };
  elsewhere.OnClick = [&] { ++elsewhere_clicks; };
  // elsewhere is turned on first. The later checks then show that turning a or b on leaves it
  // alone, and its click count stays at 1 to the end.
  elsewhere.SetChecked(true);
  a.SetChecked(true);
  EXPECT_EQ(a_clicks, 1);
  b.SetChecked(true);
  EXPECT_FALSE(a.Checked()) << "the sibling turns off";
  EXPECT_EQ(a_clicks, 1) << "without running its handler";
  EXPECT_EQ(b_clicks, 1);
  EXPECT_TRUE(elsewhere.Checked()) << "radios of another parent are not siblings";
  // b is already on, so setting it on again changes nothing. Setting it off does not run the
  // handler either.
  b.SetChecked(true);
  b.SetChecked(false);
  EXPECT_EQ(b_clicks, 1) << "set on while on, or set off, runs nothing";
  // A click on a radio that is on does nothing; on one that is off, turns it on.
  b.SetChecked(true);
  // b_clicks is zeroed so that the click on the radio that is already on is measured by itself.
  b_clicks = 0;
  SendMessageW(b.Handle(), BM_CLICK, 0, 0);
  EXPECT_EQ(b_clicks, 0);
  // The click on a, which is off, turns it on and runs its handler, so a_clicks goes from 1 to 2.
  // The sibling b goes off silently.
  SendMessageW(a.Handle(), BM_CLICK, 0, 0);
  EXPECT_TRUE(a.Checked());
  EXPECT_FALSE(b.Checked());
  EXPECT_EQ(a_clicks, 2);
  EXPECT_EQ(elsewhere_clicks, 1);
}

// OnChange reads Text() inside the handler, so each entry in seen is the text as it stands after
// that change. Setting identical text a second time adds no entry.
TEST_F(ControlsTest, EditRunsOnChangeOnlyOnARealChange) {
  TEdit edit(form.get());
  std::vector<std::string> seen;
  edit.OnChange = [&] { seen.push_back(edit.Text()); };
  edit.SetText("Zażółć");
  edit.SetText("Zażółć");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "Zażółć");
  // Typed text arrives through the control's own change notification.
  SetWindowTextW(edit.Handle(), Widen("gęślą").c_str());
  // SetWindowTextW on the native edit goes through the control's own change notification. It
  // therefore counts as the second change, and the wide text reads back as UTF-8.
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(edit.Text(), "gęślą");
  // With a limit of 3, typing "abcdef" character by character keeps only "abc". The limit applies
  // to typed input.
  edit.SetMaxLength(3);
  SetWindowTextW(edit.Handle(), L"");
  for (wchar_t c : std::wstring(L"abcdef")) SendMessageW(edit.Handle(), WM_CHAR, c, 0);
  EXPECT_EQ(edit.Text(), "abc");
}

// This is the same change rule as the edit's, with the text held across several lines.
TEST_F(ControlsTest, MemoFollowsWhatTheUserTypesAsAnEditDoes) {
  TMemo memo(form.get());
  memo.SetBounds(10, 10, 200, 80);
  ShowAndPump();
  std::vector<std::string> seen;
  memo.OnChange = [&] { seen.push_back(memo.Text()); };
  memo.SetText("jeden\r\n");
  memo.SetText("jeden\r\n");
  ASSERT_EQ(seen.size(), 1u) << "only a real change is reported";
  memo.SetFocus();
  // Position 7 lies just after "jeden\r\n" (five letters, then CR and LF). Typing therefore starts
  // the second line, which is why LineCount becomes 2.
  SendMessageW(memo.Handle(), EM_SETSEL, 7, 7);
  for (wchar_t c : std::wstring(L"dwa żółć")) SendMessageW(memo.Handle(), WM_CHAR, c, 0);
  EXPECT_EQ(memo.Text(), "jeden\r\ndwa żółć");
  EXPECT_EQ(memo.LineCount(), 2) << "the lines follow the typed text";
  EXPECT_EQ(memo.Line(1), "dwa żółć");
  EXPECT_EQ(seen.back(), memo.Text());
  // Text set from code stays byte for byte, whatever the window makes of it.
  const std::string bytes("\x7F\x0D\x01\x0A\xFF\x81", 6);
  // The six arbitrary bytes set from code must read back unchanged, even after pending messages
  // have been handled by the window.
  memo.SetText(bytes);
  test_support::PumpMessages(30);
  EXPECT_EQ(memo.Text(), bytes);
}

// A control of a window class that does not exist.
class Unmakeable : public TWinControl {
 public:
  // It names a window class that nobody registered. The test uses it to see how a failed window
  // creation is reported.
  explicit Unmakeable(TWinControl* parent)
      : TWinControl(parent, NativeWindow(L"NoSuchWindowClass", 0)) {}
};

// The failure must come out as EOSError, carrying the platform's error code and a non-empty
// message. The message is printed so it can be seen in the log.
TEST_F(ControlsTest, AWindowThatCannotBeMadeRaisesThePlatformsError) {
  const std::size_t before = form->Controls().size();
  try {
    Unmakeable control(form.get());
    ADD_FAILURE() << "the control was made without a window";
  } catch (const EOSError& error) {
    EXPECT_EQ(error.Code(), static_cast<unsigned long>(ERROR_CLASS_DOES_NOT_EXIST));
    EXPECT_STRNE(error.what(), "");
    std::printf("the platform's message: %s\n", error.what());
  }
  // A control whose construction threw must not stay listed among the form's controls.
  EXPECT_EQ(form->Controls().size(), before) << "the failed control left its parent";
}

// The bounds are 5 to 60 and the step is 2. Values set from code are clamped: 75 becomes 60 and -3
// becomes 5. Text that is typed is only read, never clamped.
TEST_F(ControlsTest, SpinEditValueSemantics) {
  TSpinEdit spin(form.get());
  spin.SetMinValue(5);
  spin.SetMaxValue(60);
  spin.SetIncrement(2);
  spin.SetValue(10);
  EXPECT_EQ(spin.Text(), "10");
  spin.SetValue(75);
  EXPECT_EQ(spin.Value(), 60);
  spin.SetValue(-3);
  EXPECT_EQ(spin.Value(), 5);
  // Text that is not a number reads as the minimum, 5. The field itself keeps "x".
  spin.SetText("x");
  EXPECT_EQ(spin.Value(), 5) << "a text that is no number reads as the minimum";
  EXPECT_EQ(spin.Text(), "x") << "and is left as typed";
  spin.SetText("75");
  EXPECT_EQ(spin.Value(), 75) << "typing is not clamped until the value is set";

  // Arrow keys step too; with typing off, characters change nothing.
  spin.SetValue(10);
  // The up arrow adds one increment, so 10 becomes 12.
  SendMessageW(spin.Handle(), WM_KEYDOWN, VK_UP, 0);
  EXPECT_EQ(spin.Value(), 12);
  // With the editor off, the typed '7' is dropped and the text stays "12".
  spin.SetEditorEnabled(false);
  SendMessageW(spin.Handle(), WM_CHAR, '7', 0);
  EXPECT_EQ(spin.Text(), "12");
}

// Stepped from code before it shows, or with the mouse on the arrows once it
// shows, a spin edit moves by its increment and stops at its bounds.
TEST_F(ControlsTest, SpinEditStepsUpAndDownByCodeAndByTheMouseOnItsArrows) {
  // The same bounds apply as in the previous test. Going up from 56 gives 58, then 60, then 60,
  // because 62 is clamped. Going down from 10 gives 8, 6, then 5 (4 is clamped), then 5.
  TSpinEdit spin(form.get());
  spin.SetMinValue(5);
  spin.SetMaxValue(60);
  spin.SetIncrement(2);
  struct Case {
    const char* name;
    bool shown;
    std::function<void(bool up)> step;
  } cases[] = {
      {"Step", false, [&](bool up) { spin.Step(up); }},
      {"arrows", true, [&](bool up) { test_support::ClickSpinArrow(spin.Handle(), up); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases run in order. The Step case must come first so that it runs while the form is
    // still hidden. The arrow case shows the form, because clicking needs a window, and the form
    // stays shown afterwards.
    if (c.shown) ShowAndPump();
    std::vector<int> up, down;
    spin.SetValue(56);
    for (int i = 0; i < 3; ++i) {
      c.step(true);
      up.push_back(spin.Value());
    }
    spin.SetValue(10);
    for (int i = 0; i < 4; ++i) {
      c.step(false);
      down.push_back(spin.Value());
    }
    EXPECT_EQ(up, (std::vector<int>{58, 60, 60}));
    EXPECT_EQ(down, (std::vector<int>{8, 6, 5, 5}));
  }
}

TEST_F(ControlsTest, SpinEditChangeRunsForArrowsAndTyping) {
  TSpinEdit spin(form.get());
  spin.SetMinValue(0);
  spin.SetMaxValue(100);
  int changes = 0;
  spin.OnChange = [&] { ++changes; };
  // The value is already 0, so SetValue(0) is no change. Both the Step and the typed '3' then
  // alter the text, and each runs OnChange once.
  spin.SetValue(0);
  EXPECT_EQ(changes, 0) << "the field starts at 0: no change";
  spin.Step(true);
  EXPECT_EQ(changes, 1);
  SendMessageW(spin.Handle(), WM_CHAR, '3', 0);
  EXPECT_EQ(changes, 2);
}

// Progress is clamped to the range 0 to 40: 50 becomes 40 and -1 becomes 0.
TEST_F(ControlsTest, GaugeKeepsProgressInItsRange) {
  TGauge gauge(form.get());
  gauge.SetMinValue(0);
  gauge.SetMaxValue(40);
  gauge.SetProgress(50);
  EXPECT_EQ(gauge.Progress(), 40);
  gauge.SetProgress(-1);
  EXPECT_EQ(gauge.Progress(), 0);
  gauge.SetProgress(10);
  // 10 out of a range of 40 is 25 percent.
  EXPECT_EQ(gauge.PercentDone(), 25);
  // A range whose width is zero must yield 0 percent instead of dividing by zero.
  gauge.SetMaxValue(0);
  EXPECT_EQ(gauge.PercentDone(), 0) << "an empty range shows 0 %, never a division by zero";
}

// SetFocus on a hidden or disabled control throws EInvalidOperation instead of doing nothing. Once
// the edit is shown and enabled again, the focus takes.
TEST_F(ControlsTest, HiddenOrDisabledControlsTakeNoFocusAndNoMouse) {
  ShowAndPump();
  TEdit edit(form.get());
  edit.SetBounds(10, 10, 100, 21);
  edit.Hide();
  EXPECT_FALSE(edit.CanFocus());
  EXPECT_THROW(edit.SetFocus(), EInvalidOperation);
  edit.Show();
  edit.SetEnabled(false);
  EXPECT_THROW(edit.SetFocus(), EInvalidOperation);
  edit.SetEnabled(true);
  EXPECT_NO_THROW(edit.SetFocus());
  EXPECT_TRUE(edit.Focused());

  TPanel panel(form.get());
  panel.SetBounds(0, 100, 200, 100);
  TSpeedButton button(&panel);
  button.SetBounds(10, 10, 50, 30);
  int clicks = 0, downs = 0;
  button.OnClick = [&] { ++clicks; };
  button.OnMouseDown = [&](TMouseButton, TShiftState, int, int) { ++downs; };
  // The presses go to the panel's window at (20, 20). That point lies inside the button's
  // rectangle of 10 to 60 by 10 to 40, so the panel has to route them to the button.
  auto press = [&] {
    SendMessageW(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, 20));
    SendMessageW(panel.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(20, 20));
  };
  press();
  EXPECT_EQ(clicks, 1);
  button.SetEnabled(false);
  press();
  button.SetEnabled(true);
  button.Hide();
  press();
  // The disabled press and the hidden press must both be ignored, and that includes OnMouseDown:
  // downs stays at 1.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(downs, 1);
  // A control inside a hidden parent cannot take the focus either.
  TEdit inner(&panel);
  panel.Hide();
  // The edit itself is not hidden, only its parent. CanFocus still has to look at the chain of
  // parents.
  EXPECT_FALSE(inner.CanFocus());
}

TEST_F(ControlsTest, MouseEventsCarryTheButtonAndTheShiftState) {
  TPanel panel(form.get());
  panel.SetBounds(0, 0, 200, 100);
  TLabel label(&panel);
  label.SetCaption("Etykieta");
  label.SetBounds(10, 10, 80, 13);
  std::vector<std::pair<TMouseButton, bool>> presses;
  int label_x = -1;
  // The handler overwrites label_x on each press. The first press gives x = 15 - 10 = 5, and the
  // second gives 30 - 10 = 20, which is the value checked below.
  label.OnMouseDown = [&](TMouseButton button, TShiftState shift, int x, int) {
    presses.push_back({button, shift.right});
    label_x = x;
  };
  int panel_presses = 0;
  panel.OnMouseDown = [&](TMouseButton, TShiftState, int, int) { ++panel_presses; };
  SendMessageW(panel.Handle(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(15, 12));
  SendMessageW(panel.Handle(), WM_RBUTTONUP, 0, MAKELPARAM(15, 12));
  SendMessageW(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 12));
  SendMessageW(panel.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(30, 12));
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[0].first, TMouseButton::mbRight);
  EXPECT_TRUE(presses[0].second) << "the right button shows as held";
  EXPECT_EQ(presses[1].first, TMouseButton::mbLeft);
  EXPECT_FALSE(presses[1].second);
  EXPECT_EQ(label_x, 20) << "positions are the label's own";
  // The point (150, 80) lies outside the label's rectangle of 10 to 90 by 10 to 23, so the press
  // goes to the panel's own handler.
  SendMessageW(panel.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 80));
  SendMessageW(panel.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(150, 80));
  EXPECT_EQ(panel_presses, 1) << "outside the label the panel takes the press";
}

TEST_F(ControlsTest, NativeControlsReportTheMouseAndKeepTheirOwnClick) {
  TButton button(form.get());
  button.SetBounds(10, 10, 75, 25);
  ShowAndPump();
  std::vector<std::string> events;
  button.OnMouseDown = [&](TMouseButton b, TShiftState shift, int x, int y) {
    // Each event is written as a string so that the whole order can be compared in one go. The
    // button enum prints as a number: mbLeft as 0 and mbRight as 1, as the expected strings show.
    events.push_back("down " + std::to_string(static_cast<int>(b)) + (shift.ctrl ? " ctrl " : " ") +
                     std::to_string(x) + "," + std::to_string(y));
  };
  button.OnMouseUp = [&](TMouseButton b, TShiftState, int, int) {
    events.push_back("up " + std::to_string(static_cast<int>(b)));
  };
  button.OnMouseMove = [&](TShiftState, int x, int y) {
    events.push_back("move " + std::to_string(x) + "," + std::to_string(y));
  };
  button.OnClick = [&] { events.push_back("click"); };
  SendMessageW(button.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 6));
  SendMessageW(button.Handle(), WM_RBUTTONDOWN, MK_RBUTTON | MK_CONTROL, MAKELPARAM(7, 8));
  SendMessageW(button.Handle(), WM_RBUTTONUP, 0, MAKELPARAM(7, 8));
  SendMessageW(button.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(9, 9));
  SendMessageW(button.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(9, 9));
  // The button's own handling of the release clicks it; the release is
  // reported after the click.
  const std::vector<std::string> expected = {"move 5,6", "down 1 ctrl 7,8", "up 1", "down 0 9,9",
                                             "click", "up 0"};
  // The right press carries Ctrl through MK_CONTROL. The left release produces the click before
  // "up 0", and only one click comes out in total.
  EXPECT_EQ(events, expected) << "one click, from the button itself";
}

// A left click raises the click before the release event on every kind but
// the glyph button, which decides its click at the end of its release.
TEST_F(ControlsTest, ALeftClickComesBeforeTheReleaseEventExceptOnAGlyphButton) {
  // The label and the glyph button get their mouse input through the panel's window. The inner
  // panel and the check box get it through their own windows, as the window in each case shows.
  TPanel panel(form.get());
  panel.SetBounds(0, 0, 300, 100);
  TLabel label(&panel);
  label.SetCaption("Etykieta");
  label.SetBounds(10, 10, 80, 13);
  TSpeedButton glyph(&panel);
  glyph.SetBounds(100, 10, 40, 40);
  TPanel inner(&panel);
  inner.SetBounds(150, 10, 40, 40);
  TCheckBox box(&panel);
  box.SetCaption("Pole");
  box.SetBounds(200, 10, 80, 17);
  ShowAndPump();
  std::vector<std::string> events;
  // For every case, watch assigns fresh handlers to that case's control. events is cleared before
  // each case, so only the control under the pointer adds to it.
  auto watch = [&](TControl& control) {
    control.OnClick = [&] { events.push_back("click"); };
    control.OnMouseUp = [&](TMouseButton, TShiftState, int, int) { events.push_back("up"); };
  };
  struct Case {
    const char* name;
    TControl* control;
    HWND window;  // the window that gets the mouse
    POINT at;
    std::vector<std::string> expected;
  };
  // The glyph point (110, 20) lies inside its rectangle of 100 to 140 by 10 to 50.
  const std::vector<Case> cases = {
      {"label", &label, panel.Handle(), {20, 15}, {"click", "up"}},
      {"panel", &inner, inner.Handle(), {5, 5}, {"click", "up"}},
      {"check box", &box, box.Handle(), {5, 8}, {"click", "up"}},
      {"glyph button", &glyph, panel.Handle(), {110, 20}, {"up", "click"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    watch(*c.control);
    SendMessageW(c.window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(c.at.x, c.at.y));
    SendMessageW(c.window, WM_LBUTTONUP, 0, MAKELPARAM(c.at.x, c.at.y));
    EXPECT_EQ(events, c.expected);
  }
}

TEST_F(ControlsTest, FocusedButtonTakesEnterEvenOutsideTheVisibleArea) {
  TPanel page(form.get());
  page.SetBounds(0, 0, 200, 100);
  TButton next(&page);
  next.SetCaption("Next");
  // The page is only 100 high, so the button at y 400 cannot be seen, yet it can still hold the
  // focus.
  next.SetBounds(10, 400, 75, 25);  // far below the page's visible part
  int clicks = 0;
  next.OnClick = [&] { ++clicks; };
  ShowAndPump();
  next.SetFocus();
  ASSERT_TRUE(next.Focused());
  // Both the key-down and the character message are posted, as real typing would produce. Only one
  // click may come of the pair.
  PostMessageW(next.Handle(), WM_KEYDOWN, VK_RETURN, 0);
  PostMessageW(next.Handle(), WM_CHAR, VK_RETURN, 0);
  TApplication::Get().ProcessMessages();
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AltAcceleratorsActOnlyOnShownEnabledControls) {
  TPanel column(form.get());
  column.SetBounds(0, 0, 100, 300);
  TSpeedButton start(&column);
  start.SetCaption("&Start");
  start.SetBounds(8, 6, 73, 63);
  TPanel page(form.get());
  page.SetBounds(100, 0, 300, 300);
  TRadioButton answer(&page);
  answer.SetCaption("&A :");
  answer.SetBounds(16, 24, 40, 17);
  TEdit field(&page);
  field.SetBounds(16, 60, 100, 21);
  int starts = 0, answers = 0;
  start.OnClick = [&] { ++starts; };
  answer.OnClick = [&] { ++answers; };
  ShowAndPump();
  field.SetFocus();

  auto alt = [&](wchar_t letter) {
    // Setting bit 29 of lParam marks the Alt key as held. The message goes to whichever window has
    // the focus, which begins as the edit field.
    PostMessageW(GetFocus(), WM_SYSCHAR, letter, 1 << 29);
    TApplication::Get().ProcessMessages();
  };
  // The lowercase 's' must reach the accelerator of "&Start".
  alt(L's');
  EXPECT_EQ(starts, 1) << "lower case reaches the upper-case letter";
  start.SetEnabled(false);
  alt(L'S');
  start.SetEnabled(true);
  start.Hide();
  alt(L'S');
  start.Show();
  column.Hide();
  alt(L'S');
  // The button is disabled, then hidden, and finally its column is hidden. The column is left
  // hidden for the rest of this test.
  EXPECT_EQ(starts, 1) << "disabled, hidden or in a hidden parent: no action";

  alt(L'a');
  EXPECT_TRUE(answer.Checked()) << "a radio's letter checks it";
  EXPECT_TRUE(answer.Focused()) << "and focuses it";
  EXPECT_EQ(answers, 1);
  // A page shown over the radio's page hides it: its letter reaches it no more.
  answer.SetChecked(false);
  // The cover is made later than the radio's page, so it lies above it. With the same bounds, it
  // hides the radio completely.
  TPanel cover(form.get());
  cover.SetBounds(100, 0, 300, 300);
  TApplication::Get().ProcessMessages();
  alt(L'a');
  EXPECT_FALSE(answer.Checked()) << "covered";
  // After the move, the cover starts at y 100. The radio sits at y 24 within its page, which is
  // above the cover, so it can be reached again.
  cover.SetBounds(100, 100, 300, 200);
  alt(L'a');
  EXPECT_TRUE(answer.Checked()) << "uncovered again";
  // AcceleratorOf returns the uppercased character after a single '&'. It returns 0 when there is
  // none, and also for "&&", which stands for a literal ampersand.
  EXPECT_EQ(AcceleratorOf("Abo&ut"), 'U');
  EXPECT_EQ(AcceleratorOf("Oceny"), 0);
  EXPECT_EQ(AcceleratorOf("A && B"), 0);
  // For a letter outside ASCII, the result is compared with the first byte of the UTF-8 form of
  // its uppercase letter.
  EXPECT_EQ(AcceleratorOf("&łabędź"), Narrow(L"Ł")[0]);
}

// A disabled control, graphic or windowed, shows its own hint: a disabled
// window gets no mouse, which goes to its parent instead.
TEST_F(ControlsTest, TooltipsShowTheHintsOfDisabledControlsButNotOfOnesWithHintsOff) {
  // Hints only show when the form has them switched on.
  form->SetShowHint(true);
  struct Place {
    int left, top, width, height;
  };
  // A control's place, caption, hint and enabled state are set in one call. An empty caption
  // leaves the caption untouched.
  auto define = [](TControl& control, Place place, const std::string& caption,
                   const std::string& hint, bool enabled) {
    control.SetBounds(place.left, place.top, place.width, place.height);
    if (!caption.empty()) control.SetCaption(caption);
    control.SetHint(hint);
    control.SetEnabled(enabled);
  };
  TPanel panel(form.get());
  define(panel, {0, 0, 400, 300}, "", "Panel", true);
  TSpeedButton ok(&panel);
  define(ok, {8, 8, 73, 63}, "O&K", "Zatwierdź wybór", false);
  TLabel greyed(&panel);
  define(greyed, {8, 120, 0, 0}, "Etykieta wyłączona", "Opis etykiety", false);
  TBevel frame(&panel);
  define(frame, {150, 8, 200, 50}, "", "Pytanie", true);
  frame.SetShowHint(false);
  TLabel line(&panel);
  define(line, {160, 12, 0, 0}, "Treść pytania", "Pytanie", true);
  // Windowed ones: a native push button, an edit, and a radio inside a
  // group that is itself disabled.
  TButton next(&panel);
  define(next, {8, 150, 75, 25}, "", "Dalej", false);
  TEdit name(&panel);
  define(name, {100, 150, 120, 21}, "", "Wpisz swoje imię", false);
  TGroupBox group(&panel);
  define(group, {150, 190, 200, 90}, "", "Proponowane odpowiedzi", false);
  TRadioButton answer(&group);
  define(answer, {16, 24, 60, 17}, "&A :", "Odpowiedź A", true);
  ShowAndPump();

  // The offset within the control is turned into coordinates in the parent's client area, using
  // the control's Left and Top. The pointer then rests there, on the parent's window.
  auto rest_on = [&](const TControl& control, int x, int y, DWORD wait_ms) {
    const TWinControl* parent = control.Parent();
    return test_support::TipWherePointerRests(form->Handle(), parent->Handle(),
                                              POINT{control.Left() + x, control.Top() + y},
                                              wait_ms);
  };
  EXPECT_EQ(rest_on(ok, 30, 30, 5000), L"Zatwierdź wybór") << "the greyed OK";
  EXPECT_EQ(rest_on(greyed, 3, 3, 5000), L"Opis etykiety");
  EXPECT_EQ(rest_on(line, 3, 3, 5000), L"Pytanie") << "the label over the frame";
  // The point lies inside the frame, and the frame's ShowHint is off. No tip should appear, so a
  // shorter wait of 1500 is enough.
  EXPECT_EQ(rest_on(frame, 190, 40, 1500), L"") << "the frame's own hint is off";
  EXPECT_EQ(rest_on(next, 30, 12, 5000), L"Dalej");
  EXPECT_EQ(rest_on(name, 30, 10, 5000), L"Wpisz swoje imię");
  // The radio itself is enabled, but its group is disabled. The tip must still be the radio's own
  // hint and not the group's.
  EXPECT_EQ(rest_on(answer, 30, 8, 5000), L"Odpowiedź A") << "inside the disabled group";
  EXPECT_EQ(rest_on(group, 150, 60, 5000), L"Proponowane odpowiedzi");
  EXPECT_EQ(rest_on(panel, 380, 280, 5000), L"Panel") << "beside them all";
}

TEST_F(ControlsTest, FormKeyDownRunsWhileNoControlHoldsTheFocus) {
  std::vector<WORD> keys;
  form->OnKeyDown = [&](WORD& key, TShiftState) { keys.push_back(key); };
  ShowAndPump();
  // Focus goes to the form's window itself, so no control can take the key before OnKeyDown does.
  SetFocus(form->Handle());
  SendMessageW(form->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
  EXPECT_EQ(keys, (std::vector<WORD>{VK_ESCAPE}));
}

TEST_F(ControlsTest, FormOnShowRunsAtEveryShowingOfTheHiddenForm) {
  std::vector<bool> visible_in_handler;
  form->OnShow = [&] { visible_in_handler.push_back(IsWindowVisible(form->Handle()) != FALSE); };
  ShowAndPump();
  // Show on a form that is already visible is not a showing, so OnShow does not run.
  form->Show();  // already shown: no showing
  form->Hide();
  form->Show();
  // Both entries are true, which means the handler runs once the window is already visible.
  EXPECT_EQ(visible_in_handler, (std::vector<bool>{true, true}));
}

TEST_F(ControlsTest, PanelsAlignToFillTheirParentInsideItsBevels) {
  TPanel outer(form.get());
  outer.SetBounds(0, 0, 200, 100);
  outer.SetBevelOuter(TPanelBevel::bvRaised);
  outer.SetBevelInner(TPanelBevel::bvLowered);
  TPanel bottom(&outer);
  bottom.SetHeight(30);
  bottom.SetAlign(TAlign::alBottom);
  TPanel rest(&outer);
  rest.SetAlign(TAlign::alClient);
  // Together, the raised outer bevel and the lowered inner bevel inset the client area by 2 on
  // each side. The bottom panel therefore sits at 100 - 2 - 30 = 68 and is 200 - 4 = 196 wide.
  EXPECT_EQ(bottom.Top(), 100 - 2 - 30);
  EXPECT_EQ(bottom.Width(), 196);
  EXPECT_EQ(rest.Left(), 2);
  EXPECT_EQ(rest.Height(), 100 - 4 - 30);
  outer.SetBounds(0, 0, 300, 200);
  // After the resize to 300 by 200, the client panel is 300 - 4 = 296 wide.
  EXPECT_EQ(rest.Width(), 296) << "realigned when the parent changes size";
}

// The bounds of a child window in its parent's client coordinates.
RECT ChildRect(HWND window) {
  RECT rect;
  GetWindowRect(window, &rect);
  // The two corners of the screen rectangle are mapped as two points into the parent's client
  // coordinates.
  MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

TEST_F(ControlsTest, ControlsGetTheirWindowsOnlyWhenTheyShow) {
  // Two pages on top of each other; the one made first lies below and is
  // hidden at first.
  TPanel back(form.get()), front(form.get());
  // back is hidden before its children are made. Everything set on them below has to wait until
  // their windows exist.
  for (TPanel* page : {&back, &front}) page->SetBounds(10, 10, 300, 200);
  back.Hide();
  TEdit name(&back);
  name.SetBounds(20, 30, 150, 21);
  name.SetText("Zażółć");
  TFont font;
  font.height = 15;
  font.style.bold = true;
  name.SetFont(font);
  name.SetMaxLength(8);
  TCheckBox mark(&back);
  mark.SetBounds(20, 30, 100, 17);  // over the edit, made after it
  mark.SetChecked(true);
  TMemo buffer(&back);
  buffer.SetBounds(0, 250, 185, 89);  // below the page's visible part
  buffer.SetText("a\r\nb");
  ShowAndPump();
  EXPECT_TRUE(front.HandleAllocated());
  // Neither the hidden page nor any of its children may have a window yet.
  for (TWinControl* c : std::vector<TWinControl*>{&back, &name, &mark, &buffer}) {
    EXPECT_FALSE(c->HandleAllocated()) << "nothing on the hidden page has a window";
  }

  back.Show();
  ASSERT_TRUE(name.HandleAllocated());
  ASSERT_TRUE(mark.HandleAllocated());
  // The buffer lies at y 250, below the page, which is 200 high. Showing the page does not make
  // its window.
  EXPECT_FALSE(buffer.HandleAllocated()) << "a control out of its page's view gets none";
  EXPECT_TRUE(IsWindowVisible(name.Handle()));
  const RECT bounds = ChildRect(name.Handle());
  EXPECT_EQ(bounds.left, 20);
  EXPECT_EQ(bounds.top, 30);
  EXPECT_EQ(bounds.right - bounds.left, 150);
  EXPECT_EQ(bounds.bottom - bounds.top, 21);
  wchar_t text[32] = L"";
  GetWindowTextW(name.Handle(), text, 32);
  EXPECT_EQ(Narrow(text), "Zażółć");
  // The window must be using exactly the handle that FontHandle returns for the same TFont.
  EXPECT_EQ(reinterpret_cast<HFONT>(SendMessageW(name.Handle(), WM_GETFONT, 0, 0)),
            FontHandle(font));
  EXPECT_EQ(SendMessageW(name.Handle(), EM_GETLIMITTEXT, 0, 0), 8);
  EXPECT_EQ(SendMessageW(mark.Handle(), BM_GETCHECK, 0, 0), BST_CHECKED);
  // Stacking: a later sibling lies above an earlier one.
  EXPECT_EQ(GetWindow(mark.Handle(), GW_HWNDNEXT), name.Handle());
  // The check runs the other way as well: front, which was made second, lies above back, even
  // though back's window was created later.
  EXPECT_EQ(GetWindow(front.Handle(), GW_HWNDNEXT), back.Handle())
      << "the page made first stays below the other although its window came later";

  // Asked for, the buffer's window comes with its text.
  GetWindowTextW(buffer.Handle(), text, 32);
  // Reading the buffer's Handle() makes its window on demand, and the text and position stored
  // earlier come with it.
  EXPECT_EQ(Narrow(text), "a\r\nb");
  EXPECT_EQ(ChildRect(buffer.Handle()).top, 250);
}

TEST(FormWindow, IsMadeWhenFirstShownWithTheFormsFrameCaptionAndPlace) {
  TForm form(L"TLazyTestForm");
  form.SetCaption("Opcje programu");
  form.SetBorderStyle(TFormBorderStyle::bsToolWindow);
  form.SetStayOnTop(true);
  form.SetClientSize(320, 200);
  form.SetPosition(TPosition::poScreenCenter);
  TButton button(&form);
  button.SetBounds(10, 150, 75, 25);
  // Setting the caption, border, stay-on-top, size and child controls does not create any window.
  EXPECT_FALSE(form.HandleAllocated()) << "a form that was never shown has no window";
  EXPECT_FALSE(button.HandleAllocated());

  form.Show();
  ASSERT_TRUE(form.HandleAllocated());
  const HWND window = form.Handle();
  EXPECT_TRUE(IsWindowVisible(window));
  EXPECT_TRUE(button.HandleAllocated());
  EXPECT_EQ(GetParent(button.Handle()), window);
  wchar_t caption[64] = L"";
  GetWindowTextW(window, caption, 64);
  EXPECT_EQ(Narrow(caption), "Opcje programu");
  const LONG_PTR ex_style = GetWindowLongPtrW(window, GWL_EXSTYLE);
  EXPECT_TRUE(ex_style & WS_EX_TOOLWINDOW);
  EXPECT_TRUE(ex_style & WS_EX_TOPMOST);
  EXPECT_FALSE(GetWindowLongPtrW(window, GWL_STYLE) & WS_THICKFRAME);
  RECT client{}, outer{};
  GetClientRect(window, &client);
  GetWindowRect(window, &outer);
  EXPECT_EQ(client.right, 320);
  EXPECT_EQ(client.bottom, 200);
  // A centred window has left + right equal to the screen width. Halving an odd difference can
  // leave the sum off by 1.
  EXPECT_LE(abs(outer.left + outer.right - GetSystemMetrics(SM_CXSCREEN)), 1) << "centred";
  // The form is owned by the application's window.
  EXPECT_EQ(GetWindow(window, GW_OWNER), TApplication::Get().Handle());
}

// The check runs every case on a new panel and two new labels. The still label is made in every
// case but is shown only where the case asks for it.
TEST_F(ControlsTest, ScrolledControlsShowWhatAFreshPaintShows) {
  // Two copies of a text scrolled along a strip of a panel, and what else
  // may lie in the strip's rows or draw there: each picture must be the
  // one that painting the panel anew gives.
  struct Case {
    const char* name;
    const char* panel_caption;
    TPanelBevel bevel;
    bool still_label;  // a label in the same rows that stays where it is
  } cases[] = {
      {"alone", "", TPanelBevel::bvNone, false},
      {"beside a still label", "", TPanelBevel::bvNone, true},
      {"on a captioned panel", "Nagłówek strony", TPanelBevel::bvNone, false},
      {"inside a bevel", "", TPanelBevel::bvLowered, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TPanel panel(form.get());
    panel.SetBounds(10, 10, 300, 30);
    panel.SetBevelOuter(c.bevel);
    panel.SetCaption(c.panel_caption);
    TLabel first(&panel), second(&panel), still(&panel);
    for (TLabel* label : {&first, &second}) {
      label->SetCaption("Zażółć gęślą jaźń — egzamin trwa, powodzenia!");
      label->SetTop(8);
    }
    // The second copy starts 20 pixels after the end of the first.
    second.SetLeft(first.Width() + 20);
    still.SetCaption("stoi");
    still.SetBounds(120, 10, 40, 12);
    still.SetVisible(c.still_label);
    ShowAndPump();
    // The capture of the panel's client area is flattened into one vector, row by row, so that the
    // first differing pixel can be reported by its index.
    auto picture = [&] {
      const TBitmap shot = test_support::CaptureClient(panel.Handle());
      std::vector<std::uint32_t> pixels;
      for (int y = 0; y < shot.Height(); ++y) {
        pixels.insert(pixels.end(), shot.ScanLine(y), shot.ScanLine(y) + shot.Width());
      }
      return pixels;
    };
    const int second_at = second.Left();
    for (int step = 1; step <= 60; ++step) {
      // There are 40 steps of -3 followed by 20 steps of +2, so the labels end up 120 - 40 = 80
      // pixels to the left.
      const int dx = step <= 40 ? -3 : 2;
      const int before = first.Left();
      panel.ScrollControls({&first, &second}, dx);
      ASSERT_EQ(first.Left(), before + dx);
      TApplication::Get().ProcessMessages();
      // A picture is taken on every seventh step, from 7 to 56, which makes eight comparisons. The
      // steps in between only scroll.
      if (step % 7 != 0) continue;
      const std::vector<std::uint32_t> scrolled = picture();
      // The whole panel is invalidated and painted right away. The result is the fresh picture
      // that the scrolled one must match pixel for pixel.
      InvalidateRect(panel.Handle(), nullptr, FALSE);
      UpdateWindow(panel.Handle());
      const std::vector<std::uint32_t> fresh = picture();
      ASSERT_EQ(scrolled.size(), fresh.size());
      const auto differs = std::mismatch(scrolled.begin(), scrolled.end(), fresh.begin());
      ASSERT_TRUE(differs.first == scrolled.end())
          << "step " << step << ", pixel " << (differs.first - scrolled.begin());
    }
    EXPECT_EQ(second.Left(), second_at - 40 * 3 + 20 * 2);
    // ScrollControls moves only the controls it is given. The still label keeps its place at 120.
    EXPECT_EQ(still.Left(), 120);
  }
}

TEST_F(ControlsTest, ListBoxSelectionAndHorizontalExtent) {
  TListBox list(form.get());
  list.SetBounds(0, 0, 100, 100);
  list.SetItems({"pierwsza", "druga"});
  int clicks = 0;
  list.OnClick = [&] { ++clicks; };
  EXPECT_EQ(list.ItemIndex(), -1);
  SendMessageW(list.Handle(), LB_SETCURSEL, 1, 0);
  // LB_SETCURSEL sends no notification. The selection change is therefore sent to the form by
  // hand, and the form must pass it on to the list's OnClick.
  SendMessageW(form->Handle(), WM_COMMAND, MAKEWPARAM(0, LBN_SELCHANGE),
               reinterpret_cast<LPARAM>(list.Handle()));
  EXPECT_EQ(list.ItemIndex(), 1);
  EXPECT_EQ(clicks, 1);
  list.DeleteItem(1);
  // Deleting the selected item leaves no selection, so ItemIndex goes back to -1.
  EXPECT_EQ(list.ItemIndex(), -1);
  EXPECT_EQ(list.Count(), 1);
  // Sixty 'W's measured at once must come to more than fifty times one 'W'. This shows that
  // TextWidth measures the real string.
  const int wide = list.TextWidth(std::string(60, 'W'));
  EXPECT_GT(wide, list.TextWidth("W") * 50);
  list.SetHorizontalExtent(wide + 20);
  EXPECT_EQ(SendMessageW(list.Handle(), LB_GETHORIZONTALEXTENT, 0, 0), wide + 20);
}

// A label with no size set takes the size of its caption as measured in its font.
TEST_F(ControlsTest, AutoSizedLabelTakesTheSizeOfItsText) {
  TLabel label(form.get());
  TFont font;
  font.height = 13;
  label.SetFont(font);
  label.SetCaption("Liczba pytań :");
  const SIZE text = MeasureText(font, "Liczba pytań :");
  EXPECT_EQ(label.Width(), text.cx);
  EXPECT_EQ(label.Height(), text.cy);
  label.SetCaption("dwie\r\nlinie");
  // The two lines together are exactly twice the height of one.
  EXPECT_EQ(label.Height(), 2 * text.cy);
}

// A full stop is added when the last character comes after '.' in code order. That covers 'e',
// '?', '2' and the last byte of "ć". It is not added after '!', '.' or ')', and an empty message
// stays empty.
TEST(ErrorBox, FullStopFollowsALastCharacterAfterTheFullStop) {
  struct Case {
    const char* message;
    const char* shown;
  } cases[] = {
      {"'x' is not a valid integer value", "'x' is not a valid integer value."},
      {"Podaj imię użytkownika !!!", "Podaj imię użytkownika !!!"},
      {"Gotowe.", "Gotowe."},
      {"Pytanie?", "Pytanie?."},
      {"Cannot open file C:\\a.ts2", "Cannot open file C:\\a.ts2."},
      {"(1)", "(1)"},
      {"zażółć", "zażółć."},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

TEST(ErrorBox, ShowsTheMessageUnderTheTitleWithAnErrorIcon) {
  TApplication::Get().SetTitle("Testomir 2002");
  const test_support::CapturedBox box = test_support::CaptureMessageBox([] {
    // Guard catches the failure of StrToInt and shows it in the error box. The caption is the
    // application's title, and the message gains its full stop.
    TApplication::Get().Guard([] { StrToInt("abc"); });
  });
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.caption, L"Testomir 2002");
  EXPECT_EQ(box.text, L"'abc' is not a valid integer value.");
}

TEST_F(ControlsTest, AFailureInAHandlerIsShownAndEndsOnlyThatHandler) {
  TButton button(form.get());
  ShowAndPump();
  int after = 0;
  button.OnClick = [&] {
    StrToInt("1,5");
    ++after;
  };
  const test_support::CapturedBox box =
      test_support::CaptureMessageBox([&] { SendMessageW(button.Handle(), BM_CLICK, 0, 0); });
  EXPECT_TRUE(box.seen);
  EXPECT_EQ(box.text, L"'1,5' is not a valid integer value.");
  // The failure ends the handler before ++after runs. The click itself is still delivered, and the
  // box is still shown.
  EXPECT_EQ(after, 0);
}

TEST_F(ControlsTest, WordWrappingBufferBreaksAtItsWidth) {
  TMemo opis(form.get(), /*word_wrap=*/true);
  TFont font;
  font.height = 13;
  opis.SetFont(font);
  opis.SetBounds(0, 0, 475, 89);
  // The memo is hidden, so the wrapping below is worked out without the memo being shown.
  opis.Hide();
  const std::string text =
      "Test sprawdza wiedzę o geografii Polski: rzeki, góry, miasta i regiony. Odpowiedz na "
      "każde pytanie, wybierając jedną z pięciu odpowiedzi, zanim upłynie czas egzaminu. "
      "Powodzenia! Bardzodługiesłowobezżadnejspacjiktóreniemieścisięwjednejliniiwięcmusibyć"
      "podzieloneposrodkunapewno";
  opis.SetText(text);

  const int text_width = opis.TextWidth();
  // The width available for text is 475 minus 6, taken up by the border and the margins.
  EXPECT_EQ(text_width, 469) << "475 less the border and the margins";

  const int count = opis.LineCount();
  ASSERT_GE(count, 4);
  std::string joined;
  for (int i = 0; i < count; ++i) {
    const std::string line = opis.Line(i);
    joined += line;
    std::string trimmed = line;
    while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
    EXPECT_LE(MeasureText(font, trimmed).cx, text_width) << "line " << i << " too wide";
    // A line that ends in a blank was broken at a word boundary. In that case, adding the next
    // line's first word must overflow the width, or the break came too early.
    if (i + 1 < count && line.back() == ' ') {
      // Broken after a blank: the next word would not have fitted.
      const std::string next = opis.Line(i + 1);
      const std::string next_word = next.substr(0, next.find(' '));
      EXPECT_GT(MeasureText(font, line + next_word).cx, text_width) << "line " << i;
    }
  }
  // The blanks at the ends of lines are kept, so joining the display lines gives back the text
  // exactly.
  EXPECT_EQ(joined, text) << "display lines together give the text back";
  // Asking for a line beyond the last one yields an empty string.
  EXPECT_EQ(opis.Line(count), "");
  // The long word was broken between characters.
  EXPECT_EQ(opis.Line(count - 1).find(' '), std::string::npos);

  opis.SetText("Krótki opis.");
  EXPECT_EQ(opis.LineCount(), 1);
  EXPECT_EQ(opis.Line(0), "Krótki opis.");
  EXPECT_EQ(opis.Line(1), "");
  opis.Clear();
  EXPECT_EQ(opis.LineCount(), 0);
}

TEST_F(ControlsTest, LineBufferKeepsTextByteForByteAndNeverWraps) {
  TMemo memo(form.get());
  memo.SetBounds(0, 0, 50, 50);
  // Five arbitrary bytes followed by 300 'x' must read back exactly as they were set.
  const std::string scrambled = std::string("\x7F\x0D\x0A\x01\xFF", 5) + std::string(300, 'x');
  memo.SetText(scrambled);
  EXPECT_EQ(memo.Text(), scrambled);
  memo.SetText("jeden\r\ndwa\r\n");
  // The trailing CR LF ends the second line and does not start a third.
  EXPECT_EQ(memo.LineCount(), 2);
  EXPECT_EQ(memo.Line(1), "dwa");
  EXPECT_EQ(memo.Line(5), "");
  memo.AddLine("trzy");
  // AddLine appends the line followed by CR LF.
  EXPECT_EQ(memo.Text(), "jeden\r\ndwa\r\ntrzy\r\n");
  memo.SetText(std::string(2000, 'y'));
  // 2000 characters with no line break stay as one line, even though the memo is only 50 wide.
  EXPECT_EQ(memo.LineCount(), 1);
}

}  // namespace
}  // namespace ui

namespace ui {
namespace {

TEST(ApplicationWindow, CarriesTheTitleOwnsTheFormsAndTakesHotKeys) {
  TApplication& application = TApplication::Get();
  application.SetTitle("Testomir 2002 — próba");
  wchar_t text[64] = L"";
  GetWindowTextW(application.Handle(), text, 64);
  EXPECT_EQ(Narrow(text), "Testomir 2002 — próba") << "the taskbar button shows the title";
  TForm form(L"TOwnedForm");
  // A form's window exists here as soon as Handle() is asked for, and its owner is the
  // application's window.
  EXPECT_EQ(GetWindow(form.Handle(), GW_OWNER), application.Handle())
      << "forms are owned by the application window, so they have no taskbar button";
  form.SetClientSize(200, 100);
  // The window is moved directly, and Left and Top must read the new place back from it.
  SetWindowPos(form.Handle(), nullptr, 123, 45, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  EXPECT_EQ(form.Left(), 123) << "the outer rectangle follows a move";
  EXPECT_EQ(form.Top(), 45);
  SetCursorPos(300, 200);
  EXPECT_EQ(CursorPos().x, 300);
  std::vector<int> keys;
  application.OnHotKey = [&](int id) { keys.push_back(id); };
  SendMessageW(application.Handle(), WM_HOTKEY, 7, 0);
  // The handler captures keys by reference, and the application object outlives this test. It is
  // cleared so that no later hot key writes to a destroyed local.
  application.OnHotKey = nullptr;
  EXPECT_EQ(keys, (std::vector<int>{7}));
}

}  // namespace
}  // namespace ui
