// THintPopup: the exam window's hint popup HP, a small pale yellow panel of
// up to three lines that a right press on a control shows near the mouse
// pointer. It lies on the window itself, above every page, and hides only
// when the mouse moves over it.
#pragma once

#include <string>

#include "ui/extctrls.h"
#include "ui/forms.h"
#include "ui/stdctrls.h"

class THintPopup : public ui::TPanel {
 public:
  // Hidden, outside the client area, until the first right press.
  explicit THintPopup(ui::TForm* window);

  ui::TLabel H1{this};
  ui::TLabel H2{this};
  ui::TLabel H3{this};

  // Fills the lines (an empty line 3 gives a popup of two), takes the size
  // that encloses them, and shows the popup at the pointer's place in the
  // window, moved back inside near the window's right and bottom edges.
  void ShowLines(const std::string& line1, const std::string& line2, const std::string& line3);

  // The mouse moved over the popup or one of its lines.
  void H1MouseMove();

 private:
  ui::TForm* window_;
};
