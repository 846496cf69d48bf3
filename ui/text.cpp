/*
 * Converts between CP1250 bytes and UTF-16 with two calls each way: the first measures the result,
 * the second fills a buffer of that length.
 */
#include "ui/text.h"

#include <windows.h>

namespace ui {

namespace {
constexpr UINT kCodePage = 1250;
}

std::wstring Widen(const std::string& cp1250) {
  // The empty text returns at once, since the platform's conversion reports failure for a length
  // of 0.
  if (cp1250.empty()) return std::wstring();
  const int size = static_cast<int>(cp1250.size());
  // The length is given explicitly, so embedded zero bytes convert and no terminator is added.
  const int length = MultiByteToWideChar(kCodePage, 0, cp1250.data(), size, nullptr, 0);
  std::wstring wide(static_cast<size_t>(length), L'\0');
  MultiByteToWideChar(kCodePage, 0, cp1250.data(), size, &wide[0], length);
  return wide;
}

std::string Narrow(const std::wstring& utf16) {
  if (utf16.empty()) return std::string();
  const int size = static_cast<int>(utf16.size());
  const int length =
      WideCharToMultiByte(kCodePage, 0, utf16.data(), size, nullptr, 0, nullptr, nullptr);
  std::string narrow(static_cast<size_t>(length), '\0');
  WideCharToMultiByte(kCodePage, 0, utf16.data(), size, &narrow[0], length, nullptr, nullptr);
  return narrow;
}

}  // namespace ui
