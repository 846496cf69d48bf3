// The odometer counter on a real window: what the screen shows after each
// kind of change, a synchronous roll seen frame by frame while it blocks the
// thread, and an asynchronous roll on the message loop. The screen is read
// back cell by cell and compared with the cells of the strip "DIGITS"
// (linked into this program, controls_odometer_tests.rc). The roll's
// pictures go to TEST_OUTPUT_DIR as odometer_mid_roll.bmp and
// odometer_after_roll.bmp.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "controls/odometer.h"
#include "tests/wine/ui_screenshot.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/extctrls.h"
#include "ui/forms.h"
#include "ui/graphics.h"
#include "ui/text.h"

namespace controls {
namespace {

using test_support::PumpMessages;
using test_support::PumpUntil;

constexpr int kCellWidth = 15;
constexpr int kCellHeight = 20;
constexpr char kCells[] = "0123456789ABCDEF ";
constexpr std::uint32_t kRed = 0xFF0000;
const std::string kOutput = TEST_OUTPUT_DIR;

const ui::TBitmap& Strip() {
  static const ui::TBitmap strip = [] {
    ui::TBitmap loaded;
    loaded.LoadFromResourceName(GetModuleHandleW(nullptr), "DIGITS");
    return loaded;
  }();
  return strip;
}

// The control's rectangle as the screen shows it; safe on any thread.
ui::TBitmap CaptureScreen(const ui::TControl& control) {
  POINT origin{control.Left(), control.Top()};
  ClientToScreen(control.Parent()->Handle(), &origin);
  ui::TBitmap shot(control.Width(), control.Height());
  const HDC screen = GetDC(nullptr);
  const HDC dc = CreateCompatibleDC(screen);
  const HGDIOBJ old = SelectObject(dc, shot.Handle());
  BitBlt(dc, 0, 0, shot.Width(), shot.Height(), screen, origin.x, origin.y, SRCCOPY);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return shot;
}

// Row `row` of digit cell `position` of a shot equals row `strip_row` of the strip.
bool SameRow(const ui::TBitmap& shot, int position, int row, int strip_row) {
  for (int x = 0; x < kCellWidth; ++x) {
    const std::uint32_t seen = shot.ScanLine(row)[position * kCellWidth + x] & 0xFFFFFF;
    if (seen != (Strip().ScanLine(strip_row)[x] & 0xFFFFFF)) return false;
  }
  return true;
}

// The strip cell a digit cell of a shot shows whole, as its character, or "?".
char CellShown(const ui::TBitmap& shot, int position) {
  for (int cell = 0; cell < 17; ++cell) {
    bool same = true;
    for (int row = 0; row < kCellHeight && same; ++row) {
      same = SameRow(shot, position, row, cell * kCellHeight + row);
    }
    if (same) return kCells[cell];
  }
  return '?';
}

std::string DigitsShown(const ui::TBitmap& shot) {
  std::string digits;
  for (int i = 0; i < shot.Width() / kCellWidth; ++i) digits += CellShown(shot, i);
  return digits;
}

// The offset (0 to the cell height) at which a digit cell shows cell o moved
// up with cell n coming in below, or -1.
int UpwardOffset(const ui::TBitmap& shot, int position, int o, int n) {
  for (int offset = 0; offset <= kCellHeight; ++offset) {
    bool same = true;
    for (int row = 0; row < kCellHeight && same; ++row) {
      const int kept = kCellHeight - offset;  // rows of the old cell still shown
      const int strip_row =
          row < kept ? o * kCellHeight + offset + row : n * kCellHeight + row - kept;
      same = SameRow(shot, position, row, strip_row);
    }
    if (same) return offset;
  }
  return -1;
}

class OdometerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<ui::TForm>(L"TOdometerTestForm");
    form->SetBorderStyle(ui::TFormBorderStyle::bsSingle);
    form->SetClientSize(560, 140);
    form->SetPosition(ui::TPosition::poScreenCenter);
  }
  void TearDown() override { form.reset(); }

  void ShowAndPump() {
    form->Show();
    PumpMessages(100);
  }

  // Paints the counter's place on the window red, then pumps for ms: true
  // when the counter drew itself there again meanwhile.
  bool DrawsAgainWithin(const TOdometer& odometer, DWORD ms) {
    const HWND window = odometer.Parent()->Handle();
    const HDC dc = GetDC(window);
    const RECT bounds = odometer.BoundsRect();
    const HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    FillRect(dc, &bounds, red);
    DeleteObject(red);
    ReleaseDC(window, dc);
    // The red reaches the screen first; then the counter has until ms to
    // draw over it, whenever the machine lets its ticks come.
    PumpMessages(std::min<DWORD>(ms, 100));
    return PumpUntil(
        [&] { return (CaptureScreen(odometer).ScanLine(0)[0] & 0xFFFFFF) != kRed; }, ms);
  }

  // Pumps until the counter shows a frame between two values, the ticks of
  // its timer coming whenever the machine lets them.
  bool ReachesMidRoll(const TOdometer& odometer) {
    return PumpUntil([&] { return DigitsShown(CaptureScreen(odometer)) == "??"; }, 5000);
  }

  // Two digits at 09 that roll every 40 ms on the counter's timer.
  void RollingOnItsTimerFrom09(TOdometer& odometer) {
    odometer.SetLeft(10);
    odometer.SetTop(10);
    odometer.SetAnimationType(TAnimationType::atAsynchronous);
    odometer.SetFrameInterval(40);
    odometer.SetDigitCount(2);
    odometer.SetValue(9);
    ShowAndPump();
  }

  std::unique_ptr<ui::TForm> form;
};

TEST_F(OdometerTest, NewCounterShowsEightZeroDigitsWithItsDefaults) {
  TOdometer odometer(form.get());
  odometer.SetLeft(20);
  odometer.SetTop(30);
  ShowAndPump();
  EXPECT_EQ(odometer.AnimationType(), TAnimationType::atSynchronous);
  EXPECT_EQ(odometer.FrameInterval(), 30);
  EXPECT_EQ(odometer.BaseType(), TBaseType::btDecimal);
  EXPECT_EQ(odometer.DigitCount(), 8);
  EXPECT_EQ(odometer.Limit(), 99999999u);
  EXPECT_FALSE(odometer.IncTopToBottom());
  EXPECT_EQ(odometer.Value(), 0u);
  EXPECT_EQ(odometer.Width(), 120);
  EXPECT_EQ(odometer.Height(), 20);
  EXPECT_EQ(DigitsShown(CaptureScreen(odometer)), "00000000");
  EXPECT_FALSE(DrawsAgainWithin(odometer, 150)) << "its timer is not running";
}

TEST_F(OdometerTest, ShowsTheValueInItsBaseAndDigitCountWrappedIntoTheLimit) {
  struct Case {
    TBaseType base;
    std::uint8_t digits;
    std::uint32_t value;
    std::uint32_t kept;
    const char* shown;
  } cases[] = {
      {TBaseType::btHexadecimal, 4, 255, 255, "00FF"},
      {TBaseType::btBinary, 4, 5, 5, "0101"},
      {TBaseType::btDecimal, 8, 0, 0, "00000000"},
      {TBaseType::btDecimal, 2, 100, 0, "00"},
      {TBaseType::btDecimal, 2, 150, 50, "50"},
      {TBaseType::btDecimal, 2, 4294967295, 95, "95"},
      {TBaseType::btDecimal, 10, 4294967295, 2147483647, "2147483647"},
      {TBaseType::btHexadecimal, 8, 0xFFFFFFFF, 0x7FFFFFFF, "7FFFFFFF"},
  };
  ShowAndPump();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Set as a window definition sets them, in their stored order.
    TOdometer odometer(form.get());
    odometer.SetLeft(10);
    odometer.SetTop(10);
    odometer.SetAnimationType(TAnimationType::atNone);
    odometer.SetFrameInterval(10);
    odometer.SetBaseType(c.base);
    odometer.SetDigitCount(c.digits);
    odometer.SetIncTopToBottom(false);
    odometer.SetValue(c.value);
    PumpMessages(50);
    EXPECT_EQ(odometer.Value(), c.kept);
    EXPECT_EQ(odometer.Width(), kCellWidth * c.digits);
    EXPECT_EQ(DigitsShown(CaptureScreen(odometer)), c.shown);
  }
}

TEST_F(OdometerTest, SettersKeepTheirRangesAndRedrawTheValue) {
  TOdometer odometer(form.get());
  odometer.SetLeft(10);
  odometer.SetTop(10);
  ShowAndPump();
  odometer.SetValue(123);
  for (std::uint8_t ignored : {0, 33}) {
    odometer.SetDigitCount(ignored);
    EXPECT_EQ(odometer.DigitCount(), 8);
    EXPECT_EQ(odometer.Width(), 120);
  }
  odometer.SetDigitCount(32);
  EXPECT_EQ(odometer.Width(), 480);
  EXPECT_EQ(odometer.Limit(), 2147483647u);
  odometer.SetDigitCount(8);
  odometer.SetDigitCount(2);
  PumpMessages(50);
  EXPECT_EQ(odometer.Value(), 23u);
  EXPECT_EQ(odometer.Width(), 30);
  EXPECT_EQ(DigitsShown(CaptureScreen(odometer)), "23");

  // Into two binary digits, 23 wraps to 3.
  odometer.SetBaseType(TBaseType::btBinary);
  PumpMessages(50);
  EXPECT_EQ(odometer.Limit(), 3u);
  EXPECT_EQ(DigitsShown(CaptureScreen(odometer)), "11");

  odometer.SetFrameInterval(0);
  EXPECT_EQ(odometer.FrameInterval(), 1);
  // Only the place of the counter can change, not its size.
  odometer.SetBounds(40, 50, 300, 300);
  EXPECT_EQ(odometer.BoundsRect().left, 40);
  EXPECT_EQ(odometer.BoundsRect().top, 50);
  EXPECT_EQ(odometer.Width(), 30);
  EXPECT_EQ(odometer.Height(), 20);
}

TEST_F(OdometerTest, SynchronousRollShowsItsFramesOnTheScreenWhileTheThreadIsBlocked) {
  // On a panel, as the start page holds its counter.
  ui::TPanel page(form.get());
  page.SetBounds(10, 10, 300, 60);
  TOdometer odometer(&page);
  odometer.SetLeft(184 - 150);
  odometer.SetTop(20);
  odometer.SetFrameInterval(150);
  odometer.SetDigitCount(2);
  odometer.SetValue(9);
  ShowAndPump();
  ASSERT_EQ(DigitsShown(CaptureScreen(odometer)), "09");

  // Halfway through the 21 frames of 150 ms another thread looks at the screen.
  ui::TBitmap mid_roll;
  std::atomic<bool> taken{false};
  std::thread watcher([&] {
    Sleep(1500);
    mid_roll = CaptureScreen(odometer);
    taken = true;
  });
  const DWORD start = GetTickCount();
  odometer.SetValue(10);
  const DWORD elapsed = GetTickCount() - start;
  watcher.join();
  ASSERT_TRUE(taken);
  const ui::TBitmap after = CaptureScreen(odometer);
  EXPECT_TRUE(test_support::SaveBmp(mid_roll, kOutput + "/odometer_mid_roll.bmp"));
  EXPECT_TRUE(test_support::SaveBmp(after, kOutput + "/odometer_after_roll.bmp"));

  EXPECT_GE(elapsed, 21u * 150 - 16) << "21 frames, each followed by a sleep";
  // The number of frames is the native tests' business; here only a roll
  // that never ends would fail, whatever else the machine is doing.
  EXPECT_LT(elapsed, 21u * 150 + 3000) << "the roll ends";
  // Both digits move up together: the tens from 0 to 1, the units from 9 to 0.
  const int offset = UpwardOffset(mid_roll, 0, 0, 1);
  EXPECT_GE(offset, 1);
  EXPECT_LE(offset, 19);
  EXPECT_EQ(UpwardOffset(mid_roll, 1, 9, 0), offset);
  EXPECT_EQ(odometer.Value(), 10u);
  EXPECT_EQ(DigitsShown(after), "10") << "the last frame is the new value whole";
  // A paint of the window shows the same from the display buffer.
  InvalidateRect(form->Handle(), nullptr, TRUE);
  PumpMessages(50);
  EXPECT_EQ(DigitsShown(CaptureScreen(odometer)), "10");
}

TEST_F(OdometerTest, JumpsAndWrapsThroughTheSetterAreDrawnAtOnce) {
  TOdometer odometer(form.get());
  odometer.SetFrameInterval(255);  // a roll would take over 5 s
  odometer.SetDigitCount(2);
  ShowAndPump();
  struct Step {
    std::uint32_t value;
    const char* shown;
  } steps[] = {{99, "99"}, {0, "00"}, {99, "99"}, {5, "05"}, {7, "07"}, {7, "07"}};
  for (const Step& step : steps) {
    const DWORD start = GetTickCount();
    odometer.SetValue(step.value);
    EXPECT_LT(GetTickCount() - start, 2000u) << step.shown;
    PumpMessages(30);
    EXPECT_EQ(DigitsShown(CaptureScreen(odometer)), step.shown);
  }
  // Without animation a single step is drawn at once too.
  odometer.SetAnimationType(TAnimationType::atNone);
  const DWORD start = GetTickCount();
  odometer.SetValue(6);
  EXPECT_LT(GetTickCount() - start, 2000u);
  PumpMessages(30);
  EXPECT_EQ(DigitsShown(CaptureScreen(odometer)), "06");
}

TEST_F(OdometerTest, AsynchronousRollRunsOnTheTimerAndStopsAfterItsLastFrame) {
  TOdometer odometer(form.get());
  RollingOnItsTimerFrom09(odometer);

  const DWORD start = GetTickCount();
  odometer.SetValue(10);
  EXPECT_LT(GetTickCount() - start, 21u * 40 / 2) << "the call does not wait for the roll";
  EXPECT_EQ(odometer.Value(), 10u);
  ASSERT_TRUE(ReachesMidRoll(odometer));
  const ui::TBitmap mid_roll = CaptureScreen(odometer);
  const int offset = UpwardOffset(mid_roll, 0, 0, 1);
  EXPECT_GE(offset, 1);
  EXPECT_LE(offset, 19);
  EXPECT_EQ(UpwardOffset(mid_roll, 1, 9, 0), offset);
  EXPECT_TRUE(DrawsAgainWithin(odometer, 5000)) << "each tick draws a frame";

  ASSERT_TRUE(PumpUntil([&] { return DigitsShown(CaptureScreen(odometer)) == "10"; }, 3000));
  // The 21st tick draws the last frame: at least 21 intervals after the start.
  EXPECT_GE(GetTickCount() - start, 21u * 40 - 50);
  EXPECT_FALSE(DrawsAgainWithin(odometer, 200)) << "the timer has stopped";
}

TEST_F(OdometerTest, SettingTheShownValueStopsAnAsynchronousRollAndRedrawsAtOnce) {
  TOdometer odometer(form.get());
  RollingOnItsTimerFrom09(odometer);
  odometer.SetValue(10);
  ASSERT_TRUE(ReachesMidRoll(odometer));

  odometer.SetValue(10);
  PumpMessages(30);
  EXPECT_EQ(DigitsShown(CaptureScreen(odometer)), "10");
  EXPECT_FALSE(DrawsAgainWithin(odometer, 200)) << "the roll has stopped";
}

}  // namespace
}  // namespace controls
