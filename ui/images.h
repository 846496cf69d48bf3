// TImage: a picture (bitmap, JPEG or icon) drawn by its parent; with
// AutoSize it takes the size of its picture.
#pragma once

#include <utility>

#include "ui/controls.h"
#include "ui/graphics.h"

namespace ui {

class TImage : public TControl {
 public:
  explicit TImage(TWinControl* parent);

  const TPicture& Picture() const { return picture_; }
  // Takes the graphic over and shows it.
  template <typename Graphic>
  void SetPicture(Graphic graphic) {
    picture_.Assign(std::move(graphic));
    PictureChanged();
  }
  void ClearPicture();

  bool AutoSize() const { return auto_size_; }
  void SetAutoSize(bool auto_size);

  void Paint(HDC dc) override;

 private:
  void PictureChanged();

  TPicture picture_;
  bool auto_size_ = false;
};

}  // namespace ui
