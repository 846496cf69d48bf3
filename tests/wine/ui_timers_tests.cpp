// TTimer under the real message loop: short intervals, bounded waits.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>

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
  // Ticks come only from dispatched messages, so the wait pumps this thread's queue, giving up
  // after 10 s.
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }, 10000));
  // Three ticks take three intervals; a timer ignoring its interval would
  // tick at the platform's minimum of about 10 ms.
  EXPECT_GE(GetTickCount() - start, 250u);
}

TEST(TTimer, ChangingTheIntervalRestartsItWithTheNewOne) {
  ui::TTimer timer;  // 1000 ms
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  // The timer runs for a while at its old interval before the change.
  PumpMessages(100);
  timer.SetInterval(30);
  // At the old interval three ticks would take three seconds.
  const DWORD start = GetTickCount();
  ASSERT_TRUE(PumpUntil([&] { return ticks >= 3; }, 10000));
  EXPECT_LT(GetTickCount() - start, 2500u);
}

// Each case waits for one tick, stops the timer, pumps 200 ms (ten 20 ms intervals) expecting no
// tick, then resumes and waits for one more.
TEST(TTimer, StopsWhenDisabledOrGivenIntervalZeroAndResumesAfter) {
  struct Case {
    const char* name;
    void (*stop)(ui::TTimer&);
    void (*resume)(ui::TTimer&);
  };
  // Lambdas without captures convert to the plain function pointers in Case.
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
  // Disabling right after setting the interval, before any pumping, is enough to keep every tick
  // away.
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
    // Only the first tick throws; the ones after it let the test see that the timer still runs.
    if (++ticks == 1) throw ui::Exception("Zegar stanął");
  };
  // The pump runs on this thread, where the box is modal, while the watcher thread presses OK.
  const auto box = CaptureMessageBox([&] { PumpUntil([&] { return ticks >= 1; }, 10000); }, IDOK,
                                     10000);
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.caption, ui::Widen("Ludvar"));
  // The box adds the closing period to the message.
  EXPECT_EQ(box.text, ui::Widen("Zegar stanął."));
  const int after_box = ticks;
  EXPECT_TRUE(PumpUntil([&] { return ticks > after_box; }, 10000));
}

// The program's message-only windows of the timers' class.
int TimerWindows() {
  // FindWindowExW under HWND_MESSAGE walks the message-only windows of that class, each call
  // continuing after the previous one. Only this process's windows are counted.
  int count = 0;
  HWND window = nullptr;
  while ((window = FindWindowExW(HWND_MESSAGE, window, L"UiTimerWindow", nullptr)) != nullptr) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == GetCurrentProcessId()) ++count;
  }
  return count;
}

TEST(TTimer, AllTimersShareOneWindowAndEachTicksOnlyItsOwnHandler) {
  auto fast = std::make_unique<ui::TTimer>();
  ui::TTimer slow;
  ui::TTimer idle;
  idle.SetEnabled(false);
  // A disabled timer counts as well: three timers, one window.
  EXPECT_EQ(TimerWindows(), 1);
  ASSERT_NE(ui::TimerWindow(), nullptr);
  int fast_ticks = 0, slow_ticks = 0, idle_ticks = 0;
  fast->OnTimer = [&] { ++fast_ticks; };
  slow.OnTimer = [&] { ++slow_ticks; };
  idle.OnTimer = [&] { ++idle_ticks; };
  fast->SetInterval(20);
  slow.SetInterval(400);
  ASSERT_TRUE(PumpUntil([&] { return slow_ticks >= 1; }, 10000));
  // At five times the rate, the fast one ticked more often however the
  // ticks fell.
  EXPECT_GT(fast_ticks, slow_ticks);
  EXPECT_EQ(idle_ticks, 0);
  // One gone, the others go on on the same window.
  fast.reset();
  const int fast_at_end = fast_ticks;
  const int slow_before = slow_ticks;
  ASSERT_TRUE(PumpUntil([&] { return slow_ticks > slow_before; }, 10000));
  EXPECT_EQ(fast_ticks, fast_at_end);
  EXPECT_EQ(TimerWindows(), 1);
}

TEST(TTimer, TickRunsTheHandlerDirectlyAndIgnoresAnEmptyOne) {
  ui::TTimer timer;
  timer.SetEnabled(false);
  // Tick calls the handler even while the timer is disabled, and with no handler set it does
  // nothing.
  timer.Tick();
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  timer.Tick();
  EXPECT_EQ(ticks, 1);
}

}  // namespace
