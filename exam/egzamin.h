// TEgzamin: the exam window, the main window of the examination program.
#pragma once

#include "ui/forms.h"

class TEgzamin : public ui::TForm {
 public:
  TEgzamin();
};
