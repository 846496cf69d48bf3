// Entry point of the test editor.
#include <windows.h>

#include "editor/edytor.h"
#include "ui/application.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  ui::TApplication& application = ui::TApplication::Get();
  application.Initialize(instance);
  application.SetTitle("Pennato");
  application.CreateForm<TEdytor>();
  return application.Run();
}
