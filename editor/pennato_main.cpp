// Entry point of the test editor.
#include <windows.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "editor/edytor.h"
#include "ui/application.h"
#include "ui/text.h"

namespace {

// The arguments after the program's own name, split by the platform's rule:
// blanks separate them, and double quotes hold blanks in one.
std::vector<std::string> CommandLineArguments() {
  std::vector<std::string> arguments;
  int count = 0;
  LPWSTR* words = CommandLineToArgvW(GetCommandLineW(), &count);
  if (words == nullptr) return arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(ui::Narrow(words[i]));
  LocalFree(words);
  return arguments;
}

int EditorMain(HINSTANCE instance) {
  ui::TApplication& application = ui::TApplication::Get();
  application.Initialize(instance);
  application.SetTitle("Pennato");
  TEdytor* edytor = application.CreateForm<TEdytor>();
  edytor->Arguments = CommandLineArguments();
  return application.Run();
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return EditorMain(instance); }
