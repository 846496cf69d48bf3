// The standard controls: labels, edits, memos, push buttons, radio buttons,
// check boxes, group boxes and list boxes.
#pragma once

#include <string>
#include <vector>

#include "ui/controls.h"

namespace ui {

// A text drawn by its parent. With AutoSize it takes the size of its text;
// lines of a caption are separated by CR LF.
class TLabel : public TControl {
 public:
  explicit TLabel(TWinControl* parent);

  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool wrap);
  // "&" marks the accelerator letter (shown underlined) unless switched off.
  bool ShowAccelChar() const { return show_accel_char_; }
  void SetShowAccelChar(bool show);
  // The control that Alt and the label's underlined letter focus.
  void SetFocusControl(TWinControl* control) { focus_control_ = control; }

  void Paint(HDC dc) override;
  bool Accelerate(char letter) override;

 protected:
  void CaptionChanged() override;
  void FontChanged() override;
  void BoundsChanged() override;
  // Draws the caption in a rectangle, in a colour; the shadowed label
  // draws it twice.
  void DrawCaption(HDC dc, RECT area, COLORREF color);
  UINT DrawFlags() const;
  void AdjustSize();
  // Room that a shadow adds to the text's size, in pixels.
  virtual int ShadowExtent() const { return 0; }

 private:
  bool auto_size_ = true;
  TAlignment alignment_ = TAlignment::taLeftJustify;
  bool transparent_ = false;
  bool word_wrap_ = false;
  bool show_accel_char_ = true;
  bool adjusting_ = false;
  TWinControl* focus_control_ = nullptr;
};

// A one-line text field. OnChange runs only when the text really changes,
// from the user or from code.
class TEdit : public TWinControl {
 public:
  explicit TEdit(TWinControl* parent);

  int MaxLength() const { return max_length_; }
  void SetMaxLength(int length);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only);

  TNotifyEvent OnChange;

 protected:
  TEdit(TWinControl* parent, SIZE size, DWORD style);
  void HandleCreated() override;
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Command(WORD code) override;
  void CaptionChanged() override;
  HBRUSH ControlColor(HDC dc) override;
  virtual void Change();

 private:
  int max_length_ = 0;
  bool read_only_ = false;
  bool setting_ = false;
};

// A multi-line text box. Without word wrap it is a plain line buffer: one
// line per text line, never wrapped. With word wrap it breaks its text into
// display lines at its text width (its width less a 2-pixel border and a
// 1-pixel margin on each side), and its lines are those display lines. It
// follows what the user types as an edit does, OnChange included.
class TMemo : public TEdit {
 public:
  TMemo(TWinControl* parent, bool word_wrap = false);

  bool WordWrap() const { return word_wrap_; }

  // The lines: text lines for a line buffer, display lines with word wrap.
  const TStringList& Lines() const;
  int LineCount() const;
  // A line that does not exist reads as the empty text.
  std::string Line(int index) const;
  void SetLines(const TStringList& lines) { SetCaption(JoinLines(lines)); }
  void AddLine(const std::string& line);
  void Clear() { SetCaption(std::string()); }

  // The width that display lines may take, in pixels.
  int TextWidth() const { return width_ - 6; }

 protected:
  void HandleCreated() override;
  void Change() override;
  void FontChanged() override;
  void BoundsChanged() override { lines_valid_ = false; }

 private:
  bool word_wrap_;
  mutable TStringList lines_;
  mutable bool lines_valid_ = false;
};

// A push button. With the focus it takes Enter as a click, wherever it lies.
class TButton : public TWinControl {
 public:
  explicit TButton(TWinControl* parent);
  bool Accelerate(char letter) override;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Command(WORD code) override;
};

// The common part of radio buttons and check boxes: the state, its mirror
// on screen, and the user's click, the space bar and Alt with the
// underlined letter, which all act as the kind's own click.
class TButtonControl : public TWinControl {
 public:
  bool Checked() const { return checked_; }
  virtual void SetChecked(bool checked) = 0;
  bool Accelerate(char letter) override;

 protected:
  TButtonControl(TWinControl* parent, SIZE size, DWORD style);
  // What a click of the user does to the state.
  virtual void UserClick() = 0;
  // Sets the state and its mark on screen, without any handler.
  void ShowChecked(bool checked);
  void HandleCreated() override;
  void Command(WORD code) override;
  HBRUSH ControlColor(HDC dc) override;

  bool checked_ = false;
};

// Set on from code or by the user, a radio button turns its siblings off
// without running their handlers, and runs its own OnClick; set on while on,
// or set off, it runs nothing.
class TRadioButton : public TButtonControl {
 public:
  explicit TRadioButton(TWinControl* parent);
  void SetChecked(bool checked) override;

 protected:
  void UserClick() override { SetChecked(true); }
};

// Every change of state, from code or by the user, runs OnClick.
class TCheckBox : public TButtonControl {
 public:
  explicit TCheckBox(TWinControl* parent);
  void SetChecked(bool checked) override;

 protected:
  void UserClick() override { SetChecked(!checked_); }
};

// A framed container with its caption in the top edge.
class TGroupBox : public TWinControl {
 public:
  explicit TGroupBox(TWinControl* parent);
  RECT AlignArea() const override;

 protected:
  void PaintWindow(HDC dc) override;
};

// A list of lines with at most one selected. The lines are kept here and
// drawn from here; the native list knows only how many there are.
class TListBox : public TWinControl {
 public:
  explicit TListBox(TWinControl* parent);

  const TStringList& Items() const { return items_; }
  void SetItems(const TStringList& items);
  void AddItem(const std::string& item);
  void DeleteItem(int index);
  void Clear();
  int Count() const { return static_cast<int>(items_.size()); }

  // -1 when nothing is selected.
  int ItemIndex() const { return item_index_; }
  void SetItemIndex(int index);

  void SetItemHeight(int height);
  // The width of a text in the list's font, in pixels.
  int TextWidth(const std::string& text) const;
  // The width inside the frame and a shown vertical scroll bar, in pixels.
  int ClientWidth() const;
  void SetHorizontalExtent(int pixels);
  int HorizontalExtent() const { return horizontal_extent_; }

 protected:
  void HandleCreated() override;
  void Command(WORD code) override;
  bool DrawItem(const DRAWITEMSTRUCT& item) override;
  HBRUSH ControlColor(HDC dc) override;

 private:
  void Reload();

  TStringList items_;
  int item_index_ = -1;
  int horizontal_extent_ = 0;
  int item_height_ = 0;
};

}  // namespace ui
