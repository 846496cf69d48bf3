// The application object: its title and hidden window (which carries the
// taskbar button), its forms, the message loop with the keyboard routing,
// and the one place where failures raised by handlers are shown.
#pragma once

#include <windows.h>

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {

class TForm;

// The text of the default error box: the message with "." appended when its
// last character sorts after "." (so "!" and "?" keep the message as it is).
std::string ErrorBoxText(const std::string& message);

// Registers a window class of this program, filled in but for its size
// and instance, unless it is registered already.
void RegisterProgramClass(WNDCLASSEXW window_class);

class TApplication {
 public:
  static TApplication& Get();

  // Makes the hidden application window; call once before any form.
  void Initialize(HINSTANCE instance);
  HINSTANCE Instance() const { return instance_; }
  HWND Handle() const { return handle_; }

  // The taskbar text and the caption of the application's message boxes.
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  // Makes a form the application owns until it ends; the first one made
  // is the main form. OnCreate runs once the form stands; a failure in it
  // is shown and the form is kept all the same.
  template <typename Form, typename... Args>
  Form* CreateForm(Args&&... args) {
    auto form = std::make_unique<Form>(std::forward<Args>(args)...);
    Form* raw = form.get();
    owned_.push_back(std::move(form));
    if (main_form_ == nullptr) main_form_ = raw;
    RunOnCreate(raw);
    return raw;
  }

  TForm* MainForm() const { return main_form_; }
  void SetMainForm(TForm* form);

  // Shows the main form and runs the message loop until Terminate; then
  // runs every owned form's OnDestroy, the last made first.
  int Run();
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Dispatches the messages waiting now.
  void ProcessMessages();

  // The main form's minimise button hides every form behind the taskbar
  // button; restoring the button brings them back.
  void Minimize();
  void Restore();

  // A hot key registered on the application window was pressed.
  std::function<void(int id)> OnHotKey;

  // The default error box, captioned with the title.
  void ShowException(const std::exception& error);

  // Runs a handler so that a failure it raises is shown and ends only it.
  template <typename Handler>
  void Guard(Handler&& handler) {
    try {
      std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
      ShowException(error);
    }
  }

  // Called by TForm.
  void AddForm(TForm* form) { forms_.push_back(form); }
  void RemoveForm(TForm* form);
  const std::vector<TForm*>& Forms() const { return forms_; }

  // Keyboard routing of one message before it is dispatched: Alt
  // accelerators and Tab. True when the message was used up.
  bool PreTranslate(MSG& message);

 private:
  TApplication() = default;
  void RunOnCreate(TForm* form);
  static LRESULT CALLBACK WindowProc(HWND, UINT, WPARAM, LPARAM);

  HINSTANCE instance_ = nullptr;
  HWND handle_ = nullptr;
  std::string title_;
  TForm* main_form_ = nullptr;
  std::vector<TForm*> forms_;
  std::vector<std::unique_ptr<TForm>> owned_;
  bool terminated_ = false;
};

}  // namespace ui
