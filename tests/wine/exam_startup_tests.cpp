// The exam window's start-up handlers in-process: the start page, the name
// and the run counter from the product key at creation, and the stored
// options handed to the options window at the first showing, in their
// order, with the handlers they run and the values they write back.
#include <windows.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "exam/egzamin.h"
#include "exam/lockdown.h"
#include "exam/opcje.h"
#include "exam/settings.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/registry.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace {

const wchar_t kKey[] = L"Software\\Brenvik\\Testomir";

// A value as stored: a REG_DWORD or a string.
using Stored = std::variant<DWORD, std::string>;

void Store(const std::string& name, const Stored& value) {
  ui::TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(settings::kProductKey, true));
  if (const DWORD* number = std::get_if<DWORD>(&value)) {
    registry.WriteInteger(name, static_cast<int>(*number));
  } else {
    registry.WriteString(name, std::get<std::string>(value));
  }
}

// The value read back whatever its type, "-" when it is missing.
std::string Read(const std::string& name) {
  ui::TRegistry registry;
  if (!registry.OpenKeyReadOnly(settings::kProductKey) || !registry.ValueExists(name)) return "-";
  if (registry.GetDataType(name) == ui::TRegDataType::rdInteger) {
    return std::to_string(registry.ReadInteger(name));
  }
  return registry.ReadString(name);
}

class StartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    ui::TApplication::Get().SetTitle(settings::kApplicationTitle);
  }
  void TearDown() override {
    LiftLockdown();
    opcje.reset();
    egzamin.reset();
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
  }
  // The windows as the main routine makes them; the product key already
  // holds what the case stores, and "Path" names this program, so that the
  // registration of the test-file type stays out of these tests.
  void Create() {
    Store(settings::kPathValue, ui::ExecutablePath());
    egzamin = std::make_unique<TEgzamin>();
    // As the application runs it: a failure is shown and ends only it.
    box = test_support::CaptureMessageBox(
        [&] { ui::TApplication::Get().Guard(egzamin->OnCreate); }, IDOK, 500);
    opcje = std::make_unique<Topcje>(*egzamin);
    egzamin->Options = opcje.get();
  }
  void Show() {
    box = test_support::CaptureMessageBox([&] { egzamin->Show(); }, IDOK, 500);
  }

  std::unique_ptr<TEgzamin> egzamin;
  std::unique_ptr<Topcje> opcje;
  test_support::CapturedBox box;
};

TEST_F(StartupTest, CreationCountsTheStartAndTakesTheName) {
  struct Case {
    const char* run;  // null: missing
    std::uint32_t shown;
    std::string written;
    std::wstring error;
  } cases[] = {
      {nullptr, 1, "1", L""},
      {"41", 42, "42", L""},
      {"4x", 1, "4x", L"'4x' is not a valid integer value."},
  };
  for (const Case& c : cases) {
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    Store(settings::kUserNameValue, std::string("Józef"));
    if (c.run != nullptr) Store(settings::kRunValue, std::string(c.run));
    Create();
    EXPECT_EQ(egzamin->Odometer1.Value(), c.shown) << c.written;
    EXPECT_EQ(Read("Run"), c.written);
    EXPECT_EQ(box.text, c.error);
    EXPECT_EQ(egzamin->NameEdit.Text(), "Józef");
    EXPECT_TRUE(egzamin->Panel6.Visible());
    opcje.reset();
    egzamin.reset();
  }
}

TEST_F(StartupTest, CreationRecordsThePathOnlyWhenItIsMissingOrStale) {
  const std::string program = ui::ExecutablePath();
  for (const std::string& old_path : {std::string("-"), std::string("C:\\nie ma\\Ludvar.exe"), program}) {
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    Store(settings::kVersionValue, std::string("stara"));
    egzamin = std::make_unique<TEgzamin>();
    if (old_path != "-") Store(settings::kPathValue, old_path);
    egzamin->OnCreate();
    const bool recorded = old_path != program;
    EXPECT_EQ(Read("Path"), program) << old_path;
    EXPECT_EQ(Read("Version"), recorded ? "0.0.0.0" : "stara") << old_path;
    EXPECT_EQ(Read("Name"), recorded ? "Testomir 2002" : "-") << old_path;
    egzamin.reset();
  }
}

// The stored options at the first showing, and what they leave behind.
TEST_F(StartupTest, StoredOptionsAreLoadedInTheirOrderWithTheirHandlers) {
  struct Case {
    const char* name;
    std::map<std::string, Stored> stored;
    bool scroll, radios_enabled, taskbar_title, statistics_lock, test_form;
    std::map<std::string, std::string> after;  // values read back; the rest untouched
  } cases[] = {
      {"nothing stored", {}, true, true, false, false, false,
       {{"Scroll", "1"}, {"PZadan", "-"}, {"Statystyki", "-"}, {"Odp", "-"}}},
      {"Scroll 0 with PZadan 1", {{"Scroll", DWORD{0}}, {"PZadan", DWORD{7}}},
       false, false, true, false, false, {{"Scroll", "0"}, {"PZadan", "1"}}},
      {"PZadan 0 runs nothing", {{"PZadan", DWORD{0}}, {"Scroll", DWORD{9}}},
       true, true, false, false, false, {{"Scroll", "1"}, {"PZadan", "0"}}},
      {"the two read options", {{"Statystyki", DWORD{3}}, {"Odp", DWORD{5}}},
       true, true, false, true, true, {{"Statystyki", "1"}, {"Odp", "1"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RegDeleteTreeW(HKEY_CURRENT_USER, kKey);
    for (const auto& [name, value] : c.stored) Store(name, value);
    Create();
    egzamin->OnCreate = nullptr;
    Show();
    EXPECT_FALSE(box.seen) << ui::Narrow(box.text);
    EXPECT_EQ(opcje->CheckBox108.Checked(), c.scroll);
    EXPECT_EQ(egzamin->ScrollingCaption1.Enabled(), c.scroll);
    EXPECT_EQ(opcje->RadioButton34.Enabled(), c.radios_enabled);
    EXPECT_EQ(opcje->RadioButton35.Checked(), c.taskbar_title);
    EXPECT_EQ(opcje->RadioButton34.Checked(), !c.taskbar_title);
    EXPECT_EQ(egzamin->ScrollingCaption1.IsMainWindow(), c.taskbar_title);
    EXPECT_EQ(opcje->CheckBox1.Checked(), c.statistics_lock);
    EXPECT_EQ(opcje->CheckBox2.Checked(), c.test_form);
    for (const auto& [name, value] : c.after) EXPECT_EQ(Read(name), value) << name;
    EXPECT_EQ(Read("DesktopEnabled"), "-");
    EXPECT_EQ(Read("TaskBarEnabled"), "-");
    opcje.reset();
    egzamin.reset();
  }
}

TEST_F(StartupTest, OptionStoredAsTextStopsTheRestOfTheFirstShowing) {
  Store("Odp", std::string("1"));
  Store("TaskBarEnabled", DWORD{1});
  Create();
  // A test named on the command line would be opened last: it is not.
  Show();
  EXPECT_EQ(box.text, L"Invalid data type for 'Odp'");
  EXPECT_EQ(box.caption, L"Testomir 2002");
  EXPECT_TRUE(opcje->CheckBox108.Checked()) << "the options before it are applied";
  EXPECT_FALSE(opcje->CheckBox2.Checked());
  EXPECT_FALSE(opcje->CheckBox4.Checked()) << "the options after it keep their state";
  EXPECT_EQ(Read("TaskBarEnabled"), "1");
  EXPECT_TRUE(egzamin->Visible()) << "the window shows all the same";
}

TEST_F(StartupTest, OptionsButtonOpensTheWindowAndDisablesThisOne) {
  Create();
  egzamin->OnShow = nullptr;
  egzamin->Show();
  const int x = egzamin->SpeedButton5.Left() + 30, y = egzamin->SpeedButton5.Top() + 30;
  PostMessageW(egzamin->Panel1.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  PostMessageW(egzamin->Panel1.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
  test_support::PumpUntil([&] { return opcje->Visible(); }, 2000);
  EXPECT_TRUE(IsWindowVisible(opcje->Handle()));
  EXPECT_FALSE(IsWindowEnabled(egzamin->Handle()));
  PostMessageW(opcje->Handle(), WM_KEYDOWN, VK_ESCAPE, 0);
  test_support::PumpUntil([&] { return !opcje->Visible(); }, 2000);
  EXPECT_TRUE(IsWindowEnabled(egzamin->Handle()));
}

}  // namespace
