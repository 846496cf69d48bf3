/*
 * Builds the hint panel and shows it. The constructor gives it its colour, frame and line places,
 * and makes any mouse move over the panel or a line hide it. ShowLines fills the lines, asks the
 * portable rules for the size and the place, and brings the panel up above the pages.
 */
#include "exam/hintpopup.h"

#include "exam/hintpopup_rules.h"

namespace {

// Pale yellow: red 255, green 255, blue 223.
constexpr ui::TColor kHintColor = 14680063;

}  // namespace

THintPopup::THintPopup(ui::TForm* window) : ui::TPanel(window), window_(window) {
  SetVisible(false);
  SetBounds(window->ClientWidth() + 100, 0, 100, 45);
  SetColor(kHintColor);
  SetBevelOuter(ui::TPanelBevel::bvRaised);
  SetBevelInner(ui::TPanelBevel::bvLowered);
  SetBevelWidth(1);
  ui::TLabel* lines[3] = {&H1, &H2, &H3};
  for (int i = 0; i < 3; ++i) {
    lines[i]->SetBounds(exam::kHintLineLeft, exam::kHintLineTops[i], 0, 0);
    lines[i]->OnMouseMove = [this](ui::TShiftState, int, int) { H1MouseMove(); };
  }
  OnMouseMove = [this](ui::TShiftState, int, int) { H1MouseMove(); };
}

void THintPopup::ShowLines(const std::string& line1, const std::string& line2,
                           const std::string& line3) {
  const POINT pointer = ui::CursorPos();
  H1.SetCaption(line1);
  H2.SetCaption(line2);
  H3.SetCaption(line3);
  H3.SetVisible(!line3.empty());
  // The sizes are read only after the captions are set and the third line's visibility is decided,
  // so the popup is measured against the new texts.
  const exam::HintLineSize sizes[3] = {
      {H1.Width(), H1.Height()}, {H2.Width(), H2.Height()}, {H3.Width(), H3.Height()}};
  const exam::HintPopupSize size = exam::HintPopupSizeFor(sizes, H3.Visible());
  const exam::HintPopupPlace place =
      exam::HintPopupPlaceFor(pointer.x, pointer.y, window_->Left(), window_->Top(),
                              window_->Width(), window_->Height(), size);
  SetBounds(place.left, place.top, size.width, size.height);
  BringToFront();
  Show();
}

void THintPopup::H1MouseMove() { Hide(); }
