// TTimer under the real message loop: short intervals, bounded waits.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/sysutils.h"
#include "ui/text.h"
#include "ui/timers.h"

namespace {

using test_support::CaptureMessageBox;
using test_support::PumpMessages;
using test_support::PumpUntil;

TEST(TTimer, FiresAtItsIntervalFromTheMessageLoop) {
  ui::TTimer timer;
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  const DWORD start = GetTickCount();
  timer.SetInterval(100);
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }, 10000));
  // Three ticks take three intervals; a timer ignoring its interval would
  // tick at the platform's minimum of about 10 ms.
  EXPECT_GE(GetTickCount() - start, 250u);
}

TEST(TTimer, ChangingTheIntervalRestartsItWithTheNewOne) {
  ui::TTimer timer;  // 1000 ms
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  PumpMessages(100);
  timer.SetInterval(30);
  // At the old interval three ticks would take three seconds.
  const DWORD start = GetTickCount();
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }, 10000));
  EXPECT_LT(GetTickCount() - start, 2500u);
}

TEST(TTimer, StopsWhenDisabledOrGivenIntervalZeroAndResumesAfter) {
  struct Case {
    const char* name;
    void (*stop)(ui::TTimer&);
    void (*resume)(ui::TTimer&);
  };
  const Case cases[] = {
      {"Enabled false", [](ui::TTimer& t) { t.SetEnabled(false); },
       [](ui::TTimer& t) { t.SetEnabled(true); }},
      {"Interval 0", [](ui::TTimer& t) { t.SetInterval(0); },
       [](ui::TTimer& t) { t.SetInterval(20); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ui::TTimer timer;
    timer.SetInterval(20);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    ASSERT_TRUE(PumpUntil([&] { return ticks >= 1; }, 10000));
    c.stop(timer);
    const int stopped_at = ticks;
    PumpMessages(200);
    EXPECT_EQ(ticks, stopped_at);
    c.resume(timer);
    EXPECT_TRUE(PumpUntil([&] { return ticks > stopped_at; }, 10000));
  }
}

TEST(TTimer, SwitchedOffRightAfterCreationNeverTicks) {
  ui::TTimer timer;
  timer.SetInterval(20);
  timer.SetEnabled(false);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  PumpMessages(200);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(timer.Enabled());
}

TEST(TTimer, HandlerFailureGoesToTheErrorBoxAndTheTimerKeepsRunning) {
  ui::TApplication::Get().SetTitle("Ludvar");
  ui::TTimer timer;
  timer.SetInterval(20);
  int ticks = 0;
  timer.OnTimer = [&] {
    if (++ticks == 1) throw ui::Exception("Zegar stanął");
  };
  const auto box = CaptureMessageBox([&] { PumpUntil([&] { return ticks >= 1; }, 10000); }, IDOK,
                                     10000);
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.caption, ui::Widen("Ludvar"));
  EXPECT_EQ(box.text, ui::Widen("Zegar stanął."));
  const int after_box = ticks;
  EXPECT_TRUE(PumpUntil([&] { return ticks > after_box; }, 10000));
}

TEST(TTimer, TickRunsTheHandlerDirectlyAndIgnoresAnEmptyOne) {
  ui::TTimer timer;
  timer.SetEnabled(false);
  timer.Tick();
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.Tick();
  EXPECT_EQ(ticks, 1);
}

}  // namespace
