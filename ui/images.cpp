/*
 * Shows a picture on a control; every change to the picture or to AutoSize goes through
 * PictureChanged, which resizes to the picture when AutoSize is on and then repaints.
 */
#include "ui/images.h"

namespace ui {

TImage::TImage(TWinControl* parent) : TControl(parent) { SetBounds(0, 0, 105, 105); }

void TImage::ClearPicture() {
  picture_.Clear();
  PictureChanged();
}

void TImage::SetAutoSize(bool auto_size) {
  auto_size_ = auto_size;
  PictureChanged();
}

void TImage::PictureChanged() {
  if (auto_size_ && !picture_.Empty()) {
    SetBounds(left_, top_, picture_.Width(), picture_.Height());
  }
  Invalidate();
}

void TImage::Paint(HDC dc) {
  if (!picture_.Empty()) picture_.Draw(dc, 0, 0);
}

}  // namespace ui
