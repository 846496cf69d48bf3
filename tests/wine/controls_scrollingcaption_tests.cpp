// The caption scroller on a real window: what each setter writes into the
// owner's text and the application title (the taskbar text), the steps it
// shows, its timer on the program's timer window under the message loop,
// the refused timer, and construction and destruction.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/scrollingcaption.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/forms.h"
#include "ui/stdctrls.h"
#include "ui/sysutils.h"
#include "ui/text.h"

namespace controls {
namespace {

using test_support::CaptureMessageBox;
using test_support::PumpMessages;
using test_support::PumpUntil;

// Caption and gap together come to 26 characters (21 plus the five spaces of the gap), so a full
// rotation cycle takes 26 steps.
const std::string kCaption = "Brenvik Testomir 2002";
// The application title belongs to the whole process, so SetUp and TearDown both write this value
// back and each test starts from the same title.
const std::string kTitle = "Tytuł programu";

// Reads the text the platform window really holds, not the form's stored caption; the 256-slot
// buffer keeps at most 255 characters, so a longer text comes back cut short.
std::string WindowText(HWND window) {
  wchar_t buffer[256] = L"";
  GetWindowTextW(window, buffer, 256);
  return ui::Narrow(buffer);
}

class ScrollingCaptionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The title is set before the form exists, so a scroller built in a test sees this title and
    // not one left by an earlier test.
    ui::TApplication::Get().SetTitle(kTitle);
    form = std::make_unique<ui::TForm>(L"TScrollingCaptionTestForm");
    form->SetCaption(kCaption);
  }
  void TearDown() override {
    // The form goes first, and the title is written afterwards, so a title rotated by a test does
    // not carry over into the next test.
    form.reset();
    ui::TApplication::Get().SetTitle(kTitle);
  }

  std::string OwnerText() const { return form->Caption(); }
  std::string Title() const { return ui::TApplication::Get().Title(); }

  // As the exam window's definition leaves it: idle, the caption plain.
  std::unique_ptr<TScrollingCaption> ExamWindowScroller() {
    // The scroller keeps the form by reference, so every test drops its scroller before TearDown
    // destroys the form.
    auto scroller = std::make_unique<TScrollingCaption>(*form);
    scroller->SetCaption(kCaption);
    scroller->SetDirection(TScrollDirection::dLeft);
    scroller->SetIsMainWindow(false);
    scroller->SetSpace("     ");
    // Construction starts the scroller enabled on a 200 ms timer (see the first test). Switching
    // it off last stops that timer, so later steps run only when a test calls ScrollStep.
    scroller->SetEnabled(false);
    return scroller;
  }

  std::unique_ptr<ui::TForm> form;
};

TEST_F(ScrollingCaptionTest, ConstructionTakesTheOwnersTextAndStartsRotating) {
  // Each step's text is noted as it is written, so that a second tick
  // landing before the test looks changes nothing of what it checks.
  struct Noting : TScrollingCaption {
    using TScrollingCaption::TScrollingCaption;
    // ScrollStep is virtual and the timer calls it through the override, so every timed step is
    // noted here right after the base class writes the owner's text.
    void ScrollStep() override {
      TScrollingCaption::ScrollStep();
      shown.push_back(CaptionOwner().Caption());
    }
    std::vector<std::string> shown;
  };
  // The start time is taken before construction because construction already starts the timer.
  const DWORD start = GetTickCount();
  Noting scroller(*form);
  EXPECT_EQ(scroller.Caption(), kCaption);
  EXPECT_EQ(&scroller.CaptionOwner(), form.get());
  EXPECT_EQ(scroller.Direction(), TScrollDirection::dLeft);
  EXPECT_FALSE(scroller.IsMainWindow());
  EXPECT_EQ(scroller.Space(), "     ");
  EXPECT_TRUE(scroller.Enabled());
  EXPECT_EQ(scroller.Interval(), 200);
  // The index starts at 1, and the step at index k shows the text rotated by k-1, so the first
  // step shows it unrotated.
  EXPECT_EQ(scroller.RotationIndex(), 1);
  ASSERT_NE(scroller.TimerWindow(), nullptr);
  EXPECT_FALSE(IsWindowVisible(scroller.TimerWindow()));

  // The first step shows the caption and the gap unrotated, one interval on.
  ASSERT_TRUE(PumpUntil([&] { return !scroller.shown.empty(); }, 5000));
  // The bound is 150 ms, not the 200 ms interval, which leaves room for a timer that fires
  // slightly early.
  EXPECT_GE(GetTickCount() - start, 150u);
  EXPECT_EQ(scroller.shown[0], kCaption + "     ");
  EXPECT_EQ(WindowText(form->Handle()), OwnerText()) << "the owner's window shows it";
  EXPECT_EQ(Title(), kTitle) << "IsMainWindow is off";
}

TEST_F(ScrollingCaptionTest, TheExamWindowDefinitionLeavesItIdleWithThePlainCaption) {
  auto scroller = ExamWindowScroller();
  int steps = 0;
  // The event runs once for each step, so a count of zero after 400 ms of pumping shows that no
  // timer is running.
  scroller->SetOnProcessCaption([&] { ++steps; });
  PumpMessages(400);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(OwnerText(), kCaption);
  EXPECT_EQ(Title(), kTitle);
  // With no step taken the index is still the 1 it was constructed with.
  EXPECT_EQ(scroller->RotationIndex(), 1);
}

TEST_F(ScrollingCaptionTest, StepsRotateTheOwnersTextInTheDirection) {
  const std::string text = kCaption + "     ";
  struct Case {
    TScrollDirection direction;
    std::vector<std::string> shown;  // the owner's text after each step
  } cases[] = {
      {TScrollDirection::dLeft,
       {text, "renvik Testomir 2002     B", "envik Testomir 2002     Br"}},
      {TScrollDirection::dRight,
       {text, " Brenvik Testomir 2002    ", "  Brenvik Testomir 2002   "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction == TScrollDirection::dLeft ? "dLeft" : "dRight");
    auto scroller = ExamWindowScroller();
    // dLeft moves the first character to the end at each step, and dRight moves the last character
    // to the front.
    scroller->SetDirection(c.direction);  // idle: only the steps below run
    for (const std::string& expected : c.shown) {
      scroller->ScrollStep();
      EXPECT_EQ(OwnerText(), expected);
    }
    // One cycle has as many steps as caption and gap have characters.
    for (std::size_t i = c.shown.size(); i < text.size(); ++i) scroller->ScrollStep();
    scroller->ScrollStep();
    EXPECT_EQ(OwnerText(), text) << "the cycle starts again";
  }
}

TEST_F(ScrollingCaptionTest, EachStepSetsTheTitleWhileIsMainWindowIsOn) {
  auto scroller = ExamWindowScroller();
  scroller->SetIsMainWindow(true);
  // The title is written only by steps taken while the flag is on.
  EXPECT_EQ(Title(), kTitle) << "switching it on writes nothing at once";
  scroller->ScrollStep();
  scroller->ScrollStep();
  // The first step is unrotated and the second is rotated by one, so the title holds the second
  // step's text.
  EXPECT_EQ(Title(), "renvik Testomir 2002     B");
  // The application's own window carries the title, so its platform text is what the taskbar
  // shows.
  EXPECT_EQ(WindowText(ui::TApplication::Get().Handle()), "renvik Testomir 2002     B")
      << "the taskbar text";
  // Off again: the title stays as last rotated, while the owner moves on.
  scroller->SetIsMainWindow(false);
  scroller->ScrollStep();
  EXPECT_EQ(Title(), "renvik Testomir 2002     B");
  // The owner now shows the third step, which is rotated by two.
  EXPECT_EQ(OwnerText(), "envik Testomir 2002     Br");
}

TEST_F(ScrollingCaptionTest, EnabledAndCaptionChangesPutThePlainCaptionBackAndRestart) {
  struct Case {
    const char* name;
    void (*change)(TScrollingCaption&);
    std::string plain;  // the owner's text and title after the change
  } cases[] = {
      {"Enabled off", [](TScrollingCaption& s) { s.SetEnabled(false); }, kCaption},
      {"new Caption", [](TScrollingCaption& s) { s.SetCaption("Nowy tytuł"); }, "Nowy tytuł"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto scroller = ExamWindowScroller();
    scroller->SetIsMainWindow(true);
    // Nothing pumps messages until the change below, so the timer restarted here cannot take a
    // step between the explicit calls.
    scroller->SetEnabled(true);
    scroller->ScrollStep();
    scroller->ScrollStep();
    ASSERT_EQ(Title(), "renvik Testomir 2002     B");
    c.change(*scroller);
    EXPECT_EQ(OwnerText(), c.plain);
    EXPECT_EQ(Title(), c.plain);
    // Both kinds of change put the index back to 1, so the next step starts again from the
    // unrotated text.
    EXPECT_EQ(scroller->RotationIndex(), 1);
  }
}

TEST_F(ScrollingCaptionTest, SettingTheValueItHasWritesNothing) {
  struct Case {
    const char* name;
    void (*same)(TScrollingCaption&);
  } cases[] = {
      {"Enabled", [](TScrollingCaption& s) { s.SetEnabled(s.Enabled()); }},
      {"Caption", [](TScrollingCaption& s) { s.SetCaption(std::string(s.Caption())); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto scroller = ExamWindowScroller();
    scroller->SetIsMainWindow(true);
    scroller->ScrollStep();
    scroller->ScrollStep();
    // Both texts are overwritten here, so any write the setter makes would show up as a difference
    // from this value.
    form->SetCaption("zmieniony");
    ui::TApplication::Get().SetTitle("zmieniony");
    c.same(*scroller);
    EXPECT_EQ(OwnerText(), "zmieniony");
    EXPECT_EQ(Title(), "zmieniony");
    // The two steps moved the index from 1 to 3, and a setter given the value it already has
    // leaves the index there.
    EXPECT_EQ(scroller->RotationIndex(), 3);
  }
}

TEST_F(ScrollingCaptionTest, TheTimerStepsAtTheIntervalAndIntervalZeroStopsWhereItStands) {
  auto scroller = ExamWindowScroller();
  std::vector<std::string> shown;
  scroller->SetOnProcessCaption([&] { shown.push_back(form->Caption()); });
  scroller->SetInterval(30);
  scroller->SetEnabled(true);
  ASSERT_TRUE(PumpUntil([&] { return shown.size() >= 3; }, 10000));
  // Interval 0 stops the timer but keeps both the text and the index as they stand.
  scroller->SetInterval(0);
  const std::string stopped_text = OwnerText();
  const int stopped_at = scroller->RotationIndex();
  const std::size_t steps = shown.size();
  PumpMessages(200);
  EXPECT_EQ(shown.size(), steps);
  EXPECT_EQ(OwnerText(), stopped_text) << "the text stays as last rotated";
  EXPECT_NE(OwnerText(), kCaption);
  // Back to an interval: on from the same position.
  scroller->SetInterval(30);
  ASSERT_TRUE(PumpUntil([&] { return shown.size() > steps; }, 10000));
  const std::string text = kCaption + "     ";
  // The index is 1-based. For example, if it stopped at 4, the next step shows the text rotated
  // left by 3: "nvik Testomir 2002     Bre".
  const std::size_t from = static_cast<std::size_t>(stopped_at - 1);
  EXPECT_EQ(shown[steps], text.substr(from) + text.substr(0, from));
}

TEST_F(ScrollingCaptionTest, SettingOnProcessCaptionPostponesTheNextStepByAFullInterval) {
  auto scroller = ExamWindowScroller();
  int steps = 0;
  // A one-second interval is long enough that a restart can be told apart from a tick of the
  // running timer.
  scroller->SetInterval(1000);
  scroller->SetEnabled(true);
  PumpMessages(600);
  // On a busy machine the pause may have lasted past the first interval, and
  // a step have come meanwhile: what follows holds from any position.
  const int position = scroller->RotationIndex();
  // Setting the event restarts the timer, so the next step comes a full interval after this point.
  scroller->SetOnProcessCaption([&] { ++steps; });
  const DWORD restarted = GetTickCount();
  ASSERT_TRUE(PumpUntil([&] { return steps == 1; }, 5000));
  // 900 ms is the 1000 ms interval with 100 ms allowed for timer coarseness.
  EXPECT_GE(GetTickCount() - restarted, 900u) << "a full interval after the restart";
  EXPECT_EQ(OwnerText(), RotatedText(kCaption + "     ", position))
      << "the position was not reset by the restart";
}

TEST_F(ScrollingCaptionTest, AnEmptyCaptionAndGapMakeEachStepWriteAnEmptyText) {
  for (TScrollDirection direction : {TScrollDirection::dLeft, TScrollDirection::dRight}) {
    auto scroller = ExamWindowScroller();
    scroller->SetDirection(direction);
    scroller->SetSpace("");
    scroller->SetCaption("");
    for (int i = 0; i < 3; ++i) {
      // The owner gets a non-empty text before each step, so an empty result shows that the step
      // itself wrote it.
      form->SetCaption("x");
      scroller->ScrollStep();
      EXPECT_EQ(OwnerText(), "");
    }
  }
}

TEST_F(ScrollingCaptionTest, AStepThatFailsInAnyWayIsSkippedSilentlyAndItsEventStillRuns) {
  // An owner whose text cannot be written, failing with a standard
  // exception or with anything else.
  struct FailingOwner : ui::TLabel {
    using ui::TLabel::TLabel;
    int failure = 0;

   protected:
    // Writing the caption runs this hook, so throwing here makes the scroller's own write to its
    // owner fail.
    void CaptionChanged() override {
      if (failure == 1) throw std::runtime_error("Nie można zapisać tekstu");
      // An int is thrown to cover a failure that does not derive from std::exception.
      if (failure == 2) throw 42;
      ui::TLabel::CaptionChanged();
    }
  };
  for (int failure : {1, 2}) {
    SCOPED_TRACE(failure);
    FailingOwner owner(form.get());
    owner.SetCaption(kCaption);
    // The owner here is a label, not a form: the scroller rotates the caption of whatever control
    // it is given.
    TScrollingCaption scroller(owner);
    scroller.SetEnabled(false);
    int events = 0;
    scroller.SetOnProcessCaption([&] { ++events; });
    owner.failure = failure;
    // The step catches both kinds of failure and still runs the event once.
    EXPECT_NO_THROW(scroller.ScrollStep());
    EXPECT_EQ(events, 1);
    owner.failure = 0;
  }
}

TEST_F(ScrollingCaptionTest, ARefusedTimerRaisesNoTimersFromTheSetter) {
  struct Case {
    const char* name;
    bool enabled_before;
    void (*start)(TScrollingCaption&);
  } cases[] = {
      {"Enabled", false, [](TScrollingCaption& s) { s.SetEnabled(true); }},
      {"Interval", true, [](TScrollingCaption& s) { s.SetInterval(100); }},
      {"Caption", true, [](TScrollingCaption& s) { s.SetCaption("Inny"); }},
      {"OnProcessCaption", true, [](TScrollingCaption& s) { s.SetOnProcessCaption([] {}); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto scroller = std::make_unique<TScrollingCaption>(*form);
    // For the Enabled case the scroller is switched off first, so that SetEnabled(true) has to
    // start a new timer.
    scroller->SetEnabled(c.enabled_before);
    // The platform refuses a timer for a window that no longer exists; the
    // next timer made makes the program's timer window anew.
    DestroyWindow(scroller->TimerWindow());
    try {
      c.start(*scroller);
      // Reached only if the setter returned without throwing.
      ADD_FAILURE() << "no exception";
    } catch (const ui::EOutOfResources& error) {
      EXPECT_EQ(error.Message(), "No timers");
    }
    // Switching off never starts a timer, so the destructor cannot fail.
    scroller.reset();
  }
}

TEST_F(ScrollingCaptionTest, AFailingOnProcessCaptionIsShownAndTheRotationGoesOn) {
  auto scroller = ExamWindowScroller();
  int calls = 0;
  scroller->SetOnProcessCaption([&] {
    // Only the first call throws, so the later steps show whether the timer carries on after the
    // error box.
    if (++calls == 1) throw ui::Exception("Błąd kroku");
  });
  scroller->SetInterval(50);
  // The body runs while the message box that the failing event raises is answered with IDOK; the
  // function returns that box's caption and text.
  const auto box = CaptureMessageBox(
      [&] {
        scroller->SetEnabled(true);
        PumpUntil([&] { return calls >= 3; }, 10000);
      },
      IDOK, 10000);
  EXPECT_TRUE(box.seen);
  // The box uses the application title as its caption, and its text is the exception message with
  // a full stop added.
  EXPECT_EQ(box.caption, ui::Widen(kTitle));
  EXPECT_EQ(box.text, ui::Widen("Błąd kroku."));
  EXPECT_GE(calls, 3);
  // At least three steps have run and each one advanced the index before its event, so the index
  // has reached at least 3.
  EXPECT_GE(scroller->RotationIndex(), 3) << "each step rotated before its event";
}

TEST_F(ScrollingCaptionTest, TheTimerRunsADescendantsScrollStep) {
  struct Counting : TScrollingCaption {
    using TScrollingCaption::TScrollingCaption;
    // The override does not call the base class, so no rotation or write happens at all; the timer
    // only counts.
    void ScrollStep() override { ++steps; }
    int steps = 0;
  };
  Counting scroller(*form);
  scroller.SetInterval(20);
  EXPECT_TRUE(PumpUntil([&] { return scroller.steps >= 2; }, 10000));
  EXPECT_EQ(OwnerText(), kCaption) << "the override replaced the rotation";
}

TEST_F(ScrollingCaptionTest, DestructionPutsThePlainCaptionBackOnlyWhenEnabled) {
  {
    auto scroller = ExamWindowScroller();
    scroller->SetIsMainWindow(true);
    scroller->SetEnabled(true);
    scroller->ScrollStep();
    scroller->ScrollStep();
    // Destroying an enabled scroller writes the plain caption back to the owner and, because
    // IsMainWindow is on, to the title as well.
    scroller.reset();
    EXPECT_EQ(OwnerText(), kCaption);
    EXPECT_EQ(Title(), kCaption);
  }
  {
    auto scroller = ExamWindowScroller();
    // This text is put in after the scroller was switched off, so a write made by the destructor
    // would replace it.
    form->SetCaption("zmieniony");
    scroller.reset();
    EXPECT_EQ(OwnerText(), "zmieniony") << "a disabled scroller writes nothing";
  }
}

}  // namespace
}  // namespace controls
