// Printing for real: tools/cups.sh runs a print server with the PDF printers
// "PDF" (the default) and "PDF2", which write each job as a PDF file into a
// folder of their own. A test prints, waits for its file and reads the text
// back with pdftotext.
#pragma once

#include <windows.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/wine/ui_test_support.h"
#include "ui/text.h"

namespace test_support {

inline const std::wstring kPdfFolders = L"Z:\\var\\spool\\cups-pdf\\brenvik\\";

inline std::string ReadBytes(const std::wstring& path) {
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
inline std::wstring WaitForPdf(const std::string& printer, const std::string& title) {
  const std::wstring folder = kPdfFolders + ui::Widen(printer) + L"\\";
  std::wstring found;
  PumpUntil(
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

inline std::string UnixPath(std::wstring path) {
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
inline std::string PdfText(const std::wstring& pdf) {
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
  if (!PumpUntil(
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
inline PrintedText SplitPages(const std::string& text) {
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

// Whether the printed rows hold the lines, in order and nothing else: each
// line starts a row, and a line wider than the page goes on in the rows
// below it, whole when joined again with the blanks it was broken at.
inline ::testing::AssertionResult RowsHoldLines(const PrintedText& printed,
                                                const std::vector<std::string>& lines) {
  size_t row = 0;
  for (const std::string& line : lines) {
    if (row >= printed.rows.size()) {
      return ::testing::AssertionFailure() << "missing from \"" << line << "\" on";
    }
    std::string joined = printed.rows[row++];
    while (joined.size() < line.size() && row < printed.rows.size()) {
      joined += " " + printed.rows[row++];
    }
    if (joined != line) {
      return ::testing::AssertionFailure() << "printed \"" << joined << "\" for \"" << line << "\"";
    }
  }
  if (row != printed.rows.size()) return ::testing::AssertionFailure() << "rows beyond the lines";
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
