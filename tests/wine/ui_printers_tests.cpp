// Printing for real: tools/cups.sh runs a print server with the PDF printers
// "PDF" (the default) and "PDF2", which write each job as a PDF file into a
// folder of their own. A test prints, waits for its file and reads the text
// back with pdftotext.
#include <windows.h>

#include <dlgs.h>
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "tests/wine/ui_test_support.h"
#include "ui/printers.h"
#include "ui/text.h"

namespace {

const std::wstring kPdfFolders = L"Z:\\var\\spool\\cups-pdf\\brenvik\\";

// A job title of this run only, so that a test finds its own file.
std::string UniqueTitle(const std::string& test) {
  return "ui_printers_" + test + "_" + std::to_string(GetCurrentProcessId()) + "_" +
         std::to_string(GetTickCount());
}

std::string ReadBytes(const std::wstring& path) {
  HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::string();
  std::string content(GetFileSize(file, nullptr), '\0');
  DWORD read = 0;
  if (!content.empty()) ReadFile(file, &content[0], static_cast<DWORD>(content.size()), &read, nullptr);
  CloseHandle(file);
  content.resize(read);
  return content;
}

// The PDF file of a job on a printer, once the printer has written it whole
// (a PDF ends with "%%EOF"); empty when none appears in time.
std::wstring WaitForPdf(const std::string& printer, const std::string& title) {
  const std::wstring folder = kPdfFolders + ui::Widen(printer) + L"\\";
  std::wstring found;
  test_support::PumpUntil(
      [&] {
        WIN32_FIND_DATAW entry;
        HANDLE search = FindFirstFileW((folder + ui::Widen(title) + L"*.pdf").c_str(), &entry);
        if (search == INVALID_HANDLE_VALUE) return false;
        FindClose(search);
        const std::wstring path = folder + entry.cFileName;
        const std::string content = ReadBytes(path);
        if (content.find("%%EOF", content.size() < 16 ? 0 : content.size() - 16) ==
            std::string::npos) {
          return false;
        }
        found = path;
        return true;
      },
      30000);
  return found;
}

std::string UnixPath(std::wstring path) {
  if (path.size() > 1 && path[1] == L':') path.erase(0, 2);
  for (wchar_t& c : path) {
    if (c == L'\\') c = L'/';
  }
  return ui::Narrow(path);
}

// The text of a PDF as pdftotext gives it, converted to CP1250. Wine starts
// a program given by its Unix path as a Unix process but hands back no
// handle to wait on, so the text is written under another name and renamed
// when whole, and the test waits for that name.
std::string PdfText(const std::wstring& pdf) {
  const std::wstring text = ui::Widen(TEST_OUTPUT_DIR) + L"\\" +
                            pdf.substr(pdf.find_last_of(L'\\') + 1) + L".txt";
  DeleteFileW(text.c_str());
  std::wstring command = L"/bin/sh -c \"pdftotext -enc UTF-8 \\\"$0\\\" \\\"$1.part\\\" && "
                         L"mv \\\"$1.part\\\" \\\"$1\\\"\" \"" +
                         ui::Widen(UnixPath(pdf)) + L"\" \"" + ui::Widen(UnixPath(text)) + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessW(L"Z:\\bin\\sh", &command[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                      &startup, &process)) {
    ADD_FAILURE() << "cannot start pdftotext";
    return std::string();
  }
  if (!test_support::PumpUntil(
          [&] { return GetFileAttributesW(text.c_str()) != INVALID_FILE_ATTRIBUTES; }, 20000)) {
    ADD_FAILURE() << "pdftotext gave no text";
    return std::string();
  }
  const std::string utf8 = ReadBytes(text);
  DeleteFileW(text.c_str());
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<size_t>(MultiByteToWideChar(
      CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), &wide[0],
      static_cast<int>(wide.size()))));
  return ui::Narrow(wide);
}

struct PrintedText {
  std::vector<std::string> rows;  // the printed lines, blank ones left out
  int pages = 0;
};

// pdftotext ends every page with a form feed.
PrintedText SplitPages(const std::string& text) {
  PrintedText printed;
  std::string row;
  for (char c : text) {
    if (c == '\n' || c == '\f') {
      if (!row.empty()) printed.rows.push_back(row);
      row.clear();
      if (c == '\f') ++printed.pages;
    } else {
      row += c;
    }
  }
  return printed;
}

// Runs action on this thread while a second thread waits for the print
// dialog and handles it; false when no dialog appeared.
bool WithDialog(const std::function<void()>& action, const std::function<void(HWND)>& handle) {
  std::atomic<bool> done{false};
  std::atomic<bool> seen{false};
  std::thread watcher([&] {
    const DWORD start = GetTickCount();
    while (!done && GetTickCount() - start < 10000) {
      if (HWND dialog = test_support::FindProcessDialog()) {
        seen = true;
        handle(dialog);
        return;
      }
      Sleep(20);
    }
  });
  action();
  done = true;
  watcher.join();
  return seen;
}

std::wstring SelectedPrinter(HWND dialog) {
  HWND combo = GetDlgItem(dialog, cmb4);
  const LRESULT index = SendMessageW(combo, CB_GETCURSEL, 0, 0);
  if (index == CB_ERR) return std::wstring();
  std::wstring name(static_cast<size_t>(SendMessageW(combo, CB_GETLBTEXTLEN, index, 0)), L'\0');
  SendMessageW(combo, CB_GETLBTEXT, index, reinterpret_cast<LPARAM>(&name[0]));
  return name;
}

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
  std::vector<std::string> lines = {"Zażółć gęślą jaźń", "ZAŻÓŁĆ GĘŚLĄ JAŹŃ", long_line};
  for (int i = 1; i <= 120; ++i) lines.push_back("Linia " + std::to_string(i));

  ui::TPrinterText channel(printer);
  channel.Rewrite();
  ui::TFont font;  // "MS Sans Serif", 11 pixels on the screen: 8 point
  printer.SetFont(font);
  LOGFONTW chosen{};
  GetObjectW(GetCurrentObject(printer.Handle(), OBJ_FONT), sizeof chosen, &chosen);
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
  // rows below it; joined again with the blank it was broken at, it is whole.
  size_t row = 0;
  for (const std::string& line : lines) {
    ASSERT_LT(row, printed.rows.size()) << "missing from \"" << line << "\" on";
    std::string joined = printed.rows[row++];
    while (joined.size() < line.size() && row < printed.rows.size()) {
      joined += " " + printed.rows[row++];
    }
    ASSERT_EQ(joined, line);
  }
  EXPECT_EQ(row, printed.rows.size()) << "rows printed beyond the lines";
  EXPECT_GT(printed.rows.size(), lines.size()) << "the long line was not broken";
}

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
                           SendMessageW(combo, CB_SELECTSTRING, static_cast<WPARAM>(-1),
                                        reinterpret_cast<LPARAM>(L"PDF2"));
                           SendMessageW(window, WM_COMMAND, MAKEWPARAM(cmb4, CBN_SELCHANGE),
                                        reinterpret_cast<LPARAM>(combo));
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
  printer.SetPrinter("Brak drukarki", nullptr);
  try {
    printer.BeginDoc();
    ADD_FAILURE() << "a job started on a missing printer";
  } catch (const ui::EPrinter& error) {
    EXPECT_EQ(error.Message(), "Cannot open printer \"Brak drukarki\"");
  }
  EXPECT_FALSE(printer.Printing());

  ui::TPrinter idle;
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
