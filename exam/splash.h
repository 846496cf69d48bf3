// TSplash: the picture that stands on screen, on top of every window, from
// the start of the program until the exam window is first shown.
#pragma once

#include "ui/forms.h"
#include "ui/images.h"

class TSplash : public ui::TForm {
 public:
  TSplash();

  ui::TImage Image1{this};
};
