// Pictures: JPEG decoding, bitmaps from resources and files, icons loaded and
// written back as icon files, and the picture of an image control.
//
// The fixtures in data/ (also linked as resources, ui_graphics_tests.rc) were
// made with ImageMagick:
//   blocks.jpg, 40 x 30, four 20 x 15 blocks (red, lime / blue, white):
//     convert -size 20x15 xc:red xc:lime +append \( -size 20x15 xc:blue xc:white +append \)
//       -append -quality 95 -sampling-factor 1x1 blocks.jpg
//   two-sizes.ico, 32 x 32 (red left half, blue right half) and 16 x 16
//   (yellow top half, lime bottom half):
//     convert \( -size 16x32 xc:red xc:blue +append \)
//       \( -size 16x8 xc:yellow -size 16x8 xc:lime -append \) two-sizes.ico
//   strip8.bmp, 3 x 34, 8 bits with a palette: 17 cells of 2 rows, cell k
//   rgb(15k, 255 - 15k, 7k):
//     args=(); for k in $(seq 0 16); do
//       args+=( -size 3x2 "xc:rgb($((k*15)),$((255-k*15)),$((k*7)))" ); done
//     convert "${args[@]}" -append -type Palette -compress None BMP3:strip8.bmp
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/wine/ui_test_support.h"
#include "ui/graphics.h"
#include "ui/text.h"

namespace {

const std::string kData = TEST_DATA_DIR;
const std::string kOutput = TEST_OUTPUT_DIR;

constexpr std::uint32_t Rgb(int r, int g, int b) {
  return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
}

// Each channel within tolerance; the unused top byte is ignored.
bool Near(std::uint32_t pixel, std::uint32_t expected, int tolerance) {
  for (int shift : {0, 8, 16}) {
    const int a = static_cast<int>((pixel >> shift) & 0xFF);
    const int b = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - b) > tolerance) return false;
  }
  return true;
}

std::uint32_t PixelAt(const ui::TBitmap& bitmap, int x, int y) {
  return bitmap.ScanLine(y)[x] & 0xFFFFFF;
}

// The path without its drive prefix, for the Linux side of the test.
std::string HostPath(const std::string& path) { return path.substr(2); }

std::vector<char> FileBytes(const std::string& path) {
  std::ifstream file(HostPath(path), std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(file), {});
}

void WriteBytes(const std::string& path, const std::vector<char>& bytes) {
  std::ofstream(HostPath(path), std::ios::binary).write(bytes.data(), bytes.size());
}

// A black 32-bit canvas selected into a memory DC, for drawing tests.
class Canvas {
 public:
  Canvas(int width, int height) : bitmap_(width, height), dc_(CreateCompatibleDC(nullptr)) {
    previous_ = SelectObject(dc_, bitmap_.Handle());
  }
  ~Canvas() {
    SelectObject(dc_, previous_);
    DeleteDC(dc_);
  }
  HDC Dc() const { return dc_; }
  // GDI may batch its drawing: flush before the pixels are read.
  std::uint32_t Pixel(int x, int y) const {
    GdiFlush();
    return PixelAt(bitmap_, x, y);
  }

 private:
  ui::TBitmap bitmap_;
  HDC dc_;
  HGDIOBJ previous_;
};

struct Probe {
  int x, y;
  std::uint32_t colour;
};

const Probe kBlockCentres[] = {
    {10, 7, Rgb(255, 0, 0)},
    {30, 7, Rgb(0, 255, 0)},
    {10, 22, Rgb(0, 0, 255)},
    {30, 22, Rgb(255, 255, 255)},
};

// JPEG is lossy: a block's inside keeps its colour within this much.
constexpr int kJpegTolerance = 24;

TEST(Jpeg, DecodesFileToItsSizeAndBlockColours) {
  ui::TJPEGImage jpeg;
  jpeg.LoadFromFile(kData + "/blocks.jpg");
  ASSERT_EQ(jpeg.Width(), 40);
  ASSERT_EQ(jpeg.Height(), 30);
  for (const Probe& probe : kBlockCentres) {
    const std::uint32_t pixel = PixelAt(jpeg.Bitmap(), probe.x, probe.y);
    EXPECT_TRUE(Near(pixel, probe.colour, kJpegTolerance))
        << probe.x << "," << probe.y << ": " << std::hex << pixel;
  }
}

TEST(Jpeg, ResourceDecodesLikeTheFile) {
  ui::TJPEGImage from_file;
  from_file.LoadFromFile(kData + "/blocks.jpg");
  ui::TJPEGImage from_resource;
  from_resource.LoadFromResourceName(GetModuleHandleW(nullptr), "BLOCKS");
  ASSERT_EQ(from_resource.Width(), 40);
  ASSERT_EQ(from_resource.Height(), 30);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      ASSERT_EQ(PixelAt(from_resource.Bitmap(), x, y), PixelAt(from_file.Bitmap(), x, y));
    }
  }
}

TEST(Jpeg, BadDataRaisesInvalidGraphicAndKeepsThePicture) {
  const std::vector<char> good = FileBytes(kData + "/blocks.jpg");
  ASSERT_GT(good.size(), 100u);
  struct Case {
    const char* name;
    std::vector<char> bytes;
  };
  const Case cases[] = {
      // The decoder would fill the rest of the picture with grey.
      {"cut in the picture data", std::vector<char>(good.begin(), good.end() - 100)},
      {"cut in the headers", std::vector<char>(good.begin(), good.begin() + good.size() / 2)},
      {"start only", std::vector<char>(good.begin(), good.begin() + 20)},
      {"not a JPEG", std::vector<char>(good.size(), 'x')},
      {"empty", {}},
  };
  for (const Case& bad : cases) {
    ui::TJPEGImage jpeg;
    jpeg.LoadFromFile(kData + "/blocks.jpg");
    try {
      jpeg.LoadFromMemory(bad.bytes.data(), bad.bytes.size());
      ADD_FAILURE() << bad.name << ": no exception";
    } catch (const ui::EInvalidGraphic& error) {
      EXPECT_EQ(std::string(error.what()).rfind("Invalid JPEG image: ", 0), 0u)
          << bad.name << ": " << error.what();
      EXPECT_GT(std::string(error.what()).size(), 20u) << bad.name << ": no reason given";
    }
    EXPECT_EQ(jpeg.Width(), 40) << bad.name;
  }
}

TEST(Jpeg, MissingFileAndResourceRaiseTheirErrors) {
  ui::TJPEGImage jpeg;
  const std::string missing = kData + "/missing.jpg";
  EXPECT_EQ(test_support::ErrorOf<ui::Exception>([&] { jpeg.LoadFromFile(missing); }),
            "Cannot open file " + missing);
  EXPECT_EQ(test_support::ErrorOf<ui::EResNotFound>(
                [&] { jpeg.LoadFromResourceName(GetModuleHandleW(nullptr), "NOSUCH"); }),
            "Resource NOSUCH not found");
}

// The 8-bit strip: cell k (rows 2k and 2k + 1) is rgb(15k, 255 - 15k, 7k).
void ExpectStripCells(const ui::TBitmap& strip) {
  ASSERT_EQ(strip.Width(), 3);
  ASSERT_EQ(strip.Height(), 34);
  for (int k : {0, 1, 8, 16}) {
    const std::uint32_t colour = Rgb(15 * k, 255 - 15 * k, 7 * k);
    for (int y : {2 * k, 2 * k + 1}) {
      for (int x = 0; x < 3; ++x) EXPECT_EQ(PixelAt(strip, x, y), colour) << x << "," << y;
    }
  }
}

TEST(Bitmap, PaletteResourceAndFileLoadAsTrueColour) {
  ui::TBitmap from_resource;
  from_resource.LoadFromResourceName(GetModuleHandleW(nullptr), "STRIP");
  ExpectStripCells(from_resource);
  ui::TBitmap from_file;
  from_file.LoadFromFile(kData + "/strip8.bmp");
  ExpectStripCells(from_file);
}

TEST(Bitmap, LoadErrors) {
  ui::TBitmap bitmap;
  EXPECT_THROW(bitmap.LoadFromResourceName(GetModuleHandleW(nullptr), "DIGITS"), ui::EResNotFound);
  EXPECT_THROW(bitmap.LoadFromFile(kData + "/missing.bmp"), ui::Exception);
  // A file that exists but is no bitmap.
  EXPECT_THROW(bitmap.LoadFromFile(kData + "/blocks.jpg"), ui::EInvalidGraphic);
  EXPECT_TRUE(bitmap.Empty());
}

TEST(Bitmap, SetSizeKeepsTheOverlapAndBlackensTheRest) {
  ui::TBitmap bitmap(2, 2);
  bitmap.ScanLine(0)[0] = Rgb(1, 2, 3);
  bitmap.ScanLine(1)[1] = Rgb(4, 5, 6);
  bitmap.SetSize(3, 1);
  EXPECT_EQ(bitmap.Width(), 3);
  EXPECT_EQ(bitmap.Height(), 1);
  EXPECT_EQ(PixelAt(bitmap, 0, 0), Rgb(1, 2, 3));
  EXPECT_EQ(PixelAt(bitmap, 2, 0), 0u);
  // Width and height set one after the other, as a control sizes its buffer.
  ui::TBitmap buffer(0, 20);
  EXPECT_TRUE(buffer.Empty());
  buffer.SetSize(120, buffer.Height());
  EXPECT_FALSE(buffer.Empty());
  EXPECT_EQ(buffer.Height(), 20);
}

TEST(Bitmap, CopyRectIsUnscaledAndClippedAtBothEdges) {
  ui::TBitmap source(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) source.ScanLine(y)[x] = Rgb(0, 10 * y, 10 * x);
  }
  ui::TBitmap target(3, 3);
  // Rows 1 to 3 and columns 1 to 3 of the source land one pixel right and
  // two up: source row 1 falls off the top, columns 2 and 3 off the right.
  target.CopyRect(2, -1, source, RECT{1, 1, 4, 4});
  EXPECT_EQ(PixelAt(target, 2, 0), Rgb(0, 20, 10));
  EXPECT_EQ(PixelAt(target, 2, 1), Rgb(0, 30, 10));
  EXPECT_EQ(PixelAt(target, 1, 0), 0u);
  EXPECT_EQ(PixelAt(target, 2, 2), 0u);
  // A part reaching past the source copies only what the source has.
  ui::TBitmap wide(6, 1);
  wide.CopyRect(0, 0, source, RECT{2, 0, 8, 1});
  EXPECT_EQ(PixelAt(wide, 1, 0), Rgb(0, 0, 30));
  EXPECT_EQ(PixelAt(wide, 2, 0), 0u);
  // Within one bitmap, moving rows down keeps every row's content.
  source.CopyRect(0, 1, source, RECT{0, 0, 4, 3});
  for (int y = 1; y < 4; ++y) EXPECT_EQ(PixelAt(source, 3, y), Rgb(0, 10 * (y - 1), 30));
}

TEST(Bitmap, DrawsWholeOrOnlyAPartInPlace) {
  ui::TBitmap bitmap(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) bitmap.ScanLine(y)[x] = Rgb(200, 10 * y, 10 * x + 5);
  }
  Canvas whole(10, 10);
  bitmap.Draw(whole.Dc(), 3, 2);
  EXPECT_EQ(whole.Pixel(3, 2), Rgb(200, 0, 5));
  EXPECT_EQ(whole.Pixel(6, 5), Rgb(200, 30, 35));
  EXPECT_EQ(whole.Pixel(7, 5), 0u);

  Canvas part(10, 10);
  bitmap.Draw(part.Dc(), 3, 2, RECT{1, 2, 3, 4});
  EXPECT_EQ(part.Pixel(4, 4), Rgb(200, 20, 15));
  EXPECT_EQ(part.Pixel(5, 5), Rgb(200, 30, 25));
  EXPECT_EQ(part.Pixel(3, 2), 0u);
  EXPECT_EQ(part.Pixel(6, 5), 0u);
}

// What LoadImageW makes of an icon file at one size: the size of the image
// it chose and two of its pixels.
struct IconRead {
  int width = 0;
  int height = 0;
  std::uint32_t first = 0;
  std::uint32_t second = 0;
};

IconRead ReadIconFile(const std::string& path, int size, POINT first, POINT second) {
  IconRead read;
  const std::wstring wide = ui::Widen(path);
  const HICON icon = static_cast<HICON>(
      LoadImageW(nullptr, wide.c_str(), IMAGE_ICON, size, size, LR_LOADFROMFILE));
  if (icon == nullptr) return read;
  ICONINFO info{};
  GetIconInfo(icon, &info);
  BITMAP shape{};
  GetObjectW(info.hbmColor, sizeof shape, &shape);
  read.width = shape.bmWidth;
  read.height = shape.bmHeight;
  DeleteObject(info.hbmColor);
  DeleteObject(info.hbmMask);
  Canvas canvas(size, size);
  DrawIconEx(canvas.Dc(), 0, 0, icon, 0, 0, 0, nullptr, DI_NORMAL);
  read.first = canvas.Pixel(first.x, first.y);
  read.second = canvas.Pixel(second.x, second.y);
  DestroyIcon(icon);
  return read;
}

// Both images of a written two-size icon file read back from it, each at
// its own size and with its own pixels.
void ExpectTwoSizeIconFile(const std::string& path) {
  const IconRead big = ReadIconFile(path, 32, {8, 16}, {24, 16});
  EXPECT_EQ(big.width, 32);
  EXPECT_EQ(big.height, 32);
  EXPECT_EQ(big.first, Rgb(255, 0, 0));
  EXPECT_EQ(big.second, Rgb(0, 0, 255));
  const IconRead small = ReadIconFile(path, 16, {8, 4}, {8, 12});
  EXPECT_EQ(small.width, 16);
  EXPECT_EQ(small.height, 16);
  EXPECT_EQ(small.first, Rgb(255, 255, 0));
  EXPECT_EQ(small.second, Rgb(0, 255, 0));
}

TEST(Icon, ResourceSavesAsAnIconFileOfAllItsImages) {
  ui::TIcon icon;
  icon.LoadFromResourceName(GetModuleHandleW(nullptr), "TWOSIZES");
  EXPECT_EQ(icon.Width(), 32);
  EXPECT_EQ(icon.Height(), 32);
  EXPECT_NE(icon.Handle(), nullptr);
  const std::string path = kOutput + "/Kivra.dll";
  icon.SaveToFile(path);
  ExpectTwoSizeIconFile(path);
  // The images go out as they came in, in their order.
  EXPECT_EQ(FileBytes(path), FileBytes(kData + "/two-sizes.ico"));
}

TEST(Icon, FileLoadsAndSavesOverAnExistingFile) {
  ui::TIcon icon;
  icon.LoadFromFile(kData + "/two-sizes.ico");
  EXPECT_EQ(icon.Width(), 32);
  const std::string path = kOutput + "/Pelsa.dll";
  WriteBytes(path, std::vector<char>(50000, 'x'));
  icon.SaveToFile(path);
  ExpectTwoSizeIconFile(path);
  EXPECT_EQ(FileBytes(path), FileBytes(kData + "/two-sizes.ico"));
}

TEST(Icon, BadFilesRaiseInvalidGraphicAndKeepTheIcon) {
  const std::vector<char> good = FileBytes(kData + "/two-sizes.ico");
  std::vector<char> wrong_type = good;
  wrong_type[2] = 2;  // a cursor file
  std::vector<char> no_images = good;
  no_images[4] = 0;
  struct Case {
    const char* name;
    std::vector<char> bytes;
  };
  const Case cases[] = {
      {"truncated", std::vector<char>(good.begin(), good.begin() + good.size() / 2)},
      {"entries cut off", std::vector<char>(good.begin(), good.begin() + 30)},
      {"cursor", wrong_type},
      {"no images", no_images},
      {"empty", {}},
  };
  for (const Case& bad : cases) {
    const std::string path = kOutput + "/bad.ico";
    WriteBytes(path, bad.bytes);
    ui::TIcon icon;
    icon.LoadFromFile(kData + "/two-sizes.ico");
    EXPECT_THROW(icon.LoadFromFile(path), ui::EInvalidGraphic) << bad.name;
    EXPECT_EQ(icon.Width(), 32) << bad.name;
  }
}

TEST(Icon, SaveErrors) {
  ui::TIcon empty;
  EXPECT_THROW(empty.SaveToFile(kOutput + "/empty.ico"), ui::EInvalidGraphic);
  ui::TIcon icon;
  icon.LoadFromResourceName(GetModuleHandleW(nullptr), "TWOSIZES");
  const std::string path = kOutput + "/no such folder/Kivra.dll";
  EXPECT_EQ(test_support::ErrorOf<ui::Exception>([&] { icon.SaveToFile(path); }),
            "Cannot create file " + path);
  EXPECT_THROW(icon.LoadFromResourceName(GetModuleHandleW(nullptr), "NOSUCH"), ui::EResNotFound);
}

TEST(Picture, HoldsEachKindWithItsSizeAndDrawsItInPlace) {
  ui::TPicture picture;
  EXPECT_TRUE(picture.Empty());
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Bitmap(), nullptr);

  ui::TJPEGImage jpeg;
  jpeg.LoadFromFile(kData + "/blocks.jpg");
  picture.Assign(std::move(jpeg));
  ASSERT_NE(picture.Jpeg(), nullptr);
  EXPECT_EQ(picture.Width(), 40);
  EXPECT_EQ(picture.Height(), 30);
  Canvas jpeg_canvas(60, 50);
  picture.Draw(jpeg_canvas.Dc(), 10, 20);
  EXPECT_TRUE(Near(jpeg_canvas.Pixel(10 + 30, 20 + 7), Rgb(0, 255, 0), kJpegTolerance));
  EXPECT_EQ(jpeg_canvas.Pixel(9, 19), 0u);

  ui::TIcon icon;
  icon.LoadFromResourceName(GetModuleHandleW(nullptr), "TWOSIZES");
  picture.Assign(std::move(icon));
  ASSERT_NE(picture.Icon(), nullptr);
  EXPECT_EQ(picture.Jpeg(), nullptr);
  EXPECT_EQ(picture.Width(), 32);
  Canvas icon_canvas(50, 50);
  picture.Draw(icon_canvas.Dc(), 5, 6);
  EXPECT_EQ(icon_canvas.Pixel(5 + 8, 6 + 16), Rgb(255, 0, 0));
  EXPECT_EQ(icon_canvas.Pixel(5 + 24, 6 + 16), Rgb(0, 0, 255));
  EXPECT_EQ(icon_canvas.Pixel(5 + 32, 6 + 16), 0u);

  ui::TBitmap strip;
  strip.LoadFromResourceName(GetModuleHandleW(nullptr), "STRIP");
  picture.Assign(std::move(strip));
  ASSERT_NE(picture.Bitmap(), nullptr);
  EXPECT_EQ(picture.Width(), 3);
  EXPECT_EQ(picture.Height(), 34);

  picture.Clear();
  EXPECT_TRUE(picture.Empty());
}

}  // namespace
