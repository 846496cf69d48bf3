// TForm: a top-level window. Its client size, border and place are kept in
// members and mirrored to the window, which is made when the form is first
// shown or its handle is first asked for; it owns the keyboard routing of its
// controls (Tab, Alt accelerators) and its tooltips.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

#include "ui/controls.h"

namespace ui {

enum class TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsToolWindow };

struct TBorderIcons {
  bool system_menu = true;
  bool minimize = true;
  bool maximize = true;
};

enum class TPosition { poDesigned, poScreenCenter };

class TForm : public TWinControl {
 public:
  // class_name names the window class: one per kind of window.
  explicit TForm(const std::wstring& class_name);
  ~TForm() override;

  TForm* ParentForm() const override { return const_cast<TForm*>(this); }

  TFormBorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(TFormBorderStyle style);
  const TBorderIcons& BorderIcons() const { return border_icons_; }
  void SetBorderIcons(const TBorderIcons& icons);
  bool StayOnTop() const { return stay_on_top_; }
  void SetStayOnTop(bool on_top);

  int ClientWidth() const { return client_width_; }
  int ClientHeight() const { return client_height_; }
  void SetClientSize(int width, int height);
  // The outer size, frame and caption included.
  void SetBounds(int left, int top, int width, int height) override;

  TPosition Position() const { return position_; }
  void SetPosition(TPosition position);

  // Shows the form modeless; a form that was hidden runs OnShow after it,
  // at every showing.
  void Show();
  void Hide();
  // Runs OnClose; a secondary form hides, the main form ends the program.
  void Close();

  // The control with the keyboard focus, or null.
  TWinControl* ActiveControl() const;
  // Moves the focus to the next (or previous) control that takes Tab.
  void SelectNext(bool forward);
  // Alt and a letter: the first shown and enabled control whose caption
  // underlines that letter acts. True when one did.
  bool Accelerate(char letter) override;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnClose;
  TNotifyEvent OnDestroy;

  // Called by the control base: tooltips for a new windowed control, and
  // the control under the mouse has changed.
  void AddTool(TWinControl* control);
  void HoverChanged();

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void VisibleChanged() override;
  void CaptionChanged() override;
  RECT AlignArea() const override;
  DWORD TopLevelStyle() const override { return Style(); }
  DWORD TopLevelExStyle() const override { return ExStyle(); }

 private:
  DWORD Style() const;
  DWORD ExStyle() const;
  void ApplyFrame();
  void PlaceWindow();
  void FocusFirstControl();
  std::wstring HintAtCursor(HWND tool);

  TFormBorderStyle border_style_ = TFormBorderStyle::bsSizeable;
  TBorderIcons border_icons_;
  bool stay_on_top_ = false;
  int client_width_ = 0;
  int client_height_ = 0;
  TPosition position_ = TPosition::poDesigned;
  bool shown_once_ = false;
  HWND tooltip_ = nullptr;
  HWND saved_focus_ = nullptr;
  std::wstring tip_text_;
};

}  // namespace ui
