#include "ui/forms.h"

#include "ui/application.h"
#include "ui/text.h"

namespace ui {

namespace {

// The icon every program links as its first icon resource.
constexpr int kMainIconId = 1;

void RegisterFormClass(const std::wstring& class_name, WNDPROC procedure) {
  HINSTANCE instance = TApplication::Get().Instance();
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(instance, class_name.c_str(), &existing)) return;
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.style = CS_DBLCLKS;
  window_class.lpfnWndProc = procedure;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(kMainIconId));
  window_class.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));  // IDC_ARROW
  window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  window_class.lpszClassName = class_name.c_str();
  RegisterClassExW(&window_class);
}

}  // namespace

TForm::TForm(const std::wstring& class_name) {
  RegisterFormClass(class_name, &TForm::WindowProc);
  CreateWindowExW(ExStyle(), class_name.c_str(), L"", Style(), CW_USEDEFAULT, CW_USEDEFAULT,
                  CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr, TApplication::Get().Instance(),
                  this);
  RECT client{};
  GetClientRect(handle_, &client);
  client_width_ = client.right;
  client_height_ = client.bottom;
}

TForm::~TForm() {
  if (handle_ != nullptr) {
    SetWindowLongPtrW(handle_, GWLP_USERDATA, 0);
    DestroyWindow(handle_);
  }
}

LRESULT CALLBACK TForm::WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lparam);
    auto* form = static_cast<TForm*>(create->lpCreateParams);
    form->handle_ = window;
    SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
  }
  auto* form = reinterpret_cast<TForm*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (form == nullptr) return DefWindowProcW(window, message, wparam, lparam);
  return form->HandleMessage(message, wparam, lparam);
}

LRESULT TForm::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      Close();
      return 0;
    default:
      return DefWindowProcW(handle_, message, wparam, lparam);
  }
}

DWORD TForm::Style() const {
  DWORD style = WS_CLIPCHILDREN;
  switch (border_style_) {
    case TFormBorderStyle::bsNone: style |= WS_POPUP; break;
    case TFormBorderStyle::bsSingle: style |= WS_CAPTION | WS_BORDER; break;
    case TFormBorderStyle::bsSizeable: style |= WS_CAPTION | WS_THICKFRAME; break;
    case TFormBorderStyle::bsToolWindow: style |= WS_CAPTION | WS_BORDER; break;
  }
  if (border_style_ != TFormBorderStyle::bsNone && border_icons_.system_menu) {
    style |= WS_SYSMENU;
    if (border_style_ != TFormBorderStyle::bsToolWindow) {
      if (border_icons_.minimize) style |= WS_MINIMIZEBOX;
      if (border_icons_.maximize) style |= WS_MAXIMIZEBOX;
    }
  }
  if (visible_) style |= WS_VISIBLE;
  return style;
}

DWORD TForm::ExStyle() const {
  DWORD style = WS_EX_CONTROLPARENT;
  if (border_style_ == TFormBorderStyle::bsToolWindow) style |= WS_EX_TOOLWINDOW;
  return style;
}

void TForm::SetCaption(const std::string& caption) {
  caption_ = caption;
  SetWindowTextW(handle_, Widen(caption).c_str());
}

void TForm::SetBorderStyle(TFormBorderStyle style) {
  border_style_ = style;
  ApplyFrame();
}

void TForm::SetBorderIcons(const TBorderIcons& icons) {
  border_icons_ = icons;
  ApplyFrame();
}

void TForm::SetClientSize(int width, int height) {
  client_width_ = width;
  client_height_ = height;
  PlaceWindow();
}

void TForm::SetPosition(TPosition position) {
  position_ = position;
  PlaceWindow();
}

void TForm::ApplyFrame() {
  SetWindowLongPtrW(handle_, GWL_STYLE, static_cast<LONG_PTR>(Style()));
  SetWindowLongPtrW(handle_, GWL_EXSTYLE, static_cast<LONG_PTR>(ExStyle()));
  // The client size is what the form keeps; the outer frame follows it.
  PlaceWindow();
}

void TForm::PlaceWindow() {
  RECT outer{0, 0, client_width_, client_height_};
  AdjustWindowRectEx(&outer, Style(), FALSE, ExStyle());
  const int width = outer.right - outer.left;
  const int height = outer.bottom - outer.top;
  UINT flags = SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
  int left = 0, top = 0;
  if (position_ == TPosition::poScreenCenter) {
    left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
  } else {
    flags |= SWP_NOMOVE;
  }
  SetWindowPos(handle_, nullptr, left, top, width, height, flags);
}

void TForm::Show() {
  visible_ = true;
  ShowWindow(handle_, SW_SHOW);
  if (!shown_once_) {
    shown_once_ = true;
    UpdateWindow(handle_);
  }
  if (OnShow) TApplication::Get().Guard(OnShow);
}

void TForm::Hide() {
  visible_ = false;
  ShowWindow(handle_, SW_HIDE);
}

void TForm::Close() {
  if (OnClose) TApplication::Get().Guard(OnClose);
  if (TApplication::Get().MainForm() == this) {
    TApplication::Get().Terminate();
  } else {
    Hide();
  }
}

}  // namespace ui
