// The platform's common dialog library, loaded when a dialog first opens
// rather than at every start: under Wine it pulls in the shell, the spooler
// and a chain of Unix libraries, which cost start-up time and memory in a
// program that may never open a dialog.
#pragma once

#include <windows.h>
#include <commdlg.h>

namespace ui {

struct CommonDialogFunctions {
  decltype(&::GetOpenFileNameW) GetOpenFileNameW;
  decltype(&::GetSaveFileNameW) GetSaveFileNameW;
  decltype(&::PrintDlgW) PrintDlgW;
  decltype(&::CommDlgExtendedError) CommDlgExtendedError;
};

// Loads the library on the first call; raises an Exception when it or one
// of its functions cannot be found.
const CommonDialogFunctions& CommonDialogs();

}  // namespace ui
