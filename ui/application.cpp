/*
 * A single application object per process, reached through Get, owns a hidden window that carries
 * the taskbar button and the title and owns the forms. Initialize must run first, because it
 * creates that window. Run and ProcessMessages then pull messages through PreTranslate, which lets
 * the form under a message take Alt+letter accelerators and Tab focus moves before the usual
 * translation and dispatch. The window procedure turns minimise, restore, taskbar activation, hot
 * keys and close into calls on the application or its main form. Handlers there and in
 * PreTranslate run inside Guard.
 */
#include "ui/application.h"


#include <algorithm>

#include "ui/forms.h"
#include "ui/text.h"

namespace ui {

// Adds a period when the last byte is above '.' in value: "Disk full" becomes "Disk full.", while
// "Done." and "Done!" stay as they are, since '!' is below '.'. Empty text stays empty. The
// unsigned cast makes a trailing UTF-8 byte count as above '.', so "Zegar stanął" gets its period.
std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    return message + ".";
  }
  return message;
}

// Fills in the size and this application's instance. When a class of that name already exists for
// the instance, it returns early, so calling it again for the same name registers nothing.
void RegisterProgramClass(WNDCLASSEXW window_class) {
  window_class.cbSize = sizeof window_class;
  window_class.hInstance = TApplication::Get().Instance();
  WNDCLASSEXW existing{};
  existing.cbSize = sizeof existing;
  if (GetClassInfoExW(window_class.hInstance, window_class.lpszClassName, &existing)) return;
  RegisterClassExW(&window_class);
}

TApplication& TApplication::Get() {
  static TApplication application;
  return application;
}

void TApplication::Initialize(HINSTANCE instance) {
  // A second call keeps the first instance and window.
  if (handle_ != nullptr) return;
  instance_ = instance;
  WNDCLASSEXW window_class{};
  window_class.cbSize = sizeof window_class;
  window_class.lpfnWndProc = &TApplication::WindowProc;
  window_class.hInstance = instance;
  window_class.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  window_class.lpszClassName = L"TApplication";
  RegisterClassExW(&window_class);
  // A window of no size at the centre of the screen: it is never seen, but
  // it carries the taskbar button with the title; forms are owned by it.
  handle_ = CreateWindowExW(0, L"TApplication", L"",
                            WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX,
                            GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2,
                            0, 0, nullptr, nullptr, instance, nullptr);
}

void TApplication::SetTitle(const std::string& title) {
  title_ = title;
  if (handle_ != nullptr) SetWindowTextW(handle_, Widen(title).c_str());
}

// The first form offered stays the main form; later calls change nothing until RemoveForm clears
// it.
void TApplication::SetMainForm(TForm* form) {
  if (main_form_ == nullptr) main_form_ = form;
}

void TApplication::RemoveForm(TForm* form) {
  // Erase-remove drops every occurrence of form, not only the first.
  forms_.erase(std::remove(forms_.begin(), forms_.end(), form), forms_.end());
  if (main_form_ == form) main_form_ = nullptr;
}

void TApplication::RunOnCreate(TForm* form) {
  if (form->OnCreate) Guard(form->OnCreate);
}

bool TApplication::PreTranslate(MSG& message) {
  // Only messages whose root window is a TForm are looked at; all others go to normal dispatch.
  HWND root = GetAncestor(message.hwnd, GA_ROOT);
  auto* form = dynamic_cast<TForm*>(TWinControl::FromHandle(root));
  if (form == nullptr) return false;
  if (message.message == WM_SYSCHAR) {
    bool used = true;  // a failure uses the key up
    Guard([&] {
      // The character in wParam becomes narrow text, and its first byte after "&" forms the
      // accelerator that the form is asked to run.
      const std::string letter = Narrow(std::wstring(1, static_cast<wchar_t>(message.wParam)));
      used = !letter.empty() && form->Accelerate(AcceleratorOf(std::string("&") + letter[0]));
    });
    if (used) return true;
  }
  // Tab with neither Ctrl nor Alt down; a negative key state means the key is down. Shift reverses
  // the direction.
  if (message.message == WM_KEYDOWN && message.wParam == VK_TAB &&
      GetKeyState(VK_CONTROL) >= 0 && GetKeyState(VK_MENU) >= 0) {
    form->SelectNext(GetKeyState(VK_SHIFT) >= 0);
    return true;
  }
  return false;
}

int TApplication::Run() {
  terminated_ = false;
  ShowWindow(handle_, SW_SHOWNOACTIVATE);
  if (main_form_ != nullptr) main_form_->Show();
  MSG message;
  // The loop ends on terminated_, on WM_QUIT, where GetMessageW returns 0, or on an error, where
  // it returns -1.
  while (!terminated_ && GetMessageW(&message, nullptr, 0, 0) > 0) {
    if (PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  // After the loop, the owned forms' OnDestroy handlers run, last owned first.
  for (auto it = owned_.rbegin(); it != owned_.rend(); ++it) {
    if ((*it)->OnDestroy) Guard((*it)->OnDestroy);
  }
  return 0;
}

void TApplication::ProcessMessages() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // WM_QUIT is not dispatched; it only sets terminated_, so an enclosing Run loop stops at its
    // next check.
    if (message.message == WM_QUIT) {
      terminated_ = true;
      break;
    }
    if (PreTranslate(message)) continue;
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

void TApplication::Terminate() {
  terminated_ = true;
  // The posted quit also wakes a Run loop blocked in GetMessageW, which the flag alone would not.
  PostQuitMessage(0);
}

void TApplication::Minimize() {
  // The owned forms are hidden before the owner is minimised; Restore shows them again only after
  // the owner is restored.
  ShowOwnedPopups(handle_, FALSE);
  ShowWindow(handle_, SW_MINIMIZE);
}

void TApplication::Restore() {
  ShowWindow(handle_, SW_RESTORE);
  ShowOwnedPopups(handle_, TRUE);
  if (main_form_ != nullptr && main_form_->Visible()) SetForegroundWindow(main_form_->Handle());
}

void TApplication::ShowException(const std::exception& error) {
  MessageBoxW(handle_, Widen(ErrorBoxText(error.what())).c_str(), Widen(title_).c_str(),
              MB_OK | MB_ICONERROR);
}

LRESULT CALLBACK TApplication::WindowProc(HWND window, UINT message, WPARAM wparam,
                                          LPARAM lparam) {
  TApplication& application = Get();
  // True when the message was used up here.
  const auto handle = [&]() -> bool {
    switch (message) {
      case WM_SYSCOMMAND:
        // The low four bits of a system command's wParam carry other information, so they are
        // masked off before comparing.
        if ((wparam & 0xFFF0) == SC_RESTORE) {
          application.Restore();
          return true;
        }
        if ((wparam & 0xFFF0) == SC_MINIMIZE) {
          application.Minimize();
          return true;
        }
        return false;
      case WM_ACTIVATE:
        // The taskbar button activates this window: pass it to the main form.
        if (LOWORD(wparam) != WA_INACTIVE && !IsIconic(window) && application.main_form_ &&
            application.main_form_->Visible()) {
          SetForegroundWindow(application.main_form_->Handle());
          return true;
        }
        return false;
      case WM_HOTKEY:
        if (application.OnHotKey) application.OnHotKey(static_cast<int>(wparam));
        // Used up even when no OnHotKey handler is set.
        return true;
      case WM_CLOSE:
        if (application.main_form_ != nullptr) application.main_form_->Close();
        return true;
      default:
        return false;
    }
  };
  bool handled = true;  // a failure ends the message
  application.Guard([&] { handled = handle(); });
  // A message used up here answers 0; the rest go to the default procedure.
  return handled ? 0 : DefWindowProcW(window, message, wparam, lparam);
}

}  // namespace ui
