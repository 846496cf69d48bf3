// Entry point of the examination program.
#include <windows.h>

#include "exam/egzamin.h"
#include "exam/settings.h"
#include "ui/application.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  ui::TApplication& application = ui::TApplication::Get();
  application.Initialize(instance);
  application.SetTitle(settings::kApplicationTitle);
  application.CreateForm<TEgzamin>();
  return application.Run();
}
