/*
 * Loads, builds and draws the picture types declared in graphics.h. Every bitmap ends up as a
 * 32-bit top-down DIB section whose pixels are reached directly through bits_. Resources and .bmp
 * files are loaded by the system in their own format and then copied into that form by Adopt.
 * Icons are parsed by hand from the icon file layout, or from an icon group resource, into one
 * byte block per image; only the first block becomes an HICON, and SaveToFile rebuilds the file
 * from the blocks. File and resource reads throw Exception, EResNotFound or EInvalidGraphic, and
 * TPicture forwards size and drawing to whichever graphic its variant holds.
 */
#include "ui/graphics.h"

#include <algorithm>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <type_traits>
#include <utility>

#include "ui/text.h"

namespace ui {

namespace {

// The icon file: a 6-byte header (reserved 0, type 1, image count), then a
// 16-byte entry per image (width, height, colour count, reserved, planes,
// bits per pixel, byte count, file offset), then the images. The icon
// group resource has the same header and 14-byte entries whose last field
// is the identifier of the image's own icon resource instead of an offset.
constexpr std::size_t kIconHeaderSize = 6;
constexpr std::size_t kFileEntrySize = 16;
constexpr std::size_t kGroupEntrySize = 14;
constexpr std::uint16_t kIconType = 1;
// The image format version that CreateIconFromResourceEx expects.
constexpr DWORD kIconFormatVersion = 0x00030000;

const char kInvalidBitmap[] = "Bitmap image is not valid";
const char kInvalidIcon[] = "Icon image is not valid";

// Little-endian reads straight from a byte buffer, with no alignment needed: bytes 0x34 0x12 give
// 0x1234. Callers must already have checked that the bytes lie in range.
std::uint16_t ReadWord(const std::uint8_t* at) {
  return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

std::uint32_t ReadDword(const std::uint8_t* at) {
  return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
         (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

// Low byte first, the order that ReadWord reads back.
void WriteWord(std::vector<std::uint8_t>& out, std::uint16_t value) {
  out.push_back(static_cast<std::uint8_t>(value));
  out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void WriteDword(std::vector<std::uint8_t>& out, std::uint32_t value) {
  WriteWord(out, static_cast<std::uint16_t>(value));
  WriteWord(out, static_cast<std::uint16_t>(value >> 16));
}

// Header check shared by icon files and icon group resources; returns the
// image count.
std::size_t IconImageCount(const std::uint8_t* data, std::size_t size, std::size_t entry_size) {
  // Checks that every entry fits before callers index into them. With 3 images of 16-byte entries,
  // the data must hold at least 6 + 3 * 16 = 54 bytes. A count of zero is refused, so Assign
  // always gets an image to take front() of.
  if (size < kIconHeaderSize || ReadWord(data) != 0 || ReadWord(data + 2) != kIconType) {
    throw EInvalidGraphic(kInvalidIcon);
  }
  const std::size_t count = ReadWord(data + 4);
  if (count == 0 || size < kIconHeaderSize + count * entry_size) {
    throw EInvalidGraphic(kInvalidIcon);
  }
  return count;
}

std::vector<std::uint8_t> ReadFileBytes(const std::string& path) {
  const std::string error = "Cannot open file " + path;
  // The message is built before opening so that every failure below reports the same text.
  const HANDLE file = CreateFileW(Widen(path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw Exception(error);
  LARGE_INTEGER size{};
  // The size is capped at MAXLONG so it fits the DWORD that ReadFile takes.
  bool read = GetFileSizeEx(file, &size) && size.QuadPart <= MAXLONG;
  std::vector<std::uint8_t> bytes;
  if (read) {
    bytes.resize(static_cast<std::size_t>(size.QuadPart));
    DWORD done = 0;
    // An empty file gives an empty vector without calling ReadFile. A short read counts as
    // failure, so a file that shrinks while being read is refused.
    read = bytes.empty() ||
           (ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &done, nullptr) &&
            done == bytes.size());
  }
  // Closed before any throw, on success and failure alike.
  CloseHandle(file);
  if (!read) throw Exception(error);
  return bytes;
}

// The bytes of a resource, which live as long as the module.
std::pair<const std::uint8_t*, std::size_t> ResourceBytes(HINSTANCE instance, const wchar_t* name,
                                                          const wchar_t* type) {
  // If any of the three steps fails the result is {nullptr, 0}, and each caller chooses its own
  // exception.
  HRSRC found = FindResourceW(instance, name, type);
  HGLOBAL loaded = found != nullptr ? LoadResource(instance, found) : nullptr;
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) return {nullptr, 0};
  return {static_cast<const std::uint8_t*>(data), SizeofResource(instance, found)};
}

EResNotFound ResourceNotFound(const std::string& name) {
  return EResNotFound("Resource " + name + " not found");
}

// Lets Adopt hold the loaded bitmap in an OwnedBitmap, so it is deleted on every exit, thrown or
// not.
struct GdiObjectDeleter {
  void operator()(HBITMAP bitmap) const { DeleteObject(bitmap); }
};
using OwnedBitmap = std::unique_ptr<std::remove_pointer_t<HBITMAP>, GdiObjectDeleter>;

BITMAPINFO TopDown32BitInfo(int width, int height) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = width;
  // A negative height makes the DIB top-down, so row 0 comes first in memory, as ScanLine assumes.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  return info;
}

}  // namespace

// TBitmap

TBitmap::TBitmap(int width, int height) { SetSize(width, height); }

TBitmap::~TBitmap() { Release(); }

// The moved-from bitmap is left with no handle and zero size, so its destructor deletes nothing.
TBitmap::TBitmap(TBitmap&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)),
      bits_(std::exchange(other.bits_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {}

TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
  // The self-move check keeps Release from deleting the very handle about to be taken.
  if (this != &other) {
    Release();
    handle_ = std::exchange(other.handle_, nullptr);
    bits_ = std::exchange(other.bits_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

void TBitmap::Release() {
  if (handle_ != nullptr) DeleteObject(handle_);
  handle_ = nullptr;
  bits_ = nullptr;
  width_ = 0;
  height_ = 0;
}

void TBitmap::SetSize(int width, int height) {
  // Negative sizes count as zero. The new bitmap is built aside and moved in at the end, so a
  // failed CreateDIBSection leaves the old pixels untouched. Example: a 4 x 3 bitmap set to 2 x 5
  // keeps its top-left 2 x 3 pixels, and rows 3 and 4 start black.
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == width_ && height == height_) return;
  // A bitmap with no pixels keeps its size, so that its width and height can
  // be set one after the other.
  TBitmap resized;
  if (width > 0 && height > 0) {
    const BITMAPINFO info = TopDown32BitInfo(width, height);
    void* bits = nullptr;
    resized.handle_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (resized.handle_ == nullptr) throw Exception("Out of system resources");
    resized.bits_ = static_cast<std::uint32_t*>(bits);
    // Makes every pixel black before the old pixels are copied over.
    std::memset(bits, 0, static_cast<std::size_t>(width) * height * sizeof(std::uint32_t));
  }
  resized.width_ = width;
  resized.height_ = height;
  // CopyRect returns at once when either side has no pixels, so growing from empty or shrinking to
  // zero copies nothing.
  resized.CopyRect(0, 0, *this, RECT{0, 0, width_, height_});
  *this = std::move(resized);
}

void TBitmap::Adopt(HBITMAP loaded) {
  // The loaded bitmap may have any depth or orientation. GetDIBits converts its rows into the
  // 32-bit top-down layout of the new bitmap, and *this changes only after every row has arrived.
  const OwnedBitmap owned(loaded);
  BITMAP shape{};
  if (GetObjectW(loaded, sizeof shape, &shape) != sizeof shape) {
    throw EInvalidGraphic(kInvalidBitmap);
  }
  // A bottom-up source has a positive bmHeight and a top-down one a negative bmHeight, so the
  // absolute value is used. A zero size gives an empty bitmap and is refused.
  TBitmap adopted(shape.bmWidth, std::abs(shape.bmHeight));
  if (adopted.Empty()) throw EInvalidGraphic(kInvalidBitmap);
  BITMAPINFO info = TopDown32BitInfo(adopted.width_, adopted.height_);
  const HDC screen = GetDC(nullptr);
  const int rows = GetDIBits(screen, loaded, 0, static_cast<UINT>(adopted.height_), adopted.bits_,
                             &info, DIB_RGB_COLORS);
  ReleaseDC(nullptr, screen);
  if (rows != adopted.height_) throw EInvalidGraphic(kInvalidBitmap);
  *this = std::move(adopted);
}

void TBitmap::LoadFromResourceName(HINSTANCE instance, const std::string& name) {
  const std::wstring wide = Widen(name);
  // Looking the resource up first makes a missing name raise EResNotFound rather than
  // EInvalidGraphic.
  if (FindResourceW(instance, wide.c_str(), RT_BITMAP) == nullptr) {
    throw ResourceNotFound(name);
  }
  const HANDLE loaded =
      LoadImageW(instance, wide.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
  if (loaded == nullptr) throw EInvalidGraphic(kInvalidBitmap);
  Adopt(static_cast<HBITMAP>(loaded));
}

void TBitmap::LoadFromFile(const std::string& path) {
  const std::wstring wide = Widen(path);
  const DWORD attributes = GetFileAttributesW(wide.c_str());
  // Separates a missing file or a directory, which raises Exception, from a file that exists but
  // does not decode, which raises EInvalidGraphic.
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    throw Exception("Cannot open file " + path);
  }
  const HANDLE loaded = LoadImageW(nullptr, wide.c_str(), IMAGE_BITMAP, 0, 0,
                                   LR_LOADFROMFILE | LR_CREATEDIBSECTION);
  if (loaded == nullptr) throw EInvalidGraphic(kInvalidBitmap);
  Adopt(static_cast<HBITMAP>(loaded));
}

std::uint32_t* TBitmap::ScanLine(int row) {
  assert(!Empty() && row >= 0 && row < height_);
  // Rows are packed with no padding at 32 bits a pixel, so row 2 of a 10-wide bitmap begins at
  // pixel 20. The range is checked only by assert.
  return bits_ + static_cast<std::size_t>(row) * width_;
}

const std::uint32_t* TBitmap::ScanLine(int row) const {
  assert(!Empty() && row >= 0 && row < height_);
  return bits_ + static_cast<std::size_t>(row) * width_;
}

void TBitmap::CopyRect(int x, int y, const TBitmap& source, const RECT& part) {
  if (Empty() || source.Empty()) return;
  // Source pixel (sx, sy) goes to (sx + dx, sy + dy).
  const int dx = x - part.left;
  const int dy = y - part.top;
  // The copied source area is the overlap of part, the source bounds and the destination bounds
  // shifted back by (dx, dy). Example: part {2, 2, 8, 8} of a 10 x 10 bitmap copied to (-1, 5) in
  // another 10 x 10 bitmap gives dx = -3 and dy = 3. That yields left 3, top 2, right 8 and bottom
  // 7, so source rows 2 to 6 land on rows 5 to 9, starting at column 0.
  const int left = std::max({static_cast<int>(part.left), 0, -dx});
  const int top = std::max({static_cast<int>(part.top), 0, -dy});
  const int right = std::min({static_cast<int>(part.right), source.width_, width_ - dx});
  const int bottom = std::min({static_cast<int>(part.bottom), source.height_, height_ - dy});
  if (left >= right || top >= bottom) return;
  const std::size_t bytes = static_cast<std::size_t>(right - left) * sizeof(std::uint32_t);
  // Within one bitmap, rows moving down are copied from the bottom up so
  // that none is overwritten before it is read.
  const bool upwards = &source == this && dy > 0;
  for (int i = 0; i < bottom - top; ++i) {
    const int row = upwards ? bottom - 1 - i : top + i;
    // memmove rather than memcpy because a sideways copy within one bitmap overlaps inside the
    // same row.
    std::memmove(ScanLine(row + dy) + left + dx, source.ScanLine(row) + left, bytes);
  }
}

void TBitmap::Draw(HDC dc, int x, int y) const { Draw(dc, x, y, RECT{0, 0, width_, height_}); }

void TBitmap::Draw(HDC dc, int x, int y, const RECT& part) const {
  if (Empty()) return;
  // part is clipped to the bitmap only, and a part lying wholly outside it draws nothing.
  const int left = std::max(static_cast<int>(part.left), 0);
  const int top = std::max(static_cast<int>(part.top), 0);
  const int right = std::min(static_cast<int>(part.right), width_);
  const int bottom = std::min(static_cast<int>(part.bottom), height_);
  if (left >= right || top >= bottom) return;
  const HDC memory = CreateCompatibleDC(dc);
  const HGDIOBJ previous = SelectObject(memory, handle_);
  BitBlt(dc, x + left, y + top, right - left, bottom - top, memory, left, top, SRCCOPY);
  // The previous object is put back before DeleteDC, since a bitmap can be selected into only one
  // device context at a time.
  SelectObject(memory, previous);
  DeleteDC(memory);
}

// TJPEGImage: the decoding itself is in jpeg.cpp.

void TJPEGImage::LoadFromFile(const std::string& path) {
  // The whole file is read into memory and handed to the shared decoder.
  const std::vector<std::uint8_t> bytes = ReadFileBytes(path);
  LoadFromMemory(bytes.data(), bytes.size());
}

void TJPEGImage::LoadFromResourceName(HINSTANCE instance, const std::string& name) {
  const auto bytes = ResourceBytes(instance, Widen(name).c_str(), RT_RCDATA);
  if (bytes.first == nullptr) throw ResourceNotFound(name);
  // Decoded straight from the resource, with no copy.
  LoadFromMemory(bytes.first, bytes.second);
}

// TIcon

TIcon::~TIcon() { Release(); }

TIcon::TIcon(TIcon&& other) noexcept
    : images_(std::move(other.images_)),
      handle_(std::exchange(other.handle_, nullptr)),
      width_(std::exchange(other.width_, 0)),
      height_(std::exchange(other.height_, 0)) {
  // Clearing after the move makes the source's Empty() reliably true, since a moved-from vector is
  // only in a valid but unspecified state.
  other.images_.clear();
}

TIcon& TIcon::operator=(TIcon&& other) noexcept {
  if (this != &other) {
    Release();
    images_ = std::move(other.images_);
    other.images_.clear();
    handle_ = std::exchange(other.handle_, nullptr);
    width_ = std::exchange(other.width_, 0);
    height_ = std::exchange(other.height_, 0);
  }
  return *this;
}

void TIcon::Release() {
  if (handle_ != nullptr) DestroyIcon(handle_);
  handle_ = nullptr;
  images_.clear();
  width_ = 0;
  height_ = 0;
}

void TIcon::Assign(std::vector<Image> images) {
  // images must not be empty; both loaders ensure this through IconImageCount. TRUE asks for an
  // icon rather than a cursor.
  const Image& first = images.front();
  const int width = first.width == 0 ? 256 : first.width;
  const int height = first.height == 0 ? 256 : first.height;
  const HICON handle = CreateIconFromResourceEx(
      const_cast<PBYTE>(first.data.data()), static_cast<DWORD>(first.data.size()), TRUE,
      kIconFormatVersion, width, height, LR_DEFAULTCOLOR);
  if (handle == nullptr) throw EInvalidGraphic(kInvalidIcon);
  // The new handle is made before Release, so a failure leaves the previous icon as it was.
  Release();
  images_ = std::move(images);
  handle_ = handle;
  width_ = width;
  height_ = height;
}

void TIcon::LoadFromResourceName(HINSTANCE instance, const std::string& name) {
  const auto group = ResourceBytes(instance, Widen(name).c_str(), RT_GROUP_ICON);
  if (group.first == nullptr) throw ResourceNotFound(name);
  const std::size_t count = IconImageCount(group.first, group.second, kGroupEntrySize);
  std::vector<Image> images(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* entry = group.first + kIconHeaderSize + i * kGroupEntrySize;
    // In a group entry, the word at offset 12 names a separate RT_ICON resource that holds that
    // image's bytes. A missing image resource is treated as a corrupt icon.
    const auto bytes = ResourceBytes(instance, MAKEINTRESOURCEW(ReadWord(entry + 12)), RT_ICON);
    if (bytes.first == nullptr) throw EInvalidGraphic(kInvalidIcon);
    images[i] = Image{entry[0], entry[1], entry[2], ReadWord(entry + 4), ReadWord(entry + 6),
                      std::vector<std::uint8_t>(bytes.first, bytes.first + bytes.second)};
  }
  Assign(std::move(images));
}

void TIcon::LoadFromFile(const std::string& path) {
  const std::vector<std::uint8_t> file = ReadFileBytes(path);
  const std::size_t count = IconImageCount(file.data(), file.size(), kFileEntrySize);
  std::vector<Image> images(count);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* entry = file.data() + kIconHeaderSize + i * kFileEntrySize;
    // Widened to 64 bits so that offset + length cannot wrap. Offset 0xFFFFFFF0 with length 0x20
    // is refused instead of wrapping to 0x10.
    const std::uint64_t length = ReadDword(entry + 8);
    const std::uint64_t offset = ReadDword(entry + 12);
    if (length == 0 || offset + length > file.size()) throw EInvalidGraphic(kInvalidIcon);
    const auto* start = file.data() + offset;
    images[i] = Image{entry[0], entry[1], entry[2], ReadWord(entry + 4), ReadWord(entry + 6),
                      std::vector<std::uint8_t>(start, start + length)};
  }
  Assign(std::move(images));
}

void TIcon::SaveToFile(const std::string& path) const {
  if (Empty()) throw EInvalidGraphic("The icon holds no image");
  std::vector<std::uint8_t> out;
  WriteWord(out, 0);
  WriteWord(out, kIconType);
  WriteWord(out, static_cast<std::uint16_t>(images_.size()));
  // Offsets are assigned in one pass and the images appended in the same order in a second. Two
  // images of 1000 and 2000 bytes get offsets 6 + 2 * 16 = 38 and 1038.
  std::size_t offset = kIconHeaderSize + images_.size() * kFileEntrySize;
  for (const Image& image : images_) {
    out.push_back(image.width);
    out.push_back(image.height);
    out.push_back(image.color_count);
    // The reserved byte is always written as 0.
    out.push_back(0);
    WriteWord(out, image.planes);
    WriteWord(out, image.bit_count);
    WriteDword(out, static_cast<std::uint32_t>(image.data.size()));
    WriteDword(out, static_cast<std::uint32_t>(offset));
    offset += image.data.size();
  }
  for (const Image& image : images_) out.insert(out.end(), image.data.begin(), image.data.end());

  const std::wstring wide = Widen(path);
  const HANDLE file = CreateFileW(wide.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw Exception("Cannot create file " + path);
  DWORD written = 0;
  const bool complete = WriteFile(file, out.data(), static_cast<DWORD>(out.size()), &written,
                                  nullptr) &&
                        written == out.size();
  // A failed CloseHandle counts as a failed write as well.
  const bool closed = CloseHandle(file);
  if (!complete || !closed) {
    // A cut-off icon file would show as a broken icon: leave none.
    DeleteFileW(wide.c_str());
    throw Exception("Cannot create file " + path);
  }
}

void TIcon::Draw(HDC dc, int x, int y) const {
  // Drawn at width_ x height_, the size the handle was made at.
  if (handle_ != nullptr) DrawIconEx(dc, x, y, handle_, width_, height_, 0, nullptr, DI_NORMAL);
}

// TPicture

int TPicture::Width() const {
  // std::visit calls the same member on whichever alternative is held. Nothing answers 0, as does
  // a bitmap with no pixels, which is what makes Empty true for them.
  return std::visit([](const auto& graphic) { return graphic.Width(); }, graphic_);
}

int TPicture::Height() const {
  return std::visit([](const auto& graphic) { return graphic.Height(); }, graphic_);
}

void TPicture::Draw(HDC dc, int x, int y) const {
  std::visit([&](const auto& graphic) { graphic.Draw(dc, x, y); }, graphic_);
}

}  // namespace ui
