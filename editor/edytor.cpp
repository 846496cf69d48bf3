#include "editor/edytor.h"

TEdytor::TEdytor() : ui::TForm(L"TEdytor") {
  SetCaption("Brenvik PENNATO");
  SetBorderStyle(ui::TFormBorderStyle::bsSingle);
  SetBorderIcons({/*system_menu=*/true, /*minimize=*/true, /*maximize=*/false});
  SetClientSize(653, 424);
  SetPosition(ui::TPosition::poScreenCenter);
}
