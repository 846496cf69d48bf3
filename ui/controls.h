// The control base of the class library. A TControl keeps its state in
// members and mirrors it to the screen; reading a property never asks the
// screen. Graphic controls (labels, glyph buttons, bevels, gauges, images)
// have no window of their own: their parent paints them and hands them its
// mouse events. Windowed controls (TWinControl) own a window; one window
// procedure serves them all and finds the object from the window.
#pragma once

#include <windows.h>

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "ui/fonts.h"
#include "ui/sysutils.h"

namespace ui {

class TWinControl;
class TForm;

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TMouseButton { mbLeft, mbRight, mbMiddle };

struct TShiftState {
  bool shift = false;
  bool alt = false;
  bool ctrl = false;
  bool left = false;    // mouse buttons held
  bool right = false;
  bool middle = false;
};

// The shift state that a mouse message's wparam and the keyboard report.
TShiftState ShiftFromMouse(WPARAM wparam);
TShiftState ShiftFromKeyboard();

enum class TCursor { crDefault, crArrow, crHandPoint, crIBeam, crCross, crHourGlass };

using TNotifyEvent = std::function<void()>;
using TMouseEvent = std::function<void(TMouseButton, TShiftState, int x, int y)>;
using TMouseMoveEvent = std::function<void(TShiftState, int x, int y)>;
// The key may be set to 0 by the handler to stop the control's own handling.
using TKeyEvent = std::function<void(WORD& key, TShiftState)>;

// The mouse pointer's position on the screen.
POINT CursorPos();

// The letter that follows the first single "&" of a caption, upper case,
// or 0 when the caption has none ("&&" stands for one "&").
char AcceleratorOf(const std::string& caption);

class TControl {
 public:
  explicit TControl(TWinControl* parent);
  virtual ~TControl();
  TControl(const TControl&) = delete;
  TControl& operator=(const TControl&) = delete;

  TWinControl* Parent() const { return parent_; }
  // The form the control lies on (itself for a form).
  virtual TForm* ParentForm() const;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int left) { SetBounds(left, top_, width_, height_); }
  void SetTop(int top) { SetBounds(left_, top, width_, height_); }
  void SetWidth(int width) { SetBounds(left_, top_, width, height_); }
  void SetHeight(int height) { SetBounds(left_, top_, width_, height); }
  virtual void SetBounds(int left, int top, int width, int height);
  RECT BoundsRect() const { return RECT{left_, top_, left_ + width_, top_ + height_}; }

  TAlign Align() const { return align_; }
  void SetAlign(TAlign align);

  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // Visible, and so is every parent up to the form, and the form is shown.
  bool Showing() const;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, and so is every parent.
  bool EnabledInFact() const;

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  const std::string& Text() const { return Caption(); }
  void SetText(const std::string& text) { SetCaption(text); }

  // A control without a font of its own uses its parent's.
  const TFont& Font() const;
  void SetFont(const TFont& font);
  bool ParentFont() const { return parent_font_; }

  TColor Color() const;
  void SetColor(TColor color);
  bool ParentColor() const { return parent_color_; }

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint) { hint_ = hint; }
  bool ShowHint() const;
  void SetShowHint(bool show) { show_hint_ = show ? 1 : 0; }

  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor) { cursor_ = cursor; }

  void BringToFront();

  int Tag = 0;

  TNotifyEvent OnClick;
  TMouseEvent OnMouseDown;
  TMouseEvent OnMouseUp;
  TMouseMoveEvent OnMouseMove;

  // Runs the click action, shown to the user on failure.
  virtual void Click();

  virtual bool IsWindowed() const { return false; }
  void Invalidate();

  // Mouse input, in the control's own coordinates; the parent calls these
  // for graphic controls, the window procedure for windowed ones.
  virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
  virtual void MouseMove(TShiftState shift, int x, int y);
  // A button released over the control: a left release inside it clicks
  // first, then the release runs, so a click handler still sees the state of
  // the press. Kinds that decide their click on release themselves opt out.
  void Release(TMouseButton button, TShiftState shift, int x, int y);
  virtual bool ClicksBeforeRelease() const { return true; }
  virtual void MouseEnter() {}
  virtual void MouseLeave() {}

  // Alt and the underlined letter of the caption: true when the control acted.
  virtual bool Accelerate(char letter);
  // Whether Alt and the letter reach this control: its caption underlines
  // the letter, and it is shown and enabled, and so are its parents, and it
  // is uncovered: an accelerator acts only on what a user can see.
  bool ReachedBy(char letter) const;
  // No shown window above it (or above one of its parents) covers it whole.
  bool Uncovered() const;

  // Graphic controls paint into their parent's device context, with the
  // origin moved to their top-left corner and clipped to their bounds.
  virtual void Paint(HDC) {}

 protected:
  virtual void BoundsChanged() {}
  virtual void VisibleChanged();
  virtual void EnabledChanged() { Invalidate(); }
  virtual void CaptionChanged() { Invalidate(); }
  virtual void FontChanged() { Invalidate(); }
  virtual void ColorChanged() { Invalidate(); }
  // A parent's font or colour changed: controls that follow it update.
  virtual void ParentFontChanged();
  virtual void ParentColorChanged();
  void RequestParentRealign();

  TWinControl* parent_;
  int left_ = 0;
  int top_ = 0;
  int width_ = 0;
  int height_ = 0;
  TAlign align_ = TAlign::alNone;
  bool visible_ = true;
  bool enabled_ = true;
  std::string caption_;
  TFont font_;
  bool parent_font_ = true;
  TColor color_ = clBtnFace;
  bool parent_color_ = true;
  std::string hint_;
  int show_hint_ = -1;  // -1: as the parent
  TCursor cursor_ = TCursor::crDefault;

  friend class TWinControl;
};

// How a windowed control's window is made.
struct WindowParams {
  const wchar_t* class_name = nullptr;  // null: our own class for the kind
  const wchar_t* own_class = L"TWinControl";
  DWORD style = 0;
  DWORD ex_style = 0;
  SIZE size{0, 0};  // the kind's size when made, at the parent's top left corner
};

// A window of our own class for a kind of control.
inline WindowParams OwnWindow(const wchar_t* class_name, SIZE size = {0, 0}) {
  WindowParams params;
  params.own_class = class_name;
  params.size = size;
  return params;
}

// A system control of the given class, subclassed.
inline WindowParams NativeWindow(const wchar_t* class_name, SIZE size, DWORD style,
                                 DWORD ex_style = 0) {
  WindowParams params;
  params.class_name = class_name;
  params.size = size;
  params.style = style;
  params.ex_style = ex_style;
  return params;
}
inline WindowParams NativeWindow(const wchar_t* class_name, DWORD style, DWORD ex_style = 0) {
  return NativeWindow(class_name, SIZE{0, 0}, style, ex_style);
}

// A windowed control's window is made when it is first needed: when the
// control shows on a shown form within its parent's client area, or when
// its handle is asked for. Until then the control is its members alone, so
// that a window definition builds objects and only what shows costs the
// window system anything. The window is made at the control's bounds, with
// its text, font and state, in its place among its siblings' windows; it
// lives until the control ends.
class TWinControl : public TControl {
 public:
  ~TWinControl() override;

  // The control's window, made now if it has none yet.
  HWND Handle() const;
  // Whether the window has been made.
  bool HandleAllocated() const { return handle_ != nullptr; }
  bool IsWindowed() const override { return true; }
  static TWinControl* FromHandle(HWND window);

  const std::vector<TControl*>& Controls() const { return controls_; }

  bool Focused() const;
  // Raises EInvalidOperation when the control cannot take the focus.
  void SetFocus();
  bool CanFocus() const;

  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int order);
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool stop) { tab_stop_ = stop; }

  TKeyEvent OnKeyDown;

  void SetBounds(int left, int top, int width, int height) override;
  // The area in which aligned children are placed, in client coordinates.
  virtual RECT AlignArea() const;
  void Realign();

  // The topmost shown graphic child at a point of the client area, or null;
  // disabled ones only when asked for (they take no mouse, yet show hints).
  TControl* GraphicChildAt(POINT point, bool with_disabled = false) const;
  // The control whose hint applies at a point of the client area: the
  // shown control there that lies deepest, disabled or not, windowed or
  // graphic; this control when no child lies there. A disabled window gets
  // no mouse (its parent gets it instead), yet shows its own hint.
  TControl* HintControlAt(POINT point) const;

  // Runs OnKeyDown; returns the key as the handler left it.
  WORD KeyDown(WORD key, TShiftState shift);

  // Moves graphic children of this control dx pixels sideways, as setting
  // their Left would. Where they lie alone in a strip of rows over the plain
  // background of the align area, the strip's picture is shifted by dx
  // instead of painted anew, and only the column it uncovers (and the frame
  // beside the align area) is drawn: the window then keeps its picture off
  // screen from this first scroll on.
  void ScrollControls(std::initializer_list<TControl*> controls, int dx);

 protected:
  explicit TWinControl(TWinControl* parent, const WindowParams& params);
  // For a form: a top-level window with an owner, made when it is first
  // shown or its handle is first asked for.
  TWinControl(std::nullptr_t, HWND owner, const WindowParams& params);
  // The styles that a top-level window is made with.
  virtual DWORD TopLevelStyle() const { return params_.style; }
  virtual DWORD TopLevelExStyle() const { return params_.ex_style; }

  // A new window takes the kind's own state that lives in the window
  // (limits, marks, items, child windows).
  virtual void HandleCreated() {}
  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  LRESULT DefaultHandler(UINT message, WPARAM wparam, LPARAM lparam);
  // Paints the background and frame of our own window classes.
  virtual void PaintWindow(HDC dc);
  // Whether PaintWindow draws nothing but the plain colour in a strip that
  // lies within AlignArea.
  virtual bool PlainBackground(const RECT&) const { return true; }
  // A native child reports a command (BN_CLICKED, EN_CHANGE, ...).
  virtual void Command(WORD) {}
  // A native child reports a notification; true when it was handled.
  virtual bool Notify(NMHDR*) { return false; }
  // A native child drawn by its owner asks for one of its items to be
  // drawn; true when it was.
  virtual bool DrawItem(const DRAWITEMSTRUCT&) { return false; }
  // A native child asks for its colours.
  virtual HBRUSH ControlColor(HDC dc);

  void VisibleChanged() override;
  void EnabledChanged() override;
  void CaptionChanged() override;
  void FontChanged() override;
  void ColorChanged() override;
  void ParentFontChanged() override;
  void ParentColorChanged() override;
  void UpdateWindowText();

  HWND handle_ = nullptr;
  bool native_ = false;  // a system class, subclassed

 private:
  static LRESULT CALLBACK OwnProc(HWND, UINT, WPARAM, LPARAM);
  static LRESULT CALLBACK SubclassProc(HWND, UINT, WPARAM, LPARAM);
  // The system class's own procedure, which a native control's window had
  // before it was subclassed.
  WNDPROC native_proc_ = nullptr;
  LRESULT GuardedMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // A form's window, hidden, at the form's bounds, with its caption.
  void CreateTopLevel();
  // A child's window: its parent's first, then its own, then those of its
  // children that show.
  void CreateHandle();
  void CreateChildHandles();
  // Shows on a shown form, and lies at least partly in the parent's client area.
  bool WantsWindow() const;
  void PaintAll();
  // Paints the background and the graphic children in an area of the client
  // into a device context whose top left corner shows the client point origin.
  void PaintArea(HDC dc, const RECT& area, POINT origin);
  void RouteMouse(UINT message, WPARAM wparam, LPARAM lparam);
  void Insert(TControl* control);
  void Remove(TControl* control);
  void UpdateHover(TControl* control);
  void EnsureTool();

  // The window's picture off screen, kept by a window that scrolls.
  struct PaintBuffer;
  std::unique_ptr<PaintBuffer> buffer_;
  WindowParams params_;
  std::wstring own_class_;
  HWND owner_ = nullptr;  // of a top-level window
  bool top_level_ = false;
  std::vector<TControl*> controls_;  // bottom to top
  TControl* capture_ = nullptr;      // the graphic child that holds the mouse
  TControl* hover_ = nullptr;        // the control under the mouse
  TControl* hinted_ = nullptr;       // the control whose hint applies under the mouse
  bool tracking_leave_ = false;
  bool tool_added_ = false;
  int tab_order_ = 0;
  bool tab_stop_ = false;
  int next_tab_order_ = 0;

  friend class TControl;
  friend class TForm;
};

}  // namespace ui
