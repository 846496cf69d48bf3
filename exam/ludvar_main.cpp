// Entry point of the examination program.
#include <windows.h>

#include <memory>

#include "exam/about.h"
#include "exam/egzamin.h"
#include "exam/lockdown.h"
#include "exam/opcje.h"
#include "exam/settings.h"
#include "exam/splash.h"
#include "exam/statystyka.h"
#include "ui/application.h"

namespace {

int ProgramMain(HINSTANCE instance) {
  ui::TApplication& application = ui::TApplication::Get();
  application.Initialize(instance);
  // A failure that ends the program some other way than by closing the
  // exam window gives the shell back all the same.
  LiftLockdownOnAbnormalEnd();

  // The splash stands while the windows are made; the exam window frees it
  // when it is first shown.
  std::unique_ptr<TSplash> splash;
  application.Guard([&] {
    splash = std::make_unique<TSplash>();
    splash->Show();
    UpdateWindow(splash->Handle());
  });
  application.SetTitle(settings::kApplicationTitle);

  TEgzamin* egzamin = application.CreateForm<TEgzamin>();
  egzamin->Splash = std::move(splash);
  TStatystyka* statistics = application.CreateForm<TStatystyka>();
  statistics->ExamWindow = egzamin;
  egzamin->Statistics = statistics;
  Topcje* options = application.CreateForm<Topcje>(*egzamin);
  egzamin->Options = options;
  statistics->EditLock = &options->CheckBox1;
  egzamin->About = application.CreateForm<TF_About>(*egzamin);
  return application.Run();
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return ProgramMain(instance); }
