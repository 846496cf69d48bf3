#include "ui/application.h"

#include "ui/forms.h"
#include "ui/text.h"

namespace ui {

std::string ErrorBoxText(const std::string& message) {
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
    return message + ".";
  }
  return message;
}

TApplication& TApplication::Get() {
  static TApplication application;
  return application;
}

void TApplication::Initialize(HINSTANCE instance) { instance_ = instance; }

void TApplication::SetTitle(const std::string& title) { title_ = title; }

void TApplication::SetMainForm(TForm* form) {
  if (main_form_ == nullptr) main_form_ = form;
}

int TApplication::Run() {
  if (main_form_ != nullptr) main_form_->Show();
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::ShowException(const std::exception& error) {
  const HWND owner = main_form_ != nullptr ? main_form_->Handle() : nullptr;
  MessageBoxW(owner, Widen(ErrorBoxText(error.what())).c_str(), Widen(title_).c_str(),
              MB_OK | MB_ICONERROR);
}

}  // namespace ui
