/*
 * Implements the standard controls on top of the TControl and TWinControl base. A label has no
 * window of its own: it measures and paints its caption with DrawTextW, using the same flags for
 * both. The wrapped controls keep their settings in fields and send them again in HandleCreated,
 * so a setting made before the window exists is not lost. An edit keeps caption_ in step with the
 * native text through EN_CHANGE, a memo caches its lines until the text, font or bounds change,
 * and a list box keeps its strings here and paints each one in DrawItem.
 */
#include "ui/stdctrls.h"

#include <commctrl.h>

#include "ui/text.h"
#include "ui/wordwrap.h"

namespace ui {

// ------------------------------------------------------------------ TLabel

TLabel::TLabel(TWinControl* parent) : TControl(parent) {
  // This default size holds until a caption or font change lets AdjustSize measure the text.
  SetBounds(0, 0, 65, 13);
}

void TLabel::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  AdjustSize();
}

void TLabel::SetAlignment(TAlignment alignment) {
  alignment_ = alignment;
  Invalidate();
}

void TLabel::SetTransparent(bool transparent) {
  transparent_ = transparent;
  Invalidate();
}

void TLabel::SetWordWrap(bool wrap) {
  word_wrap_ = wrap;
  AdjustSize();
  Invalidate();
}

void TLabel::SetShowAccelChar(bool show) {
  show_accel_char_ = show;
  AdjustSize();
  Invalidate();
}

// Measuring and painting both use these flags, so the measured size fits the drawn text. For
// example, word wrap on and accelerators off give DT_EXPANDTABS | DT_WORDBREAK | DT_NOPREFIX |
// DT_LEFT.
UINT TLabel::DrawFlags() const {
  UINT flags = DT_EXPANDTABS;
  if (word_wrap_) flags |= DT_WORDBREAK;
  if (!show_accel_char_) flags |= DT_NOPREFIX;
  switch (alignment_) {
    case TAlignment::taLeftJustify: flags |= DT_LEFT; break;
    case TAlignment::taRightJustify: flags |= DT_RIGHT; break;
    case TAlignment::taCenter: flags |= DT_CENTER; break;
  }
  return flags;
}

void TLabel::AdjustSize() {
  // adjusting_ stops re-entry: the SetBounds below calls BoundsChanged, which calls AdjustSize
  // again when word wrap is on.
  if (!auto_size_ || adjusting_) return;
  HDC dc = MeasuringDC();
  HGDIOBJ old = SelectObject(dc, FontHandle(Font()));
  std::wstring text = Widen(caption_);
  // An empty caption is measured as one space, so the label keeps the height of one line.
  if (text.empty()) text = L" ";
  // With word wrap the width stays fixed and only the height follows the text. Without it, a zero
  // width lets DT_CALCRECT widen the rectangle to the longest line.
  RECT area{0, 0, word_wrap_ ? width_ : 0, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DrawFlags() | DT_CALCRECT);
  SelectObject(dc, old);
  adjusting_ = true;
  // For example, text measuring 40 by 13 with a ShadowExtent of 2 gives a label of 42 by 15.
  SetBounds(left_, top_, word_wrap_ ? width_ : area.right + ShadowExtent(),
            area.bottom + ShadowExtent());
  adjusting_ = false;
}

void TLabel::CaptionChanged() {
  AdjustSize();
  Invalidate();
}

void TLabel::FontChanged() {
  AdjustSize();
  Invalidate();
}

void TLabel::BoundsChanged() {
  // A new width moves the wrap points, so the height must be measured again.
  if (word_wrap_) AdjustSize();
}

void TLabel::DrawCaption(HDC dc, RECT area, COLORREF color) {
  const std::wstring text = Widen(caption_);
  SetTextColor(dc, color);
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &area, DrawFlags());
}

void TLabel::Paint(HDC dc) {
  RECT area{0, 0, width_, height_};
  // A transparent label skips the fill, so whatever the parent painted shows through.
  if (!transparent_) FillRect(dc, &area, ColorBrush(Color()));
  HGDIOBJ old = SelectObject(dc, FontHandle(Font()));
  if (EnabledInFact()) {
    DrawCaption(dc, area, ColorToRGB(Font().color));
  } else {
    // Disabled text is engraved: a light copy below right, the grey text on it.
    RECT shifted{1, 1, width_ + 1, height_ + 1};
    DrawCaption(dc, shifted, GetSysColor(COLOR_BTNHIGHLIGHT));
    DrawCaption(dc, area, GetSysColor(COLOR_BTNSHADOW));
  }
  SelectObject(dc, old);
}

bool TLabel::Accelerate(char letter) {
  // Returning false lets another control claim the letter. The label claims it only when its focus
  // control can take the focus.
  if (!show_accel_char_ || focus_control_ == nullptr || !ReachedBy(letter)) return false;
  if (!focus_control_->CanFocus()) return false;
  focus_control_->SetFocus();
  return true;
}

// ------------------------------------------------------------------- TEdit

TEdit::TEdit(TWinControl* parent)
    : TEdit(parent, {121, 21}, WS_TABSTOP | ES_AUTOHSCROLL) {}

TEdit::TEdit(TWinControl* parent, SIZE size, DWORD style)
    : TWinControl(parent, NativeWindow(L"EDIT", size, style, WS_EX_CLIENTEDGE)) {
  SetTabStop(true);
  // An edit draws on the window colour, not on its parent's colour.
  parent_color_ = false;
  color_ = clWindow;
}

void TEdit::SetMaxLength(int length) {
  max_length_ = length;
  // The length is also kept in max_length_, so HandleCreated can apply it to a window created
  // later.
  if (HandleAllocated()) SendMessageW(handle_, EM_SETLIMITTEXT, static_cast<WPARAM>(length), 0);
}

void TEdit::SetReadOnly(bool read_only) {
  read_only_ = read_only;
  if (HandleAllocated()) SendMessageW(handle_, EM_SETREADONLY, read_only, 0);
}

void TEdit::HandleCreated() {
  // Applies the limit and read-only state that were set before the window existed.
  if (max_length_ != 0) {
    SendMessageW(handle_, EM_SETLIMITTEXT, static_cast<WPARAM>(max_length_), 0);
  }
  if (read_only_) SendMessageW(handle_, EM_SETREADONLY, TRUE, 0);
}

void TEdit::CaptionChanged() {
  // setting_ makes Command ignore the EN_CHANGE caused by writing the window text, so Change runs
  // once, here.
  setting_ = true;
  UpdateWindowText();
  setting_ = false;
  Change();
}

void TEdit::Change() {
  if (OnChange) OnChange();
}

void TEdit::Command(WORD code) {
  if (code != EN_CHANGE || setting_) return;
  const int length = GetWindowTextLengthW(handle_);
  // One extra character leaves room for the terminating zero. The resize then drops it.
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(handle_, &text[0], length + 1);
  text.resize(static_cast<std::size_t>(length));
  const std::string typed = Narrow(text);
  // If the text, once narrowed, equals caption_, nothing changed and OnChange does not run.
  if (typed == caption_) return;
  caption_ = typed;
  Change();
}

HBRUSH TEdit::ControlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(Font().color));
  SetBkColor(dc, ColorToRGB(Color()));
  return ColorBrush(Color());
}

LRESULT TEdit::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // A one-line field has no use for Enter or Escape: no beep for them.
  if (message == WM_CHAR && (wparam == VK_RETURN || wparam == VK_ESCAPE) &&
      !(GetWindowLongPtrW(handle_, GWL_STYLE) & ES_MULTILINE)) {
    // Returning 0 stops the character before any default handling.
    return 0;
  }
  return TWinControl::HandleMessage(message, wparam, lparam);
}

// ------------------------------------------------------------------- TMemo

TMemo::TMemo(TWinControl* parent, bool word_wrap)
    : TEdit(parent, {185, 89},
            WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL |
                (word_wrap ? 0 : WS_HSCROLL | WS_VSCROLL | ES_AUTOHSCROLL)),
      word_wrap_(word_wrap) {}

void TMemo::HandleCreated() {
  TEdit::HandleCreated();
  // A limit of 0 raises the edit's limit to the largest it allows, instead of keeping the default.
  if (MaxLength() == 0) SendMessageW(handle_, EM_SETLIMITTEXT, 0, 0);
  // The 1-pixel margins are part of TextWidth: width less 2 pixels of border and 1 of margin on
  // each side. A 185-pixel memo therefore wraps at 179.
  SendMessageW(handle_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
}

// Every change of the text, from code or typed, comes here first.
void TMemo::Change() {
  lines_valid_ = false;
  TEdit::Change();
}

void TMemo::FontChanged() {
  lines_valid_ = false;
  TWinControl::FontChanged();
  if (HandleAllocated()) {
    // The margins are sent again after a font change, so they stay at the 1 pixel that TextWidth
    // counts on.
    SendMessageW(handle_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(1, 1));
  }
}

const TStringList& TMemo::Lines() const {
  // The lines are built only when asked for, into mutable members. Change, FontChanged and
  // BoundsChanged clear lines_valid_ to rebuild them.
  if (!lines_valid_) {
    if (word_wrap_) {
      const TFont font = Font();
      // The lambda holds a copy of the font and measures each piece of text at the current
      // TextWidth.
      lines_ = WrapText(caption_, TextWidth(),
                        [&font](const std::string& piece) { return MeasureText(font, piece).cx; });
    } else {
      lines_ = SplitLines(caption_);
    }
    lines_valid_ = true;
  }
  return lines_;
}

int TMemo::LineCount() const { return static_cast<int>(Lines().size()); }

std::string TMemo::Line(int index) const { return LineAt(Lines(), index); }

void TMemo::AddLine(const std::string& line) {
  std::string text = caption_;
  // A text that does not already end with CR LF gets one first. So "a" becomes "a\r\nb\r\n",
  // "a\r\n" becomes the same, and an empty text becomes "b\r\n".
  if (!text.empty() && text.compare(text.size() >= 2 ? text.size() - 2 : 0, 2, "\r\n") != 0) {
    text += "\r\n";
  }
  SetCaption(text + line + "\r\n");
}

// ----------------------------------------------------------------- TButton

TButton::TButton(TWinControl* parent)
    : TWinControl(parent, NativeWindow(L"BUTTON", {75, 25}, WS_TABSTOP | BS_PUSHBUTTON)) {
  SetTabStop(true);
}

void TButton::Command(WORD code) {
  if (code == BN_CLICKED) Click();
}

LRESULT TButton::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_KEYDOWN && wparam == VK_RETURN) {
    // Enter is handled on key down. The click happens only when KeyDown gives back a non-zero key.
    if (KeyDown(VK_RETURN, ShiftFromKeyboard()) != 0) Click();
    return 0;
  }
  // The WM_CHAR for Enter is swallowed, because the key down has already handled it.
  if (message == WM_CHAR && wparam == VK_RETURN) return 0;
  return TWinControl::HandleMessage(message, wparam, lparam);
}

bool TButton::Accelerate(char letter) {
  if (!ReachedBy(letter)) return false;
  // A push button clicks without taking the focus, unlike TButtonControl::Accelerate.
  Click();
  return true;
}

// ---------------------------------------------- TRadioButton, TCheckBox

TButtonControl::TButtonControl(TWinControl* parent, SIZE size, DWORD style)
    : TWinControl(parent, NativeWindow(L"BUTTON", size, WS_TABSTOP | style)) {
  SetTabStop(true);
}

void TButtonControl::ShowChecked(bool checked) {
  // checked_ is the state itself. The window only mirrors it, now or later in HandleCreated.
  checked_ = checked;
  if (HandleAllocated()) {
    SendMessageW(handle_, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
  }
}

void TButtonControl::HandleCreated() {
  if (checked_) SendMessageW(handle_, BM_SETCHECK, BST_CHECKED, 0);
}

void TButtonControl::Command(WORD code) {
  // BS_RADIOBUTTON and BS_CHECKBOX are not automatic styles, so the system never changes the mark.
  // The state changes only through UserClick and SetChecked.
  if (code == BN_CLICKED) UserClick();
}

// The caption stands on the parent's colour, greyed while disabled.
HBRUSH TButtonControl::ControlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(EnabledInFact() ? Font().color : clGrayText));
  SetBkColor(dc, ColorToRGB(Color()));
  return ColorBrush(Color());
}

bool TButtonControl::Accelerate(char letter) {
  if (!ReachedBy(letter)) return false;
  // The focus moves first, then the click acts, even when the control cannot take the focus.
  if (CanFocus()) SetFocus();
  UserClick();
  return true;
}

TRadioButton::TRadioButton(TWinControl* parent)
    : TButtonControl(parent, {113, 17}, BS_RADIOBUTTON) {}

void TRadioButton::SetChecked(bool checked) {
  // Setting the state it already has returns here, so no handler runs.
  if (checked == checked_) return;
  ShowChecked(checked);
  if (!checked) return;
  // Siblings are the radio buttons among the parent's controls. ShowChecked turns them off without
  // running their handlers.
  for (TControl* sibling : parent_->Controls()) {
    auto* radio = dynamic_cast<TRadioButton*>(sibling);
    if (radio != nullptr && radio != this && radio->checked_) radio->ShowChecked(false);
  }
  Click();
}

TCheckBox::TCheckBox(TWinControl* parent) : TButtonControl(parent, {97, 17}, BS_CHECKBOX) {}

void TCheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  ShowChecked(checked);
  Click();
}

// --------------------------------------------------------------- TGroupBox

TGroupBox::TGroupBox(TWinControl* parent)
    : TWinControl(parent, OwnWindow(L"TGroupBox", {185, 105})) {}

RECT TGroupBox::AlignArea() const {
  RECT area = TWinControl::AlignArea();
  // The frame takes 2 pixels on each side. The top also drops by the text height less 2, so
  // children sit below the caption; a 13-pixel font gives a top of 2 + 11 = 13.
  InflateRect(&area, -2, -2);
  area.top += MeasureText(Font(), "0").cy - 2;
  return area;
}

void TGroupBox::PaintWindow(HDC dc) {
  TWinControl::PaintWindow(dc);
  HGDIOBJ old = SelectObject(dc, FontHandle(Font()));
  // "0" stands in for an empty caption, so the frame sits at the same height either way.
  const SIZE text = MeasureText(Font(), caption_.empty() ? std::string("0") : caption_);
  // The frame starts at half the text height, so its top line runs through the middle of the
  // caption.
  RECT frame{0, text.cy / 2, width_, height_};
  DrawEdge(dc, &frame, EDGE_ETCHED, BF_RECT);
  if (!caption_.empty()) {
    const std::wstring caption = Widen(caption_);
    RECT area{8, 0, 8 + text.cx, text.cy};
    // Filling the caption's rectangle erases the frame line under the text, starting 8 pixels from
    // the left.
    FillRect(dc, &area, ColorBrush(Color()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(EnabledInFact() ? Font().color : clGrayText));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area, DT_LEFT | DT_SINGLELINE);
  }
  SelectObject(dc, old);
}

// ---------------------------------------------------------------- TListBox

// The items live here; the native list holds only their number and draws
// each from here, so that a list of thousands fills in one message.
TListBox::TListBox(TWinControl* parent)
    : TWinControl(parent, NativeWindow(L"LISTBOX", {121, 97},
                                       WS_TABSTOP | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY |
                                           LBS_NOINTEGRALHEIGHT | LBS_NODATA |
                                           LBS_OWNERDRAWFIXED,
                                       WS_EX_CLIENTEDGE)) {
  SetTabStop(true);
  parent_color_ = false;
  color_ = clWindow;
}

void TListBox::HandleCreated() {
  // Item height and extent are sent before Reload sets the count.
  if (item_height_ != 0) SendMessageW(handle_, LB_SETITEMHEIGHT, 0, item_height_);
  if (horizontal_extent_ != 0) {
    SendMessageW(handle_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(horizontal_extent_), 0);
  }
  Reload();
}

void TListBox::Reload() {
  if (!HandleAllocated()) return;
  // A list with LBS_NODATA holds only a count. An item_index_ of -1 sent as the selection clears
  // it.
  SendMessageW(handle_, LB_SETCOUNT, items_.size(), 0);
  SendMessageW(handle_, LB_SETCURSEL, static_cast<WPARAM>(item_index_), 0);
  InvalidateRect(handle_, nullptr, TRUE);
}

void TListBox::SetItems(const TStringList& items) {
  items_ = items;
  item_index_ = -1;
  Reload();
}

void TListBox::AddItem(const std::string& item) {
  items_.push_back(item);
  // In a no-data list LB_ADDSTRING only adds one to the count. The text is read from items_ when
  // the item is drawn.
  if (HandleAllocated()) SendMessageW(handle_, LB_ADDSTRING, 0, 0);
}

void TListBox::DeleteItem(int index) {
  if (index < 0 || index >= Count()) return;
  items_.erase(items_.begin() + index);
  if (HandleAllocated()) SendMessageW(handle_, LB_DELETESTRING, static_cast<WPARAM>(index), 0);
  // The selection follows its item. With item 5 selected, deleting item 2 makes it 4; deleting
  // item 5 itself clears the selection to -1.
  if (item_index_ == index) {
    item_index_ = -1;
  } else if (item_index_ > index) {
    --item_index_;
  }
}

void TListBox::Clear() {
  items_.clear();
  item_index_ = -1;
  if (HandleAllocated()) SendMessageW(handle_, LB_RESETCONTENT, 0, 0);
}

void TListBox::SetItemIndex(int index) {
  // Any index outside the items clears the selection: 7 in a list of 3 gives -1.
  item_index_ = (index >= 0 && index < Count()) ? index : -1;
  if (HandleAllocated()) SendMessageW(handle_, LB_SETCURSEL, static_cast<WPARAM>(item_index_), 0);
}

void TListBox::SetItemHeight(int height) {
  item_height_ = height;
  if (HandleAllocated()) SendMessageW(handle_, LB_SETITEMHEIGHT, 0, height);
}

int TListBox::TextWidth(const std::string& text) const { return MeasureText(Font(), text).cx; }

int TListBox::ClientWidth() const {
  // Whether the scroll bar shows is the window's to say.
  RECT client{0, 0, 0, 0};
  GetClientRect(Handle(), &client);
  return client.right - client.left;
}

void TListBox::SetHorizontalExtent(int pixels) {
  horizontal_extent_ = pixels;
  if (HandleAllocated()) {
    SendMessageW(handle_, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(pixels), 0);
  }
}

void TListBox::Command(WORD code) {
  if (code != LBN_SELCHANGE) return;
  // LB_GETCURSEL gives -1 when nothing is selected, which matches ItemIndex's meaning.
  item_index_ = static_cast<int>(SendMessageW(handle_, LB_GETCURSEL, 0, 0));
  Click();
}

bool TListBox::DrawItem(const DRAWITEMSTRUCT& item) {
  HDC dc = item.hDC;
  RECT area = item.rcItem;
  // A focus-only action, or an ID past the items (as in an empty list), gets only the focus
  // rectangle. DrawFocusRect toggles, so drawing it again on ODA_FOCUS removes it.
  if (item.itemAction == ODA_FOCUS || item.itemID >= items_.size()) {
    if (item.itemState & ODS_FOCUS || item.itemAction == ODA_FOCUS) DrawFocusRect(dc, &area);
    return true;
  }
  const bool selected = (item.itemState & ODS_SELECTED) != 0;
  SetBkColor(dc, selected ? GetSysColor(COLOR_HIGHLIGHT) : ColorToRGB(Color()));
  SetTextColor(dc, selected                       ? GetSysColor(COLOR_HIGHLIGHTTEXT)
                   : (item.itemState & ODS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT)
                                                      : ColorToRGB(Font().color));
  HGDIOBJ old_font = SelectObject(dc, FontHandle(Font()));
  const std::wstring text = Widen(items_[item.itemID]);
  // ETO_OPAQUE fills the whole item with the background colour set above. The text starts 2 pixels
  // in and is clipped to the item.
  ExtTextOutW(dc, area.left + 2, area.top, ETO_OPAQUE | ETO_CLIPPED, &area, text.c_str(),
              static_cast<UINT>(text.size()), nullptr);
  SelectObject(dc, old_font);
  if (item.itemState & ODS_FOCUS) DrawFocusRect(dc, &area);
  return true;
}

HBRUSH TListBox::ControlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(Font().color));
  SetBkColor(dc, ColorToRGB(Color()));
  return ColorBrush(Color());
}

}  // namespace ui
