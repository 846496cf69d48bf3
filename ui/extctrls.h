// The further controls: panels, bevels, glyph buttons, gauges, spin edits,
// date pickers and the shadowed label.
#pragma once

#include <windows.h>

#include <string>

#include "ui/controls.h"
#include "ui/stdctrls.h"

namespace ui {

enum class TPanelBevel { bvNone, bvLowered, bvRaised };

// A container with up to two bevels (outer, then inner) and a centred caption.
class TPanel : public TWinControl {
 public:
  explicit TPanel(TWinControl* parent);

  TPanelBevel BevelOuter() const { return bevel_outer_; }
  void SetBevelOuter(TPanelBevel bevel);
  TPanelBevel BevelInner() const { return bevel_inner_; }
  void SetBevelInner(TPanelBevel bevel);
  int BevelWidth() const { return bevel_width_; }
  void SetBevelWidth(int width);
  RECT AlignArea() const override;

 protected:
  void PaintWindow(HDC dc) override;
  // The bevels lie outside the align area; the caption may lie anywhere.
  bool PlainBackground(const RECT&) const override { return caption_.empty(); }

 private:
  int BevelSpace() const;

  TPanelBevel bevel_outer_ = TPanelBevel::bvRaised;
  TPanelBevel bevel_inner_ = TPanelBevel::bvNone;
  int bevel_width_ = 1;
};

enum class TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine };
enum class TBevelStyle { bsLowered, bsRaised };

class TBevel : public TControl {
 public:
  explicit TBevel(TWinControl* parent);
  void SetShape(TBevelShape shape);
  void SetStyle(TBevelStyle style);
  void Paint(HDC dc) override;

 private:
  TBevelShape shape_ = TBevelShape::bsBox;
  TBevelStyle style_ = TBevelStyle::bsLowered;
};

// Where a glyph button shows its glyph: above its caption or left of it.
enum class TButtonLayout { blGlyphTop, blGlyphLeft };

// A button drawn by its parent: it takes no focus, shows an optional glyph
// with its caption and, when flat, a border only under the mouse.
class TSpeedButton : public TControl {
 public:
  explicit TSpeedButton(TWinControl* parent);

  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  TButtonLayout Layout() const { return layout_; }
  void SetLayout(TButtonLayout layout);
  // A bitmap whose lower-left pixel gives the colour shown as transparent;
  // the button keeps it.
  void SetGlyph(HBITMAP glyph);
  HBITMAP Glyph() const { return glyph_; }

  void Paint(HDC dc) override;
  bool Accelerate(char letter) override;
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  // A glyph button clicks at the end of its release, and only after a press
  // that began on it.
  bool ClicksBeforeRelease() const override { return false; }
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseEnter() override;
  void MouseLeave() override;

 private:
  bool flat_ = false;
  TButtonLayout layout_ = TButtonLayout::blGlyphTop;
  HBITMAP glyph_ = nullptr;
  bool pressed_ = false;
  bool hot_ = false;
};

// A horizontal bar that fills in proportion to Progress between MinValue and
// MaxValue, with the percentage written over it.
class TGauge : public TControl {
 public:
  explicit TGauge(TWinControl* parent);

  int MinValue() const { return min_value_; }
  int MaxValue() const { return max_value_; }
  void SetMinValue(int value);
  void SetMaxValue(int value);
  int Progress() const { return progress_; }
  // Kept within MinValue and MaxValue.
  void SetProgress(int value);
  int PercentDone() const;
  void SetForeColor(TColor color);
  void SetBackColor(TColor color);
  void SetShowText(bool show);

  void Paint(HDC dc) override;

 private:
  int min_value_ = 0;
  int max_value_ = 100;
  int progress_ = 0;
  TColor fore_color_ = clBlack;
  TColor back_color_ = clWhite;
  bool show_text_ = true;
};

// A number field with up and down arrows. Value reads as MinValue while the
// text is not a whole number; setting it keeps it within the range (when
// MinValue and MaxValue differ); the arrows step by Increment.
class TSpinEdit : public TEdit {
 public:
  explicit TSpinEdit(TWinControl* parent);
  ~TSpinEdit() override;

  int MinValue() const { return min_value_; }
  int MaxValue() const { return max_value_; }
  void SetMinValue(int value) { min_value_ = value; }
  void SetMaxValue(int value) { max_value_ = value; }
  int Increment() const { return increment_; }
  void SetIncrement(int step) { increment_ = step; }
  // Off: only the arrows change the value; typing does nothing.
  bool EditorEnabled() const { return editor_enabled_; }
  void SetEditorEnabled(bool enabled) { editor_enabled_ = enabled; }

  int Value() const;
  void SetValue(int value);
  // One arrow step, as a press of the up or down arrow does.
  void Step(bool up);

  void SetBounds(int left, int top, int width, int height) override;

 protected:
  void HandleCreated() override;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;

 private:
  // The arrows' window, a child of the field: two buttons, the upper one
  // stepping up, the lower one down, each stepping once when pressed and
  // again and again while it is held.
  enum class Arrow { kNone, kUp, kDown };
  static LRESULT CALLBACK ArrowsProc(HWND, UINT, WPARAM, LPARAM);
  LRESULT ArrowsMessage(UINT message, WPARAM wparam, LPARAM lparam);
  Arrow ArrowAt(int y) const;
  void StepOnce(Arrow arrow);
  void PaintArrows(HDC dc);
  void ReleaseArrow();

  int CheckValue(int value) const;
  // The arrows at the right edge, inside the field's frame.
  void PlaceArrows();

  HWND arrows_ = nullptr;
  Arrow pressed_ = Arrow::kNone;  // held by the mouse
  bool shown_pressed_ = false;    // held, and the mouse is over it
  bool stepping_ = false;         // a step's handlers are running
  int min_value_ = 0;
  int max_value_ = 0;
  int increment_ = 1;
  bool editor_enabled_ = true;
};

// A date field shown in the system's long date format, with a drop-down
// calendar.
class TDateTimePicker : public TWinControl {
 public:
  explicit TDateTimePicker(TWinControl* parent);

  Date GetDate() const { return date_; }
  void SetDate(const Date& date);

  TNotifyEvent OnChange;

 protected:
  void HandleCreated() override;
  bool Notify(NMHDR* header) override;

 private:
  void ShowDate();

  Date date_;
};

enum class TShadowPosition { spLeftTop, spLeftBottom, spRightTop };

// A label whose text carries a shadow of a given size, colour and direction.
class TRxLabel : public TLabel {
 public:
  explicit TRxLabel(TWinControl* parent);

  void SetShadowSize(int size);
  void SetShadowColor(TColor color);
  void SetShadowPos(TShadowPosition position);

  void Paint(HDC dc) override;

 protected:
  int ShadowExtent() const override;

 private:
  int shadow_size_ = 1;
  TColor shadow_color_ = clBtnHighlight;
  TShadowPosition shadow_pos_ = TShadowPosition::spLeftTop;
};

}  // namespace ui
