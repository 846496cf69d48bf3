// The editor window's test fixture: the window created as the program
// creates it, and the user's hands on it (mouse presses on the bar's
// buttons, clicks on radio buttons, Alt and a letter, keys, typing).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/edytor.h"
#include "editor/settings.h"
#include "tests/wine/dialog_driver.h"
#include "tests/wine/ui_screenshot.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/registry.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace editor_test {

const std::string kOutput = TEST_OUTPUT_DIR;

// A folder of the test output, made when missing, with backslashes.
inline std::string Folder(const std::string& name) {
  std::string folder = kOutput + "/" + name;
  for (char& c : folder) {
    if (c == '/') c = '\\';
  }
  CreateDirectoryW(ui::Widen(folder).c_str(), nullptr);
  return folder;
}

// The path, with any file that an earlier run left there removed.
inline std::string FreshFile(const std::string& path) {
  DeleteFileW(ui::Widen(path).c_str());
  return path;
}

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::TApplication::Get().SetTitle("Pennato");
    edytor = std::make_unique<TEdytor>();
    // The main window, as in the program: activation that returns to the
    // application after a message box goes on to it.
    ui::TApplication::Get().SetMainForm(edytor.get());
    RecordTheProgram();
    edytor->FormCreate();
    edytor->Show();
    Pump();
  }
  void TearDown() override { edytor.reset(); }

  // The editor counts as recorded under the built program's path, so that
  // creating the window here writes only the icon file and never points the
  // shell's verbs at a test executable.
  static void RecordTheProgram() {
    ui::TRegistry registry;
    ASSERT_TRUE(registry.OpenKey(editor::settings::kEditorKey, true));
    if (!ui::FileExists(registry.ReadString(editor::settings::kPathValue))) {
      registry.WriteString(editor::settings::kPathValue,
                           ui::ExecutableDirectory() + "\\..\\bin\\Pennato.exe");
    }
  }

  void Pump() { test_support::PumpApplication(); }
  // The window that takes the keys while no control has the focus.
  HWND KeyWindow() {
    return keyboard_form != nullptr ? keyboard_form->Handle() : edytor->Handle();
  }
  void Key(WORD key) { test_support::PressKey(KeyWindow(), key); }
  void Alt(wchar_t letter) { test_support::PressAlt(KeyWindow(), letter); }
  void Type(const std::string& text) {
    for (wchar_t c : ui::Widen(text)) {
      SendMessageW(test_support::KeyTarget(KeyWindow()), WM_CHAR, c, 0);
    }
    Pump();
  }
  // A press of the left mouse button on a glyph button, as its parent gets it.
  void Press(ui::TSpeedButton& button) {
    HWND parent = button.Parent()->Handle();
    const LPARAM at = MAKELPARAM(button.Left() + button.Width() / 2, button.Top() + button.Height() / 2);
    SendMessageW(parent, WM_MOUSEMOVE, 0, at);
    SendMessageW(parent, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(parent, WM_LBUTTONUP, 0, at);
    Pump();
  }
  void Click(ui::TRadioButton& radio) {
    SendMessageW(radio.Handle(), BM_CLICK, 0, 0);
    Pump();
  }

  void FillHeader(const std::string& name, const std::string& author,
                  const std::string& description, int count) {
    edytor->NazwaT.SetText(name);
    edytor->AutorT.SetText(author);
    edytor->OpisT.SetText(description);
    edytor->IlePyt.SetValue(count);
  }
  // A new test begun: the bar's new-test button pressed, the header filled
  // and Alt+D on to the first question.
  void BeginTest(const std::string& name, const std::string& author,
                 const std::string& description, int count) {
    Press(edytor->SpeedButton1);
    FillHeader(name, author, description, count);
    Alt(L'D');
  }
  enum class Own { Unset, No, Yes };
  // The question text, its answers "<text> A" to "<text> E", the letter
  // 0 to 4, the points and the own answer.
  void WriteQuestion(const std::string& text, int letter, int points, Own own, int extra = 1) {
    edytor->Pytanie.SetText(text);
    ui::TEdit* answers[5] = {&edytor->A, &edytor->B, &edytor->C, &edytor->D, &edytor->E};
    for (int i = 0; i < 5; ++i) {
      answers[i]->SetText(text + " " + static_cast<char>('A' + i));
    }
    ui::TRadioButton* letters[5] = {&edytor->OdpA, &edytor->OdpB, &edytor->OdpC, &edytor->OdpD,
                                    &edytor->OdpE};
    Click(*letters[letter]);
    edytor->Lpkt.SetValue(points);
    if (own == Own::No) Click(edytor->SamNo);
    if (own == Own::Yes) {
      Click(edytor->SamYes);
      edytor->SamAdd.SetValue(extra);
    }
  }

  // The save button pressed, the name typed into the real dialog, approved.
  void SaveThroughDialog(const std::string& typed) {
    test_support::RunDriven([&] { Press(edytor->SaveAs); },
                            [&] {
                              HWND dialog = test_support::WaitForFileDialog("Zapisz test");
                              if (dialog == nullptr) return;
                              test_support::TypeFileName(dialog, typed);
                              test_support::Press(dialog, IDOK);
                              test_support::WaitUntilGone(dialog);
                            });
  }
  void CancelSaveDialog() {
    test_support::RunDriven([&] { Press(edytor->SaveAs); },
                            [&] {
                              HWND dialog = test_support::WaitForFileDialog("Zapisz test");
                              if (dialog != nullptr) test_support::Press(dialog, IDCANCEL);
                            });
  }
  // "Otwórz", the path typed into the real dialog, approved; the filter
  // entries that the dialog listed, when the first one was selected.
  std::vector<std::wstring> OpenThroughDialog(const std::string& path) {
    std::vector<std::wstring> filters;
    test_support::RunDriven([&] { Press(edytor->SpeedButton2); },
                            [&] {
                              HWND dialog = test_support::WaitForFileDialog("Otwórz test ...");
                              if (dialog == nullptr) return;
                              filters = test_support::FilterEntries(dialog);
                              if (test_support::SelectedFilter(dialog) != 0) filters.clear();
                              test_support::TypeFileName(dialog, path);
                              test_support::Press(dialog, IDOK);
                              test_support::WaitUntilGone(dialog);
                            });
    return filters;
  }

  void Shot(const std::string& name) {
    Pump();
    test_support::PumpMessages(100);
    EXPECT_TRUE(test_support::SaveBmp(test_support::CaptureWindow(edytor->Handle()),
                                      kOutput + "/editor_" + name + ".bmp"));
  }

  std::unique_ptr<TEdytor> edytor;
  // The window that takes the keys while no control has the focus, when it
  // is not the editor's.
  ui::TForm* keyboard_form = nullptr;
};

}  // namespace editor_test
