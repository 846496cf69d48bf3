// Pictures: bitmaps, JPEG pictures and icons as plain holders of GDI objects,
// and the picture of an image control, which holds one of them. They know
// nothing of windows: a control draws them onto the device context it paints.
// A file that cannot be read raises Exception "Cannot open file %s", one that
// cannot be written "Cannot create file %s".
#pragma once

#include <windows.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "ui/sysutils.h"

namespace ui {

// Picture data that does not decode: a corrupt or truncated file, or a
// format that is not supported.
class EInvalidGraphic : public Exception {
 public:
  using Exception::Exception;
};

// A resource that the module does not hold: "Resource %s not found".
class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// A 32-bit top-down DIB section. Pixels are 0x00RRGGBB (blue in the lowest
// byte); the top byte is not used. A bitmap with no pixels has no handle.
class TBitmap {
 public:
  TBitmap() = default;
  // Black pixels.
  TBitmap(int width, int height);
  ~TBitmap();
  TBitmap(TBitmap&& other) noexcept;
  TBitmap& operator=(TBitmap&& other) noexcept;
  TBitmap(const TBitmap&) = delete;
  TBitmap& operator=(const TBitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return handle_ == nullptr; }
  HBITMAP Handle() const { return handle_; }

  // Keeps the pixels that lie within both sizes; new ones are black.
  void SetSize(int width, int height);

  // A bitmap resource of any colour depth ("DIGITS" is 8 bits with a
  // palette); a numeric identifier is written "#12".
  void LoadFromResourceName(HINSTANCE instance, const std::string& name);
  // A .bmp file.
  void LoadFromFile(const std::string& path);

  // The pixels of one row, row 0 at the top.
  std::uint32_t* ScanLine(int row);
  const std::uint32_t* ScanLine(int row) const;

  // Copies part of source, unscaled, so that its upper left corner lands
  // at (x, y) here; whatever falls outside either bitmap is left out.
  void CopyRect(int x, int y, const TBitmap& source, const RECT& part);

  // The whole bitmap with its upper left corner at (x, y).
  void Draw(HDC dc, int x, int y) const;
  // Only part of it (in the bitmap's coordinates), placed as if the whole
  // bitmap were drawn at (x, y): a paint handler passes its clip rectangle.
  void Draw(HDC dc, int x, int y, const RECT& part) const;

 private:
  void Release();
  // Takes the pixels of a loaded bitmap of any format and deletes it.
  void Adopt(HBITMAP loaded);

  HBITMAP handle_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// A JPEG picture, decoded once when it is loaded. Bad data raises
// EInvalidGraphic "Invalid JPEG image: " followed by the decoder's reason;
// damage that the decoder could paper over (a truncated file) counts as bad.
class TJPEGImage {
 public:
  void LoadFromMemory(const void* data, std::size_t size);
  void LoadFromFile(const std::string& path);
  // A raw data (RCDATA) resource holding the file's bytes.
  void LoadFromResourceName(HINSTANCE instance, const std::string& name);

  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  bool Empty() const { return bitmap_.Empty(); }
  const TBitmap& Bitmap() const { return bitmap_; }
  void Draw(HDC dc, int x, int y) const { bitmap_.Draw(dc, x, y); }

 private:
  TBitmap bitmap_;
};

// An icon of one or several images, kept as the images of its icon file so
// that saving writes them back unchanged and in their order. It shows its
// first image at that image's size.
class TIcon {
 public:
  TIcon() = default;
  ~TIcon();
  TIcon(TIcon&& other) noexcept;
  TIcon& operator=(TIcon&& other) noexcept;
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  // An icon (group) resource with all its images; "#1" for identifier 1.
  void LoadFromResourceName(HINSTANCE instance, const std::string& name);
  void LoadFromFile(const std::string& path);
  // Writes a standard icon file (whatever the extension), replacing a file
  // of that name. An empty icon raises EInvalidGraphic.
  void SaveToFile(const std::string& path) const;

  bool Empty() const { return images_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  HICON Handle() const { return handle_; }
  void Draw(HDC dc, int x, int y) const;

 private:
  struct Image {
    std::uint8_t width = 0;  // 0 stands for 256, as in the file
    std::uint8_t height = 0;
    std::uint8_t color_count = 0;
    std::uint16_t planes = 0;
    std::uint16_t bit_count = 0;
    std::vector<std::uint8_t> data;  // the image as the file holds it
  };

  // Takes the images and makes the handle of the first one.
  void Assign(std::vector<Image> images);
  void Release();

  std::vector<Image> images_;
  HICON handle_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

// What an image control holds: nothing, a bitmap, a JPEG picture or an icon.
class TPicture {
 public:
  void Assign(TBitmap bitmap) { graphic_ = std::move(bitmap); }
  void Assign(TJPEGImage jpeg) { graphic_ = std::move(jpeg); }
  void Assign(TIcon icon) { graphic_ = std::move(icon); }
  void Clear() { graphic_ = Nothing(); }

  // The graphic held when it is of that kind, otherwise null.
  const TBitmap* Bitmap() const { return std::get_if<TBitmap>(&graphic_); }
  const TJPEGImage* Jpeg() const { return std::get_if<TJPEGImage>(&graphic_); }
  const TIcon* Icon() const { return std::get_if<TIcon>(&graphic_); }

  // 0 x 0 when it holds nothing.
  int Width() const;
  int Height() const;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  void Draw(HDC dc, int x, int y) const;

 private:
  struct Nothing {
    int Width() const { return 0; }
    int Height() const { return 0; }
    void Draw(HDC, int, int) const {}
  };

  std::variant<Nothing, TBitmap, TJPEGImage, TIcon> graphic_;
};

}  // namespace ui
