// TSensitiveLabel: a label shown the way links are. While the pointer rests
// on it, it takes its hover font; while a mouse button presses it, its press
// font; on release and on leave it returns to the font that every hover
// label shares, SavedLabelFont.
#pragma once

#include <string>

#include "ui/controls.h"
#include "ui/fonts.h"
#include "ui/stdctrls.h"

namespace controls {

// The font that releases and leaves put back: colour, name, height and
// style, for every hover label of the program at once.
struct TSavedLabelFont {
  ui::TColor color = ui::clWindowText;
  std::string name;
  int height = 0;
  ui::TFontStyles style;
};

// Every construction of a hover label overwrites it with the default font
// of a new control, before a window definition or a parent gives the label
// a font of its own; the last constructed label wins.
extern TSavedLabelFont SavedLabelFont;

class TSensitiveLabel : public ui::TLabel {
 public:
  explicit TSensitiveLabel(ui::TWinControl* parent);

  // Whether a left or right press shows the press font.
  bool ActiveMouseDown() const { return active_mouse_down_; }
  void SetActiveMouseDown(bool active);
  // Kept for the window definitions; the hover font shows either way.
  bool ActiveMouseMove() const { return active_mouse_move_; }
  void SetActiveMouseMove(bool active);

  // A window definition sets the attributes of these objects one by one;
  // the setters copy a whole font given in code.
  ui::TFont& FontMouseDown() { return font_mouse_down_; }
  const ui::TFont& FontMouseDown() const { return font_mouse_down_; }
  void SetFontMouseDown(const ui::TFont& font);
  ui::TFont& FontMouseMove() { return font_mouse_move_; }
  const ui::TFont& FontMouseMove() const { return font_mouse_move_; }
  void SetFontMouseMove(const ui::TFont& font);

  void MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
  void MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) override;
  // Enter and leave change only the font: no event of the label is raised.
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  // Copies colour, name, height and style into the label's font; the
  // charset and the rest stay as they are.
  void ApplyFont(ui::TColor color, const std::string& name, int height,
                 const ui::TFontStyles& style);
  void ApplyFont(const ui::TFont& font);
  void ApplySavedFont();

  bool active_mouse_down_ = true;
  bool active_mouse_move_ = false;
  ui::TFont font_mouse_down_;
  ui::TFont font_mouse_move_;
};

}  // namespace controls
