// Screenshots for the Windows tests: a window's pixels as the screen shows
// them, and a bitmap written as a .bmp file that ImageMagick turns into PNG
// (`convert shot.bmp -alpha off shot.png`) for a person to look at.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>

#include "ui/graphics.h"
#include "ui/text.h"

namespace test_support {

// The window's outer rectangle (frame and caption included) from the screen.
inline ui::TBitmap CaptureWindow(HWND window) {
  RECT outer;
  GetWindowRect(window, &outer);
  ui::TBitmap shot(outer.right - outer.left, outer.bottom - outer.top);
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  HGDIOBJ old = SelectObject(dc, shot.Handle());
  BitBlt(dc, 0, 0, shot.Width(), shot.Height(), screen, outer.left, outer.top, SRCCOPY);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return shot;
}

// The window's client area as painted now.
inline ui::TBitmap CaptureClient(HWND window) {
  RECT client;
  GetClientRect(window, &client);
  ui::TBitmap shot(client.right, client.bottom);
  HDC source = GetDC(window);
  HDC dc = CreateCompatibleDC(source);
  HGDIOBJ old = SelectObject(dc, shot.Handle());
  BitBlt(dc, 0, 0, shot.Width(), shot.Height(), source, 0, 0, SRCCOPY);
  SelectObject(dc, old);
  DeleteDC(dc);
  ReleaseDC(window, source);
  return shot;
}

// Writes a 32-bit top-down .bmp; false when the file cannot be made.
inline bool SaveBmp(const ui::TBitmap& bitmap, const std::string& path) {
  BITMAPINFOHEADER info{};
  info.biSize = sizeof info;
  info.biWidth = bitmap.Width();
  info.biHeight = -bitmap.Height();
  info.biPlanes = 1;
  info.biBitCount = 32;
  const DWORD pixels = static_cast<DWORD>(bitmap.Width() * bitmap.Height() * 4);
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof file + sizeof info;
  file.bfSize = file.bfOffBits + pixels;
  FILE* out = _wfopen(ui::Widen(path).c_str(), L"wb");
  if (out == nullptr) return false;
  fwrite(&file, sizeof file, 1, out);
  fwrite(&info, sizeof info, 1, out);
  for (int row = 0; row < bitmap.Height(); ++row) {
    fwrite(bitmap.ScanLine(row), 4, static_cast<size_t>(bitmap.Width()), out);
  }
  return fclose(out) == 0;
}

}  // namespace test_support
