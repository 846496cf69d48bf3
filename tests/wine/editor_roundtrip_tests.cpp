// A test travels from the editor to the examination program: written and
// saved in the editor window, loaded in the exam window and taken to its
// summary.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "exam/egzamin.h"
#include "exam/statisticsfile.h"
#include "tests/wine/editor_test_support.h"
#include "ui/sysfiles.h"

namespace {

using editor_test::EditorTest;

TEST_F(EditorTest, ATestWrittenInTheEditorIsTakenToItsSummaryInTheExamWindow) {
  const std::string path =
      editor_test::FreshFile(editor_test::Folder("editor roundtrip") + "\\Rzeki, jeziora.ts2");
  BeginTest("Rzeki, jeziora", "Jan Kowalski", "Dwa pytania, oba o rzekach", 2);
  WriteQuestion("Najdłuższa rzeka, w kraju", 1, 2, Own::No);
  Alt(L'N');
  WriteQuestion("Rzeka przez Kraków", 0, 3, Own::No);
  Alt(L'N');
  SaveThroughDialog(path);
  ASSERT_TRUE(ui::FileExists(path));

  // Assigning keyboard_form sends Key and Alt to the exam window instead of the editor.
  TEgzamin egzamin;
  keyboard_form = &egzamin;
  exam::SystemDirectory = editor_test::kOutput;
  // The file is deleted so the exam window starts without one left by an earlier run.
  DeleteFileW(ui::Widen(editor_test::kOutput + "\\MSStr32.dll").c_str());
  egzamin.Show();
  Pump();
  egzamin.LoadTestFile(path);
  ASSERT_TRUE(egzamin.SpeedButton3.Visible()) << "the examination program accepts the test";
  EXPECT_EQ(egzamin.TSName.Caption(), "\"Rzeki\x82 jeziora\"");
  EXPECT_EQ(egzamin.TSAutor.Caption(), "Jan Kowalski");
  EXPECT_EQ(egzamin.TSPyt.Caption(), "2");
  // 5 is 2 + 3, the points of the two questions; 0 is their own answers.
  EXPECT_EQ(egzamin.TSPkt.Caption(), "5");
  EXPECT_EQ(egzamin.TSSam.Caption(), "0");

  egzamin.NameEdit.SetText("Ola");
  egzamin.NameEdit.SetFocus();
  // Enter after the name starts the first question.
  Key(VK_RETURN);
  ASSERT_EQ(egzamin.NrPyt.Caption(), "1");
  EXPECT_EQ(egzamin.odpB.Caption(), "Najdłuższa rzeka\x82 w kraju B");
  // B is the correct letter of the first question, so its 2 points are scored.
  Alt(L'b');
  Key(VK_RETURN);
  EXPECT_EQ(egzamin.ZdobytoPkt.Caption(), "2");
  Key(VK_RETURN);
  // A, letter 0, is the correct answer of the second question.
  Alt(L'a');
  Key(VK_RETURN);
  Key(VK_RETURN);
  ASSERT_TRUE(egzamin.Panel4.Visible()) << "the summary";
  // Both answers are correct, so all 5 of 5 points are scored.
  EXPECT_EQ(egzamin.RxLabel8.Caption(), "Zdobyłeś 100% całości punktów.");
}

}  // namespace
