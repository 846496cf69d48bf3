// The application object: its title, its main window, the message loop and
// the one place where failures raised by handlers are shown to the user.
#pragma once

#include <windows.h>

#include <exception>
#include <string>
#include <utility>

namespace ui {

class TForm;

// The text of the default error box: the message with "." appended when its
// last character sorts after "." (so "!" and "?" keep the message as it is).
std::string ErrorBoxText(const std::string& message);

class TApplication {
 public:
  static TApplication& Get();

  void Initialize(HINSTANCE instance);
  HINSTANCE Instance() const { return instance_; }

  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title);

  TForm* MainForm() const { return main_form_; }
  // The first form made main stays main; closing it ends the program.
  void SetMainForm(TForm* form);

  // Shows the main form and runs the message loop until Terminate.
  int Run();
  void Terminate();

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

 private:
  TApplication() = default;

  HINSTANCE instance_ = nullptr;
  std::string title_;
  TForm* main_form_ = nullptr;
};

}  // namespace ui
