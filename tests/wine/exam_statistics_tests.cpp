// The statistics file and the statistics window on real windows: the file's
// reader and writer against read-only, hidden, locked and shared files; the
// window's buttons under the editing lock, its list, Escape, and a printout
// read back from a PDF printer.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "exam/egzamin.h"
#include "exam/statisticsfile.h"
#include "exam/statystyka.h"
#include "exam/testfile.h"
#include "tests/wine/ui_printing_support.h"
#include "tests/wine/ui_screenshot.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/printers.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace {

// The folder that every test here works in. The window fixture points exam::SystemDirectory at it,
// so the windows and the tests use the same statistics file.
const std::string kFolder = std::string(TEST_OUTPUT_DIR) + "\\statystyki";

// OtherFiles leaves out this same file name, so the two must change together.
std::string FilePath() { return kFolder + "\\MSStr32.dll"; }

// The attributes are cleared first because DeleteFileW fails on a read-only file. Neither call's
// result is checked, so a missing file is no error.
void RemoveFile(const std::string& path) {
  const std::wstring wide = ui::Widen(path);
  SetFileAttributesW(wide.c_str(), FILE_ATTRIBUTE_NORMAL);
  DeleteFileW(wide.c_str());
}

// Every file of the folder but the statistics file: nothing may be left over.
std::vector<std::string> OtherFiles() {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry;
  // The search returns an empty list when the folder is missing or cannot be searched.
  HANDLE search = FindFirstFileW(ui::Widen(kFolder + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  do {
    const std::string name = ui::Narrow(entry.cFileName);
    // The dot entries are skipped. A non-empty result therefore names whatever else a read or
    // write of the statistics file left in the folder.
    if (name != "." && name != ".." && name != "MSStr32.dll") names.push_back(name);
  } while (FindNextFileW(search, &entry));
  FindClose(search);
  return names;
}

// Every field is fixed except the name. The concurrent test counts each writer's lines by finding
// " name " between blanks.
exam::ExamRecord Record(const std::string& name) {
  exam::ExamRecord record;
  record.header_line = "***     Użytkownik " + name + " przystąpił do egzaminu";
  record.duration = "Egzamin trwał 1 minut i 5 sekund";
  record.won = "1";
  record.whole_percentage = 100;
  record.lost = "0";
  record.grade = "bardzo dobry";
  return record;
}

using test_support::ErrorOf;

// Each test starts with the folder made, the statistics file gone and no other file in it.
// TearDown removes only the statistics file.
class StatisticsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // This fails harmlessly when the folder is already there.
    CreateDirectoryW(ui::Widen(kFolder).c_str(), nullptr);
    RemoveFile(FilePath());
    for (const std::string& name : OtherFiles()) RemoveFile(kFolder + "\\" + name);
  }
  void TearDown() override { RemoveFile(FilePath()); }
};

TEST_F(StatisticsFileTest, AReadOnlyFileIsNeitherAppendedToNorSaved) {
  const std::string before = "1. a\r\n2. b\r\n";
  ui::WriteFileWhole(FilePath(), before);
  // The attributes become read-only alone.
  SetFileAttributesW(ui::Widen(FilePath()).c_str(), FILE_ATTRIBUTE_READONLY);
  // The append and the save must both fail with the create message. Afterwards the bytes, the
  // read-only bit and the folder must be just as they were.
  EXPECT_EQ(ErrorOf([] { exam::AppendStatistics(FilePath(), Record("Jan")); }),
            "Cannot create file " + FilePath());
  EXPECT_EQ(ErrorOf([] { exam::SaveStatistics(FilePath(), {"1. a"}); }),
            "Cannot create file " + FilePath());
  EXPECT_EQ(ui::ReadFileBytes(FilePath()), before);
  EXPECT_TRUE(GetFileAttributesW(ui::Widen(FilePath()).c_str()) & FILE_ATTRIBUTE_READONLY);
  EXPECT_TRUE(OtherFiles().empty());
}

TEST_F(StatisticsFileTest, AReplaceKeepsTheFilesAttributes) {
  ui::WriteFileWhole(FilePath(), "1. a\r\n");
  ASSERT_TRUE(SetFileAttributesW(ui::Widen(FilePath()).c_str(),
                                 FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_ARCHIVE));
  // The hidden bit must still be set after a successful append that takes the file from one line
  // to two. This shows the write did not leave a file without its former attributes.
  exam::AppendStatistics(FilePath(), Record("Jan"));
  EXPECT_EQ(exam::LoadStatistics(FilePath()).size(), 2u);
  EXPECT_TRUE(GetFileAttributesW(ui::Widen(FilePath()).c_str()) & FILE_ATTRIBUTE_HIDDEN);
  EXPECT_TRUE(OtherFiles().empty());
}

TEST_F(StatisticsFileTest, AFileThatIsThereButCannotBeReadIsNeverReplaced) {
  const std::string before = "1. a\r\n2. b\r\n3. c\r\n";
  ui::WriteFileWhole(FilePath(), before);
  // Another program holds the file and shares it with no one.
  HANDLE held = CreateFileW(ui::Widen(FilePath()).c_str(), GENERIC_READ, 0, nullptr,
                            OPEN_EXISTING, 0, nullptr);
  // The handle was opened with share mode 0, so every other open of the file fails while it is
  // held.
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  // The append and the load must both report the open error rather than treat the locked file as
  // missing.
  EXPECT_EQ(ErrorOf([] { exam::AppendStatistics(FilePath(), Record("Jan")); }),
            "Cannot open file " + FilePath());
  EXPECT_EQ(ErrorOf([] { exam::LoadStatistics(FilePath()); }), "Cannot open file " + FilePath());
  CloseHandle(held);
  // Once the handle is closed, the file must still hold its three original lines byte for byte.
  EXPECT_EQ(ui::ReadFileBytes(FilePath()), before);

  // A folder of the file's name is there too, and is no file to read.
  RemoveFile(FilePath());
  // The directory sits under the file's own name. The append must report it rather than write over
  // it.
  ASSERT_TRUE(CreateDirectoryW(ui::Widen(FilePath()).c_str(), nullptr));
  EXPECT_EQ(ErrorOf([] { exam::AppendStatistics(FilePath(), Record("Jan")); }),
            "Cannot open file " + FilePath());
  RemoveDirectoryW(ui::Widen(FilePath()).c_str());
  EXPECT_TRUE(OtherFiles().empty());

  // Only a missing file, or a missing folder, reads as no line.
  EXPECT_TRUE(exam::LoadStatistics(FilePath()).empty());
  // A path whose folder does not exist also loads as an empty list, not as an error.
  EXPECT_TRUE(exam::LoadStatistics(kFolder + "\\brak\\MSStr32.dll").empty());
}

// Runs a shell script outside Wine, in the statistics folder, and waits
// until it has ended; true when it ended well. Wine starts a program given
// by its Unix path as a process of the host, and the script's end is seen
// by the file that it writes last.
bool RunInFolder(const std::string& script) {
  // The marker file that the script writes last. It holds the script's exit status.
  const std::string done = kFolder + "\\koniec";
  RemoveFile(done);
  // The shell changes into the folder's Unix path, runs the script inside braces and then echoes
  // $? into the marker. The path is single-quoted so blanks survive. For example, a script that
  // succeeds leaves "0\n" in koniec.
  std::wstring command = ui::Widen("/bin/sh -c \"cd '" +
                                   test_support::UnixPath(ui::Widen(kFolder)) + "' && { " +
                                   script + "; }; echo $? > koniec\"");
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(L"Z:\\bin\\sh", command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                      nullptr, &startup, &process)) {
    return false;
  }
  // The process handles are not needed, because the end is seen through the marker.
  if (process.hProcess != nullptr) CloseHandle(process.hProcess);
  if (process.hThread != nullptr) CloseHandle(process.hThread);
  std::string status;
  // This polls for up to 20000 while pumping messages. An existing but empty marker means the echo
  // has not finished, so polling goes on. On timeout, status stays empty and the function returns
  // false.
  test_support::PumpUntil([&] { return ui::ReadFileIfExists(done, status) && !status.empty(); },
                          20000);
  RemoveFile(done);
  // Only the exact text "0\n" counts as a good end.
  return status == "0\n";
}

// The name leads to the history through more links than the system
// follows: the file is there and holds every line, but neither it nor its
// attributes can be read. Taking that for no file would write a one-line
// file in its place.
TEST_F(StatisticsFileTest, AFileWhoseAttributesCannotBeReadIsNeverReplaced) {
  // The destructor runs on every way out of the test, including a failed ASSERT. It removes the
  // chain and the link so the next SetUp starts clean.
  struct Cleanup {
    ~Cleanup() { RunInFolder("rm -rf petla MSStr32.dll"); }
  } cleanup;
  const std::string before = "1. a\r\n2. b\r\n3. c\r\n";
  ASSERT_TRUE(CreateDirectoryW(ui::Widen(kFolder + "\\petla").c_str(), nullptr));
  ui::WriteFileWhole(kFolder + "\\petla\\historia.txt", before);
  // l60 points at historia.txt, and seq 59 makes l1 through l59, each pointing at the next.
  // MSStr32.dll points at petla/l1, so the name reaches the history through 61 links.
  ASSERT_TRUE(RunInFolder(
      "ln -s historia.txt petla/l60 && for i in $(seq 59); do ln -s l$((i + 1)) petla/l$i; done"
      " && ln -s petla/l1 MSStr32.dll"));
  // These preconditions prove the case: the attributes cannot be read, and the reason is not "file
  // not found".
  ASSERT_EQ(GetFileAttributesW(ui::Widen(FilePath()).c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_NE(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));

  // The append and the load report the open error, while the save reports the create error. All
  // three must leave historia.txt untouched.
  EXPECT_EQ(ErrorOf([] { exam::AppendStatistics(FilePath(), Record("Jan")); }),
            "Cannot open file " + FilePath());
  EXPECT_EQ(ErrorOf([] { exam::SaveStatistics(FilePath(), {"1. a"}); }),
            "Cannot create file " + FilePath());
  EXPECT_EQ(ErrorOf([] { exam::LoadStatistics(FilePath()); }), "Cannot open file " + FilePath());

  // With the way through shortened, the name leads to every line again.
  ASSERT_TRUE(RunInFolder("ln -sfn historia.txt petla/l1"));
  // After the relink, the name reaches the history through two links. Identical bytes show that
  // none of the failed calls wrote through the chain.
  EXPECT_EQ(ui::ReadFileBytes(FilePath()), before);
}

TEST_F(StatisticsFileTest, TwoWritersAppendingAtOnceLoseNoLine) {
  // Each writer appends 40 times, so 80 lines are expected.
  constexpr int kEach = 40;
  // Each thread pushes only to its own vector, so the vectors need no lock.
  std::vector<std::string> errors[2];
  auto writer = [&](int which) {
    for (int i = 0; i < kEach; ++i) {
      // An empty string from ErrorOf means the append raised nothing.
      const std::string error = ErrorOf([&] {
        exam::AppendStatistics(FilePath(), Record(which == 0 ? "Ala" : "Ola"));
      });
      if (!error.empty()) errors[which].push_back(error);
    }
  };
  std::thread first(writer, 0), second(writer, 1);
  first.join();
  second.join();
  EXPECT_TRUE(errors[0].empty()) << errors[0].front();
  EXPECT_TRUE(errors[1].empty()) << errors[1].front();

  const exam::Lines lines = exam::LoadStatistics(FilePath());
  ASSERT_EQ(lines.size(), 2u * kEach);
  for (size_t i = 0; i < lines.size(); ++i) {
    // The numbers must run 1 to 80 with no gap or repeat: index 0 starts "1" and index 79 starts
    // "80". Each append must have read the last number and written the next one without the other
    // writer interleaving.
    EXPECT_EQ(lines[i].substr(0, lines[i].find('.')), std::to_string(i + 1));
  }
  // Each name must appear in exactly kEach lines, so neither writer's lines were lost or
  // overwritten.
  for (const std::string name : {"Ala", "Ola"}) {
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& line) {
                              return line.find(" " + name + " ") != std::string::npos;
                            }),
              kEach);
  }
  EXPECT_TRUE(OtherFiles().empty());
}

// The options window's lock, on a window of its own.
class LockWindow : public ui::TForm {
 public:
  LockWindow() : ui::TForm(L"TLockWindow") {}
  // The statistics window reads this box through EditLock. The tests check it to lock editing.
  ui::TCheckBox CheckBox1{this};
};

// A one-question test that validates here.
std::string WriteOneQuestionTest() {
  const std::string path = std::string(TEST_OUTPUT_DIR) + "\\statystyka.ts2";
  // The lines are scrambled with ScrambleTestText before writing, in the form LoadTestFile takes.
  // Today's short date is used.
  const exam::Lines lines = {"Opis", "\"Test statystyk\"", "Zespół", ui::CurrentShortDate(),
                             "1", "1", "0", "Pytanie", "Wisła", "Odra", "Warta", "Bug",
                             "Narew", "a", "1", "NIE", ""};
  ui::WriteFileWhole(path, exam::ScrambleTestText(exam::JoinLines(lines)));
  return path;
}

// This fixture builds the lock window, the exam window and the statistics window, and wires the
// statistics window to the lock box and the exam window. TearDown destroys them in reverse order,
// so statystyka, which points at the other two, goes first.
class StatisticsWindowTest : public StatisticsFileTest {
 protected:
  void SetUp() override {
    StatisticsFileTest::SetUp();
    // Pointing the system directory at kFolder makes the windows read and write FilePath().
    exam::SystemDirectory = kFolder;
    lock = std::make_unique<LockWindow>();
    egzamin = std::make_unique<TEgzamin>();
    statystyka = std::make_unique<TStatystyka>();
    statystyka->EditLock = &lock->CheckBox1;
    statystyka->ExamWindow = egzamin.get();
    egzamin->Show();
    Pump();
  }
  void TearDown() override {
    statystyka.reset();
    egzamin.reset();
    lock.reset();
    StatisticsFileTest::TearDown();
  }

  void Pump() { test_support::PumpApplication(); }
  // Opened as the summary page's button opens it.
  void Open() {
    statystyka->Show();
    // The exam window is disabled here. The close tests check that hiding or destroying the
    // statistics window enables it again.
    egzamin->SetEnabled(false);
    Pump();
  }
  void Key(WORD key) { test_support::PressKey(statystyka->Handle(), key); }
  // The letters used below press the window's buttons: u deletes, w clears, a saves and d prints.
  void Alt(wchar_t letter) { test_support::PressAlt(statystyka->Handle(), letter); }
  // A missing file reads as empty, so a missing file and an empty one compare alike.
  std::string Bytes() {
    std::string bytes;
    ui::ReadFileIfExists(FilePath(), bytes);
    return bytes;
  }
  // This drives the exam window through one exam to its end. The tests below show it leaves one
  // more line in the statistics file, numbered one past the file's last line.
  void TakeExam() {
    egzamin->LoadTestFile(WriteOneQuestionTest());
    egzamin->NameEdit.SetText("Ala");
    egzamin->SpeedButton3Click();
    egzamin->CzasTimer();  // one second: the duration reads 0 minutes and 1 second
    egzamin->ChooseAnswer('a');
    egzamin->SpeedButton6Click();
    egzamin->SpeedButton8Click();
  }

  std::unique_ptr<LockWindow> lock;
  std::unique_ptr<TEgzamin> egzamin;
  std::unique_ptr<TStatystyka> statystyka;
};

TEST_F(StatisticsWindowTest, WindowAsDefinedAndResized) {
  ui::WriteFileWhole(FilePath(), "1. Użytkownik Jan przystąpił do egzaminu\r\n2. Druga linia\r\n");
  Open();
  EXPECT_EQ(statystyka->Caption(), "Statystyka");
  EXPECT_EQ(statystyka->Left(), 209);
  EXPECT_EQ(statystyka->Top(), 137);
  EXPECT_EQ(statystyka->Width(), 544);
  EXPECT_EQ(statystyka->Height(), 375);
  EXPECT_EQ(statystyka->Panel1.Height(), 73);
  // The list's bottom edge meets the button panel's top.
  EXPECT_EQ(statystyka->ListBox1.Top() + statystyka->ListBox1.Height(), statystyka->Panel1.Top());
  EXPECT_TRUE(statystyka->ListBox1.Focused());
  const ui::TSpeedButton* buttons[] = {&statystyka->SpeedButton3, &statystyka->SpeedButton2,
                                       &statystyka->SpeedButton4, &statystyka->SpeedButton5,
                                       &statystyka->SpeedButton1};
  // These are the expected left edges, in the order of the buttons array. They must not move when
  // the window grows.
  const int lefts[] = {24, 112, 200, 288, 440};
  const int list_width = statystyka->ListBox1.Width();
  const int list_height = statystyka->ListBox1.Height();

  // The window grows from 544 by 375 to 700 by 500. The list takes the whole change: 700 − 544 =
  // 156 wider and 500 − 375 = 125 taller. The 73-high panel stays at the bottom.
  SetWindowPos(statystyka->Handle(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  EXPECT_EQ(statystyka->ListBox1.Width(), list_width + 156);
  EXPECT_EQ(statystyka->ListBox1.Height(), list_height + 125);
  EXPECT_EQ(statystyka->Panel1.Top(), statystyka->ClientHeight() - 73);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(buttons[i]->Left(), lefts[i]);
    EXPECT_EQ(buttons[i]->Top(), 6);
    EXPECT_EQ(buttons[i]->Width(), 73);
  }
  // Pending paint messages are handled before the capture.
  test_support::PumpMessages(100);
  EXPECT_TRUE(test_support::SaveBmp(test_support::CaptureWindow(statystyka->Handle()),
                                    std::string(TEST_OUTPUT_DIR) + "/statistics_window.bmp"));
}

// Each step acts, then checks the save, remove and clear buttons. Unlocked: Home enables remove;
// delete enables save and disables remove until End selects again; clear disables clear; save
// disables everything. Locked: all three stay off.
TEST_F(StatisticsWindowTest, ButtonStatesWithTheLockOffAndOn) {
  struct Step {
    const char* what;
    std::function<void()> act;
    bool save, remove, clear;  // enabled afterwards, with the lock off
    bool locked_save, locked_remove, locked_clear;
  } steps[] = {
      {"shown", [this] { Open(); }, false, false, true, false, false, false},
      {"a line selected", [this] { Key(VK_HOME); },
       false, true, true, false, false, false},
      {"delete", [this] { Alt(L'u'); }, true, false, true,
       false, false, false},
      {"another line selected", [this] { Key(VK_END); },
       true, true, true, false, false, false},
      {"clear", [this] { Alt(L'w'); }, true, false, false,
       false, false, false},
      {"save", [this] { Alt(L'a'); }, false, false, false,
       false, false, false},
  };
  // The steps run once unlocked and once locked. Each pass rewrites the three-line file and ends
  // with Close, so the next Open reloads it.
  for (const bool locked : {false, true}) {
    ui::WriteFileWhole(FilePath(), "1. a\r\n2. b\r\n3. c\r\n");
    lock->CheckBox1.SetChecked(locked);
    for (const Step& step : steps) {
      step.act();
      const std::string what = std::string(step.what) + (locked ? ", locked" : "");
      EXPECT_EQ(statystyka->SpeedButton3.Enabled(), locked ? step.locked_save : step.save) << what;
      EXPECT_EQ(statystyka->SpeedButton2.Enabled(), locked ? step.locked_remove : step.remove)
          << what;
      EXPECT_EQ(statystyka->SpeedButton4.Enabled(), locked ? step.locked_clear : step.clear)
          << what;
      EXPECT_TRUE(statystyka->SpeedButton5.Enabled()) << what;
      EXPECT_TRUE(statystyka->SpeedButton1.Enabled()) << what;
    }
    // Unlocked, the clear and save leave an empty file. Locked, the keys did nothing and the file
    // keeps its three lines.
    EXPECT_EQ(Bytes(), locked ? "1. a\r\n2. b\r\n3. c\r\n" : "") << "after save";
    statystyka->Close();
  }

  // An empty or missing file: an empty list, nothing to clear, no message.
  RemoveFile(FilePath());
  lock->CheckBox1.SetChecked(false);
  Open();
  EXPECT_EQ(statystyka->ListBox1.Count(), 0);
  EXPECT_FALSE(statystyka->SpeedButton4.Enabled());
  // An empty list must not raise any message box.
  EXPECT_FALSE(test_support::FindProcessDialog());
}

TEST_F(StatisticsWindowTest, DeletedLineSavedAndTheNextExamRepeatsANumber) {
  ui::WriteFileWhole(FilePath(), "1. a\r\n2. b\r\n3. c\r\n");
  Open();
  Key(VK_HOME);
  // Home then Down selects index 1, the line "2. b".
  Key(VK_DOWN);
  ASSERT_EQ(statystyka->ListBox1.ItemIndex(), 1);
  Alt(L'u');
  // This asks the control itself by message, so the deletion must reach the window and not only
  // the list object.
  EXPECT_EQ(SendMessageW(statystyka->ListBox1.Handle(), LB_GETCOUNT, 0, 0), 2)
      << "the list shows what it holds";
  Alt(L'a');
  EXPECT_EQ(Bytes(), "1. a\r\n3. c\r\n");
  Key(VK_ESCAPE);
  EXPECT_FALSE(statystyka->Visible());
  EXPECT_TRUE(egzamin->Enabled()) << "closing enables the exam window";

  // The next number comes from the last line, "3. c". The exam's line is numbered 3 again, so two
  // lines start with 3.
  TakeExam();
  const exam::Lines lines = exam::LoadStatistics(FilePath());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[1], "3. c");
  EXPECT_EQ(lines[2].substr(0, 16), "3. Użytkownik Al");
}

TEST_F(StatisticsWindowTest, ClearAndSaveLeaveAnEmptyFileAndTheNextExamStartsAgain) {
  ui::WriteFileWhole(FilePath(), "1. a\r\n2. b\r\n");
  Open();
  Alt(L'w');
  Alt(L'a');
  EXPECT_TRUE(ui::FileExists(FilePath()));
  EXPECT_EQ(Bytes(), "");
  statystyka->Close();
  TakeExam();
  const exam::Lines lines = exam::LoadStatistics(FilePath());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 3), "1. ");
}

TEST_F(StatisticsWindowTest, UnsavedChangesAreGoneAtTheNextShowing) {
  ui::WriteFileWhole(FilePath(), "1. a\r\n2. b\r\n3. c\r\n");
  // Both a deletion and a clear are tried, each closed with Escape and no save.
  for (const wchar_t change : {L'u', L'w'}) {
    Open();
    Key(VK_HOME);
    Alt(change);
    EXPECT_LT(statystyka->ListBox1.Count(), 3);
    Key(VK_ESCAPE);
    EXPECT_TRUE(egzamin->Enabled());
    Open();
    // Reopening reloads the list from the file and leaves save disabled.
    EXPECT_EQ(statystyka->ListBox1.Items(), (ui::TStringList{"1. a", "2. b", "3. c"}));
    EXPECT_FALSE(statystyka->SpeedButton3.Enabled());
    statystyka->Close();
  }
  EXPECT_EQ(Bytes(), "1. a\r\n2. b\r\n3. c\r\n");
}

TEST_F(StatisticsWindowTest, OnlyTheSelectedLineSetsTheHorizontalExtent) {
  // With 300 capital W characters, the first line is wider than the list; the ASSERT below checks
  // this.
  const std::string wide(300, 'W');
  ui::WriteFileWhole(FilePath(), "1. " + wide + "\r\n2. krótka\r\n");
  Open();
  Key(VK_HOME);
  const int width = statystyka->ListBox1.TextWidth("1. " + wide);
  ASSERT_GT(width, statystyka->ListBox1.ClientWidth());
  // The extent is the selected line's text width plus 20. Both the list object and the control,
  // asked by LB_GETHORIZONTALEXTENT, must agree.
  EXPECT_EQ(statystyka->ListBox1.HorizontalExtent(), width + 20);
  EXPECT_EQ(SendMessageW(statystyka->ListBox1.Handle(), LB_GETHORIZONTALEXTENT, 0, 0), width + 20);
  Key(VK_DOWN);
  // Selecting the short line sets the extent back to 0 rather than keeping the widest one seen.
  EXPECT_EQ(statystyka->ListBox1.HorizontalExtent(), 0);
  EXPECT_EQ(SendMessageW(statystyka->ListBox1.Handle(), LB_GETHORIZONTALEXTENT, 0, 0), 0);
}

TEST_F(StatisticsWindowTest, AFailedSaveKeepsTheListTheButtonAndTheFile) {
  const std::string before = "1. a\r\n2. b\r\n";
  ui::WriteFileWhole(FilePath(), before);
  Open();
  Key(VK_HOME);
  Alt(L'u');
  // The read-only bit is set after the deletion, so only the save meets it.
  SetFileAttributesW(ui::Widen(FilePath()).c_str(), FILE_ATTRIBUTE_READONLY);
  const test_support::CapturedBox box = test_support::CaptureMessageBox([&] { Alt(L'a'); });
  // The message box text is the save error with a full stop added.
  EXPECT_EQ(box.text, ui::Widen("Cannot create file " + FilePath() + "."));
  EXPECT_TRUE(statystyka->SpeedButton3.Enabled());
  // Save stays enabled, and the list keeps the deletion, so the user can retry. The file is
  // unchanged.
  EXPECT_EQ(statystyka->ListBox1.Items(), ui::TStringList{"2. b"});
  EXPECT_EQ(Bytes(), before);
}

TEST_F(StatisticsWindowTest, TheSummaryPagesButtonOpensItAndEscapeComesBack) {
  // This wires the exam window to the statistics window, which the summary page's button shows.
  egzamin->Statistics = statystyka.get();
  TakeExam();
  ASSERT_TRUE(egzamin->SpeedButton10.Visible());
  egzamin->SetFocus();
  test_support::PressAlt(egzamin->Handle(), L's');  // "&Statystyki"
  ASSERT_TRUE(statystyka->Visible());
  EXPECT_FALSE(egzamin->Enabled());
  // Both the window object's flag and the real window's state must say disabled.
  EXPECT_FALSE(IsWindowEnabled(egzamin->Handle()));
  ASSERT_EQ(statystyka->ListBox1.Count(), 1);
  EXPECT_EQ(statystyka->ListBox1.Items()[0].substr(0, 16), "1. Użytkownik Al");
  EXPECT_TRUE(statystyka->ListBox1.Focused());
  Key(VK_ESCAPE);
  EXPECT_FALSE(statystyka->Visible());
  EXPECT_TRUE(egzamin->Enabled());
}

TEST_F(StatisticsWindowTest, ClosingOrDestroyingEnablesTheExamWindow) {
  Open();
  EXPECT_FALSE(egzamin->Enabled());
  PostMessageW(statystyka->Handle(), WM_CLOSE, 0, 0);  // the close box
  Pump();
  EXPECT_FALSE(statystyka->Visible());
  EXPECT_TRUE(egzamin->Enabled());
  EXPECT_TRUE(IsWindowEnabled(egzamin->Handle()));

  Open();
  // The program's end runs every window's destroy handler.
  statystyka->OnDestroy();
  EXPECT_TRUE(egzamin->Enabled());
}

TEST_F(StatisticsWindowTest, PrintsEveryLineWholeInTheListsFont) {
  TakeExam();
  const std::string exam_line = exam::LoadStatistics(FilePath()).at(0);
  exam::Lines lines = exam::LoadStatistics(FilePath());
  // The exam's line is followed by 149 short lines numbered 2 to 150, which is enough to fill more
  // than one page.
  for (int i = 2; i <= 150; ++i) lines.push_back(std::to_string(i) + ". Linia statystyki");
  exam::SaveStatistics(FilePath(), lines);
  Open();

  // The process id and tick count make the job title unique. WaitForPdf finds this test's PDF, not
  // one from an earlier run.
  const std::string title =
      "statistics_print_" + std::to_string(GetCurrentProcessId()) + "_" +
      std::to_string(GetTickCount());
  ui::Printer().SetTitle(title);
  // Alt+D opens the print dialog. The handler waits up to 2000 for it to be visible, then posts
  // OK.
  ASSERT_TRUE(test_support::WithDialog([&] { Alt(L'd'); },
                                       [](HWND dialog) {
                                         test_support::PumpUntil(
                                             [&] { return IsWindowVisible(dialog); }, 2000);
                                         PostMessageW(dialog, WM_COMMAND,
                                                      MAKEWPARAM(IDOK, BN_CLICKED), 0);
                                       }));
  // The title is reset so that later print jobs do not carry it.
  ui::Printer().SetTitle("");
  const std::wstring pdf = test_support::WaitForPdf(ui::Printer().PrinterName(), title);
  ASSERT_FALSE(pdf.empty()) << "no PDF for " << title;
  const test_support::PrintedText printed = test_support::SplitPages(test_support::PdfText(pdf));
  DeleteFileW(pdf.c_str());

  EXPECT_GE(printed.pages, 2) << "a full page goes on to the next";
  // Each list line starts a printed row; the exam's line goes on in the rows
  // below it.
  EXPECT_TRUE(test_support::RowsHoldLines(printed, lines));
  // There are more rows than lines because the exam's line, over 200 characters, wraps onto
  // further rows.
  EXPECT_GT(printed.rows.size(), lines.size()) << "the exam's line is wider than a page";
  EXPECT_GT(exam_line.size(), 200u);
}

TEST_F(StatisticsWindowTest, ACancelledPrintDialogPrintsNothing) {
  ui::WriteFileWhole(FilePath(), "1. a\r\n");
  Open();
  ASSERT_TRUE(test_support::WithDialog([&] { Alt(L'd'); },
                                       [](HWND dialog) {
                                         // Cancel is posted straight away; the dialog need not be
                                         // visible first.
                                         PostMessageW(dialog, WM_COMMAND,
                                                      MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                                       }));
  // After a cancel, no job is running and no message box reports anything.
  EXPECT_FALSE(ui::Printer().Printing());
  EXPECT_FALSE(test_support::FindProcessDialog()) << "nothing is reported";
}

}  // namespace
