/*
 * Fills a table of common dialog functions from a library loaded on first use, raising an
 * Exception naming whatever cannot be found.
 */
#include "ui/commondialogs.h"

#include "ui/sysutils.h"
#include "ui/systemlibraries.h"

namespace ui {

namespace {

template <typename Function>
void LookUp(HMODULE library, const char* name, Function& function) {
  function = SystemFunction<Function>(library, name);
  if (function == nullptr) {
    throw Exception(std::string("Cannot find ") + name + " in comdlg32.dll");
  }
}

}  // namespace

const CommonDialogFunctions& CommonDialogs() {
  static CommonDialogFunctions functions{};
  static bool loaded = false;
  // The flag is set only after every lookup succeeds, so a call after a failure loads the library
  // and looks everything up again.
  if (loaded) return functions;
  HMODULE library = SystemLibrary(L"comdlg32.dll");
  if (library == nullptr) throw Exception("Cannot load comdlg32.dll");
  LookUp(library, "GetOpenFileNameW", functions.GetOpenFileNameW);
  LookUp(library, "GetSaveFileNameW", functions.GetSaveFileNameW);
  LookUp(library, "PrintDlgW", functions.PrintDlgW);
  LookUp(library, "CommDlgExtendedError", functions.CommDlgExtendedError);
  // The library stays loaded until the program ends.
  loaded = true;
  return functions;
}

}  // namespace ui
