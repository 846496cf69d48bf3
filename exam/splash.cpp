/*
 * Builds a borderless window, 300 by 150 and centred, that stays on top of the others. Its image
 * shows the JPEG resource "SPLASH" from the running module.
 */
#include "exam/splash.h"

#include "ui/application.h"
#include "ui/graphics.h"

TSplash::TSplash() : ui::TForm(L"TSplash") {
  SetCaption("Splash");
  SetBorderStyle(ui::TFormBorderStyle::bsNone);
  SetBorderIcons({/*system_menu=*/false, /*minimize=*/false, /*maximize=*/false});
  SetStayOnTop(true);
  SetClientSize(300, 150);
  SetPosition(ui::TPosition::poScreenCenter);
  Image1.SetBounds(0, 0, 300, 150);
  Image1.SetAutoSize(true);
  ui::TJPEGImage picture;
  picture.LoadFromResourceName(ui::TApplication::Get().Instance(), "SPLASH");
  Image1.SetPicture(std::move(picture));
}
