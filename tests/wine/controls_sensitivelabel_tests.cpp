// The hover label on a real window, driven by mouse messages to its parent:
// the hover, press and saved fonts, the one saved font that all labels
// share, the setters' repaints, and a look at the three fonts on screen
// (TEST_OUTPUT_DIR/hoverlabel_<state>.bmp).
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "controls/sensitivelabel.h"
#include "tests/wine/ui_screenshot.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/forms.h"
#include "ui/graphics.h"
#include "ui/text.h"

namespace controls {
namespace {

using test_support::PumpMessages;

// The label's top-left corner in the form's client coordinates. Every "inside" point used below is
// offset by 5 or more, so it falls within the label.
constexpr POINT kLabelAt{20, 20};
// A point inside the 260 by 70 client area but away from the label.
constexpr POINT kOutside{200, 50};

// A default-constructed font, the same one a newly made control has.
ui::TFont AboutWindowFont() { return ui::TFont{}; }

class HoverLabelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<ui::TForm>(L"THoverLabelTestForm");
    // Labels show their parent's font, so the form's font decides what a label shows before any
    // hover.
    form->SetFont(AboutWindowFont());
    form->SetClientSize(260, 70);
    form->SetPosition(ui::TPosition::poScreenCenter);
  }
  void TearDown() override { form.reset(); }

  // As the about window's definition places a link label: the attributes
  // of the two fonts are set one by one on the label's own font objects.
  std::unique_ptr<TSensitiveLabel> LinkLabel() {
    auto label = std::make_unique<TSensitiveLabel>(form.get());
    label->SetLeft(kLabelAt.x);
    label->SetTop(kLabelAt.y);
    label->SetCursor(ui::TCursor::crHandPoint);
    label->SetActiveMouseDown(true);
    label->SetActiveMouseMove(false);
    // FontMouseDown returns a reference, so these assignments change the label's own press font in
    // place.
    ui::TFont& down = label->FontMouseDown();
    down.charset = DEFAULT_CHARSET;
    down.color = ui::clRed;
    down.height = 11;
    down.name = "MS Sans Serif";
    // The style is cleared so the press font has no underline; this is how the screenshots tell it
    // apart from the hover font.
    down.style = {};
    ui::TFont& move = label->FontMouseMove();
    move.charset = DEFAULT_CHARSET;
    move.color = ui::clBlue;
    move.height = 11;
    move.name = "MS Sans Serif";
    move.style.underline = true;
    label->SetCaption("Zgłoś błąd na stronie domowej");
    return label;
  }

  void ShowAndPump() {
    form->Show();
    // Both pumps run so the first paint and the show messages are handled before any mouse message
    // is sent.
    ui::TApplication::Get().ProcessMessages();
    PumpMessages(50);
  }

  // The real pointer goes there too, so that the leave tracking of the
  // parent sees it inside the window.
  void MoveTo(POINT client) {
    POINT screen = client;
    ClientToScreen(form->Handle(), &screen);
    SetCursorPos(screen.x, screen.y);
    SendMessageW(form->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(client.x, client.y));
  }
  // The message goes to the parent with the default point inside the label. SendMessageW is
  // synchronous, so the font has already changed when this returns.
  void Press(UINT message, WPARAM buttons, POINT client = {kLabelAt.x + 5, kLabelAt.y + 5}) {
    SendMessageW(form->Handle(), message, buttons, MAKELPARAM(client.x, client.y));
  }

  std::unique_ptr<ui::TForm> form;
};

// Only colour and underline are compared; this is enough to tell the saved, hover and press fonts
// apart in these tests.
bool Shows(const TSensitiveLabel& label, ui::TColor color, bool underline) {
  return label.Font().color == color && label.Font().style.underline == underline;
}

TEST_F(HoverLabelTest, ConstructionSetsTheDefaultsAndSavesTheFontOfANewControl) {
  ui::TFont parent_font;
  parent_font.name = "Arial";
  parent_font.height = 20;
  parent_font.style.bold = true;
  parent_font.color = ui::clGreen;
  form->SetFont(parent_font);
  // The saved font is shared by every label, so it is reset here to see what this construction
  // writes into it.
  SavedLabelFont = TSavedLabelFont{};
  TSensitiveLabel label(form.get());
  EXPECT_TRUE(label.ActiveMouseDown());
  EXPECT_FALSE(label.ActiveMouseMove());
  ui::TFont red;
  red.color = ui::clRed;
  // The default press font is a fresh font with only its colour changed to red.
  EXPECT_EQ(label.FontMouseDown(), red);
  EXPECT_EQ(label.FontMouseMove(), ui::TFont{});
  // The font of a new control, not the parent's that the label shows.
  EXPECT_EQ(label.Font(), parent_font);
  const ui::TFont fresh;
  EXPECT_EQ(SavedLabelFont.color, fresh.color);
  EXPECT_EQ(SavedLabelFont.name, fresh.name);
  EXPECT_EQ(SavedLabelFont.height, fresh.height);
  // The saved font takes the fresh control font's attributes, not the parent's bold green Arial.
  EXPECT_FALSE(SavedLabelFont.style.bold);
}

TEST_F(HoverLabelTest, EnteringShowsTheHoverFontAndLeavingTheSavedOneWhateverActiveMouseMove) {
  for (bool active_mouse_move : {false, true}) {
    SCOPED_TRACE(active_mouse_move ? "ActiveMouseMove True" : "ActiveMouseMove False");
    auto label = LinkLabel();
    label->SetActiveMouseMove(active_mouse_move);
    ShowAndPump();
    // The pointer starts outside, so the next move is an entry into the label.
    MoveTo(kOutside);
    MoveTo({kLabelAt.x + 5, kLabelAt.y + 5});
    EXPECT_TRUE(Shows(*label, ui::clBlue, true));
    MoveTo({kLabelAt.x + 10, kLabelAt.y + 6});
    EXPECT_TRUE(Shows(*label, ui::clBlue, true)) << "moving within it changes nothing";
    MoveTo(kOutside);
    EXPECT_TRUE(Shows(*label, ui::clWindowText, false));
    // Leaving the parent window altogether.
    MoveTo({kLabelAt.x + 5, kLabelAt.y + 5});
    // The parent gets the leave message while the pointer rests on the label; the label still
    // returns to the saved font.
    SendMessageW(form->Handle(), WM_MOUSELEAVE, 0, 0);
    EXPECT_TRUE(Shows(*label, ui::clWindowText, false));
  }
}

TEST_F(HoverLabelTest, LeftAndRightPressesShowThePressFontWhenActiveAndAnyReleaseTheSavedOne) {
  struct Case {
    const char* name;
    UINT down, up;
    WPARAM held;
    bool active_mouse_down;
    bool press_font;
  } cases[] = {
      {"left", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, true, true},
      {"right", WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, true, true},
      {"middle", WM_MBUTTONDOWN, WM_MBUTTONUP, MK_MBUTTON, true, false},
      {"left, inactive", WM_LBUTTONDOWN, WM_LBUTTONUP, MK_LBUTTON, false, false},
      {"right, inactive", WM_RBUTTONDOWN, WM_RBUTTONUP, MK_RBUTTON, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto label = LinkLabel();
    label->SetActiveMouseDown(c.active_mouse_down);
    ShowAndPump();
    MoveTo({kLabelAt.x + 5, kLabelAt.y + 5});
    ASSERT_TRUE(Shows(*label, ui::clBlue, true));
    // The colour is recorded inside the handler to show the order: the event runs before the font
    // change.
    ui::TColor color_in_handler = 0;
    int ups = 0;
    label->OnMouseDown = [&](ui::TMouseButton, ui::TShiftState, int, int) {
      color_in_handler = label->Font().color;
    };
    label->OnMouseUp = [&](ui::TMouseButton, ui::TShiftState, int, int) { ++ups; };
    Press(c.down, c.held);
    EXPECT_EQ(color_in_handler, ui::clBlue) << "the event runs before the font changes";
    if (c.press_font) {
      EXPECT_TRUE(Shows(*label, ui::clRed, false));
    } else {
      EXPECT_TRUE(Shows(*label, ui::clBlue, true)) << "the hover font stays";
    }
    Press(c.up, 0);
    EXPECT_EQ(ups, 1);
    // Any release shows the saved font, whether or not a press font was shown.
    EXPECT_TRUE(Shows(*label, ui::clWindowText, false)) << "although the pointer rests on it";
  }
}

TEST_F(HoverLabelTest, AClickRunsWhileThePressFontShows) {
  auto label = LinkLabel();
  ShowAndPump();
  MoveTo({kLabelAt.x + 5, kLabelAt.y + 5});
  ui::TColor color_in_click = 0;
  label->OnClick = [&] { color_in_click = label->Font().color; };
  Press(WM_LBUTTONDOWN, MK_LBUTTON);
  Press(WM_LBUTTONUP, 0);
  // OnClick sees the red press font, so the release has not yet restored the saved font when the
  // click runs.
  EXPECT_EQ(color_in_click, ui::clRed);
  EXPECT_TRUE(Shows(*label, ui::clWindowText, false));
}

TEST_F(HoverLabelTest, ALabelsOwnFontGivesWayToTheSavedFontAtTheFirstLeaveOrRelease) {
  for (UINT ending : {WM_MOUSEMOVE, WM_LBUTTONUP}) {
    SCOPED_TRACE(ending == WM_MOUSEMOVE ? "leave" : "release");
    auto label = LinkLabel();
    ui::TFont bold;
    bold.name = "Arial";
    bold.height = 16;
    bold.style.bold = true;
    bold.charset = EASTEUROPE_CHARSET;
    // The label's own font is replaced; only the saved font's attributes come back, over this one.
    label->SetFont(bold);
    ShowAndPump();
    MoveTo({kLabelAt.x + 5, kLabelAt.y + 5});
    if (ending == WM_MOUSEMOVE) {
      MoveTo(kOutside);
    } else {
      Press(WM_LBUTTONDOWN, MK_LBUTTON);
      Press(WM_LBUTTONUP, 0);
    }
    const ui::TFont& shown = label->Font();
    EXPECT_EQ(shown.name, "MS Sans Serif");
    EXPECT_EQ(shown.height, 11);
    EXPECT_FALSE(shown.style.bold);
    EXPECT_EQ(shown.color, ui::clWindowText);
    // The saved font copies name, height, style and colour, but the charset stays the one from the
    // label's own font.
    EXPECT_EQ(shown.charset, EASTEUROPE_CHARSET) << "the charset is not copied";
  }
}

TEST_F(HoverLabelTest, AllLabelsShareOneSavedFontThatTheLatestConstructionSets) {
  auto first = LinkLabel();
  ShowAndPump();
  // The saved font is global, so this assignment changes what every label shows when the pointer
  // leaves.
  SavedLabelFont.color = ui::clGreen;  // shared: whoever sets it sets it for all
  MoveTo({kLabelAt.x + 5, kLabelAt.y + 5});
  MoveTo(kOutside);
  EXPECT_EQ(first->Font().color, ui::clGreen);
  // Each construction writes the fresh font into the shared saved font and overwrites the green
  // set above.
  TSensitiveLabel second(form.get());
  EXPECT_EQ(SavedLabelFont.color, ui::clWindowText);
  MoveTo({kLabelAt.x + 5, kLabelAt.y + 5});
  MoveTo(kOutside);
  EXPECT_EQ(first->Font().color, ui::clWindowText) << "the second construction won";
}

TEST_F(HoverLabelTest, SettersRepaintOnlyOnARealChange) {
  auto label = LinkLabel();
  ShowAndPump();
  struct Case {
    const char* name;
    void (*set)(TSensitiveLabel&);
    bool repaints;
  } cases[] = {
      {"own FontMouseDown object", [](TSensitiveLabel& l) { l.SetFontMouseDown(l.FontMouseDown()); },
       false},
      {"own FontMouseMove object", [](TSensitiveLabel& l) { l.SetFontMouseMove(l.FontMouseMove()); },
       false},
      {"a copy of FontMouseDown",
       [](TSensitiveLabel& l) { l.SetFontMouseDown(ui::TFont(l.FontMouseDown())); }, true},
      {"ActiveMouseDown unchanged", [](TSensitiveLabel& l) { l.SetActiveMouseDown(true); }, false},
      {"ActiveMouseDown changed", [](TSensitiveLabel& l) { l.SetActiveMouseDown(false); }, true},
      {"ActiveMouseMove changed", [](TSensitiveLabel& l) { l.SetActiveMouseMove(true); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Any pending update region is cleared first, so the check below sees only what the setter
    // invalidated.
    ValidateRect(form->Handle(), nullptr);
    c.set(*label);
    EXPECT_EQ(GetUpdateRect(form->Handle(), nullptr, FALSE) != FALSE, c.repaints);
  }
  // A whole font given in code is copied, attribute for attribute.
  ui::TFont green;
  green.color = ui::clGreen;
  green.style.italic = true;
  label->SetFontMouseMove(green);
  EXPECT_EQ(label->FontMouseMove(), green);
}

// The text pixels of a label's area, by colour, and the longest run of
// them in one row (an underline spans the whole text).
struct Ink {
  int dark = 0, red = 0, blue = 0;
  // This is the largest number of ink pixels in any single row. An underline puts nearly the whole
  // text width into one row.
  int widest_row = 0;
};

Ink InkIn(const ui::TBitmap& shot, RECT area) {
  Ink ink;
  for (int y = area.top; y < area.bottom; ++y) {
    int row = 0;
    for (int x = area.left; x < area.right; ++x) {
      // The pixel is read as 0xRRGGBB, the same layout the colour tests on the other captures use.
      const std::uint32_t pixel = shot.ScanLine(y)[x];
      const int r = (pixel >> 16) & 0xFF, g = (pixel >> 8) & 0xFF, b = pixel & 0xFF;
      // The thresholds are loose so that anti-aliased edges of a glyph count as ink of their
      // colour.
      const bool dark = r < 80 && g < 80 && b < 80;
      const bool red = r > 180 && g < 80 && b < 80;
      const bool blue = b > 180 && r < 80 && g < 80;
      ink.dark += dark;
      ink.red += red;
      ink.blue += blue;
      if (dark || red || blue) ++row;
    }
    // Ink is counted across the whole row even where there are gaps, so ordinary text can also
    // fill a good part of a row; hence the 3/4 bound.
    ink.widest_row = std::max(ink.widest_row, row);
  }
  return ink;
}

TEST_F(HoverLabelTest, ScreenshotsShowTheNormalHoverAndPressFonts) {
  auto label = LinkLabel();
  ShowAndPump();
  // The pointer starts outside, so the first state captured is the normal font.
  MoveTo(kOutside);
  const int width = label->Width();
  struct State {
    const char* name;
    std::function<void()> enter;
  } states[] = {
      {"normal", [this] { MoveTo(kOutside); }},
      {"hover", [this] { MoveTo({kLabelAt.x + 5, kLabelAt.y + 5}); }},
      {"pressed", [this] { Press(WM_LBUTTONDOWN, MK_LBUTTON); }},
  };
  Ink inks[3];
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(states[i].name);
    states[i].enter();
    // The pending paint is forced now, so the capture shows the font just chosen.
    UpdateWindow(form->Handle());
    const ui::TBitmap shot = test_support::CaptureClient(form->Handle());
    EXPECT_TRUE(test_support::SaveBmp(
        shot, std::string(TEST_OUTPUT_DIR) + "/hoverlabel_" + states[i].name + ".bmp"));
    // BoundsRect is in the parent's client coordinates, the same ones the client capture uses.
    inks[i] = InkIn(shot, label->BoundsRect());
  }
  // The press is released so the label leaves the press font before it is destroyed.
  Press(WM_LBUTTONUP, 0);
  EXPECT_GT(inks[0].dark, 20);
  EXPECT_EQ(inks[0].red + inks[0].blue, 0);
  // For example, a label 160 pixels wide needs an ink row of 120 pixels to count as underlined.
  EXPECT_LT(inks[0].widest_row, width * 3 / 4) << "no underline";
  EXPECT_GT(inks[1].blue, 20);
  EXPECT_EQ(inks[1].red, 0);
  EXPECT_GE(inks[1].widest_row, width * 3 / 4) << "underlined";
  EXPECT_GT(inks[2].red, 20);
  EXPECT_EQ(inks[2].blue, 0);
  EXPECT_LT(inks[2].widest_row, width * 3 / 4) << "no underline";
}

}  // namespace
}  // namespace controls
