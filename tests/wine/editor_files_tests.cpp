// The editor's files on real windows and real dialogs: a test saved and
// reopened field by field, an unfinished test saved, reopened and finished,
// a save that cannot be written, files that do not open, and the summary
// page's run button starting a program on the saved file.
#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/edytor.h"
#include "editor/settings.h"
#include "exam/testfile.h"
#include "tests/wine/editor_test_support.h"
#include "ui/registry.h"
#include "ui/sysfiles.h"

namespace {

using editor_test::EditorTest;
using editor_test::Folder;
using editor_test::FreshFile;

class EditorFilesTest : public EditorTest {
 protected:
  // Writes two questions, each confirmed with Alt+N. The first has a comma in its text, is
  // answered B for 3 points and has an own answer worth 5 extra points. The second is answered E
  // for 2 points and has no own answer.
  void WriteTwoQuestions() {
    WriteQuestion("Pytanie, pierwsze", 1, 3, Own::Yes, 5);
    Alt(L'N');
    WriteQuestion("Drugie", 4, 2, Own::No);
    Alt(L'N');
  }
  // Reads the file's raw bytes, decodes them with the test file codec and splits them into lines,
  // so that assertions can index header and question lines by the exam constants.
  exam::Lines StoredLines(const std::string& path) {
    return exam::SplitLines(exam::DecodeTestFile(ui::ReadFileBytes(path)));
  }
};

TEST_F(EditorFilesTest, ATestSavedAndReopenedIsEqualFieldByField) {
  const std::string folder = Folder("editor saved");
  const std::string path = FreshFile(folder + "\\Rzeki.ts2");
  Press(edytor->SpeedButton1);
  FillHeader("Rzeki, jeziora", "Jan Kowalski", "Opis, z przecinkiem", 2);
  edytor->DataT.SetDate(ui::Date{2002, 5, 14});
  Alt(L'D');
  WriteTwoQuestions();
  // The save below needs this page to be showing; if it is not, the test stops here.
  ASSERT_TRUE(edytor->Panel6.Visible());

  SaveThroughDialog(folder + "\\Rzeki");  // the dialog adds ".ts2"
  // FreshFile removed any earlier copy, so the file existing proves that this save wrote it.
  ASSERT_TRUE(ui::FileExists(path));
  EXPECT_EQ(edytor->SaveTest.FileName(), path);
  EXPECT_EQ(edytor->SaveAs.Hint(), "Zapisz jako plik testowy");
  // The approval that the dialog gave is used up by the write, so the flag is false again
  // afterwards.
  EXPECT_FALSE(edytor->SaveConfirmed);
  EXPECT_TRUE(edytor->SpeedButton3.Enabled());
  const std::string bytes = ui::ReadFileBytes(path);
  // The memo holds exactly the bytes that went to disk, and its last byte is the codec's key byte.
  EXPECT_EQ(bytes, edytor->Memo1.Text());
  EXPECT_EQ(bytes.back(), static_cast<char>(exam::TestFileKeyByte()));
  const exam::Lines stored = StoredLines(path);
  // 26 lines are the 7 header lines, plus 2 questions of 9 lines each, plus 1 final empty line.
  ASSERT_EQ(stored.size(), 26u) << "a comma would have ended the text";
  // The stored name is quoted, and its comma is replaced by the byte shown, so that it cannot end
  // the text.
  EXPECT_EQ(stored[exam::kNameLine], "\"Rzeki\x82 jeziora\"");
  EXPECT_EQ(stored[exam::QuestionLine(1, exam::kOwnAnswerLine)], "TAK\x82 +5");
  EXPECT_TRUE(exam::ValidateTestLines(stored, ui::ShortDateFormat()));

  // Pressing the new-test button first shows that the fields below come from the file and are not
  // left over from before.
  Press(edytor->SpeedButton1);
  // OpenThroughDialog returns an empty list unless the first filter was selected, so this also
  // checks the default filter.
  const std::vector<std::wstring> filters = OpenThroughDialog(path);
  EXPECT_EQ(filters, (std::vector<std::wstring>{L"Rozpoznawalne pliki", L"Pliki testowe",
                                                L"Niedokończone pliki testowe"}));
  // Opening lands on the header page.
  EXPECT_TRUE(edytor->Panel4.Visible());
  EXPECT_EQ(edytor->NazwaT.Text(), "Rzeki\x82 jeziora") << "what is stored, without quotes";
  EXPECT_EQ(edytor->AutorT.Text(), "Jan Kowalski");
  EXPECT_TRUE(edytor->DataT.GetDate() == (ui::Date{2002, 5, 14}));
  EXPECT_EQ(edytor->OpisT.Text(), "Opis\x82 z przecinkiem");
  EXPECT_EQ(edytor->IlePyt.Value(), 2);
  EXPECT_EQ(edytor->Memo1.LineCount(), 18) << "nine lines a question, no empty line";
  // The caption is "&Zapisz jako..." for a test that was opened, but plain "&Zapisz" for a new
  // test that has not yet been saved.
  EXPECT_EQ(edytor->SaveAs.Caption(), "&Zapisz jako...");
  EXPECT_TRUE(edytor->SaveAs.Enabled());
  EXPECT_TRUE(edytor->SpeedButton8.Enabled());

  // Alt+D moves from the header to the first question, and Alt+N moves on to the next one.
  Alt(L'D');
  EXPECT_EQ(edytor->Pytanie.Text(), "Pytanie\x82 pierwsze");
  EXPECT_EQ(edytor->B.Text(), "Pytanie\x82 pierwsze B");
  EXPECT_TRUE(edytor->OdpB.Checked());
  EXPECT_EQ(edytor->Lpkt.Value(), 3);
  EXPECT_TRUE(edytor->SamYes.Checked());
  EXPECT_EQ(edytor->SamAdd.Value(), 5);
  Alt(L'N');
  EXPECT_EQ(edytor->Pytanie.Text(), "Drugie");
  EXPECT_TRUE(edytor->OdpE.Checked());
  EXPECT_TRUE(edytor->SamNo.Checked());
}

TEST_F(EditorFilesTest, ACancelledFinishedSaveWritesNothingAndStillEnablesTheRunButton) {
  BeginTest("Anulowany", "a", "o", 1);
  WriteQuestion("Q", 0, 1, Own::No);
  Alt(L'N');
  // This is a new test that has never been saved, so the button is still the plain save.
  ASSERT_EQ(edytor->SaveAs.Caption(), "&Zapisz");
  CancelSaveDialog();
  // Both the bare preset name and the name with the extension are checked in the current
  // directory, because a cancel must write neither.
  EXPECT_FALSE(ui::FileExists("Anulowany"));
  EXPECT_FALSE(ui::FileExists("Anulowany.ts2"));
  EXPECT_EQ(edytor->SaveTest.FileName(), "Anulowany") << "the preset name stays";
  // The run button is enabled because the test is finished, even though it was never written.
  EXPECT_TRUE(edytor->SpeedButton3.Enabled());
}

TEST_F(EditorFilesTest, AnUnfinishedTestIsSavedReopenedContinuedAndFinished) {
  const std::string folder = Folder("editor unfinished");
  const std::string path = FreshFile(folder + "\\Niedokonczony.tsX");
  BeginTest("Niedokonczony", "Anna", "Trzy pytania", 3);
  WriteTwoQuestions();
  // Only two of the three questions are written, so the editor stands on the third, empty
  // question.
  ASSERT_EQ(edytor->Pyt.Caption(), "3/3");
  ASSERT_TRUE(edytor->SaveAs.Enabled());
  // This snapshot of the list is taken before saving, to show that saving does not rewrite it.
  const std::string list = edytor->Memo1.Text();

  SaveThroughDialog(folder + "\\Niedokonczony");  // the dialog adds ".tsX"
  ASSERT_TRUE(ui::FileExists(path));
  EXPECT_EQ(edytor->SaveAs.Hint(), "Zapisz jako niedokończony plik testowy");
  const exam::Lines stored = StoredLines(path);
  // 7 header lines + 2×9 question lines + 1 final empty line = 26 lines; the third question is
  // absent.
  ASSERT_EQ(stored.size(), 26u);
  EXPECT_EQ(stored[exam::kQuestionCountLine], "3");
  EXPECT_EQ(stored[exam::kMaxPointsLine], "0") << "not computed for an unfinished test";
  // This is "0" even though the first question has an own answer; like the maximum points, the
  // count is left uncomputed for an unfinished test.
  EXPECT_EQ(stored[exam::kOwnAnswerCountLine], "0");
  EXPECT_EQ(stored[25], "");
  EXPECT_EQ(edytor->Memo1.Text(), list) << "the question list is as before";
  // An unfinished test cannot be run.
  EXPECT_FALSE(edytor->SpeedButton3.Enabled());

  // Each save needs its own approved dialog: a cancelled one writes nothing.
  DeleteFileW(ui::Widen(path).c_str());
  // The file was deleted just before, so its absence shows that the cancelled dialog wrote
  // nothing.
  CancelSaveDialog();
  EXPECT_FALSE(ui::FileExists(path));
  EXPECT_FALSE(ui::FileExists("Niedokonczony"));
  // The full path, extension included, is typed this time.
  SaveThroughDialog(path);

  Press(edytor->SpeedButton1);
  OpenThroughDialog(path);
  // 18 lines are the two stored questions; nothing is added for the missing third one.
  EXPECT_EQ(edytor->Memo1.LineCount(), 18);
  // Alt+D, then Alt+N twice, reaches the third question, which is still empty.
  Alt(L'D');
  Alt(L'N');
  Alt(L'N');
  EXPECT_EQ(edytor->Pyt.Caption(), "3/3");
  EXPECT_EQ(edytor->Pytanie.Text(), "");
  WriteQuestion("Trzecie", 0, 4, Own::No);
  Alt(L'N');
  ASSERT_TRUE(edytor->Panel6.Visible());
  const exam::Lines text = exam::SplitLines(edytor->glowne.Text());
  // 7 header lines + 3×9 question lines + 1 final empty line = 35 lines.
  EXPECT_EQ(text.size(), 35u);
  // Now that the test is finished, the maximum is computed: 3 + 2 + 4 = 9.
  EXPECT_EQ(text[exam::kMaxPointsLine], "9");
  // Only the first question has an own answer.
  EXPECT_EQ(text[exam::kOwnAnswerCountLine], "1");
  EXPECT_EQ(text[exam::QuestionLine(3)], "Trzecie");
}

TEST_F(EditorFilesTest, AFileThatCannotBeWrittenChangesNothing) {
  const std::string folder = Folder("editor blocked");
  const std::string path = folder + "\\Zablokowany.tsX";
  // Clearing the attributes first lets the write succeed even when an earlier run left the file
  // read-only.
  SetFileAttributesW(ui::Widen(path).c_str(), FILE_ATTRIBUTE_NORMAL);
  ui::WriteFileWhole(path, "stare");
  // A read-only file is never written.
  SetFileAttributesW(ui::Widen(path).c_str(), FILE_ATTRIBUTE_READONLY);
  BeginTest("Niezatwierdzony", "a", "o", 2);
  WriteQuestion("Q", 0, 1, Own::No);
  Alt(L'N');
  const std::string list = edytor->Memo1.Text();

  // The driver thread fills these two strings; RunDriven joins that thread before the checks below
  // read them.
  std::wstring prompt, error;
  test_support::RunDriven(
      [&] { Press(edytor->SaveAs); },
      [&] {
        HWND dialog = test_support::WaitForFileDialog("Zapisz test");
        if (dialog == nullptr) return;
        test_support::TypeFileName(dialog, path);
        test_support::Press(dialog, IDOK);
        // The dialog asks before it replaces the file.
        HWND ask = test_support::WaitForBoxBesides(dialog);
        if (ask == nullptr) return;
        prompt = test_support::BoxMessage(ask);
        test_support::Press(ask, IDYES);
        // Only after the file dialog is gone is the first remaining dialog of the process taken to
        // be the editor's error box.
        test_support::WaitUntilGone(dialog);
        HWND box = test_support::WaitFor([] {
          const auto dialogs = test_support::ProcessDialogs();
          return dialogs.empty() ? HWND{} : dialogs.front();
        });
        if (box == nullptr) return;
        error = test_support::BoxMessage(box);
        test_support::Press(box, IDOK);
      });
  EXPECT_FALSE(prompt.empty());
  EXPECT_EQ(error, ui::Widen("Cannot create file " + path + "."));
  // The read-only file still holds its old contents, and the question list is unchanged.
  EXPECT_EQ(ui::ReadFileBytes(path), "stare");
  EXPECT_EQ(edytor->Memo1.Text(), list);
  EXPECT_FALSE(edytor->SaveConfirmed) << "the approval was used up";

  // A later cancelled dialog writes nothing, not even under the preset name.
  CancelSaveDialog();
  EXPECT_FALSE(ui::FileExists("Niezatwierdzony"));
  // The read-only attribute is removed again, so later runs can write and delete the file.
  SetFileAttributesW(ui::Widen(path).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(EditorFilesTest, FilesThatDoNotOpenAreReportedAsThePlatformReportsThem) {
  const std::string folder = Folder("editor bad");
  // Encodes the lines with the test file codec, writes them to a file in the folder and returns
  // that file's path.
  auto write = [&](const std::string& name, const exam::Lines& lines) {
    const std::string path = folder + "\\" + name;
    ui::WriteFileWhole(path, exam::EncodeTestFile(exam::JoinLines(lines)));
    return path;
  };
  // Runs the open inside the application's Guard; any message box that appears within 3000 ms is
  // captured and dismissed with OK.
  auto open = [&](const std::string& path) {
    return test_support::CaptureMessageBox(
        [&] { ui::TApplication::Get().Guard([&] { edytor->OpenTestFile(path); }); }, IDOK, 3000);
  };
  // The date is formatted in the current short date format, so this date line converts.
  const std::string today = ui::ShortDateFormat().Format(ui::Date{2002, 5, 14});
  // One question of nine lines: its text, five answers, the answer letter, the points and "NIE"
  // for the own answer.
  const exam::Lines block = {"Q", "a", "b", "c", "d", "e", "a", "1", "NIE"};

  Press(edytor->SpeedButton1);
  // Known old values are placed in the fields, so it is clear which fields a failed open
  // overwrote.
  FillHeader("poprzednia", "poprzedni", "poprzedni opis", 4);
  // Fewer than seven lines: nothing set, nothing reported.
  test_support::CapturedBox box = open(write("krotki.ts2", {"o", "\"n\"", "a", today, "1", "1"}));
  EXPECT_FALSE(box.seen);
  EXPECT_EQ(edytor->NazwaT.Text(), "poprzednia");
  EXPECT_EQ(edytor->Memo1.Text(), "");

  // A date that does not convert: the fields before it are set, the list
  // keeps every line after the header, the final empty one too.
  exam::Lines bad_date = {"nowy opis", "\"nowa\"", "nowy autor", "32.13.2002", "1", "1", "0"};
  bad_date.insert(bad_date.end(), block.begin(), block.end());
  bad_date.push_back("");
  // The file is 7 header lines, then the 9 block lines, then a final empty line.
  box = open(write("data.ts2", bad_date));
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.text, L"'32.13.2002' is not a valid date.");
  EXPECT_EQ(edytor->NazwaT.Text(), "nowa");
  EXPECT_EQ(edytor->AutorT.Text(), "nowy autor");
  // The description is the first line of the file, yet it keeps its old value, so it is set only
  // after the date has converted.
  EXPECT_EQ(edytor->OpisT.Text(), "poprzedni opis");
  // 10 lines are the 9 block lines plus the final empty one.
  EXPECT_EQ(edytor->Memo1.LineCount(), 10);
  EXPECT_TRUE(edytor->SpeedButton8.Enabled()) << "the header rule holds for the fields as they are";

  // A count above 100 opens as 100; a name of two quotes is empty.
  exam::Lines big = {"o", "\"\"", "a", today, "150", "1", "0"};
  big.insert(big.end(), block.begin(), block.end());
  box = open(write("duzy.ts2", big));
  EXPECT_FALSE(box.seen);
  EXPECT_EQ(edytor->IlePyt.Value(), 100);
  EXPECT_EQ(edytor->NazwaT.Text(), "");
  // With an empty name, both the button and save are disabled.
  EXPECT_FALSE(edytor->SpeedButton8.Enabled());
  EXPECT_FALSE(edytor->SaveAs.Enabled());

  // A count that is not a whole number.
  exam::Lines bad_count = {"o", "\"n\"", "a", today, "dwa", "1", "0"};
  box = open(write("liczba.ts2", bad_count));
  EXPECT_EQ(box.text, L"'dwa' is not a valid integer value.");
}

TEST(EditorCommandLine, AFileThatCannotBeReadShowsTheHeaderPageWithAnEmptyList) {
  ui::TApplication::Get().SetTitle("Pennato");
  TEdytor edytor;
  edytor.FormCreate();
  // The list is filled first, so its emptying by the failed open can be seen.
  edytor.Memo1.SetLines({"stary"});
  const std::string path = "Z:\\nie\\ma\\takiego\\pliku.ts2";
  edytor.Arguments = {path, "drugi"};
  const test_support::CapturedBox box = test_support::CaptureMessageBox([&] {
    edytor.Show();
    test_support::PumpMessages(50);
  });
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.caption, L"Pennato");
  // The message names only the first argument.
  EXPECT_EQ(box.text, ui::Widen("Cannot open file " + path + "."));
  EXPECT_TRUE(IsWindowVisible(edytor.Handle()));
  EXPECT_FALSE(edytor.Panel5.Visible());
  EXPECT_TRUE(edytor.Panel4.Visible());
  EXPECT_EQ(edytor.Memo1.Text(), "");
  EXPECT_FALSE(edytor.SpeedButton8.Enabled());
}

class RunButtonTest : public EditorFilesTest {
 protected:
  // Writes the path under the exam program's key, or deletes the value when path is null; OpenKey
  // with true creates the key when it is missing.
  void SetExamProgramPath(const std::string* path) {
    ui::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(editor::settings::kExamProgramKey, true));
    if (path != nullptr) {
      registry.WriteString(editor::settings::kExamProgramPathValue, *path);
    } else {
      RegDeleteValueW(registry.CurrentKey(),
                      ui::Widen(editor::settings::kExamProgramPathValue).c_str());
    }
  }
  // A finished test of one question saved under a path with blanks.
  std::string SaveFinishedTest() {
    // The blanks in the path test whether the run button passes it as one argument.
    const std::string path = FreshFile(Folder("editor run test") + "\\Test z odstępami.ts2");
    BeginTest("Uruchomienie", "a", "o", 1);
    WriteQuestion("Q", 0, 1, Own::No);
    Alt(L'N');
    SaveThroughDialog(path);
    return path;
  }
};

TEST_F(RunButtonTest, StartsTheRecordedProgramWithTheSavedFileAsOneArgument) {
  const std::string recorded = FreshFile(Folder("editor run") + "\\arguments.txt");
  const std::string recorder = ui::ExecutableDirectory() + "\\argument_recorder.exe";
  SetExamProgramPath(&recorder);
  const std::string test = SaveFinishedTest();
  ASSERT_TRUE(edytor->SpeedButton3.Enabled());
  // The variable is set in this process's environment, which a started program inherits.
  SetEnvironmentVariableW(L"RECORDED_ARGUMENTS", ui::Widen(recorded).c_str());
  Press(edytor->SpeedButton3);
  // Waiting up to 10 s while pumping messages keeps the editor responsive while the program
  // starts.
  ASSERT_TRUE(test_support::PumpUntil([&] { return ui::FileExists(recorded); }, 10000));
  // A single line holding the whole path means the path with blanks arrived as one argument.
  EXPECT_EQ(ui::ReadFileBytes(recorded), test + "\r\n") << "one argument, the whole path";
}

TEST_F(RunButtonTest, StartsTheExaminationProgram) {
  const std::string ludvar = ui::ExecutableDirectory() + "\\..\\bin\\Ludvar.exe";
  SetExamProgramPath(&ludvar);
  SaveFinishedTest();
  Press(edytor->SpeedButton3);
  // The window of a Ludvar.exe process: other tests may show exam windows
  // of their own meanwhile.
  DWORD process_id = 0;
  HWND window = test_support::WaitFor(
      [&]() -> HWND {
        // Goes through every top-level window of this class and keeps the first visible one whose
        // process image name contains the program's file name.
        for (HWND found = FindWindowW(L"TEgzamin", nullptr); found != nullptr;
             found = FindWindowExW(nullptr, found, L"TEgzamin", nullptr)) {
          GetWindowThreadProcessId(found, &process_id);
          HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
          wchar_t image[MAX_PATH] = L"";
          DWORD size = MAX_PATH;
          // If the process cannot be opened, or its image name cannot be read, that window is
          // skipped.
          const bool named = process != nullptr && QueryFullProcessImageNameW(process, 0, image, &size);
          if (process != nullptr) CloseHandle(process);
          if (named && std::wstring(image).find(L"Ludvar.exe") != std::wstring::npos &&
              IsWindowVisible(found)) {
            return found;
          }
        }
        return nullptr;
      },
      20000);
  ASSERT_NE(window, nullptr) << "the examination program shows its window";
  // Its start page shows the test's details; a person looks at them here.
  test_support::PumpMessages(1500);
  EXPECT_TRUE(test_support::SaveBmp(test_support::CaptureWindow(window),
                                    editor_test::kOutput + "/editor_run_ludvar.bmp"));
  PostMessageW(window, WM_CLOSE, 0, 0);
  // Waiting up to 10 s for the process to end keeps it from outliving the test.
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, process_id);
  if (process != nullptr) {
    WaitForSingleObject(process, 10000);
    CloseHandle(process);
  }
}

TEST_F(RunButtonTest, DoesNothingWhenTheExaminationProgramNeverRan) {
  SetExamProgramPath(nullptr);
  SaveFinishedTest();
  const test_support::CapturedBox box =
      test_support::CaptureMessageBox([&] { Press(edytor->SpeedButton3); }, IDOK, 1000);
  // With no value recorded, pressing the button shows no box within 1000 ms.
  EXPECT_FALSE(box.seen);
  ui::TRegistry registry;
  // The key stays in place even though its value was removed.
  EXPECT_TRUE(registry.OpenKeyReadOnly(editor::settings::kExamProgramKey));
}

// Sets (or, with no data, removes) a value of the local machine's key.
void SetMachineValue(const char* key, const char* name, DWORD type, const std::string& data) {
  HKEY opened = nullptr;
  // Opens the key under the local machine, creating it if needed; on failure, ASSERT_EQ returns
  // from this void function.
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, ui::Widen(key).c_str(), 0, nullptr, 0,
                            KEY_SET_VALUE, nullptr, &opened, nullptr),
            ERROR_SUCCESS);
  const std::wstring wide = ui::Widen(data);
  if (data.empty()) {
    RegDeleteValueW(opened, ui::Widen(name).c_str());
  } else {
    // The size counts the terminating wide null: "ab" takes (2 + 1) × 2 = 6 bytes.
    RegSetValueExW(opened, ui::Widen(name).c_str(), 0, type,
                   reinterpret_cast<const BYTE*>(wide.c_str()),
                   static_cast<DWORD>((wide.size() + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(opened);
}

TEST_F(EditorTest, TheIconFileGoesToTheFirstWindowsFolderThatIsAPlainStringAndExists) {
  namespace s = editor::settings;
  const std::string first = Folder("editor windir");
  const std::string second = Folder("editor pathname");
  const std::string icon = "\\Pelsa.dll";
  struct Case {
    DWORD windir_type;
    std::string windir;
    std::string pathname;
    std::string expected;
  } cases[] = {
      {REG_SZ, first, second, first},
      {REG_EXPAND_SZ, first, second, second},  // an expandable string does not count
      {REG_SZ, first + "\\brak", second, second},
      {REG_SZ, first + "\\brak", "", "C:\\Windows"},
  };
  // The icon is deleted from all three candidate folders first, so the file that is found was
  // written in this case.
  for (const Case& c : cases) {
    DeleteFileW(ui::Widen(first + icon).c_str());
    DeleteFileW(ui::Widen(second + icon).c_str());
    DeleteFileW(ui::Widen("C:\\Windows" + icon).c_str());
    SetMachineValue(s::kSetupKey, s::kWinDirValue, c.windir_type, c.windir);
    SetMachineValue(s::kWindowsNtKey, s::kPathNameValue, REG_SZ, c.pathname);
    ui::TApplication::Get().Guard([&] { edytor->RegisterFileTypes(); });
    EXPECT_TRUE(ui::FileExists(c.expected + icon)) << c.windir << " / " << c.pathname;
  }
  // Both values are removed, so the changed registry does not reach other tests.
  SetMachineValue(s::kSetupKey, s::kWinDirValue, REG_SZ, "");
  SetMachineValue(s::kWindowsNtKey, s::kPathNameValue, REG_SZ, "");
}

TEST_F(EditorTest, ARecordedPathThatIsNotAStringIsReportedAndTheWindowOpensAllTheSame) {
  ui::TRegistry registry;
  ASSERT_TRUE(registry.OpenKey(editor::settings::kEditorKey, true));
  const std::string recorded = registry.ReadString(editor::settings::kPathValue);
  // The value is overwritten with an integer, so reading it as a string fails during window
  // creation.
  registry.WriteInteger(editor::settings::kPathValue, 7);
  TEdytor other;
  const test_support::CapturedBox box = test_support::CaptureMessageBox(
      [&] { ui::TApplication::Get().Guard([&] { other.FormCreate(); }); });
  // The recorded string is put back before any assertion, so a failing assertion cannot leave the
  // value broken.
  registry.WriteString(editor::settings::kPathValue, recorded);
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.caption, L"Pennato");
  EXPECT_EQ(box.text, L"Invalid data type for 'Path'");
  EXPECT_TRUE(other.Panel5.Visible()) << "the start page";
  EXPECT_NE(other.Lpkt.Text(), "1") << "the later steps of the creation did not run";
}

}  // namespace
