// The editor window's test fixture: the window created as the program
// creates it, and the user's hands on it (mouse presses on the bar's
// buttons, clicks on radio buttons, Alt and a letter, keys, typing).
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "editor/edytor.h"
#include "tests/wine/ui_screenshot.h"
#include "tests/wine/ui_test_support.h"
#include "ui/application.h"
#include "ui/text.h"

namespace editor_test {

const std::string kOutput = TEST_OUTPUT_DIR;

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ui::TApplication::Get().SetTitle("Pennato");
    edytor = std::make_unique<TEdytor>();
    // The main window, as in the program: activation that returns to the
    // application after a message box goes on to it.
    ui::TApplication::Get().SetMainForm(edytor.get());
    edytor->FormCreate();
    edytor->Show();
    Pump();
  }
  void TearDown() override { edytor.reset(); }

  void Pump() {
    ui::TApplication::Get().ProcessMessages();
    test_support::PumpMessages(20);
    ui::TApplication::Get().ProcessMessages();
  }
  HWND Target() { return GetFocus() != nullptr ? GetFocus() : edytor->Handle(); }
  void Key(WORD key) {
    PostMessageW(Target(), WM_KEYDOWN, key, 0);
    Pump();
  }
  void Alt(wchar_t letter) {
    PostMessageW(Target(), WM_SYSCHAR, letter, 1 << 29);
    Pump();
  }
  void Type(const std::string& text) {
    for (wchar_t c : ui::Widen(text)) SendMessageW(Target(), WM_CHAR, c, 0);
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

  void Shot(const std::string& name) {
    Pump();
    test_support::PumpMessages(100);
    EXPECT_TRUE(test_support::SaveBmp(test_support::CaptureWindow(edytor->Handle()),
                                      kOutput + "/editor_" + name + ".bmp"));
  }

  std::unique_ptr<TEdytor> edytor;
};

}  // namespace editor_test
