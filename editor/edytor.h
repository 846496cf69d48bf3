// TEdytor: the editor window, the main window of the test editor.
#pragma once

#include "ui/forms.h"

class TEdytor : public ui::TForm {
 public:
  TEdytor();
};
