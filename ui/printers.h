// The printer object, its text channel and the print dialog. A job goes to
// the printer last chosen in a print dialog, or else to the system's default
// printer; the channel prints each line written as one line of text.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/fonts.h"
#include "ui/sysutils.h"

namespace ui {

// No printer to print on, a job that cannot start or finish, a channel used
// outside a job.
class EPrinter : public Exception {
 public:
  using Exception::Exception;
};

class TPrinter {
 public:
  TPrinter() = default;
  // A job still running is abandoned.
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  // The printer that jobs go to: the chosen one, else the default printer;
  // with neither, raises EPrinter.
  std::string PrinterName() const;
  // Whether a printer was chosen; until then jobs go to the default printer.
  bool Chosen() const { return !name_.empty(); }
  // Chooses a printer and its settings (a copy of devmode is kept; null
  // takes the driver's defaults).
  void SetPrinter(const std::string& name, const DEVMODEW* devmode);
  // The settings chosen with the printer, or null.
  const DEVMODEW* DevMode() const;

  // The name of the job; empty takes the application title.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // The font keeps its size in points on the printer, as on the screen;
  // set during a job, it applies from the next text on.
  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  // Starts a job with its first page.
  void BeginDoc();
  // Ends the page and the job and hands it to the printer.
  void EndDoc();
  // Abandons the job: nothing of it is printed.
  void Abort();
  void NewPage();
  bool Printing() const { return dc_ != nullptr; }

  // The device context of the running job, and its printable area in
  // device pixels.
  HDC Handle() const { return dc_; }
  int PageWidth() const;
  int PageHeight() const;

 private:
  void RequirePrinting() const;
  void ApplyFont();
  void ReleaseJob();

  std::string name_;
  std::vector<BYTE> devmode_;
  std::string title_;
  TFont font_;
  HDC dc_ = nullptr;
  HFONT dc_font_ = nullptr;
};

// The printer object that the windows print with.
TPrinter& Printer();

// A text channel to a printer. Rewrite starts the job; each line written
// starts a new printed line below the last, a line wider than the page goes
// on in the lines below (broken after a blank where one fits), and a line
// that no longer fits on the page starts a new page. Close ends the job; a
// channel destroyed with its job still open abandons it.
class TPrinterText {
 public:
  explicit TPrinterText(TPrinter& printer = Printer()) : printer_(printer) {}
  ~TPrinterText();
  TPrinterText(const TPrinterText&) = delete;
  TPrinterText& operator=(const TPrinterText&) = delete;

  void Rewrite();
  void WriteLine(const std::string& line);
  void Close();

 private:
  void PrintRow(const std::wstring& row, int row_height);

  TPrinter& printer_;
  bool open_ = false;
  int y_ = 0;
};

// The platform's print dialog with its default options: no page range, no
// selection, no printing to a file. An approved dialog sets the printer and
// its settings (copies among them) on its printer object, which the next
// showing starts from.
class TPrintDialog {
 public:
  explicit TPrintDialog(TPrinter& printer = Printer()) : printer_(printer) {}

  // Shows the dialog owned by owner; true when approved, false when
  // cancelled. A dialog the platform cannot show raises EPrinter.
  bool Execute(HWND owner);

 private:
  TPrinter& printer_;
};

}  // namespace ui
