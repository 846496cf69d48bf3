// The file dialogs and the message box, driven for real: a second thread
// finds the dialog of this process, reads its controls, types a name and
// presses its buttons while Execute runs the dialog on the test's thread.
#include <windows.h>

#include <commdlg.h>
#include <dlgs.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/wine/dialog_driver.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/sysutils.h"
#include "ui/text.h"

namespace {

using ui::TOpenOption;

// --- Driving the dialogs from the driver thread ----------------------------

using test_support::BoxMessage;
using test_support::FilterEntries;
using test_support::FolderOf;
using test_support::Press;
using test_support::SelectedFilter;
using test_support::TypeFileName;
using test_support::WaitFor;
using test_support::WaitForBoxBesides;
using test_support::WaitForFileDialog;
using test_support::WaitUntilGone;
using test_support::WindowText;

// Runs the dialog on this thread and script on a driver thread.
bool ExecuteDriven(ui::TOpenDialog& dialog, const std::function<void()>& script) {
  bool result = false;
  test_support::RunDriven([&] { result = dialog.Execute(); }, script);
  return result;
}

// --- Fixture: a folder of its own with one existing test file -------------

class FileDialogs : public testing::Test {
 protected:
  void SetUp() override {
    // TEST_OUTPUT_DIR is written with forward slashes. Turning them into backslashes lets the
    // folder compare equal to what FolderOf reads from the dialog and to the full paths FileName
    // returns.
    folder_ = TEST_OUTPUT_DIR "/dialogs";
    for (char& c : folder_) {
      if (c == '/') c = '\\';
    }
    // The result is ignored, so a folder left by an earlier run is reused as it is.
    CreateDirectoryW(ui::Widen(folder_).c_str(), nullptr);
    existing_ = folder_ + "\\Próba.ts2";
    // CREATE_ALWAYS creates the file or truncates it, so Próba.ts2 exists and is empty before
    // every test. Only its existence matters to the must-exist and overwrite tests, so the handle
    // is closed at once.
    HANDLE file = CreateFileW(ui::Widen(existing_).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    // Removing nowy.tsX means the save test with ofOverwritePrompt meets no existing file and gets
    // no prompt.
    DeleteFileW(ui::Widen(folder_ + "\\nowy.tsX").c_str());
    // The failing-approval test expects this title as the caption of its message box.
    ui::TApplication::Get().SetTitle("Pennato");
  }

  std::string folder_;
  std::string existing_;
};

// Pairs of description and pattern separated by '|': three pairs give three combo entries.
// SetFilterIndex counts from 1, while the combo selection read back counts from 0.
const char kOpenFilter[] =
    "Rozpoznawalne pliki|*.ts2;*.tsX|Pliki testowe|*.ts2|Niedokończone pliki testowe|*.tsX";

TEST_F(FileDialogs, OpenShowsTitleFilterAndFolderAndCancelKeepsFileName) {
  ui::TOpenDialog dialog;
  dialog.SetTitle("Otwórz test ...");
  dialog.SetFilter(kOpenFilter);
  dialog.SetInitialDir(folder_);
  dialog.SetFileName("poprzedni.ts2");
  HWND shown = nullptr;
  std::wstring folder;
  std::vector<std::wstring> entries;
  int selected = -1;
  // The script waits for the dialog by its title, reads its state, types a name and cancels. It
  // returns early when no dialog appeared, which the ASSERT below then reports.
  const bool chosen = ExecuteDriven(dialog, [&] {
    shown = WaitForFileDialog("Otwórz test ...");
    if (shown == nullptr) return;
    folder = FolderOf(shown);
    entries = FilterEntries(shown);
    selected = SelectedFilter(shown);
    // The typed name is thrown away by Cancel; the last check shows that Cancel leaves the name
    // set before Execute untouched.
    TypeFileName(shown, "Próba");
    Press(shown, IDCANCEL);
  });
  ASSERT_NE(shown, nullptr) << "no dialog with the title";
  EXPECT_EQ(folder, ui::Widen(folder_));
  const std::vector<std::wstring> expected{ui::Widen("Rozpoznawalne pliki"),
                                           ui::Widen("Pliki testowe"),
                                           ui::Widen("Niedokończone pliki testowe")};
  EXPECT_EQ(entries, expected);
  // With no filter index set, the first entry is selected (combo index 0).
  EXPECT_EQ(selected, 0);
  EXPECT_FALSE(chosen);
  EXPECT_EQ(dialog.FileName(), "poprzedni.ts2");
}

TEST_F(FileDialogs, OpenReturnsTheChosenFullPathAndFilterIndex) {
  ui::TOpenDialog dialog;
  dialog.SetTitle("Wybierz test");
  dialog.SetFilter(kOpenFilter);
  // Index 2 counts from 1 and names "Pliki testowe", which shows up as combo selection 1 in the
  // check below.
  dialog.SetFilterIndex(2);
  dialog.SetDefaultExt("ts2");
  dialog.SetInitialDir(folder_);
  dialog.SetOptions({TOpenOption::ofHideReadOnly, TOpenOption::ofPathMustExist,
                     TOpenOption::ofFileMustExist, TOpenOption::ofEnableSizing});
  int selected = -1;
  const bool chosen = ExecuteDriven(dialog, [&] {
    HWND shown = WaitForFileDialog("Wybierz test");
    if (shown == nullptr) return;
    selected = SelectedFilter(shown);
    TypeFileName(shown, "Próba.ts2");
    Press(shown, IDOK);
    // Waiting here keeps the script running until the dialog has closed after OK.
    WaitUntilGone(shown);
  });
  EXPECT_EQ(selected, 1);
  ASSERT_TRUE(chosen);
  // Only the name was typed; FileName holds the initial folder joined with it, which equals
  // existing_.
  EXPECT_EQ(dialog.FileName(), existing_);
  EXPECT_EQ(dialog.FilterIndex(), 2);
}

TEST_F(FileDialogs, OpenWithFileMustExistRefusesAMissingFile) {
  ui::TOpenDialog dialog;
  dialog.SetTitle("Wybierz test");
  dialog.SetFilter("Testy|*.ts2");
  dialog.SetDefaultExt("ts2");
  dialog.SetInitialDir(folder_);
  dialog.SetOptions({TOpenOption::ofPathMustExist, TOpenOption::ofFileMustExist});
  bool warned = false;
  bool still_open = false;
  int approvals = 0;
  // Counts calls only. The expectation of 0 shows that a missing file is refused by the dialog
  // itself, before OnCanClose is asked.
  dialog.OnCanClose = [&](bool&) { ++approvals; };
  const bool chosen = ExecuteDriven(dialog, [&] {
    HWND shown = WaitForFileDialog("Wybierz test");
    if (shown == nullptr) return;
    TypeFileName(shown, "brak");
    Press(shown, IDOK);
    // The dialog's own warning about the missing file is a separate box next to the dialog, and it
    // is dismissed before the dialog is checked.
    HWND warning = WaitForBoxBesides(shown);
    warned = warning != nullptr;
    if (warning != nullptr) {
      Press(warning, IDOK);
      WaitUntilGone(warning);
    }
    // The pause gives the dialog time to close if it were going to, so the visibility check that
    // follows means something.
    Sleep(200);
    still_open = IsWindowVisible(shown) != FALSE;
    Press(shown, IDCANCEL);
  });
  EXPECT_TRUE(warned);
  EXPECT_TRUE(still_open);
  EXPECT_EQ(approvals, 0);
  EXPECT_FALSE(chosen);
  // No name was set beforehand, so FileName stays empty after Cancel.
  EXPECT_EQ(dialog.FileName(), "");
}

TEST_F(FileDialogs, RefusedCloseApprovalKeepsTheDialogOpen) {
  ui::TSaveDialog dialog;
  dialog.SetTitle("Zapisz test");
  dialog.SetFilter("Plik testowy|*.ts2");
  dialog.SetDefaultExt("ts2");
  dialog.SetInitialDir(folder_);
  // Atomic because the driver thread polls it while the dialog thread increments it.
  std::atomic<int> approvals{0};
  // The first call refuses (1 > 1 is false) and the second approves (2 > 1), so the dialog closes
  // only on the second OK.
  dialog.OnCanClose = [&](bool& can_close) { can_close = ++approvals > 1; };
  bool open_after_refusal = false;
  const bool chosen = ExecuteDriven(dialog, [&] {
    HWND shown = WaitForFileDialog("Zapisz test");
    if (shown == nullptr) return;
    TypeFileName(shown, "nowy");
    Press(shown, IDOK);
    // Waits until the refusal has run before checking that the dialog is still open.
    WaitFor([&]() -> HWND { return approvals == 1 ? shown : nullptr; });
    Sleep(200);
    open_after_refusal = IsWindowVisible(shown) != FALSE;
    Press(shown, IDOK);
    WaitUntilGone(shown);
  });
  EXPECT_TRUE(open_after_refusal);
  EXPECT_EQ(approvals, 2);
  ASSERT_TRUE(chosen);
  // "nowy" was typed; the default extension ts2 and the initial folder complete it.
  EXPECT_EQ(dialog.FileName(), folder_ + "\\nowy.ts2");
}

TEST_F(FileDialogs, FailingCloseApprovalIsShownAndKeepsTheDialogOpen) {
  ui::TSaveDialog dialog;
  dialog.SetTitle("Zapisz test");
  dialog.SetInitialDir(folder_);
  dialog.SetFileName("Test");
  // The expectations show the thrown message appearing in a box captioned with the application
  // title, with a full stop added to its text.
  dialog.OnCanClose = [](bool&) { throw ui::Exception("Nie można zatwierdzić"); };
  std::wstring caption, message;
  bool still_open = false;
  const bool chosen = ExecuteDriven(dialog, [&] {
    HWND shown = WaitForFileDialog("Zapisz test");
    if (shown == nullptr) return;
    // No name is typed, so the preset "Test" is submitted.
    Press(shown, IDOK);
    HWND box = WaitForBoxBesides(shown);
    if (box != nullptr) {
      caption = WindowText(box);
      message = BoxMessage(box);
      Press(box, IDOK);
      WaitUntilGone(box);
    }
    Sleep(200);
    still_open = IsWindowVisible(shown) != FALSE;
    Press(shown, IDCANCEL);
  });
  EXPECT_EQ(caption, L"Pennato");
  EXPECT_EQ(message, ui::Widen("Nie można zatwierdzić."));
  EXPECT_TRUE(still_open);
  EXPECT_FALSE(chosen);
  // The exception leaves the preset name in place.
  EXPECT_EQ(dialog.FileName(), "Test");
}

// The editor's save dialog carries ofFileMustExist, yet saves new files.
// No filter here: the dialog would take the extension to add from it.
TEST_F(FileDialogs, SaveAcceptsANewFileDespiteFileMustExistAndAddsDefaultExt) {
  ui::TSaveDialog dialog;
  dialog.SetTitle("Zapisz test");
  dialog.SetDefaultExt("tsX");
  dialog.SetInitialDir(folder_);
  dialog.SetFileName("nowy");
  dialog.SetOptions({TOpenOption::ofOverwritePrompt, TOpenOption::ofHideReadOnly,
                     TOpenOption::ofPathMustExist, TOpenOption::ofFileMustExist,
                     TOpenOption::ofNoDereferenceLinks, TOpenOption::ofEnableSizing});
  int approvals = 0;
  dialog.OnCanClose = [&](bool&) { ++approvals; };
  const bool chosen = ExecuteDriven(dialog, [&] {
    HWND shown = WaitForFileDialog("Zapisz test");
    if (shown == nullptr) return;
    // OK submits the preset "nowy". SetUp deleted nowy.tsX, so no overwrite prompt stands in the
    // way.
    Press(shown, IDOK);
    WaitUntilGone(shown);
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(approvals, 1);
  // The extension from SetDefaultExt is appended with its case kept, even though ofFileMustExist
  // is set.
  EXPECT_EQ(dialog.FileName(), folder_ + "\\nowy.tsX");
}

TEST_F(FileDialogs, SaveWithOverwritePromptAsksBeforeReplacingAFile) {
  ui::TSaveDialog dialog;
  dialog.SetTitle("Zapisz test");
  dialog.SetFilter("Plik testowy|*.ts2");
  dialog.SetDefaultExt("ts2");
  dialog.SetInitialDir(folder_);
  // "Próba" plus the default extension ts2 names the file SetUp created, so the overwrite prompt
  // must appear.
  dialog.SetFileName("Próba");
  dialog.SetOptions({TOpenOption::ofOverwritePrompt});
  bool asked = false;
  const bool chosen = ExecuteDriven(dialog, [&] {
    HWND shown = WaitForFileDialog("Zapisz test");
    if (shown == nullptr) return;
    Press(shown, IDOK);
    HWND prompt = WaitForBoxBesides(shown);
    asked = prompt != nullptr;
    // IDYES accepts the replacement, after which the dialog closes with existing_ chosen.
    if (prompt != nullptr) Press(prompt, IDYES);
    WaitUntilGone(shown);
  });
  EXPECT_TRUE(asked);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(dialog.FileName(), existing_);
}

TEST_F(FileDialogs, MissingInitialDirOpensInTheDialogsOwnFolder) {
  const std::string missing = folder_ + "\\brak-folderu";
  ui::TOpenDialog dialog;
  dialog.SetTitle("Wybierz test");
  // Only a non-empty folder different from the missing one is required, not any particular
  // fallback.
  dialog.SetInitialDir(missing);
  std::wstring folder;
  const bool chosen = ExecuteDriven(dialog, [&] {
    HWND shown = WaitForFileDialog("Wybierz test");
    if (shown == nullptr) return;
    folder = FolderOf(shown);
    Press(shown, IDCANCEL);
  });
  EXPECT_FALSE(chosen);
  EXPECT_FALSE(folder.empty());
  EXPECT_NE(folder, ui::Widen(missing));
}

TEST(ShowMessage, ShowsTheTextCaptionedWithTheApplicationTitle) {
  // This title differs from the fixture's, so the caption is shown to follow the current
  // application title.
  ui::TApplication::Get().SetTitle("Ludvar");
  const auto box = test_support::CaptureMessageBox(
      [] { ui::ShowMessage("Podaj imię użytkownika !!!"); });
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.caption, L"Ludvar");
  // Unlike the exception message above, this text is expected exactly as given.
  EXPECT_EQ(box.text, ui::Widen("Podaj imię użytkownika !!!"));
}

}  // namespace
