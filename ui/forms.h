// TForm: a top-level window whose state lives in its members and is mirrored
// to the window. One window procedure serves every form; the object is bound
// to its window when the window is created.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace ui {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsToolWindow };

struct TBorderIcons {
  bool system_menu = true;
  bool minimize = true;
  bool maximize = true;
};

enum class TPosition { poDesigned, poScreenCenter };

class TForm {
 public:
  // class_name names the window class: one per kind of window.
  explicit TForm(const std::wstring& class_name);
  virtual ~TForm();
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  HWND Handle() const { return handle_; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);

  TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle style);
  const TBorderIcons& BorderIcons() const { return border_icons_; }
  void SetBorderIcons(const TBorderIcons& icons);

  int ClientWidth() const { return client_width_; }
  int ClientHeight() const { return client_height_; }
  void SetClientSize(int width, int height);

  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);

  bool Visible() const { return visible_; }
  void Show();
  void Hide();
  // Runs OnClose; a secondary form hides, the main form ends the program.
  void Close();

  std::function<void()> OnShow;
  std::function<void()> OnClose;

 protected:
  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);

 private:
  static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);
  DWORD Style() const;
  DWORD ExStyle() const;
  void ApplyFrame();
  void PlaceWindow();

  HWND handle_ = nullptr;
  std::string caption_;
  TFormBorderStyle border_style_ = TFormBorderStyle::bsSizeable;
  TBorderIcons border_icons_;
  int client_width_ = 0;
  int client_height_ = 0;
  TPosition position_ = TPosition::poDesigned;
  bool visible_ = false;
  bool shown_once_ = false;
};

}  // namespace ui
