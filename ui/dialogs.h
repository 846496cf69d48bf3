// The platform's file dialogs as components whose settings the windows fill
// before Execute and read back after it, and the plain message box.
#pragma once

#include <windows.h>

#include <functional>
#include <set>
#include <string>

namespace ui {

enum class TOpenOption {
  ofOverwritePrompt,     // asks before an existing file is chosen for saving
  ofHideReadOnly,        // no read-only check box
  ofPathMustExist,       // only names in an existing folder are accepted
  ofFileMustExist,       // only existing files are accepted (open dialogs only)
  ofNoDereferenceLinks,  // a shortcut is chosen as itself, not as its target
  ofEnableSizing,        // the dialog can be resized
};
using TOpenOptions = std::set<TOpenOption>;

class TOpenDialog {
 public:
  TOpenDialog() = default;
  virtual ~TOpenDialog() = default;
  TOpenDialog(const TOpenDialog&) = delete;
  TOpenDialog& operator=(const TOpenDialog&) = delete;

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // Pairs of a description and its patterns, all joined by "|":
  // "Testy|*.ts2" or "Wszystkie|*.ts2;*.tsX|Testy|*.ts2".
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& filter) { filter_ = filter; }
  // 1 for the first pair; after Execute, the pair the user ended with.
  int FilterIndex() const { return filter_index_; }
  void SetFilterIndex(int index) { filter_index_ = index; }

  // Without the dot; added to a name typed without an extension.
  const std::string& DefaultExt() const { return default_ext_; }
  void SetDefaultExt(const std::string& extension) { default_ext_ = extension; }

  // A folder that does not exist leaves the dialog in its own default folder.
  const std::string& InitialDir() const { return initial_dir_; }
  void SetInitialDir(const std::string& folder) { initial_dir_ = folder; }

  // The name shown when the dialog opens; after an approved dialog, the
  // chosen file's full path. A cancelled dialog leaves it as it was.
  const std::string& FileName() const { return file_name_; }
  void SetFileName(const std::string& name) { file_name_ = name; }

  const TOpenOptions& Options() const { return options_; }
  void SetOptions(const TOpenOptions& options) { options_ = options; }

  // Runs when the user approves a name; setting can_close to false keeps
  // the dialog open. A failure it raises is shown and keeps it open too.
  std::function<void(bool& can_close)> OnCanClose;

  // Shows the dialog, owned by owner or else by the active window or the
  // main form; true when a file was chosen, false when cancelled. A dialog
  // that the platform cannot show raises an Exception.
  bool Execute(HWND owner = nullptr);

 protected:
  virtual bool IsSaveDialog() const { return false; }

 private:
  static UINT_PTR CALLBACK HookProc(HWND hook, UINT message, WPARAM wparam, LPARAM lparam);
  bool ApproveClose();
  DWORD Flags() const;

  std::string title_;
  std::string filter_;
  int filter_index_ = 1;
  std::string default_ext_;
  std::string initial_dir_;
  std::string file_name_;
  TOpenOptions options_{TOpenOption::ofHideReadOnly, TOpenOption::ofEnableSizing};
};

// The same settings on the platform's save dialog, which accepts names of
// files that do not exist yet whatever ofFileMustExist says.
class TSaveDialog : public TOpenDialog {
 protected:
  bool IsSaveDialog() const override { return true; }
};

// A message box captioned with the application title, with an OK button.
void ShowMessage(const std::string& text);

}  // namespace ui
