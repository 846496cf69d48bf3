/*
 * A label that swaps its font on mouse events: the hover font on enter, the press font on a left
 * or right press, and the shared SavedLabelFont on release and on leave. Each swap goes through
 * ApplyFont. ApplyFont copies only colour, name, height and style into a copy of the current font
 * and sets it.
 */
#include "controls/sensitivelabel.h"

namespace controls {

TSavedLabelFont SavedLabelFont;

TSensitiveLabel::TSensitiveLabel(ui::TWinControl* parent) : ui::TLabel(parent) {
  // Presses show red unless the press font is changed.
  font_mouse_down_.color = ui::clRed;
  // The label's own font object, not the parent's that it shows until it
  // is given one: that is the font a new control starts with.
  SavedLabelFont.color = font_.color;
  SavedLabelFont.name = font_.name;
  SavedLabelFont.height = font_.height;
  SavedLabelFont.style = font_.style;
}

void TSensitiveLabel::SetActiveMouseDown(bool active) {
  if (active == active_mouse_down_) return;
  active_mouse_down_ = active;
  Invalidate();
}

void TSensitiveLabel::SetActiveMouseMove(bool active) {
  if (active == active_mouse_move_) return;
  active_mouse_move_ = active;
  Invalidate();
}

void TSensitiveLabel::SetFontMouseDown(const ui::TFont& font) {
  // Guards against assigning a font to itself.
  if (&font == &font_mouse_down_) return;
  font_mouse_down_ = font;
  Invalidate();
}

void TSensitiveLabel::SetFontMouseMove(const ui::TFont& font) {
  if (&font == &font_mouse_move_) return;
  font_mouse_move_ = font;
  Invalidate();
}

void TSensitiveLabel::MouseDown(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
  ui::TLabel::MouseDown(button, shift, x, y);
  // A middle-button press leaves the font unchanged.
  if (active_mouse_down_ && button != ui::TMouseButton::mbMiddle) ApplyFont(font_mouse_down_);
}

void TSensitiveLabel::MouseUp(ui::TMouseButton button, ui::TShiftState shift, int x, int y) {
  ui::TLabel::MouseUp(button, shift, x, y);
  // Every release restores the saved font, whichever button was pressed and whether or not presses
  // are active.
  ApplySavedFont();
}

// This ignores ActiveMouseMove: the hover font always shows.
void TSensitiveLabel::MouseEnter() { ApplyFont(font_mouse_move_); }

void TSensitiveLabel::MouseLeave() { ApplySavedFont(); }

void TSensitiveLabel::ApplyFont(ui::TColor color, const std::string& name, int height,
                                const ui::TFontStyles& style) {
  // Starting from the current font keeps its other attributes.
  ui::TFont font = Font();
  font.color = color;
  font.name = name;
  font.height = height;
  font.style = style;
  SetFont(font);
}

void TSensitiveLabel::ApplyFont(const ui::TFont& font) {
  ApplyFont(font.color, font.name, font.height, font.style);
}

void TSensitiveLabel::ApplySavedFont() {
  ApplyFont(SavedLabelFont.color, SavedLabelFont.name, SavedLabelFont.height,
            SavedLabelFont.style);
}

}  // namespace controls
