// Printing for real, read back from the PDF printers (ui_printing_support.h).
#include <windows.h>

#include <dlgs.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/wine/ui_printing_support.h"
#include "tests/wine/ui_test_support.h"
#include "ui/printers.h"
#include "ui/text.h"

namespace {

using test_support::PdfText;
using test_support::PrintedText;
using test_support::SplitPages;
using test_support::WaitForPdf;
using test_support::WithDialog;

// A job title of this run only, so that a test finds its own file.
std::string UniqueTitle(const std::string& test) {
  // The process id and tick count make the title differ between runs and between tests. WaitForPdf
  // finds a job's file by this title as a prefix, so a shared title could match another job's
  // file.
  return "ui_printers_" + test + "_" + std::to_string(GetCurrentProcessId()) + "_" +
         std::to_string(GetTickCount());
}

// CB_GETLBTEXTLEN gives the length without the terminator. The string is sized to it, and
// CB_GETLBTEXT writes its terminator just past the string's end. Gives an empty name when nothing
// is selected.
std::wstring SelectedPrinter(HWND dialog) {
  HWND combo = GetDlgItem(dialog, cmb4);
  const LRESULT index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return std::wstring();
  std::wstring name(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)), L'\0');
  SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&name[0]));
  return name;
}

// Posted rather than sent, so the dialog handles the click in its own loop and the callback
// returns at once.
void Press(HWND dialog, int button) {
  PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED), 0);
}

TEST(PrinterText, LinesComeOutInOrderOneRowEachAndGoOnToANewPage) {
  ui::TPrinter printer;
  printer.SetTitle(UniqueTitle("lines"));
  const std::string long_line =
      "1. Egzamin z geografii Polski, Jan Kowalski, 12.03.2024 10:15:00. Czas egzaminu: 10 "
      "minut 0 sekund. Zdobyto 17pkt. (85%) a stracono 3pkt. Ocena: bardzo dobry, bez "
      "dodatkowych punktów za własne odpowiedzi, wszystkie pytania z listy pierwszej";
  // The two non-ASCII lines check text in both cases. The long line is wider than a printed row,
  // and the 120 short lines carry the job onto a second page.
  std::vector<std::string> lines = {"Zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ", long_line};
  for (int i = 1; i <= 120; ++i) lines.push_back("Linia " + std::to_string(i));

  ui::TPrinterText channel(printer);
  channel.Rewrite();
  ui::TFont font;  // "MS Sans Serif", 11 pixels on the screen: 8 point
  printer.SetFont(font);
  LOGFONTW chosen{};
  GetObjectW(GetCurrentObject(printer.Handle(), OBJ_FONT), sizeof chosen, &chosen);
  // The expected height is 8 points at the printer's vertical resolution, negated to give the
  // character height. For example, at 600 dpi MulDiv(8, 600, 72) rounds 66.67 up to 67, so
  // lfHeight is -67.
  EXPECT_EQ(chosen.lfHeight, -MulDiv(8, GetDeviceCaps(printer.Handle(), LOGPIXELSY), 72));
  EXPECT_STREQ(chosen.lfFaceName, L"MS Sans Serif");
  for (const std::string& line : lines) channel.WriteLine(line);
  channel.Close();
  EXPECT_FALSE(printer.Printing());

  const std::wstring pdf = WaitForPdf("PDF", printer.Title());
  ASSERT_FALSE(pdf.empty()) << "no PDF for " << printer.Title();
  const PrintedText printed = SplitPages(PdfText(pdf));
  DeleteFileW(pdf.c_str());

  EXPECT_EQ(printed.pages, 2);
  // Each line is one printed row, but the long one, which goes on in the
  // rows below it.
  EXPECT_TRUE(test_support::RowsHoldLines(printed, lines));
  // RowsHoldLines already tied each line to its rows, so there are more rows than lines only if
  // the long line took more than one.
  EXPECT_GT(printed.rows.size(), lines.size()) << "the long line was not broken";
}

// Rewrite then Close with nothing written still makes one page, with no text on it.
TEST(PrinterText, AnEmptyJobPrintsAnEmptyPage) {
  ui::TPrinter printer;
  printer.SetTitle(UniqueTitle("empty"));
  ui::TPrinterText channel(printer);
  channel.Rewrite();
  channel.Close();
  const std::wstring pdf = WaitForPdf("PDF", printer.Title());
  ASSERT_FALSE(pdf.empty());
  const PrintedText printed = SplitPages(PdfText(pdf));
  DeleteFileW(pdf.c_str());
  EXPECT_EQ(printed.pages, 1);
  EXPECT_TRUE(printed.rows.empty());
}

// Whether a one-line job comes out of the named printer.
bool PrintsOn(ui::TPrinter& printer, const std::string& name, const std::string& test) {
  printer.SetTitle(UniqueTitle(test));
  ui::TPrinterText channel(printer);
  channel.Rewrite();
  // The title doubles as the one printed line.
  channel.WriteLine(printer.Title());
  channel.Close();
  const std::wstring pdf = WaitForPdf(name, printer.Title());
  DeleteFileW(pdf.c_str());
  return !pdf.empty();
}

TEST(Printer, WithNoPrinterChosenAJobGoesToTheDefaultPrinter) {
  EXPECT_FALSE(ui::Printer().Chosen());
  EXPECT_EQ(ui::Printer().PrinterName(), "PDF");

  ui::TPrinter printer;
  EXPECT_TRUE(PrintsOn(printer, "PDF", "default"));
}

TEST(PrintDialog, ApprovedChoiceIsRememberedAndCancelKeepsIt) {
  ui::TPrinter printer;
  ui::TPrintDialog dialog(printer);
  std::wstring shown;
  bool approved = false;

  // First showing: the default printer; choose the other one, two copies.
  ASSERT_TRUE(WithDialog([&] { approved = dialog.Execute(nullptr); },
                         [&](HWND window) {
                           test_support::PumpUntil([&] { return IsWindowVisible(window); }, 2000);
                           shown = SelectedPrinter(window);
                           HWND combo = GetDlgItem(window, cmb4);
                           // CB_SELECTSTRING changes the selection without notifying the dialog,
                           // so CBN_SELCHANGE is sent by hand to make it take up PDF2.
                           SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(L"PDF2"));
                           SendMessageW(window, WM_COMMAND, MAKEWPARAM(cmb4, CBN_SELCHANGE),
                                        reinterpret_cast<LPARAM>(combo));
                           // The field set here to 2 is the one checked below as dmCopies.
                           SetDlgItemTextW(window, edt3, L"2");
                           Press(window, IDOK);
                         }));
  EXPECT_EQ(shown, L"PDF");
  EXPECT_TRUE(approved);
  EXPECT_TRUE(printer.Chosen());
  EXPECT_EQ(printer.PrinterName(), "PDF2");
  ASSERT_NE(printer.DevMode(), nullptr);
  EXPECT_EQ(printer.DevMode()->dmCopies, 2);

  // Second showing starts from that choice; cancelled, it changes nothing.
  ASSERT_TRUE(WithDialog([&] { approved = dialog.Execute(nullptr); },
                         [&](HWND window) {
                           shown = SelectedPrinter(window);
                           Press(window, IDCANCEL);
                         }));
  EXPECT_EQ(shown, L"PDF2");
  EXPECT_FALSE(approved);
  EXPECT_EQ(printer.PrinterName(), "PDF2");
  EXPECT_EQ(printer.DevMode()->dmCopies, 2);

  EXPECT_TRUE(PrintsOn(printer, "PDF2", "chosen"));
}

TEST(Printer, FailuresRaiseEPrinterAndAnAbandonedChannelEndsItsJob) {
  ui::TPrinter printer;
  // A name with no printer behind it makes BeginDoc fail when it opens the printer.
  printer.SetPrinter("Brak drukarki", nullptr);
  try {
    printer.BeginDoc();
    ADD_FAILURE() << "a job started on a missing printer";
  } catch (const ui::EPrinter& error) {
    EXPECT_EQ(error.Message(), "Cannot open printer \"Brak drukarki\"");
  }
  EXPECT_FALSE(printer.Printing());

  ui::TPrinter idle;
  // EndDoc with no job started, and WriteLine or Close on a channel never opened by Rewrite, each
  // raise EPrinter.
  EXPECT_THROW(idle.EndDoc(), ui::EPrinter);
  ui::TPrinterText unopened(idle);
  EXPECT_THROW(unopened.WriteLine("x"), ui::EPrinter);
  EXPECT_THROW(unopened.Close(), ui::EPrinter);

  ui::TPrinter busy;
  busy.SetTitle(UniqueTitle("abandoned"));
  {
    ui::TPrinterText channel(busy);
    channel.Rewrite();
    EXPECT_THROW(busy.BeginDoc(), ui::EPrinter);
    channel.WriteLine("nie do druku");
  }
  EXPECT_FALSE(busy.Printing());
}

}  // namespace
