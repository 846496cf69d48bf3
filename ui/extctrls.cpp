/*
 * Implements the extended controls. These are a panel with bevels that owns a window, graphic
 * controls painted by their parent (bevel, speed button, gauge, shadowed label), a spin edit and a
 * native date picker. The graphic controls keep all their state in members, and each setter
 * invalidates so that the parent repaints them. The spin edit places a child window of its own
 * class over the right end of its edit window. That child's messages reach ArrowsMessage through
 * ArrowsProc, and a press there steps the value once and then again on a repeating timer. The date
 * picker mirrors date_ into its window and reads it back from change notifications.
 */
#include "ui/extctrls.h"

#include <commctrl.h>

#include <algorithm>
#include <climits>
#include <utility>

#include "ui/application.h"
#include "ui/systemlibraries.h"
#include "ui/text.h"

namespace ui {

namespace {

// Draws width nested one-pixel frames, highlight on the top and left and shadow on the bottom and
// right for raised, swapped for lowered. Each ring shrinks area by one, so the caller's next bevel
// or text lands inside. With bvNone the area stays as it was, which matches BevelSpace counting no
// width for it.
void DrawBevelEdge(HDC dc, RECT& area, TPanelBevel bevel, int width) {
  if (bevel == TPanelBevel::bvNone) return;
  const COLORREF top_left = GetSysColor(bevel == TPanelBevel::bvRaised ? COLOR_BTNHIGHLIGHT
                                                                       : COLOR_BTNSHADOW);
  const COLORREF bottom_right = GetSysColor(bevel == TPanelBevel::bvRaised ? COLOR_BTNSHADOW
                                                                           : COLOR_BTNHIGHLIGHT);
  for (int i = 0; i < width; ++i) {
    RECT line{area.left, area.top, area.right, area.top + 1};
    FillRect(dc, &line, ColorBrush(top_left));
    line = RECT{area.left, area.top, area.left + 1, area.bottom};
    FillRect(dc, &line, ColorBrush(top_left));
    line = RECT{area.left, area.bottom - 1, area.right, area.bottom};
    FillRect(dc, &line, ColorBrush(bottom_right));
    line = RECT{area.right - 1, area.top, area.right, area.bottom};
    FillRect(dc, &line, ColorBrush(bottom_right));
    InflateRect(&area, -1, -1);
  }
}

}  // namespace

// ------------------------------------------------------------------ TPanel

TPanel::TPanel(TWinControl* parent)
    : TWinControl(parent, OwnWindow(L"TPanel", {185, 41})) {}

// Bevel settings change BevelSpace and therefore AlignArea, so the aligned children are placed
// again before the repaint.
void TPanel::SetBevelOuter(TPanelBevel bevel) {
  bevel_outer_ = bevel;
  Realign();
  Invalidate();
}

void TPanel::SetBevelInner(TPanelBevel bevel) {
  bevel_inner_ = bevel;
  Realign();
  Invalidate();
}

void TPanel::SetBevelWidth(int width) {
  bevel_width_ = width;
  Realign();
  Invalidate();
}

// For example, a raised outer bevel, no inner one and width 2 give 2; with both bevels the same
// width gives 4.
int TPanel::BevelSpace() const {
  return (bevel_outer_ != TPanelBevel::bvNone ? bevel_width_ : 0) +
         (bevel_inner_ != TPanelBevel::bvNone ? bevel_width_ : 0);
}

RECT TPanel::AlignArea() const {
  RECT area = TWinControl::AlignArea();
  InflateRect(&area, -BevelSpace(), -BevelSpace());
  return area;
}

// The base class paints the background first. Both bevels then shrink area, so the caption is
// centred within what lies inside them.
void TPanel::PaintWindow(HDC dc) {
  TWinControl::PaintWindow(dc);
  RECT area{0, 0, width_, height_};
  DrawBevelEdge(dc, area, bevel_outer_, bevel_width_);
  DrawBevelEdge(dc, area, bevel_inner_, bevel_width_);
  if (!caption_.empty()) {
    const std::wstring caption = Widen(caption_);
    HGDIOBJ old = SelectObject(dc, FontHandle(Font()));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ColorToRGB(Font().color));
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, old);
  }
}

// ------------------------------------------------------------------ TBevel

TBevel::TBevel(TWinControl* parent) : TControl(parent) {
  SetBounds(0, 0, 50, 50);
}

void TBevel::SetShape(TBevelShape shape) {
  shape_ = shape;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle style) {
  style_ = style;
  Invalidate();
}

// first is the top and left colour and second the bottom and right colour, so bsLowered looks sunk
// and the other style looks raised. The bottom and right lines are drawn last and win the corners.
void TBevel::Paint(HDC dc) {
  const COLORREF dark = GetSysColor(COLOR_BTNSHADOW);
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF first = style_ == TBevelStyle::bsLowered ? dark : light;
  const COLORREF second = style_ == TBevelStyle::bsLowered ? light : dark;
  auto line = [&](int x0, int y0, int x1, int y1, COLORREF color) {
    RECT r{x0, y0, x1, y1};
    FillRect(dc, &r, ColorBrush(color));
  };
  const int w = width_, h = height_;
  switch (shape_) {
    case TBevelShape::bsBox:
      line(0, 0, w, 1, first);
      line(0, 0, 1, h, first);
      line(0, h - 1, w, h, second);
      line(w - 1, 0, w, h, second);
      break;
    // Two one-pixel boxes offset by one make an etched frame. With w = h = 50, the first colour
    // runs along rows and columns 0 and 48, and the second along rows and columns 1 and 49.
    case TBevelShape::bsFrame:
      line(0, 0, w - 1, 1, first);
      line(0, 0, 1, h - 1, first);
      line(0, h - 2, w - 1, h - 1, first);
      line(w - 2, 0, w - 1, h - 1, first);
      line(1, 1, w - 2, 2, second);
      line(1, 1, 2, h - 2, second);
      line(0, h - 1, w, h, second);
      line(w - 1, 0, w, h, second);
      break;
    case TBevelShape::bsTopLine:
      line(0, 0, w, 1, first);
      line(0, 1, w, 2, second);
      break;
    case TBevelShape::bsBottomLine:
      line(0, h - 2, w, h - 1, first);
      line(0, h - 1, w, h, second);
      break;
    case TBevelShape::bsLeftLine:
      line(0, 0, 1, h, first);
      line(1, 0, 2, h, second);
      break;
    case TBevelShape::bsRightLine:
      line(w - 2, 0, w - 1, h, first);
      line(w - 1, 0, w, h, second);
      break;
  }
}

// ------------------------------------------------------------ TSpeedButton

TSpeedButton::TSpeedButton(TWinControl* parent) : TControl(parent) {
  SetBounds(0, 0, 23, 22);
}

void TSpeedButton::SetFlat(bool flat) {
  flat_ = flat;
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout layout) {
  layout_ = layout;
  Invalidate();
}

void TSpeedButton::SetGlyph(HBITMAP glyph) {
  glyph_ = glyph;
  Invalidate();
}

// The button looks sunken only while it is pressed and the mouse is over it. A flat button shows a
// raised edge only while hovered and enabled, and a plain button always shows one.
void TSpeedButton::Paint(HDC dc) {
  RECT area{0, 0, width_, height_};
  FillRect(dc, &area, ColorBrush(Color()));
  const bool enabled = EnabledInFact();
  if (pressed_ && hot_) {
    DrawEdge(dc, &area, flat_ ? BDR_SUNKENOUTER : EDGE_SUNKEN, BF_RECT);
  } else if (!flat_ || (hot_ && enabled)) {
    DrawEdge(dc, &area, flat_ ? BDR_RAISEDINNER : EDGE_RAISED, BF_RECT);
  }
  // While sunken, the glyph and the caption move one pixel right and down with the edge.
  const int shift = pressed_ && hot_ ? 1 : 0;

  const std::wstring caption = Widen(caption_);
  HGDIOBJ old_font = SelectObject(dc, FontHandle(Font()));
  RECT text_size{0, 0, 0, 0};
  if (!caption.empty()) {
    DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text_size,
              DT_CALCRECT | DT_SINGLELINE);
  }
  // With no glyph, info stays all zero, so the block is the caption alone.
  BITMAP info{};
  if (glyph_ != nullptr) GetObjectW(glyph_, sizeof info, &info);
  const int spacing = glyph_ != nullptr && !caption.empty() ? 4 : 0;
  // The glyph and the caption form one block, centred in the button.
  const bool glyph_left = layout_ == TButtonLayout::blGlyphLeft;
  // Example: a glyph 16 wide, spacing 4 and a caption 30 wide make a block of 50. In a button 80
  // wide it starts at x = 15, plus shift.
  const int block = glyph_left ? info.bmWidth + spacing + text_size.right
                               : info.bmHeight + spacing + text_size.bottom;
  int x = glyph_left ? (width_ - block) / 2 + shift : (width_ - info.bmWidth) / 2 + shift;
  int y = glyph_left ? (height_ - info.bmHeight) / 2 + shift : (height_ - block) / 2 + shift;

  if (glyph_ != nullptr) {
    // The glyph's lower-left pixel is its transparent colour.
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ old_bitmap = SelectObject(source, glyph_);
    // Every pixel of this colour is left out when the glyph is drawn.
    const COLORREF transparent = GetPixel(source, 0, info.bmHeight - 1);
    if (enabled) {
      TransparentBlt(dc, x, y, info.bmWidth, info.bmHeight, source, 0, 0, info.bmWidth,
                     info.bmHeight, transparent);
    } else {
      // A disabled glyph shows as its outline in grey.
      for (int gy = 0; gy < info.bmHeight; ++gy) {
        for (int gx = 0; gx < info.bmWidth; ++gx) {
          const COLORREF pixel = GetPixel(source, gx, gy);
          if (pixel == transparent) continue;
          // The average of the three channels chooses the grey. For example (200, 200, 200)
          // averages 200, above 160, and is drawn in the highlight colour; darker pixels are drawn
          // in the shadow colour.
          const int light = (GetRValue(pixel) + GetGValue(pixel) + GetBValue(pixel)) / 3;
          SetPixel(dc, x + gx, y + gy,
                   light > 160 ? GetSysColor(COLOR_BTNHIGHLIGHT) : GetSysColor(COLOR_BTNSHADOW));
        }
      }
    }
    SelectObject(source, old_bitmap);
    DeleteDC(source);
    // x or y moves past the glyph so the caption starts beside it or below it.
    if (glyph_left) {
      x += info.bmWidth + spacing;
    } else {
      y += info.bmHeight + spacing;
    }
  }
  if (!caption.empty()) {
    // With the glyph above, the caption is centred across the whole width, starting just below the
    // glyph.
    RECT text{shift, y, width_ + shift, y + text_size.bottom};
    UINT align = DT_CENTER;
    if (glyph_left) {
      // From the glyph on to the button's edge, so that no overhang is cut.
      const int top = (height_ - text_size.bottom) / 2 + shift;
      text = RECT{x, top, width_ + shift, top + text_size.bottom};
      align = DT_LEFT;
    }
    SetBkMode(dc, TRANSPARENT);
    if (enabled) {
      SetTextColor(dc, ColorToRGB(Font().color));
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                align | DT_SINGLELINE);
    } else {
      // A disabled caption is embossed: a highlight copy one pixel down and right, then the shadow
      // copy drawn over it at the normal place.
      OffsetRect(&text, 1, 1);
      SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                align | DT_SINGLELINE);
      OffsetRect(&text, -1, -1);
      SetTextColor(dc, GetSysColor(COLOR_BTNSHADOW));
      DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
                align | DT_SINGLELINE);
    }
  }
  SelectObject(dc, old_font);
}

bool TSpeedButton::Accelerate(char letter) {
  if (!ReachedBy(letter)) return false;
  Click();
  return true;
}

// A left press makes the button pressed and hot at once, so it is drawn sunken right away.
void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (button == TMouseButton::mbLeft) {
    pressed_ = true;
    hot_ = true;
    Invalidate();
  }
  TControl::MouseDown(button, shift, x, y);
}

// This override does not call TControl::MouseUp. It runs OnMouseUp itself and then clicks, only
// when the left press began on the button and the release falls inside its bounds.
void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  const bool was_pressed = pressed_ && button == TMouseButton::mbLeft;
  if (button == TMouseButton::mbLeft) pressed_ = false;
  Invalidate();
  if (OnMouseUp) OnMouseUp(button, shift, x, y);
  if (was_pressed && x >= 0 && y >= 0 && x < width_ && y < height_) Click();
}

// While the button is held, moving out turns hot_ off and the button comes back up. Moving back in
// sinks it again.
void TSpeedButton::MouseMove(TShiftState shift, int x, int y) {
  const bool inside = x >= 0 && y >= 0 && x < width_ && y < height_;
  if (inside != hot_) {
    hot_ = inside;
    Invalidate();
  }
  TControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseEnter() {
  hot_ = true;
  Invalidate();
}

void TSpeedButton::MouseLeave() {
  hot_ = false;
  Invalidate();
}

// ------------------------------------------------------------------ TGauge

TGauge::TGauge(TWinControl* parent) : TControl(parent) {
  SetBounds(0, 0, 100, 100);
}

// progress_ is raised to the new minimum. The maximum is left alone, so min above max is possible,
// and PercentDone and Paint then treat the range as empty.
void TGauge::SetMinValue(int value) {
  min_value_ = value;
  progress_ = std::max(progress_, min_value_);
  Invalidate();
}

void TGauge::SetMaxValue(int value) {
  max_value_ = value;
  progress_ = std::min(progress_, max_value_);
  Invalidate();
}

// Clamped into [min, max]. When min exceeds max the result is min.
void TGauge::SetProgress(int value) {
  progress_ = std::max(min_value_, std::min(max_value_, value));
  Invalidate();
}

// 64-bit arithmetic keeps wide ranges such as INT_MIN..INT_MAX from overflowing. Example: range
// 0..200 with progress 50 gives 25. The division truncates, so 199 of 200 gives 99.
int TGauge::PercentDone() const {
  const long long range = static_cast<long long>(max_value_) - min_value_;
  if (range <= 0) return 0;
  return static_cast<int>((static_cast<long long>(progress_) - min_value_) * 100 / range);
}

void TGauge::SetForeColor(TColor color) {
  fore_color_ = color;
  Invalidate();
}

void TGauge::SetBackColor(TColor color) {
  back_color_ = color;
  Invalidate();
}

void TGauge::SetShowText(bool show) {
  show_text_ = show;
  Invalidate();
}

void TGauge::Paint(HDC dc) {
  RECT area{0, 0, width_, height_};
  FrameRect(dc, &area, ColorBrush(clBlack));
  InflateRect(&area, -1, -1);
  FillRect(dc, &area, ColorBrush(back_color_));
  // The frame takes one pixel on each side. For example, a gauge 100 wide has 98 inner pixels, and
  // progress 50 of 0..200 fills 50*98/200 = 24 of them.
  const long long range = static_cast<long long>(max_value_) - min_value_;
  const int filled =
      range <= 0 ? 0
                 : static_cast<int>((static_cast<long long>(progress_) - min_value_) *
                                    (area.right - area.left) / range);
  RECT bar{area.left, area.top, area.left + filled, area.bottom};
  FillRect(dc, &bar, ColorBrush(fore_color_));
  if (show_text_) {
    // The percentage reads on both parts: in the back colour over the bar,
    // in the fore colour over the rest.
    const std::wstring text = std::to_wstring(PercentDone()) + L"%";
    HGDIOBJ old = SelectObject(dc, FontHandle(Font()));
    SetBkMode(dc, TRANSPARENT);
    const RECT rest{bar.right, area.top, area.right, area.bottom};
    // The same centred text is drawn twice, each time clipped to one part and restored by
    // RestoreDC. A percentage that straddles the bar's end changes colour where the bar ends.
    for (const auto& part : {std::make_pair(bar, back_color_), std::make_pair(rest, fore_color_)}) {
      const int saved = SaveDC(dc);
      IntersectClipRect(dc, part.first.left, part.first.top, part.first.right, part.first.bottom);
      SetTextColor(dc, ColorToRGB(part.second));
      RECT text_area = area;
      DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &text_area,
                DT_CENTER | DT_VCENTER | DT_SINGLELINE);
      RestoreDC(dc, saved);
    }
    SelectObject(dc, old);
  }
}

// --------------------------------------------------------------- TSpinEdit

TSpinEdit::TSpinEdit(TWinControl* parent) : TEdit(parent) { SetCaption("0"); }

// Clearing the user data makes ArrowsProc find no object. Any message during or after
// DestroyWindow then gets only the default handling.
TSpinEdit::~TSpinEdit() {
  // The arrows go before the field, while this control is whole.
  if (arrows_ != nullptr) {
    SetWindowLongPtrW(arrows_, GWLP_USERDATA, 0);
    DestroyWindow(arrows_);
  }
}

namespace {

constexpr wchar_t kArrowsClass[] = L"TSpinButton";
constexpr UINT_PTR kRepeatTimer = 1;
// A held arrow steps again after the first pause, then after each shorter
// one.
constexpr UINT kFirstRepeatMs = 400;
// Used both as the timer's new period on each tick and after the first pause.
constexpr UINT kRepeatMs = 100;

}  // namespace

// The arrows window is a child of the edit window. It receives this object through the creation
// parameters, and arrows_ is set only when CreateWindowExW returns. PlaceArrows needs both
// windows, so it runs last.
void TSpinEdit::HandleCreated() {
  TEdit::HandleCreated();
  WNDCLASSEXW window_class{};
  window_class.lpfnWndProc = &TSpinEdit::ArrowsProc;
  window_class.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  window_class.lpszClassName = kArrowsClass;
  RegisterProgramClass(window_class);
  arrows_ = CreateWindowExW(0, kArrowsClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, handle_,
                            nullptr, TApplication::Get().Instance(), this);
  PlaceArrows();
}

LRESULT CALLBACK TSpinEdit::ArrowsProc(HWND window, UINT message, WPARAM wparam,
                                       LPARAM lparam) {
  // WM_NCCREATE is the first message that carries the creation parameters, so the object's pointer
  // is stored here for all later messages.
  if (message == WM_NCCREATE) {
    SetWindowLongPtrW(window, GWLP_USERDATA,
                      reinterpret_cast<LONG_PTR>(
                          reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams));
  }
  // Until the window is known as the arrows, as while it is being made, it
  // has the default handling.
  auto* spin = reinterpret_cast<TSpinEdit*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (spin == nullptr || spin->arrows_ != window) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  LRESULT result = 0;
  // The message is handled through the application's Guard. result stays 0 when ArrowsMessage does
  // not return normally.
  TApplication::Get().Guard([&] { result = spin->ArrowsMessage(message, wparam, lparam); });
  return result;
}

// The top half is the up arrow and the rest is the down arrow, the same split PaintArrows draws.
// Example: a client 21 high splits at 10, so y 0–9 is up, 10–20 is down, and anything outside is
// kNone.
TSpinEdit::Arrow TSpinEdit::ArrowAt(int y) const {
  RECT client{0, 0, 0, 0};
  GetClientRect(arrows_, &client);
  if (y < 0 || y >= client.bottom) return Arrow::kNone;
  return y < client.bottom / 2 ? Arrow::kUp : Arrow::kDown;
}

LRESULT TSpinEdit::ArrowsMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  // The coordinates are read as signed, because with the mouse captured a point left of or above
  // the window comes as negative.
  const int x = static_cast<short>(LOWORD(lparam));
  const int y = static_cast<short>(HIWORD(lparam));
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(arrows_, &paint);
      PaintArrows(dc);
      EndPaint(arrows_, &paint);
      return 0;
    }
    case WM_ERASEBKGND:
      return 1;
    // A disabled field or a step still running ignores the press. The capture keeps moves and the
    // release coming even outside the arrows. The first step happens at once, and the timer waits
    // the longer pause before repeating.
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK: {
      if (!IsWindowEnabled(handle_) || stepping_) return 0;
      const Arrow arrow = ArrowAt(y);
      if (arrow == Arrow::kNone) return 0;
      if (GetFocus() != handle_) SetFocus();
      pressed_ = arrow;
      shown_pressed_ = true;
      SetCapture(arrows_);
      InvalidateRect(arrows_, nullptr, FALSE);
      SetTimer(arrows_, kRepeatTimer, kFirstRepeatMs, nullptr);
      StepOnce(arrow);
      return 0;
    }
    // While an arrow is held, shown_pressed_ follows whether the mouse is over that same arrow.
    // Moving off it pauses the repeat without ending the press.
    case WM_MOUSEMOVE:
      if (pressed_ != Arrow::kNone) {
        RECT client{0, 0, 0, 0};
        GetClientRect(arrows_, &client);
        const bool over = x >= 0 && x < client.right && ArrowAt(y) == pressed_;
        if (over != shown_pressed_) {
          shown_pressed_ = over;
          InvalidateRect(arrows_, nullptr, FALSE);
        }
      }
      return 0;
    // Each tick resets the timer to the short period. The timer stops once the press has ended.
    case WM_TIMER:
      if (wparam == kRepeatTimer) {
        SetTimer(arrows_, kRepeatTimer, kRepeatMs, nullptr);
        if (pressed_ != Arrow::kNone && shown_pressed_) StepOnce(pressed_);
        if (pressed_ == Arrow::kNone) KillTimer(arrows_, kRepeatTimer);
      }
      return 0;
    // ReleaseCapture sends WM_CAPTURECHANGED, which calls ReleaseArrow as well; the second call
    // finds no pressed arrow and returns. Losing the capture in any other way also ends the press.
    case WM_LBUTTONUP:
      if (GetCapture() == arrows_) ReleaseCapture();
      ReleaseArrow();
      return 0;
    case WM_CAPTURECHANGED:
      ReleaseArrow();
      return 0;
    default:
      return DefWindowProcW(arrows_, message, wparam, lparam);
  }
}

// stepping_ is cleared before the failure is passed on, so a step that raises does not block later
// steps.
void TSpinEdit::StepOnce(Arrow arrow) {
  // The step's handlers may show a box, whose message loop runs the repeat
  // timer: no step starts while another runs.
  if (stepping_) return;
  stepping_ = true;
  try {
    Step(arrow == Arrow::kUp);
  } catch (...) {
    stepping_ = false;
    throw;
  }
  stepping_ = false;
}

void TSpinEdit::ReleaseArrow() {
  if (pressed_ == Arrow::kNone) return;
  KillTimer(arrows_, kRepeatTimer);
  pressed_ = Arrow::kNone;
  shown_pressed_ = false;
  InvalidateRect(arrows_, nullptr, FALSE);
}

void TSpinEdit::PaintArrows(HDC dc) {
  RECT client{0, 0, 0, 0};
  GetClientRect(arrows_, &client);
  const int middle = client.bottom / 2;
  // The arrows look inactive whenever the edit window is disabled. HandleMessage repaints them on
  // WM_ENABLE.
  const UINT inactive = IsWindowEnabled(handle_) ? 0 : DFCS_INACTIVE;
  RECT up{0, 0, client.right, middle};
  RECT down{0, middle, client.right, client.bottom};
  DrawFrameControl(dc, &up, DFC_SCROLL,
                   DFCS_SCROLLUP | inactive |
                       (shown_pressed_ && pressed_ == Arrow::kUp ? DFCS_PUSHED : 0));
  DrawFrameControl(dc, &down, DFC_SCROLL,
                   DFCS_SCROLLDOWN | inactive |
                       (shown_pressed_ && pressed_ == Arrow::kDown ? DFCS_PUSHED : 0));
}

// Once the arrows exist, they follow the field's new size.
void TSpinEdit::SetBounds(int left, int top, int width, int height) {
  TEdit::SetBounds(left, top, width, height);
  if (arrows_ != nullptr) PlaceArrows();
}

// The arrows take the right 15 pixels of the field's client area at full height. A right margin of
// 17 keeps typed text from running under them.
void TSpinEdit::PlaceArrows() {
  RECT client;
  GetClientRect(handle_, &client);
  const int arrows_width = 15;
  MoveWindow(arrows_, client.right - arrows_width, 0, arrows_width, client.bottom, TRUE);
  SendMessageW(handle_, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, arrows_width + 2));
}

// Equal limits turn clamping off, so any value is accepted as it is.
int TSpinEdit::CheckValue(int value) const {
  if (max_value_ == min_value_) return value;
  return std::max(min_value_, std::min(max_value_, value));
}

// Text that does not parse as a whole number, such as "" or "-", reads as min_value_.
int TSpinEdit::Value() const {
  int value = 0;
  return TryStrToInt(caption_, value) ? value : min_value_;
}

void TSpinEdit::SetValue(int value) { SetCaption(IntToStr(CheckValue(value))); }

// A read-only field only beeps. The sum is taken in 64 bits and saturated to the int range before
// CheckValue clamps it. For example, INT_MAX stepped up by 1 stays INT_MAX.
void TSpinEdit::Step(bool up) {
  if (ReadOnly()) {
    MessageBeep(0);
    return;
  }
  const long long next = static_cast<long long>(Value()) + (up ? increment_ : -increment_);
  SetValue(static_cast<int>(std::max<long long>(INT_MIN, std::min<long long>(INT_MAX, next))));
}

LRESULT TSpinEdit::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_ENABLE:
      if (arrows_ != nullptr) InvalidateRect(arrows_, nullptr, FALSE);
      break;
    case WM_KEYDOWN:
      if (wparam == VK_UP || wparam == VK_DOWN) {
        // Up and Down go through KeyDown first, and a handler that zeroes the key stops the step.
        // Either way the edit window's own handling of these keys is skipped.
        if (KeyDown(static_cast<WORD>(wparam), ShiftFromKeyboard()) != 0) Step(wparam == VK_UP);
        return 0;
      }
      break;
    case WM_CHAR:
      // Only digits and signs can be typed, and nothing when typing is off.
      if (wparam >= 32) {
        if (!editor_enabled_) return 0;
        if (!(wparam >= '0' && wparam <= '9') && wparam != '+' && wparam != '-') {
          MessageBeep(0);
          return 0;
        }
      } else if (!editor_enabled_ && wparam != VK_RETURN) {
        return 0;
      }
      break;
    case WM_PASTE: case WM_CUT: case WM_CLEAR:
      if (!editor_enabled_) return 0;
      break;
    case WM_KILLFOCUS:
      // Leaving the field brings a typed value back into the range.
      if (CheckValue(Value()) != Value()) SetValue(Value());
      break;
    default:
      break;
  }
  return TEdit::HandleMessage(message, wparam, lparam);
}

// --------------------------------------------------------- TDateTimePicker

TDateTimePicker::TDateTimePicker(TWinControl* parent)
    : TWinControl(parent,
                  NativeWindow(DATETIMEPICK_CLASSW, {186, 21}, WS_TABSTOP | DTS_LONGDATEFORMAT)) {
  // The date control classes are registered before any window of this kind is made.
  RegisterCommonControls(ICC_DATE_CLASSES);
  SetTabStop(true);
  SYSTEMTIME now;
  GetLocalTime(&now);
  // A new picker starts at today's local date.
  date_ = Date{now.wYear, now.wMonth, now.wDay};
}

// A new window shows the date held in the member, which may have been set before the window
// existed.
void TDateTimePicker::HandleCreated() { ShowDate(); }

void TDateTimePicker::ShowDate() {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(date_.year);
  time.wMonth = static_cast<WORD>(date_.month);
  time.wDay = static_cast<WORD>(date_.day);
  // Only the date fields are filled; the time of day is sent as zero.
  SendMessageW(handle_, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&time));
}

// The member always takes the date and the window is updated only if it exists. OnChange runs only
// when the date differs from the one held.
void TDateTimePicker::SetDate(const Date& date) {
  const bool changed = !(date == date_);
  date_ = date;
  if (HandleAllocated()) ShowDate();
  if (changed && OnChange) OnChange();
}

bool TDateTimePicker::Notify(NMHDR* header) {
  if (header->code != DTN_DATETIMECHANGE) return false;
  const auto* change = reinterpret_cast<const NMDATETIMECHANGE*>(header);
  // A notification without a valid date is reported as handled but leaves date_ as it is.
  if (change->dwFlags != GDT_VALID) return true;
  const Date picked{change->st.wYear, change->st.wMonth, change->st.wDay};
  if (!(picked == date_)) {
    date_ = picked;
    if (OnChange) OnChange();
  }
  return true;
}

// ---------------------------------------------------------------- TRxLabel

TRxLabel::TRxLabel(TWinControl* parent) : TLabel(parent) {}

// Among the shadow settings only the size changes ShadowExtent, so only this setter calls
// AdjustSize as well.
void TRxLabel::SetShadowSize(int size) {
  shadow_size_ = size;
  AdjustSize();
  Invalidate();
}

void TRxLabel::SetShadowColor(TColor color) {
  shadow_color_ = color;
  Invalidate();
}

void TRxLabel::SetShadowPos(TShadowPosition position) {
  shadow_pos_ = position;
  Invalidate();
}

int TRxLabel::ShadowExtent() const { return shadow_size_; }

// Example for spRightBottom with size 2 in a label 60 by 20: the text fills 0,0–58,18 and the
// shadow 2,2–60,20. For spLeftTop the two areas swap places.
void TRxLabel::Paint(HDC dc) {
  RECT area{0, 0, width_, height_};
  // A transparent label skips the fill, so what the parent painted below shows through.
  if (!Transparent()) FillRect(dc, &area, ColorBrush(Color()));
  HGDIOBJ old = SelectObject(dc, FontHandle(Font()));
  // The text sits away from the shadow's side; the shadow lies behind it,
  // shifted by its size towards its direction.
  const bool left = shadow_pos_ == TShadowPosition::spLeftTop ||
                    shadow_pos_ == TShadowPosition::spLeftBottom;
  const bool top = shadow_pos_ == TShadowPosition::spLeftTop ||
                   shadow_pos_ == TShadowPosition::spRightTop;
  RECT text = area;
  OffsetRect(&text, left ? shadow_size_ : 0, top ? shadow_size_ : 0);
  text.right -= shadow_size_;
  text.bottom -= shadow_size_;
  if (shadow_size_ > 0) {
    RECT shadow = text;
    OffsetRect(&shadow, left ? -shadow_size_ : shadow_size_, top ? -shadow_size_ : shadow_size_);
    DrawCaption(dc, shadow, ColorToRGB(shadow_color_));
  }
  // The text is drawn after the shadow, so it covers the shadow where they overlap. A label that
  // is disabled here or through a parent is drawn in the grey-text colour.
  DrawCaption(dc, text, ColorToRGB(EnabledInFact() ? Font().color : clGrayText));
  SelectObject(dc, old);
}

}  // namespace ui
