/*
 * Implements the file dialogs and the message box on top of the platform's common dialog
 * functions. Execute widens the narrow settings and fills an OPENFILENAMEW whose name buffer
 * starts with the current file name. It then calls the open or the save function, as IsSaveDialog
 * chooses. The structure carries the object's pointer, so HookProc can find the object on
 * CDN_FILEOK and ask OnCanClose through ApproveClose. Only a dialog that ends with a chosen file
 * writes the file name and filter index back.
 */
#include "ui/dialogs.h"

#include <commdlg.h>

#include <vector>

#include "ui/application.h"
#include "ui/commondialogs.h"
#include "ui/forms.h"
#include "ui/sysutils.h"
#include "ui/text.h"

namespace ui {

namespace {

// Room for the longest path the wide functions take.
constexpr size_t kFileNameCapacity = 32768;

// The thread's active window comes first, then the main form's window, and with neither the dialog
// or box has no owner.
HWND DefaultOwner() {
  if (HWND active = GetActiveWindow()) return active;
  const TForm* main_form = TApplication::Get().MainForm();
  return main_form != nullptr ? main_form->Handle() : nullptr;
}

// "A|*.a|B|*.b" becomes the platform's list "A\0*.a\0B\0*.b\0\0".
std::wstring PlatformFilter(const std::string& filter) {
  // For example "Testy|*.ts2" becomes "Testy\0*.ts2\0". The terminator from c_str() then supplies
  // the double null that ends the platform's list.
  std::wstring list = Widen(filter);
  for (wchar_t& c : list) {
    if (c == L'|') c = L'\0';
  }
  list.push_back(L'\0');
  return list;  // c_str() adds the final terminator
}

}  // namespace

DWORD TOpenDialog::Flags() const {
  // The hook carries the close-approval event; an Explorer-style dialog
  // with a hook is resizable only when asked to be.
  DWORD flags = OFN_EXPLORER | OFN_ENABLEHOOK;
  for (TOpenOption option : options_) {
    switch (option) {
      case TOpenOption::ofOverwritePrompt: flags |= OFN_OVERWRITEPROMPT; break;
      case TOpenOption::ofHideReadOnly: flags |= OFN_HIDEREADONLY; break;
      case TOpenOption::ofPathMustExist: flags |= OFN_PATHMUSTEXIST; break;
      case TOpenOption::ofFileMustExist:
        // Saving names new files; the platform leaves this flag to open dialogs.
        if (!IsSaveDialog()) flags |= OFN_FILEMUSTEXIST;
        break;
      case TOpenOption::ofNoDereferenceLinks: flags |= OFN_NODEREFERENCELINKS; break;
      case TOpenOption::ofEnableSizing: flags |= OFN_ENABLESIZING; break;
    }
  }
  return flags;
}

bool TOpenDialog::Execute(HWND owner) {
  const std::wstring title = Widen(title_);
  const std::wstring filter = PlatformFilter(filter_);
  const std::wstring default_ext = Widen(default_ext_);
  const std::wstring initial_dir = Widen(initial_dir_);
  // The buffer has the full capacity and is zero filled. A preset name copied into at most size-1
  // characters therefore stays null terminated, and a longer one is cut.
  std::vector<wchar_t> file(kFileNameCapacity, L'\0');
  const std::wstring preset = Widen(file_name_);
  preset.copy(file.data(), file.size() - 1);

  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = owner != nullptr ? owner : DefaultOwner();
  // Empty settings pass null, so the platform uses its own default. The check is made on the
  // narrow member, which is empty exactly when its widened copy is.
  dialog.lpstrFilter = filter_.empty() ? nullptr : filter.c_str();
  dialog.nFilterIndex = static_cast<DWORD>(filter_index_);
  dialog.lpstrFile = file.data();
  dialog.nMaxFile = static_cast<DWORD>(file.size());
  dialog.lpstrInitialDir = initial_dir_.empty() ? nullptr : initial_dir.c_str();
  dialog.lpstrTitle = title_.empty() ? nullptr : title.c_str();
  dialog.lpstrDefExt = default_ext_.empty() ? nullptr : default_ext.c_str();
  dialog.Flags = Flags();
  // The platform passes this structure back in each OFNOTIFYW, so HookProc gets the object from
  // lCustData.
  dialog.lCustData = reinterpret_cast<LPARAM>(this);
  dialog.lpfnHook = &TOpenDialog::HookProc;

  const CommonDialogFunctions& library = CommonDialogs();
  const BOOL chosen =
      IsSaveDialog() ? library.GetSaveFileNameW(&dialog) : library.GetOpenFileNameW(&dialog);
  // A false result with extended error 0 means the user cancelled. Any other code is a failure to
  // show the dialog.
  if (!chosen) {
    const DWORD error = library.CommDlgExtendedError();
    if (error != 0) {
      throw Exception("Cannot show the file dialog (error " + IntToStr(error) + ")");
    }
    return false;
  }
  // The platform leaves the chosen full path in the buffer and may have changed the filter index.
  file_name_ = Narrow(file.data());
  filter_index_ = static_cast<int>(dialog.nFilterIndex);
  return true;
}

// Without a handler every name is approved. approved starts false, so a handler that raises
// instead of returning keeps the dialog open.
bool TOpenDialog::ApproveClose() {
  if (!OnCanClose) return true;
  bool approved = false;
  TApplication::Get().Guard([&] {
    bool can_close = true;
    OnCanClose(can_close);
    approved = can_close;
  });
  return approved;
}

// Only CDN_FILEOK is acted on; every other message returns 0 and gets the dialog's default
// handling.
UINT_PTR CALLBACK TOpenDialog::HookProc(HWND hook, UINT message, WPARAM, LPARAM lparam) {
  if (message != WM_NOTIFY) return 0;
  const auto* notify = reinterpret_cast<const OFNOTIFYW*>(lparam);
  if (notify->hdr.code != CDN_FILEOK) return 0;
  auto* dialog = reinterpret_cast<TOpenDialog*>(notify->lpOFN->lCustData);
  if (dialog->ApproveClose()) return 0;
  // A non-zero result of CDN_FILEOK keeps the dialog open.
  SetWindowLongPtrW(hook, DWLP_MSGRESULT, 1);
  return 1;
}

void ShowMessage(const std::string& text) {
  MessageBoxW(DefaultOwner(), Widen(text).c_str(), Widen(TApplication::Get().Title()).c_str(),
              MB_OK);
}

}  // namespace ui
