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

#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/dialogs.h"
#include "ui/sysutils.h"
#include "ui/text.h"

namespace {

using ui::TOpenOption;

// --- Finding and driving the dialogs from the driver thread ---------------

struct DialogSearch {
  std::vector<HWND> found;
};

BOOL CALLBACK CollectDialog(HWND window, LPARAM lparam) {
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t class_name[16] = L"";
  GetClassNameW(window, class_name, 16);
  if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
      wcscmp(class_name, L"#32770") == 0) {
    reinterpret_cast<DialogSearch*>(lparam)->found.push_back(window);
  }
  return TRUE;
}

std::vector<HWND> ProcessDialogs() {
  DialogSearch search;
  EnumWindows(CollectDialog, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

std::wstring WindowText(HWND window) {
  wchar_t text[1024] = L"";
  GetWindowTextW(window, text, 1024);
  return text;
}

HWND WaitFor(const std::function<HWND()>& find, DWORD ms = 5000) {
  const DWORD start = GetTickCount();
  do {
    if (HWND window = find()) return window;
    Sleep(20);
  } while (GetTickCount() - start < ms);
  return nullptr;
}

// The file dialog, told by its title.
HWND WaitForFileDialog(const std::string& title) {
  const std::wstring caption = ui::Widen(title);
  return WaitFor([&]() -> HWND {
    for (HWND dialog : ProcessDialogs()) {
      if (WindowText(dialog) == caption) return dialog;
    }
    return nullptr;
  });
}

// Any other box: the dialog's own warnings or the application's error box.
HWND WaitForBoxBesides(HWND file_dialog) {
  return WaitFor([&]() -> HWND {
    for (HWND dialog : ProcessDialogs()) {
      if (dialog != file_dialog) return dialog;
    }
    return nullptr;
  });
}

bool WaitUntilGone(HWND dialog, DWORD ms = 5000) {
  const DWORD start = GetTickCount();
  while (IsWindow(dialog) && IsWindowVisible(dialog)) {
    if (GetTickCount() - start >= ms) return false;
    Sleep(20);
  }
  return true;
}

// The file name field is an edit inside the dialog's file name combo box.
void TypeFileName(HWND dialog, const std::string& name) {
  HWND edit = test_support::FindFileNameEdit(dialog);
  SendMessageW(edit, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(ui::Widen(name).c_str()));
}

void Press(HWND dialog, int button) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(dialog, button)));
}

std::wstring FolderOf(HWND dialog) {
  wchar_t folder[MAX_PATH] = L"";
  SendMessageW(dialog, CDM_GETFOLDERPATH, MAX_PATH, reinterpret_cast<LPARAM>(folder));
  return folder;
}

std::vector<std::wstring> FilterEntries(HWND dialog) {
  HWND combo = GetDlgItem(dialog, cmb1);
  std::vector<std::wstring> entries;
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  for (LRESULT i = 0; i < count; ++i) {
    wchar_t text[256] = L"";
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
    entries.push_back(text);
  }
  return entries;
}

int SelectedFilter(HWND dialog) {
  return static_cast<int>(SendMessageW(GetDlgItem(dialog, cmb1), CB_GETCURSEL, 0, 0));
}

std::wstring BoxMessage(HWND box) {
  std::wstring text;
  EnumChildWindows(box, test_support::detail::LongestStatic, reinterpret_cast<LPARAM>(&text));
  return text;
}

// Runs the dialog on this thread and script on a driver thread. Whatever
// the script leaves open is cancelled, so a failed step cannot hang a test.
bool ExecuteDriven(ui::TOpenDialog& dialog, const std::function<void()>& script) {
  std::atomic<bool> closed{false};
  std::thread driver([&] {
    script();
    const DWORD start = GetTickCount();
    while (!closed) {
      if (GetTickCount() - start > 5000) {
        for (HWND open : ProcessDialogs()) Press(open, IDCANCEL);
      }
      Sleep(50);
    }
  });
  bool result = false;
  try {
    result = dialog.Execute();
  } catch (...) {
    closed = true;
    driver.join();
    throw;
  }
  closed = true;
  driver.join();
  return result;
}

// --- Fixture: a folder of its own with one existing test file -------------

class FileDialogs : public testing::Test {
 protected:
  void SetUp() override {
    folder_ = TEST_OUTPUT_DIR "/dialogs";
    for (char& c : folder_) {
      if (c == '/') c = '\\';
    }
    CreateDirectoryW(ui::Widen(folder_).c_str(), nullptr);
    existing_ = folder_ + "\\Próba.ts2";
    HANDLE file = CreateFileW(ui::Widen(existing_).c_str(), GENERIC_WRITE, 0, nullptr,
                              CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    CloseHandle(file);
    DeleteFileW(ui::Widen(folder_ + "\\nowy.tsX").c_str());
    ui::TApplication::Get().SetTitle("Pennato");
  }

  std::string folder_;
  std::string existing_;
};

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
  const bool chosen = ExecuteDriven(dialog, [&] {
    shown = WaitForFileDialog("Otwórz test ...");
    if (shown == nullptr) return;
    folder = FolderOf(shown);
    entries = FilterEntries(shown);
    selected = SelectedFilter(shown);
    TypeFileName(shown, "Próba");
    Press(shown, IDCANCEL);
  });
  ASSERT_NE(shown, nullptr) << "no dialog with the title";
  EXPECT_EQ(folder, ui::Widen(folder_));
  const std::vector<std::wstring> expected{ui::Widen("Rozpoznawalne pliki"),
                                           ui::Widen("Pliki testowe"),
                                           ui::Widen("Niedokończone pliki testowe")};
  EXPECT_EQ(entries, expected);
  EXPECT_EQ(selected, 0);
  EXPECT_FALSE(chosen);
  EXPECT_EQ(dialog.FileName(), "poprzedni.ts2");
}

TEST_F(FileDialogs, OpenReturnsTheChosenFullPathAndFilterIndex) {
  ui::TOpenDialog dialog;
  dialog.SetTitle("Wybierz test");
  dialog.SetFilter(kOpenFilter);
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
    WaitUntilGone(shown);
  });
  EXPECT_EQ(selected, 1);
  ASSERT_TRUE(chosen);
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
  dialog.OnCanClose = [&](bool&) { ++approvals; };
  const bool chosen = ExecuteDriven(dialog, [&] {
    HWND shown = WaitForFileDialog("Wybierz test");
    if (shown == nullptr) return;
    TypeFileName(shown, "brak");
    Press(shown, IDOK);
    HWND warning = WaitForBoxBesides(shown);
    warned = warning != nullptr;
    if (warning != nullptr) {
      Press(warning, IDOK);
      WaitUntilGone(warning);
    }
    Sleep(200);
    still_open = IsWindowVisible(shown) != FALSE;
    Press(shown, IDCANCEL);
  });
  EXPECT_TRUE(warned);
  EXPECT_TRUE(still_open);
  EXPECT_EQ(approvals, 0);
  EXPECT_FALSE(chosen);
  EXPECT_EQ(dialog.FileName(), "");
}

TEST_F(FileDialogs, RefusedCloseApprovalKeepsTheDialogOpen) {
  ui::TSaveDialog dialog;
  dialog.SetTitle("Zapisz test");
  dialog.SetFilter("Plik testowy|*.ts2");
  dialog.SetDefaultExt("ts2");
  dialog.SetInitialDir(folder_);
  std::atomic<int> approvals{0};
  dialog.OnCanClose = [&](bool& can_close) { can_close = ++approvals > 1; };
  bool open_after_refusal = false;
  const bool chosen = ExecuteDriven(dialog, [&] {
    HWND shown = WaitForFileDialog("Zapisz test");
    if (shown == nullptr) return;
    TypeFileName(shown, "nowy");
    Press(shown, IDOK);
    WaitFor([&]() -> HWND { return approvals == 1 ? shown : nullptr; });
    Sleep(200);
    open_after_refusal = IsWindowVisible(shown) != FALSE;
    Press(shown, IDOK);
    WaitUntilGone(shown);
  });
  EXPECT_TRUE(open_after_refusal);
  EXPECT_EQ(approvals, 2);
  ASSERT_TRUE(chosen);
  EXPECT_EQ(dialog.FileName(), folder_ + "\\nowy.ts2");
}

TEST_F(FileDialogs, FailingCloseApprovalIsShownAndKeepsTheDialogOpen) {
  ui::TSaveDialog dialog;
  dialog.SetTitle("Zapisz test");
  dialog.SetInitialDir(folder_);
  dialog.SetFileName("Test");
  dialog.OnCanClose = [](bool&) { throw ui::Exception("Nie można zatwierdzić"); };
  std::wstring caption, message;
  bool still_open = false;
  const bool chosen = ExecuteDriven(dialog, [&] {
    HWND shown = WaitForFileDialog("Zapisz test");
    if (shown == nullptr) return;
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
    Press(shown, IDOK);
    WaitUntilGone(shown);
  });
  ASSERT_TRUE(chosen);
  EXPECT_EQ(approvals, 1);
  EXPECT_EQ(dialog.FileName(), folder_ + "\\nowy.tsX");
}

TEST_F(FileDialogs, SaveWithOverwritePromptAsksBeforeReplacingAFile) {
  ui::TSaveDialog dialog;
  dialog.SetTitle("Zapisz test");
  dialog.SetFilter("Plik testowy|*.ts2");
  dialog.SetDefaultExt("ts2");
  dialog.SetInitialDir(folder_);
  dialog.SetFileName("Próba");
  dialog.SetOptions({TOpenOption::ofOverwritePrompt});
  bool asked = false;
  const bool chosen = ExecuteDriven(dialog, [&] {
    HWND shown = WaitForFileDialog("Zapisz test");
    if (shown == nullptr) return;
    Press(shown, IDOK);
    HWND prompt = WaitForBoxBesides(shown);
    asked = prompt != nullptr;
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
  ui::TApplication::Get().SetTitle("Ludvar");
  const auto box = test_support::CaptureMessageBox(
      [] { ui::ShowMessage("Podaj imię użytkownika !!!"); });
  ASSERT_TRUE(box.seen);
  EXPECT_EQ(box.caption, L"Ludvar");
  EXPECT_EQ(box.text, ui::Widen("Podaj imię użytkownika !!!"));
}

}  // namespace
