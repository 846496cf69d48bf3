/*
 * Turns the form's border, icon and position members into window styles and an outer rectangle,
 * which is always derived from the kept client size. Whenever one of them changes, the form pushes
 * the result to its window if the window exists. The constructor registers the form with the
 * application and works out the frame. Showing the form creates its window and its children's
 * windows; the first showing also focuses the first tab stop, and each showing from hidden runs
 * OnShow. Tab and Alt handling walk the control tree in tab order. A single tooltip window per
 * form, made on the first AddTool, asks the form for each hint by notification.
 */
#include "ui/forms.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

#include "ui/application.h"
#include "ui/systemlibraries.h"
#include "ui/text.h"

namespace ui {

namespace {

// Starting parameters for the base constructor: a captioned, sizeable frame with system menu and
// both boxes, the same styles that Style gives for the default border style and icons.
// WS_EX_CONTROLPARENT lets dialog navigation reach into child containers.
WindowParams FormParams(const std::wstring& class_name) {
  WindowParams params;
  params.own_class = class_name.c_str();
  params.style = WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  params.ex_style = WS_EX_CONTROLPARENT;
  return params;
}

// Every windowed control of a form that takes Tab, in tab order, parents
// before their children.
void CollectTabStops(const TWinControl* parent, std::vector<TWinControl*>& out) {
  std::vector<TWinControl*> children;
  for (TControl* c : parent->Controls()) {
    if (c->IsWindowed()) children.push_back(static_cast<TWinControl*>(c));
  }
  // stable_sort keeps controls with equal TabOrder in the order Controls() lists them, so ties do
  // not reorder between calls.
  std::stable_sort(children.begin(), children.end(),
                   [](const TWinControl* a, const TWinControl* b) {
                     return a->TabOrder() < b->TabOrder();
                   });
  for (TWinControl* child : children) {
    if (child->TabStop() && child->CanFocus()) out.push_back(child);
    // A child that takes no Tab itself is still searched, since its own children may.
    CollectTabStops(child, out);
  }
}

// Depth first in Controls() order: each control is offered the letter before its own children, and
// the search stops at the first one that accepts.
bool AccelerateAll(const TWinControl* parent, char letter) {
  for (TControl* c : parent->Controls()) {
    if (c->Accelerate(letter)) return true;
    if (c->IsWindowed() && AccelerateAll(static_cast<TWinControl*>(c), letter)) return true;
  }
  return false;
}

}  // namespace

TForm::TForm(const std::wstring& class_name)
    : TWinControl(nullptr, TApplication::Get().Handle(), FormParams(class_name)) {
  visible_ = false;
  parent_font_ = false;
  parent_color_ = false;
  color_ = clBtnFace;
  show_hint_ = 0;
  TApplication::Get().AddForm(this);
  // ApplyFrame runs last, so width_ and height_ are computed from this form's own Style and
  // ExStyle rather than from the base parameters.
  ApplyFrame();
}

TForm::~TForm() { TApplication::Get().RemoveForm(this); }

void TForm::AddTool(TWinControl* control) {
  // The tooltip window is made when the mouse first comes over a control.
  if (tooltip_ == nullptr) {
    RegisterCommonControls(ICC_WIN95_CLASSES);
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                               WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr,
                               TApplication::Get().Instance(), nullptr);
    // If the tooltip cannot be made, this control gets no tip; tooltip_ stays null, so the next
    // AddTool tries again.
    if (tooltip_ == nullptr) return;
    // Makes long hints wrap into several lines at 600 pixels instead of staying on one line.
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 600);
  }
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // TTF_IDISHWND makes uId the control's window and TTF_SUBCLASS lets the tooltip watch that
  // window's mouse messages itself. LPSTR_TEXTCALLBACKW defers the text to a TTN_GETDISPINFOW
  // notification, which HandleMessage answers through HintAtCursor.
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = handle_;
  tool.uId = reinterpret_cast<UINT_PTR>(control->Handle());
  tool.lpszText = LPSTR_TEXTCALLBACKW;
  SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

void TForm::HoverChanged() {
  // A tip shown for the previous control goes; the next one comes after the
  // usual pause over the new control. The tooltip knows windows, not the
  // controls drawn on them: told of a move outside every tool, it takes the
  // next move over the same window as a new arrival and shows a tip again.
  if (tooltip_ == nullptr) return;
  SendMessageW(tooltip_, TTM_POP, 0, 0);
  MSG outside{};
  outside.hwnd = tooltip_;
  outside.message = WM_MOUSEMOVE;
  SendMessageW(tooltip_, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&outside));
}

std::wstring TForm::HintAtCursor(HWND tool) {
  // tool is the control window passed as uId in AddTool; a window with no control gives an empty
  // string, and so no tip.
  TWinControl* windowed = FromHandle(tool);
  if (windowed == nullptr) return std::wstring();
  POINT point;
  GetCursorPos(&point);
  ScreenToClient(tool, &point);
  // A disabled control shows its hint as an enabled one does; a disabled
  // window's mouse goes to its parent, which finds it under the pointer.
  TControl* control = windowed->HintControlAt(point);
  // ShowHint is read from the control under the pointer, not from the ancestor whose hint text may
  // be used below.
  if (!control->ShowHint()) return std::wstring();
  // A control without a hint of its own shows its parent's.
  for (TControl* c = control; c != nullptr; c = c->Parent()) {
    if (!c->Hint().empty()) return Widen(c->Hint());
  }
  return std::wstring();
}

DWORD TForm::Style() const {
  DWORD style = WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
  // Worked case: bsToolWindow with all icons gives WS_CAPTION and WS_SYSMENU but no boxes; bsNone
  // gives WS_POPUP and no system menu, whatever border_icons_ holds.
  switch (border_style_) {
    case TFormBorderStyle::bsNone: style |= WS_POPUP; break;
    case TFormBorderStyle::bsSingle: style |= WS_CAPTION; break;
    case TFormBorderStyle::bsSizeable: style |= WS_CAPTION | WS_THICKFRAME; break;
    case TFormBorderStyle::bsToolWindow: style |= WS_CAPTION; break;
  }
  if (border_style_ != TFormBorderStyle::bsNone && border_icons_.system_menu) {
    style |= WS_SYSMENU;
    if (border_style_ != TFormBorderStyle::bsToolWindow) {
      if (border_icons_.minimize) style |= WS_MINIMIZEBOX;
      if (border_icons_.maximize) style |= WS_MAXIMIZEBOX;
    }
  }
  // Visibility and enabled state are folded in so that ApplyFrame can replace GWL_STYLE without
  // hiding or re-enabling the window.
  if (visible_) style |= WS_VISIBLE;
  if (!enabled_) style |= WS_DISABLED;
  return style;
}

DWORD TForm::ExStyle() const {
  DWORD style = WS_EX_CONTROLPARENT;
  if (border_style_ == TFormBorderStyle::bsToolWindow) style |= WS_EX_TOOLWINDOW;
  if (stay_on_top_) style |= WS_EX_TOPMOST;
  return style;
}

void TForm::CaptionChanged() { UpdateWindowText(); }

void TForm::SetBorderStyle(TFormBorderStyle style) {
  border_style_ = style;
  ApplyFrame();
}

void TForm::SetBorderIcons(const TBorderIcons& icons) {
  border_icons_ = icons;
  ApplyFrame();
}

void TForm::SetStayOnTop(bool on_top) {
  stay_on_top_ = on_top;
  ApplyFrame();
  // The topmost band itself is switched through SetWindowPos. SWP_NOMOVE and SWP_NOSIZE keep the
  // place that ApplyFrame has just set.
  if (handle_ == nullptr) return;
  SetWindowPos(handle_, on_top ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TForm::SetClientSize(int width, int height) {
  client_width_ = width;
  client_height_ = height;
  PlaceWindow();
}

void TForm::SetBounds(int left, int top, int width, int height) {
  // The frame size is measured by adjusting an empty rectangle. If the frame adds 16 across and 39
  // down, SetBounds(10, 20, 400, 300) keeps a 384 x 261 client area. An explicit place switches
  // the form to poDesigned so that PlaceWindow does not recentre it.
  RECT frame{0, 0, 0, 0};
  AdjustWindowRectEx(&frame, Style(), FALSE, ExStyle());
  client_width_ = width - (frame.right - frame.left);
  client_height_ = height - (frame.bottom - frame.top);
  left_ = left;
  top_ = top;
  position_ = TPosition::poDesigned;
  PlaceWindow();
}

void TForm::SetPosition(TPosition position) {
  position_ = position;
  PlaceWindow();
}

void TForm::ApplyFrame() {
  // The styles are written first because SWP_FRAMECHANGED in PlaceWindow makes the window
  // recompute its frame from them.
  if (handle_ != nullptr) {
    SetWindowLongPtrW(handle_, GWL_STYLE, static_cast<LONG_PTR>(Style()));
    SetWindowLongPtrW(handle_, GWL_EXSTYLE, static_cast<LONG_PTR>(ExStyle()));
  }
  // The client size is what the form keeps; the outer frame follows it.
  PlaceWindow();
}

void TForm::PlaceWindow() {
  RECT outer{0, 0, client_width_, client_height_};
  AdjustWindowRectEx(&outer, Style(), FALSE, ExStyle());
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  // Centring uses the primary screen and is redone on every call, so a centred form recentres
  // after any change of size or border. For example, a 640 x 480 frame on a 1920 x 1080 screen
  // lands at (640, 300).
  if (position_ == TPosition::poScreenCenter) {
    left_ = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    top_ = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  }
  width_ = width;
  height_ = height;
  if (handle_ != nullptr) {
    SetWindowPos(handle_, nullptr, left_, top_, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  }
  // Runs even without a window, laying out the children against AlignArea.
  Realign();
}

RECT TForm::AlignArea() const {
  RECT client{0, 0, client_width_, client_height_};
  // Once the window exists, its real client rectangle is used instead of the kept size.
  if (handle_ != nullptr) GetClientRect(handle_, &client);
  return client;
}

void TForm::Show() {
  // Taken before SetVisible, so OnShow runs only when the form goes from hidden to shown; calling
  // Show on a form already shown just brings it forward.
  const bool was_hidden = !visible_;
  SetVisible(true);
  SetForegroundWindow(handle_);
  if (!shown_once_) {
    shown_once_ = true;
    FocusFirstControl();
    UpdateWindow(handle_);
  }
  if (was_hidden && OnShow) TApplication::Get().Guard(OnShow);
}

void TForm::Hide() { SetVisible(false); }

void TForm::VisibleChanged() {
  // Hiding a form that never got a window does nothing, so no window is made just to be hidden.
  if (handle_ == nullptr && !visible_) return;
  // The windows of the controls that show are made before the form appears.
  if (visible_) {
    // Called for its effect of making the form's window before the children's.
    Handle();
    CreateChildHandles();
  }
  ShowWindow(handle_, visible_ ? SW_SHOW : SW_HIDE);
}

void TForm::Close() {
  // OnClose runs before either outcome and has no way to cancel it.
  if (OnClose) OnClose();
  if (TApplication::Get().MainForm() == this) {
    TApplication::Get().Terminate();
  } else {
    Hide();
  }
}

TWinControl* TForm::ActiveControl() const {
  HWND focus = GetFocus();
  // Null when nothing has the focus, when the form window itself has it, or when the focused
  // window lies under another top-level window.
  if (focus == nullptr || focus == handle_ || GetAncestor(focus, GA_ROOT) != handle_) {
    return nullptr;
  }
  return FromHandle(focus);
}

void TForm::FocusFirstControl() {
  std::vector<TWinControl*> stops;
  // With no tab stops, the form window itself takes the focus.
  CollectTabStops(this, stops);
  ::SetFocus(stops.empty() ? Handle() : stops.front()->Handle());
}

void TForm::SelectNext(bool forward) {
  std::vector<TWinControl*> stops;
  CollectTabStops(this, stops);
  if (stops.empty()) return;
  auto current = std::find(stops.begin(), stops.end(), ActiveControl());
  std::size_t index = 0;
  if (current != stops.end()) {
    const std::size_t at = static_cast<std::size_t>(current - stops.begin());
    // stops.size() is added before subtracting so the unsigned index cannot wrap. With 3 stops and
    // the focus on index 0, backward gives (0 + 3 - 1) % 3 = 2, and forward from 2 gives 0. If the
    // focus is on no tab stop, the first stop is chosen in either direction.
    index = forward ? (at + 1) % stops.size() : (at + stops.size() - 1) % stops.size();
  }
  ::SetFocus(stops[index]->Handle());
}

bool TForm::Accelerate(char letter) { return AccelerateAll(this, letter); }

LRESULT TForm::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      // Returned without reaching the base handler, so the message goes no further; Close decides
      // between hiding and ending.
      Close();
      return 0;
    case WM_ACTIVATE:
      // The focus comes back to the control that had it when the form was left.
      if (LOWORD(wparam) == WA_INACTIVE) {
        HWND focus = GetFocus();
        if (focus != nullptr && GetAncestor(focus, GA_ROOT) == handle_) saved_focus_ = focus;
      } else if (saved_focus_ != nullptr && IsWindow(saved_focus_)) {
        ::SetFocus(saved_focus_);
        // Returning here keeps default activation from moving the focus back to the form window. A
        // saved control whose window has since been destroyed fails IsWindow and is skipped.
        return 0;
      }
      break;
    case WM_SYSCOMMAND:
      // The low four bits of wparam are used by the system, so they are masked off before
      // comparing. Minimizing the main form minimizes the application instead.
      if ((wparam & 0xFFF0) == SC_MINIMIZE && TApplication::Get().MainForm() == this) {
        TApplication::Get().Minimize();
        return 0;
      }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lparam);
      if (header->hwndFrom == tooltip_ && header->code == TTN_GETDISPINFOW) {
        auto* info = reinterpret_cast<NMTTDISPINFOW*>(lparam);
        // tip_text_ is a member because the tooltip reads lpszText after this handler returns; a
        // local string would already be gone.
        tip_text_ = HintAtCursor(reinterpret_cast<HWND>(header->idFrom));
        info->lpszText = const_cast<wchar_t*>(tip_text_.c_str());
        return 0;
      }
      break;
    }
    case WM_MOVE: {
      // The outer rectangle follows the user's moves, for placing popups.
      RECT outer;
      // WM_MOVE's lparam gives the client origin, so the outer corner is read from the window
      // rectangle.
      GetWindowRect(handle_, &outer);
      left_ = outer.left;
      top_ = outer.top;
      break;
    }
    case WM_SIZE:
      // A minimize reports a zero client size, which would replace the size kept for restoring, so
      // that case is skipped.
      if (wparam != SIZE_MINIMIZED) {
        client_width_ = LOWORD(lparam);
        client_height_ = HIWORD(lparam);
        Realign();
      }
      return 0;
    default:
      break;
  }
  return TWinControl::HandleMessage(message, wparam, lparam);
}

}  // namespace ui
