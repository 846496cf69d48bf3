#include "ui/controls.h"

#include <windowsx.h>

#include <algorithm>
#include <cstdlib>

#include "ui/application.h"
#include "ui/forms.h"
#include "ui/sysfiles.h"
#include "ui/text.h"

namespace ui {

namespace {

const wchar_t kControlProperty[] = L"ui.control";

// Posted to a shown parent when a child that should show is made after it:
// the child's window is made once its constructors have run.
UINT CreateChildrenMessage() {
  static const UINT message = RegisterWindowMessageW(L"ui.create-children");
  return message;
}

HCURSOR CursorHandle(TCursor cursor) {
  const wchar_t* id = IDC_ARROW;
  switch (cursor) {
    case TCursor::crDefault:
    case TCursor::crArrow: id = IDC_ARROW; break;
    case TCursor::crHandPoint: id = IDC_HAND; break;
    case TCursor::crIBeam: id = IDC_IBEAM; break;
    case TCursor::crCross: id = IDC_CROSS; break;
    case TCursor::crHourGlass: id = IDC_WAIT; break;
  }
  return LoadCursorW(nullptr, id);
}

void RegisterOwnClass(const wchar_t* name, WNDPROC procedure) {
  WNDCLASSEXW window_class{};
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = procedure;
  window_class.hIcon = LoadIconW(TApplication::Get().Instance(), MAKEINTRESOURCEW(1));
  window_class.hCursor = nullptr;  // set on WM_SETCURSOR from the control under the mouse
  window_class.lpszClassName = name;
  RegisterProgramClass(window_class);
}

}  // namespace

TShiftState ShiftFromMouse(WPARAM wparam) {
  TShiftState shift;
  shift.shift = (wparam & MK_SHIFT) != 0;
  shift.ctrl = (wparam & MK_CONTROL) != 0;
  shift.alt = GetKeyState(VK_MENU) < 0;
  shift.left = (wparam & MK_LBUTTON) != 0;
  shift.right = (wparam & MK_RBUTTON) != 0;
  shift.middle = (wparam & MK_MBUTTON) != 0;
  return shift;
}

TShiftState ShiftFromKeyboard() {
  TShiftState shift;
  shift.shift = GetKeyState(VK_SHIFT) < 0;
  shift.ctrl = GetKeyState(VK_CONTROL) < 0;
  shift.alt = GetKeyState(VK_MENU) < 0;
  return shift;
}

POINT CursorPos() {
  POINT point{0, 0};
  GetCursorPos(&point);
  return point;
}

char AcceleratorOf(const std::string& caption) {
  for (std::size_t i = 0; i + 1 < caption.size(); ++i) {
    if (caption[i] != '&') continue;
    if (caption[i + 1] == '&') {
      ++i;
      continue;
    }
    std::wstring letter = Widen(caption.substr(i + 1, 1));
    CharUpperBuffW(&letter[0], 1);
    return Narrow(letter)[0];
  }
  return 0;
}

// ---------------------------------------------------------------- TControl

TControl::TControl(TWinControl* parent) : parent_(parent) {
  if (parent_ != nullptr) parent_->Insert(this);
}

TControl::~TControl() {
  if (parent_ != nullptr) parent_->Remove(this);
}

TForm* TControl::ParentForm() const {
  return parent_ != nullptr ? parent_->ParentForm() : nullptr;
}

void TControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const RECT before = BoundsRect();
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  // A moved graphic control repaints the old and the new place at once.
  if (Showing() && parent_ != nullptr && parent_->handle_ != nullptr) {
    const RECT after = BoundsRect();
    RECT both;
    UnionRect(&both, &before, &after);
    InvalidateRect(parent_->handle_, &both, FALSE);
  }
  BoundsChanged();
}

void TControl::SetAlign(TAlign align) {
  align_ = align;
  RequestParentRealign();
}

void TControl::RequestParentRealign() {
  if (parent_ != nullptr) parent_->Realign();
}

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  VisibleChanged();
  if (align_ != TAlign::alNone) RequestParentRealign();
}

void TControl::VisibleChanged() {
  if (parent_ != nullptr && parent_->handle_ != nullptr && parent_->Showing()) {
    RECT bounds = BoundsRect();
    InvalidateRect(parent_->handle_, &bounds, FALSE);
  }
}

bool TControl::Showing() const {
  if (!visible_) return false;
  return parent_ == nullptr || parent_->Showing();
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  EnabledChanged();
}

bool TControl::EnabledInFact() const {
  if (!enabled_) return false;
  return parent_ == nullptr || parent_->EnabledInFact();
}

void TControl::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  CaptionChanged();
}

const TFont& TControl::Font() const {
  if (parent_font_ && parent_ != nullptr) return parent_->Font();
  return font_;
}

void TControl::SetFont(const TFont& font) {
  font_ = font;
  parent_font_ = false;
  FontChanged();
}

void TControl::ParentFontChanged() {
  if (parent_font_) FontChanged();
}

TColor TControl::Color() const {
  if (parent_color_ && parent_ != nullptr) return parent_->Color();
  return color_;
}

void TControl::SetColor(TColor color) {
  color_ = color;
  parent_color_ = false;
  ColorChanged();
}

void TControl::ParentColorChanged() {
  if (parent_color_) ColorChanged();
}

bool TControl::ShowHint() const {
  if (show_hint_ >= 0) return show_hint_ == 1;
  return parent_ != nullptr && parent_->ShowHint();
}

void TControl::BringToFront() {
  if (parent_ == nullptr) return;
  auto& list = parent_->controls_;
  list.erase(std::find(list.begin(), list.end(), this));
  list.push_back(this);
  // A control without a window yet takes its place when the window is made.
  if (IsWindowed() && static_cast<TWinControl*>(this)->handle_ != nullptr) {
    SetWindowPos(static_cast<TWinControl*>(this)->handle_, HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  Invalidate();
}

void TControl::Click() {
  if (OnClick) OnClick();
}

void TControl::Invalidate() {
  // Nothing of a control that is not on screen needs painting; a form
  // paints whole when it is shown.
  if (!Showing()) return;
  if (IsWindowed()) {
    HWND window = static_cast<TWinControl*>(this)->handle_;
    if (window != nullptr) InvalidateRect(window, nullptr, FALSE);
  } else if (parent_ != nullptr && parent_->handle_ != nullptr && visible_) {
    RECT bounds = BoundsRect();
    InvalidateRect(parent_->handle_, &bounds, FALSE);
  }
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseDown) OnMouseDown(button, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y) {
  if (OnMouseUp) OnMouseUp(button, shift, x, y);
}

void TControl::Release(TMouseButton button, TShiftState shift, int x, int y) {
  // A left press and release over the control is its click.
  if (ClicksBeforeRelease() && button == TMouseButton::mbLeft && x >= 0 && y >= 0 &&
      x < width_ && y < height_) {
    Click();
  }
  MouseUp(button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y) {
  if (OnMouseMove) OnMouseMove(shift, x, y);
}

bool TControl::Accelerate(char) { return false; }

bool TControl::ReachedBy(char letter) const {
  return letter != 0 && AcceleratorOf(caption_) == letter && Showing() && EnabledInFact() &&
         Uncovered();
}

bool TControl::Uncovered() const {
  // Windowed siblings lie above every graphic one and above the windowed
  // ones made or brought forward before them. Going up from the control,
  // the part of it that its parents let show is hidden whole by such a
  // sibling (a page over the page it lies on), or it is not.
  RECT area = BoundsRect();  // in the parent's client coordinates
  for (const TControl* c = this; c->parent_ != nullptr; c = c->parent_) {
    const std::vector<TControl*>& siblings = c->parent_->controls_;
    const auto at = std::find(siblings.begin(), siblings.end(), c);
    for (auto it = siblings.begin(); it != siblings.end(); ++it) {
      const TControl* other = *it;
      if (other == c || !other->IsWindowed() || !other->visible_) continue;
      if (c->IsWindowed() && it < at) continue;  // below it
      const RECT theirs = other->BoundsRect();
      RECT both;
      if (IntersectRect(&both, &area, &theirs) && EqualRect(&both, &area)) return false;
    }
    const TWinControl* parent = c->parent_;
    if (parent->parent_ == nullptr) break;  // the form's own client area
    const RECT client{0, 0, parent->width_, parent->height_};
    const RECT whole = area;
    if (!IntersectRect(&area, &whole, &client)) return false;
    OffsetRect(&area, parent->left_, parent->top_);
  }
  return true;
}

// ------------------------------------------------------------- TWinControl

TWinControl::TWinControl(TWinControl* parent, const WindowParams& params)
    : TControl(parent), params_(params), own_class_(params.own_class) {
  params_.own_class = own_class_.c_str();
  // A system class that does not exist fails the control at once, although
  // its window comes later.
  WNDCLASSEXW known{};
  known.cbSize = sizeof known;
  if (params.class_name != nullptr && !GetClassInfoExW(nullptr, params.class_name, &known)) {
    RaiseLastOSError();
  }
  if (parent != nullptr) tab_order_ = parent->next_tab_order_++;
  width_ = params.size.cx;
  height_ = params.size.cy;
  if (parent != nullptr && parent->handle_ != nullptr && parent->Showing()) {
    PostMessageW(parent->handle_, CreateChildrenMessage(), 0, 0);
  }
}

TWinControl::TWinControl(std::nullptr_t, HWND owner, const WindowParams& params)
    : TControl(nullptr), params_(params), own_class_(params.own_class) {
  params_.own_class = own_class_.c_str();
  width_ = params.size.cx;
  height_ = params.size.cy;
  owner_ = owner;
  top_level_ = true;
}

void TWinControl::CreateTopLevel() {
  RegisterOwnClass(params_.own_class, &TWinControl::OwnProc);
  // Made hidden: showing comes after the windows of the controls that show.
  const DWORD style = (TopLevelStyle() | WS_CLIPSIBLINGS | WS_CLIPCHILDREN) & ~WS_VISIBLE;
  if (CreateWindowExW(TopLevelExStyle(), params_.own_class, Widen(caption_).c_str(), style,
                      left_, top_, width_, height_, owner_, nullptr,
                      TApplication::Get().Instance(), this) == nullptr) {
    handle_ = nullptr;
    RaiseLastOSError();
  }
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(Font())), FALSE);
  HandleCreated();
}

HWND TWinControl::Handle() const {
  if (handle_ == nullptr) const_cast<TWinControl*>(this)->CreateHandle();
  return handle_;
}

bool TWinControl::WantsWindow() const {
  if (parent_ == nullptr || parent_->handle_ == nullptr || !Showing()) return false;
  RECT client{0, 0, 0, 0}, bounds = BoundsRect(), overlap;
  GetClientRect(parent_->handle_, &client);
  return IntersectRect(&overlap, &client, &bounds) != FALSE;
}

void TWinControl::CreateHandle() {
  if (handle_ != nullptr) return;
  if (top_level_) {
    CreateTopLevel();
    return;
  }
  HWND parent_window = nullptr;
  DWORD style = params_.style | WS_CLIPSIBLINGS;
  if (parent_ != nullptr) {
    // Making the parent's window makes those of its children that show,
    // this one among them perhaps.
    parent_window = parent_->Handle();
    if (handle_ != nullptr) return;
    style |= WS_CHILD;
    if (visible_) style |= WS_VISIBLE;
  }
  if (!enabled_) style |= WS_DISABLED;
  const std::wstring text = Widen(caption_);
  HINSTANCE instance = TApplication::Get().Instance();
  if (params_.class_name != nullptr) {
    native_ = true;
    HWND window = CreateWindowExW(params_.ex_style, params_.class_name, text.c_str(), style,
                                  left_, top_, width_, height_, parent_window, nullptr,
                                  instance, nullptr);
    if (window == nullptr) RaiseLastOSError();
    handle_ = window;
    SetPropW(handle_, kControlProperty, this);
    native_proc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TWinControl::SubclassProc)));
  } else {
    RegisterOwnClass(params_.own_class, &TWinControl::OwnProc);
    // The window procedure keeps the handle from the window's first message.
    if (CreateWindowExW(params_.ex_style, params_.own_class, text.c_str(),
                        style | WS_CLIPCHILDREN, left_, top_, width_, height_, parent_window,
                        nullptr, instance, this) == nullptr) {
      handle_ = nullptr;
      RaiseLastOSError();
    }
  }
  SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(Font())), FALSE);
  // A new child window comes at the bottom of its siblings. A control lies
  // above the siblings made before it and below those made after it, so the
  // window moves only when an earlier sibling already has one: just below
  // the lowest later sibling that has one, or else to the top.
  bool earlier_made = false;
  HWND lowest_later = nullptr;
  bool later = false;
  const std::vector<TControl*> none;
  for (TControl* c : parent_ != nullptr ? parent_->controls_ : none) {
    if (c == this) {
      later = true;
      continue;
    }
    if (!c->IsWindowed()) continue;
    HWND sibling = static_cast<TWinControl*>(c)->handle_;
    if (sibling == nullptr) continue;
    if (!later) {
      earlier_made = true;
    } else if (lowest_later == nullptr) {
      lowest_later = sibling;
    }
  }
  if (earlier_made) {
    SetWindowPos(handle_, lowest_later != nullptr ? lowest_later : HWND_TOP, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
  HandleCreated();
  CreateChildHandles();
}

void TWinControl::CreateChildHandles() {
  // The last child first: each new window then comes, rightly, below those
  // made before it, and none needs moving. Children that have a window
  // look after their own children that have come to show.
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    if (!(*it)->IsWindowed()) continue;
    auto* child = static_cast<TWinControl*>(*it);
    if (child->handle_ == nullptr) {
      if (child->WantsWindow()) child->CreateHandle();
    } else if (child->visible_) {
      child->CreateChildHandles();
    }
  }
}

void TWinControl::EnsureTool() {
  // A control joins the form's tooltips when the mouse first comes over it,
  // which keeps the cost out of start-up.
  if (tool_added_) return;
  tool_added_ = true;
  if (TForm* form = ParentForm()) form->AddTool(this);
}

TWinControl::~TWinControl() {
  // Children go first, while this window still exists.
  while (!controls_.empty()) {
    TControl* child = controls_.back();
    Remove(child);
    child->parent_ = nullptr;
  }
  if (handle_ != nullptr) {
    if (native_) {
      SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(native_proc_));
    }
    RemovePropW(handle_, kControlProperty);
    HWND window = handle_;
    handle_ = nullptr;
    DestroyWindow(window);
  }
}

TWinControl* TWinControl::FromHandle(HWND window) {
  if (window == nullptr) return nullptr;
  return static_cast<TWinControl*>(GetPropW(window, kControlProperty));
}

void TWinControl::Insert(TControl* control) { controls_.push_back(control); }

void TWinControl::Remove(TControl* control) {
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  if (capture_ == control) capture_ = nullptr;
  if (hover_ == control) hover_ = nullptr;
  // The control under the mouse may lie deeper than a child.
  for (TWinControl* c = this; c != nullptr; c = c->parent_) {
    if (c->hinted_ == control) c->hinted_ = nullptr;
  }
  if (!control->IsWindowed()) {
    RECT bounds = control->BoundsRect();
    if (handle_ != nullptr) InvalidateRect(handle_, &bounds, FALSE);
  }
}

void TWinControl::SetBounds(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const bool resized = width != width_ || height != height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (handle_ != nullptr) {
    if (parent_ != nullptr) {
      SetWindowPos(handle_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    }
  } else if (WantsWindow()) {
    CreateHandle();
  }
  BoundsChanged();
  if (resized) {
    Realign();
    // Children may have come into the grown area.
    if (handle_ != nullptr && Showing()) CreateChildHandles();
  }
}

RECT TWinControl::AlignArea() const {
  // Our own windows have no frame: without a window, the client area is
  // the bounds.
  RECT client{0, 0, width_, height_};
  if (handle_ != nullptr) GetClientRect(handle_, &client);
  return client;
}

void TWinControl::Realign() {
  RECT area = AlignArea();
  auto place = [&](TAlign which) {
    for (TControl* c : controls_) {
      if (c->align_ != which || !c->visible_) continue;
      const int w = c->width_, h = c->height_;
      switch (which) {
        case TAlign::alTop:
          c->SetBounds(area.left, area.top, area.right - area.left, h);
          area.top += h;
          break;
        case TAlign::alBottom:
          c->SetBounds(area.left, area.bottom - h, area.right - area.left, h);
          area.bottom -= h;
          break;
        case TAlign::alLeft:
          c->SetBounds(area.left, area.top, w, area.bottom - area.top);
          area.left += w;
          break;
        case TAlign::alRight:
          c->SetBounds(area.right - w, area.top, w, area.bottom - area.top);
          area.right -= w;
          break;
        case TAlign::alClient:
          c->SetBounds(area.left, area.top, area.right - area.left, area.bottom - area.top);
          break;
        case TAlign::alNone: break;
      }
    }
  };
  for (TAlign which :
       {TAlign::alTop, TAlign::alBottom, TAlign::alLeft, TAlign::alRight, TAlign::alClient}) {
    place(which);
  }
}

bool TWinControl::Focused() const { return handle_ != nullptr && GetFocus() == handle_; }

bool TWinControl::CanFocus() const {
  const TForm* form = ParentForm();
  return Showing() && EnabledInFact() && (form == nullptr || form->Visible());
}

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  ::SetFocus(Handle());
}

void TWinControl::SetTabOrder(int order) { tab_order_ = order; }

TControl* TWinControl::GraphicChildAt(POINT point, bool with_disabled) const {
  for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
    TControl* c = *it;
    if (c->IsWindowed() || !c->visible_ || (!with_disabled && !c->EnabledInFact())) continue;
    RECT bounds = c->BoundsRect();
    if (PtInRect(&bounds, point)) return c;
  }
  return nullptr;
}

TControl* TWinControl::HintControlAt(POINT point) const {
  // Child windows lie above the graphic children, in their windows' order.
  if (handle_ != nullptr) {
    HWND child = ChildWindowFromPointEx(handle_, point, CWP_SKIPINVISIBLE);
    TWinControl* windowed = child != handle_ ? FromHandle(child) : nullptr;
    if (windowed != nullptr && windowed->parent_ == this) {
      MapWindowPoints(handle_, child, &point, 1);
      return windowed->HintControlAt(point);
    }
  }
  TControl* graphic = GraphicChildAt(point, /*with_disabled=*/true);
  return graphic != nullptr ? graphic : const_cast<TWinControl*>(this);
}

WORD TWinControl::KeyDown(WORD key, TShiftState shift) {
  if (OnKeyDown) OnKeyDown(key, shift);
  return key;
}

void TWinControl::VisibleChanged() {
  if (handle_ == nullptr) {
    if (WantsWindow()) CreateHandle();
    return;
  }
  // Children that could not show while this control was hidden get their
  // windows before it appears.
  if (visible_ && Showing()) CreateChildHandles();
  ShowWindow(handle_, visible_ ? SW_SHOWNA : SW_HIDE);
}

void TWinControl::EnabledChanged() {
  if (handle_ == nullptr) return;
  EnableWindow(handle_, enabled_);
  InvalidateRect(handle_, nullptr, FALSE);
}

void TWinControl::UpdateWindowText() {
  if (handle_ != nullptr) SetWindowTextW(handle_, Widen(caption_).c_str());
}

void TWinControl::CaptionChanged() {
  if (handle_ == nullptr) return;
  UpdateWindowText();
  InvalidateRect(handle_, nullptr, FALSE);
}

void TWinControl::FontChanged() {
  if (handle_ != nullptr) {
    SendMessageW(handle_, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle(Font())), TRUE);
    InvalidateRect(handle_, nullptr, FALSE);
  }
  for (TControl* c : controls_) c->ParentFontChanged();
}

void TWinControl::ParentFontChanged() {
  if (parent_font_) FontChanged();
}

void TWinControl::ColorChanged() {
  if (handle_ != nullptr) InvalidateRect(handle_, nullptr, FALSE);
  for (TControl* c : controls_) c->ParentColorChanged();
}

void TWinControl::ParentColorChanged() {
  if (parent_color_) ColorChanged();
}

void TWinControl::PaintWindow(HDC dc) {
  RECT client{0, 0, width_, height_};
  GetClientRect(handle_, &client);
  FillRect(dc, &client, ColorBrush(Color()));
}

HBRUSH TWinControl::ControlColor(HDC dc) {
  SetTextColor(dc, ColorToRGB(Font().color));
  SetBkColor(dc, ColorToRGB(Color()));
  return ColorBrush(Color());
}

// A memory device context with a bitmap of the window's client size.
struct TWinControl::PaintBuffer {
  PaintBuffer(HDC like, int width, int height)
      : dc(CreateCompatibleDC(like)),
        bitmap(CreateCompatibleBitmap(like, width, height)),
        old_bitmap(SelectObject(dc, bitmap)),
        width(width),
        height(height) {}
  ~PaintBuffer() {
    SelectObject(dc, old_bitmap);
    DeleteObject(bitmap);
    DeleteDC(dc);
  }
  PaintBuffer(const PaintBuffer&) = delete;
  PaintBuffer& operator=(const PaintBuffer&) = delete;
  bool Fits(const RECT& client) const {
    return dc != nullptr && bitmap != nullptr && client.right == width && client.bottom == height;
  }

  HDC dc;
  HBITMAP bitmap;
  HGDIOBJ old_bitmap;
  int width;
  int height;
};

void TWinControl::PaintArea(HDC dc, const RECT& area, POINT origin) {
  const int outer = SaveDC(dc);
  SetViewportOrgEx(dc, -origin.x, -origin.y, nullptr);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  PaintWindow(dc);
  for (TControl* c : controls_) {
    if (c->IsWindowed() || !c->visible_) continue;
    RECT bounds = c->BoundsRect();
    RECT overlap;
    if (!IntersectRect(&overlap, &bounds, &area)) continue;
    const int saved = SaveDC(dc);
    IntersectClipRect(dc, bounds.left, bounds.top, bounds.right, bounds.bottom);
    SetViewportOrgEx(dc, bounds.left - origin.x, bounds.top - origin.y, nullptr);
    SetBkMode(dc, TRANSPARENT);
    c->Paint(dc);
    RestoreDC(dc, saved);
  }
  RestoreDC(dc, outer);
}

void TWinControl::PaintAll() {
  PAINTSTRUCT paint;
  HDC screen = BeginPaint(handle_, &paint);
  const RECT& area = paint.rcPaint;
  const int width = std::max<LONG>(area.right - area.left, 1);
  const int height = std::max<LONG>(area.bottom - area.top, 1);
  RECT client{0, 0, 0, 0};
  GetClientRect(handle_, &client);
  if (buffer_ != nullptr && !buffer_->Fits(client)) buffer_.reset();
  if (buffer_ != nullptr) {
    // A window that scrolls keeps its whole picture off screen, up to date.
    PaintArea(buffer_->dc, area, POINT{0, 0});
    BitBlt(screen, area.left, area.top, width, height, buffer_->dc, area.left, area.top, SRCCOPY);
  } else {
    // Painted off screen first, so that moving text does not flicker; only
    // the part that needs painting is drawn.
    PaintBuffer part(screen, width, height);
    PaintArea(part.dc, area, POINT{area.left, area.top});
    BitBlt(screen, area.left, area.top, width, height, part.dc, 0, 0, SRCCOPY);
  }
  EndPaint(handle_, &paint);
}

void TWinControl::ScrollControls(std::initializer_list<TControl*> controls, int dx) {
  if (dx == 0 || controls.size() == 0) return;
  const RECT inside = AlignArea();
  RECT strip{inside.left, inside.bottom, inside.right, inside.top};
  bool shift = handle_ != nullptr && !native_ && Showing();
  for (TControl* c : controls) {
    shift = shift && c->parent_ == this && !c->IsWindowed() && c->visible_;
    strip.top = std::min(strip.top, static_cast<LONG>(c->top_));
    strip.bottom = std::max(strip.bottom, static_cast<LONG>(c->top_ + c->height_));
  }
  shift = shift && strip.top >= inside.top && strip.bottom <= inside.bottom &&
          std::abs(dx) < strip.right - strip.left && PlainBackground(strip);
  // Nothing else may show in the strip, or it would move along.
  for (TControl* c : controls_) {
    if (!shift) break;
    if (c->IsWindowed() || !c->visible_ ||
        std::find(controls.begin(), controls.end(), c) != controls.end()) {
      continue;
    }
    RECT bounds = c->BoundsRect(), overlap;
    shift = IntersectRect(&overlap, &bounds, &strip) == FALSE;
  }
  if (shift) {
    // A part of the strip still waiting to be painted is not yet in the
    // picture that would be shifted.
    HRGN waiting = CreateRectRgn(0, 0, 0, 0);
    shift = GetUpdateRgn(handle_, waiting, FALSE) == NULLREGION ||
            RectInRegion(waiting, &strip) == FALSE;
    DeleteObject(waiting);
  }
  if (!shift) {
    for (TControl* c : controls) c->SetLeft(c->left_ + dx);
    return;
  }
  RECT client{0, 0, 0, 0};
  GetClientRect(handle_, &client);
  HDC screen = GetDC(handle_);
  if (buffer_ == nullptr || !buffer_->Fits(client)) {
    // The first scroll: the picture as it stands, before the move.
    buffer_ = std::make_unique<PaintBuffer>(screen, client.right, client.bottom);
    PaintArea(buffer_->dc, client, POINT{0, 0});
  }
  for (TControl* c : controls) {
    c->left_ += dx;
    c->BoundsChanged();
  }
  const int width = strip.right - strip.left - std::abs(dx);
  const int height = strip.bottom - strip.top;
  RECT uncovered = strip;
  if (dx < 0) {
    BitBlt(buffer_->dc, strip.left, strip.top, width, height, buffer_->dc, strip.left - dx,
           strip.top, SRCCOPY);
    uncovered.left = strip.right + dx;
  } else {
    BitBlt(buffer_->dc, strip.left + dx, strip.top, width, height, buffer_->dc, strip.left,
           strip.top, SRCCOPY);
    uncovered.right = strip.left + dx;
  }
  PaintArea(buffer_->dc, uncovered, POINT{0, 0});
  // Beside the align area lie the frame, and the moved controls may reach
  // over it: the strip's rows there are drawn anew.
  const RECT frame_left{0, strip.top, strip.left, strip.bottom};
  const RECT frame_right{strip.right, strip.top, client.right, strip.bottom};
  for (const RECT& frame : {frame_left, frame_right}) {
    if (frame.right > frame.left) PaintArea(buffer_->dc, frame, POINT{0, 0});
  }
  BitBlt(screen, 0, strip.top, client.right, height, buffer_->dc, 0, strip.top, SRCCOPY);
  ReleaseDC(handle_, screen);
}

void TWinControl::UpdateHover(TControl* control) {
  if (control == hover_) return;
  TControl* old = hover_;
  hover_ = control;
  if (old != nullptr) old->MouseLeave();
  if (control != nullptr) control->MouseEnter();
  if (TForm* form = ParentForm()) form->HoverChanged();
}

// The one path of the mouse. Our own windows hand it to the graphic child
// under it (or holding it) and act on it themselves; native controls keep
// their own handling, and the events are only reported.
void TWinControl::RouteMouse(UINT message, WPARAM wparam, LPARAM lparam) {
  const POINT point{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
  const TShiftState shift = ShiftFromMouse(wparam);
  TControl* target = native_ ? nullptr : capture_ != nullptr ? capture_ : GraphicChildAt(point);
  TControl* receiver = target != nullptr ? target : this;
  const int x = point.x - (target != nullptr ? target->left_ : 0);
  const int y = point.y - (target != nullptr ? target->top_ : 0);
  TMouseButton button = TMouseButton::mbLeft;
  switch (message) {
    case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK:
      button = TMouseButton::mbRight; break;
    case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK:
      button = TMouseButton::mbMiddle; break;
    default: break;
  }
  switch (message) {
    case WM_MOUSEMOVE:
      if (!tracking_leave_) {
        TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, handle_, 0};
        tracking_leave_ = TrackMouseEvent(&track) != FALSE;
      }
      if (capture_ == nullptr) UpdateHover(receiver);
      // A disabled control takes no mouse but shows its own hint: moving
      // onto or off it changes the tip as moving between enabled ones does.
      if (TControl* hinted = HintControlAt(point); hinted != hinted_) {
        hinted_ = hinted;
        if (TForm* form = ParentForm()) form->HoverChanged();
      }
      receiver->MouseMove(shift, x, y);
      break;
    case WM_LBUTTONDOWN: case WM_RBUTTONDOWN: case WM_MBUTTONDOWN:
    case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK:
      if (!native_ && message == WM_LBUTTONDOWN && TabStop() && CanFocus()) ::SetFocus(handle_);
      if (target != nullptr) {
        capture_ = target;
        SetCapture(handle_);
      }
      receiver->MouseDown(button, shift, x, y);
      break;
    default:  // a button released
      if (native_) {
        // A native control clicks by itself, while it handles the release,
        // and releases its own capture.
        if (OnMouseUp) OnMouseUp(button, shift, x, y);
        break;
      }
      if (!shift.left && !shift.right && !shift.middle) {
        capture_ = nullptr;
        if (GetCapture() == handle_) ReleaseCapture();
      }
      receiver->Release(button, shift, x, y);
      break;
  }
}

LRESULT TWinControl::DefaultHandler(UINT message, WPARAM wparam, LPARAM lparam) {
  if (native_) return CallWindowProcW(native_proc_, handle_, message, wparam, lparam);
  return DefWindowProcW(handle_, message, wparam, lparam);
}

LRESULT TWinControl::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == CreateChildrenMessage()) {
    CreateChildHandles();
    return 0;
  }
  switch (message) {
    case WM_PAINT:
      if (native_) break;
      PaintAll();
      return 0;
    case WM_ERASEBKGND:
      if (native_) break;
      return 1;
    case WM_COMMAND:
      if (lparam != 0) {
        if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(lparam))) {
          child->Command(HIWORD(wparam));
          return 0;
        }
      }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      TWinControl* child = FromHandle(header->hwndFrom);
      if (child != nullptr && child != this && child->Notify(header)) return 0;
      break;
    }
    case WM_DRAWITEM: {
      const auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lparam);
      if (item->CtlType != ODT_MENU) {
        TWinControl* child = FromHandle(item->hwndItem);
        if (child != nullptr && child->DrawItem(*item)) return TRUE;
      }
      break;
    }
    case WM_CTLCOLOREDIT: case WM_CTLCOLORSTATIC: case WM_CTLCOLORBTN: case WM_CTLCOLORLISTBOX:
      if (TWinControl* child = FromHandle(reinterpret_cast<HWND>(lparam))) {
        return reinterpret_cast<LRESULT>(child->ControlColor(reinterpret_cast<HDC>(wparam)));
      }
      break;
    case WM_SETCURSOR:
      if (LOWORD(lparam) == HTCLIENT && reinterpret_cast<HWND>(wparam) == handle_) {
        POINT point;
        GetCursorPos(&point);
        ScreenToClient(handle_, &point);
        TControl* over = GraphicChildAt(point);
        const TCursor cursor = over != nullptr ? over->Cursor() : Cursor();
        if (cursor != TCursor::crDefault || !native_) {
          ::SetCursor(CursorHandle(cursor));
          return TRUE;
        }
      }
      break;
    case WM_MOUSELEAVE:
      tracking_leave_ = false;
      hinted_ = nullptr;
      UpdateHover(nullptr);
      break;
    case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP:
      if (native_) {
        // The native control's own handling of the release clicks it; the
        // release is reported after that, as for every other kind.
        const HWND window = handle_;
        const LRESULT result = DefaultHandler(message, wparam, lparam);
        // The click may have destroyed the control.
        if (IsWindow(window) && GetPropW(window, kControlProperty) == this) {
          RouteMouse(message, wparam, lparam);
        }
        return result;
      }
      RouteMouse(message, wparam, lparam);
      return 0;
    case WM_MOUSEMOVE:
      EnsureTool();
      [[fallthrough]];
    case WM_LBUTTONDOWN: case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN: case WM_MBUTTONDBLCLK:
      RouteMouse(message, wparam, lparam);
      if (native_) break;
      return 0;
    case WM_KEYDOWN: case WM_SYSKEYDOWN:
      if (KeyDown(static_cast<WORD>(wparam), ShiftFromKeyboard()) == 0) return 0;
      break;
    default:
      break;
  }
  return DefaultHandler(message, wparam, lparam);
}

LRESULT CALLBACK TWinControl::OwnProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    auto* control = static_cast<TWinControl*>(
        reinterpret_cast<const CREATESTRUCTW*>(lparam)->lpCreateParams);
    control->handle_ = window;
    SetPropW(window, kControlProperty, control);
  }
  TWinControl* control = FromHandle(window);
  if (control == nullptr || control->handle_ != window) {
    return DefWindowProcW(window, message, wparam, lparam);
  }
  return control->GuardedMessage(message, wparam, lparam);
}

LRESULT CALLBACK TWinControl::SubclassProc(HWND window, UINT message, WPARAM wparam,
                                           LPARAM lparam) {
  // The procedure is set only after the control is known by its window, and
  // the control puts the system's procedure back before it lets go.
  TWinControl* control = FromHandle(window);
  if (control == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return control->GuardedMessage(message, wparam, lparam);
}

// Every event of a control runs here: a failure ends its handler and is shown.
LRESULT TWinControl::GuardedMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  LRESULT result = 0;
  TApplication::Get().Guard([&] { result = HandleMessage(message, wparam, lparam); });
  return result;
}

}  // namespace ui
