#include "exam/egzamin.h"

TEgzamin::TEgzamin() : ui::TForm(L"TEgzamin") {
  SetCaption("Brenvik Testomir 2002");
  SetBorderStyle(ui::TFormBorderStyle::bsSingle);
  SetBorderIcons({/*system_menu=*/true, /*minimize=*/true, /*maximize=*/false});
  SetClientSize(602, 307);
  SetPosition(ui::TPosition::poScreenCenter);
}
