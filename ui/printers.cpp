/*
 * Runs print jobs through the spooler: TPrinter holds the chosen printer, its settings and font,
 * and during a job its device context and the font selected into it; TPrinterText lays lines of
 * text out on the job's pages; TPrintDialog lets the user choose a printer, starting from and
 * writing back to the same TPrinter. A job runs from BeginDoc to EndDoc or Abort; page size,
 * NewPage and writes raise EPrinter outside one.
 */
#include "ui/printers.h"

#include <commdlg.h>

#include <cstring>

#include "ui/application.h"
#include "ui/commondialogs.h"
#include "ui/systemlibraries.h"
#include "ui/text.h"

namespace ui {

namespace {

const char kNoDefaultPrinter[] = "There is no default printer currently selected";
const char kNotPrinting[] = "Printer is not currently printing";
const char kPrinting[] = "Printing in progress";

std::string Quoted(const std::string& name) { return "\"" + name + "\""; }

// The global memory blocks that the print dialog reads and returns the
// printer and its settings in.
HGLOBAL GlobalCopy(const void* data, size_t size) {
  // GHND gives movable, zero-filled memory; the block is unlocked again before it is handed to the
  // dialog.
  HGLOBAL block = GlobalAlloc(GHND, size);
  if (block == nullptr) throw EPrinter("Not enough memory for the print dialog");
  std::memcpy(GlobalLock(block), data, size);
  GlobalUnlock(block);
  return block;
}

// DEVNAMES names the driver, the device and the port as strings after the
// header; offsets count characters from the start of the block.
HGLOBAL MakeDevNames(const std::wstring& device) {
  const std::wstring driver = L"winspool";
  // The header size in wide characters: DEVNAMES is four WORDs, 8 bytes, so 4. For device "P1" the
  // driver starts at 4, the device at 4 + 8 + 1 = 13 and the output at 13 + 2 + 1 = 16, an empty
  // string.
  constexpr size_t kHeader = sizeof(DEVNAMES) / sizeof(wchar_t);
  std::wstring block(kHeader, L'\0');
  // Two zeros follow the device: the first ends its name, the second is the empty port string at
  // wOutputOffset.
  block += driver + L'\0' + device + L'\0' + L'\0';
  DEVNAMES names{};
  names.wDriverOffset = static_cast<WORD>(kHeader);
  names.wDeviceOffset = static_cast<WORD>(kHeader + driver.size() + 1);
  names.wOutputOffset = static_cast<WORD>(names.wDeviceOffset + device.size() + 1);
  std::memcpy(&block[0], &names, sizeof names);
  return GlobalCopy(block.data(), block.size() * sizeof(wchar_t));
}

void FreeGlobal(HGLOBAL block) {
  if (block != nullptr) GlobalFree(block);
}

}  // namespace

TPrinter::~TPrinter() {
  if (Printing()) Abort();
}

std::string TPrinter::PrinterName() const {
  if (!name_.empty()) return name_;
  // The spooler's library is loaded when a printer is first asked for.
  using DefaultPrinter = BOOL(WINAPI*)(LPWSTR, LPDWORD);
  // Looked up once, on first call; a null result means the function was not found and is reported
  // as no default printer.
  static const DefaultPrinter default_printer =
      SystemFunction<DefaultPrinter>(L"winspool.drv", "GetDefaultPrinterW");
  if (default_printer == nullptr) throw EPrinter(kNoDefaultPrinter);
  DWORD length = 0;
  // This first call only asks for the length, which counts the terminating zero.
  default_printer(nullptr, &length);
  std::wstring name(length, L'\0');
  if (length == 0 || !default_printer(&name[0], &length)) throw EPrinter(kNoDefaultPrinter);
  name.resize(length - 1);
  return Narrow(name);
}

void TPrinter::SetPrinter(const std::string& name, const DEVMODEW* devmode) {
  name_ = name;
  devmode_.clear();
  if (devmode != nullptr) {
    const auto* bytes = reinterpret_cast<const BYTE*>(devmode);
    // The driver's private data follows the public part, so both sizes are copied.
    devmode_.assign(bytes, bytes + devmode->dmSize + devmode->dmDriverExtra);
  }
}

const DEVMODEW* TPrinter::DevMode() const {
  return devmode_.empty() ? nullptr : reinterpret_cast<const DEVMODEW*>(devmode_.data());
}

void TPrinter::SetFont(const TFont& font) {
  font_ = font;
  if (Printing()) ApplyFont();
}

void TPrinter::ApplyFont() {
  // The size in points that the height gives on the screen, as a whole
  // number, and that size in the printer's pixels.
  HDC screen = GetDC(nullptr);
  const int screen_dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  // Example: height 16 at 96 dpi on the screen gives 12 points; on a 600 dpi printer that is
  // -MulDiv(12, 600, 72) = -100, where the negative sign asks for a character height of 100 pixels
  // rather than a cell height.
  const int points = MulDiv(font_.height, 72, screen_dpi);

  LOGFONTW description{};
  description.lfHeight = -MulDiv(points, GetDeviceCaps(dc_, LOGPIXELSY), 72);
  description.lfWeight = font_.style.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font_.style.italic;
  description.lfUnderline = font_.style.underline;
  description.lfStrikeOut = font_.style.strike_out;
  description.lfCharSet = static_cast<BYTE>(font_.charset);
  const std::wstring face = Widen(font_.name);
  wcsncpy(description.lfFaceName, face.c_str(), LF_FACESIZE - 1);

  HFONT font = CreateFontIndirectW(&description);
  // The new font is selected before the old one is deleted, so the font deleted is no longer
  // selected in the context.
  SelectObject(dc_, font);
  if (dc_font_ != nullptr) DeleteObject(dc_font_);
  dc_font_ = font;
  SetTextColor(dc_, ColorToRGB(font_.color));
  SetBkMode(dc_, TRANSPARENT);
}

void TPrinter::BeginDoc() {
  if (Printing()) throw EPrinter(kPrinting);
  const std::string name = PrinterName();
  const std::wstring device = Widen(name);
  HDC dc = CreateDCW(L"WINSPOOL", device.c_str(), nullptr, DevMode());
  if (dc == nullptr) throw EPrinter("Cannot open printer " + Quoted(name));

  const std::wstring title = Widen(title_.empty() ? TApplication::Get().Title() : title_);
  DOCINFOW document{};
  document.cbSize = sizeof document;
  document.lpszDocName = title.c_str();
  if (StartDocW(dc, &document) <= 0) {
    DeleteDC(dc);
    throw EPrinter("Cannot start printing on " + Quoted(name));
  }
  // The document has started, so it is abandoned before the context is deleted.
  if (StartPage(dc) <= 0) {
    AbortDoc(dc);
    DeleteDC(dc);
    throw EPrinter("Cannot start printing on " + Quoted(name));
  }
  // dc_ is set only after the job and its first page have started, so Printing() stays false after
  // any failure above.
  dc_ = dc;
  ApplyFont();
}

void TPrinter::EndDoc() {
  RequirePrinting();
  // EndDoc runs only if EndPage succeeded; either failure abandons the job, and the context and
  // font are released before the exception leaves.
  const bool finished = ::EndPage(dc_) > 0 && ::EndDoc(dc_) > 0;
  if (!finished) AbortDoc(dc_);
  ReleaseJob();
  if (!finished) throw EPrinter("The print job could not be finished");
}

void TPrinter::Abort() {
  RequirePrinting();
  AbortDoc(dc_);
  ReleaseJob();
}

void TPrinter::NewPage() {
  RequirePrinting();
  if (::EndPage(dc_) <= 0 || StartPage(dc_) <= 0) {
    Abort();
    throw EPrinter("The print job could not go on to a new page");
  }
  // Some drivers reset the device context's objects at a new page.
  ApplyFont();
}

int TPrinter::PageWidth() const {
  RequirePrinting();
  return GetDeviceCaps(dc_, HORZRES);
}

int TPrinter::PageHeight() const {
  RequirePrinting();
  return GetDeviceCaps(dc_, VERTRES);
}

void TPrinter::RequirePrinting() const {
  if (!Printing()) throw EPrinter(kNotPrinting);
}

void TPrinter::ReleaseJob() {
  DeleteDC(dc_);
  dc_ = nullptr;
  if (dc_font_ != nullptr) DeleteObject(dc_font_);
  dc_font_ = nullptr;
}

TPrinter& Printer() {
  // Made on first use and destroyed at program exit, when its destructor abandons a job still
  // running.
  static TPrinter printer;
  return printer;
}

TPrinterText::~TPrinterText() {
  // Printing is checked too, because the job may have been ended or abandoned through the printer
  // object directly.
  if (open_ && printer_.Printing()) printer_.Abort();
}

void TPrinterText::Rewrite() {
  printer_.BeginDoc();
  open_ = true;
  y_ = 0;
}

void TPrinterText::WriteLine(const std::string& line) {
  if (!open_) throw EPrinter(kNotPrinting);
  HDC dc = printer_.Handle();
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  // Rows are spaced by the selected font's character height plus its external leading.
  const int row_height = metrics.tmHeight + metrics.tmExternalLeading;
  const int page_width = printer_.PageWidth();

  std::wstring rest = Widen(line);
  // An empty line still prints one empty row, since the loop body runs once before the test.
  do {
    int fit = 0;
    SIZE size{};
    GetTextExtentExPointW(dc, rest.c_str(), static_cast<int>(rest.size()), page_width, &fit,
                          nullptr, &size);
    size_t length = rest.size();
    size_t next = length;
    // Example: 40 of 50 characters fit and the last blank at or before index 40 is at 35; the row
    // takes 35 characters and the next row starts at 36, dropping the blank.
    if (static_cast<size_t>(fit) < rest.size()) {
      // At least one character a row, so that every line comes to an end.
      length = fit > 0 ? static_cast<size_t>(fit) : 1;
      next = length;
      const size_t blank = rest.rfind(L' ', length);
      // A blank at index 0 is not used as a break, as that would print an empty row; the row is
      // then cut at the fit.
      if (blank != std::wstring::npos && blank > 0) {
        length = blank;
        next = blank + 1;
      }
    }
    PrintRow(rest.substr(0, length), row_height);
    rest.erase(0, next);
  } while (!rest.empty());
}

void TPrinterText::PrintRow(const std::wstring& row, int row_height) {
  // The first row of a page is printed even if taller than the page, so such a row does not start
  // page after page.
  if (y_ > 0 && y_ + row_height > printer_.PageHeight()) {
    printer_.NewPage();
    y_ = 0;
  }
  TextOutW(printer_.Handle(), 0, y_, row.c_str(), static_cast<int>(row.size()));
  y_ += row_height;
}

void TPrinterText::Close() {
  if (!open_) throw EPrinter(kNotPrinting);
  // open_ is cleared first, so after a failing EndDoc, which has already released the job, the
  // destructor finds no open channel.
  open_ = false;
  printer_.EndDoc();
}

bool TPrintDialog::Execute(HWND owner) {
  PRINTDLGW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner;
  // PD_USEDEVMODECOPIESANDCOLLATE keeps copies and collation in the returned DEVMODE, which
  // SetPrinter stores with the printer.
  dialog.Flags = PD_USEDEVMODECOPIESANDCOLLATE | PD_NOPAGENUMS | PD_NOSELECTION |
                 PD_HIDEPRINTTOFILE | PD_NOWARNING;
  dialog.nCopies = 1;
  // Until a printer is chosen the dialog starts from the default printer.
  if (printer_.Chosen()) {
    dialog.hDevNames = MakeDevNames(Widen(printer_.PrinterName()));
    if (const DEVMODEW* devmode = printer_.DevMode()) {
      dialog.hDevMode = GlobalCopy(devmode, devmode->dmSize + devmode->dmDriverExtra);
    }
  }

  const CommonDialogFunctions& library = CommonDialogs();
  const BOOL approved = library.PrintDlgW(&dialog);
  // A false result with error 0 is a cancel; any other code is a failure reported below.
  const DWORD error = approved ? 0 : library.CommDlgExtendedError();
  if (approved) {
    const auto* names = static_cast<const DEVNAMES*>(GlobalLock(dialog.hDevNames));
    const std::string name =
        Narrow(reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset);
    GlobalUnlock(dialog.hDevNames);
    const auto* devmode = static_cast<const DEVMODEW*>(GlobalLock(dialog.hDevMode));
    printer_.SetPrinter(name, devmode);
    GlobalUnlock(dialog.hDevMode);
  }
  // The dialog may replace the blocks passed in, so the handles it returns are the ones freed.
  FreeGlobal(dialog.hDevMode);
  FreeGlobal(dialog.hDevNames);

  if (error == PDERR_NODEFAULTPRN || error == PDERR_NODEVICES) {
    throw EPrinter("There is no printer installed");
  }
  if (error != 0) throw EPrinter("Cannot show the print dialog (error " + IntToStr(error) + ")");
  return approved != FALSE;
}

}  // namespace ui
