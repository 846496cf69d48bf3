/*
 * Turns TColor values into GDI colours and brushes, builds GDI fonts from TFont descriptions, and
 * measures text. Brushes and fonts are made on first request and cached in static maps, keyed by
 * RGB value or by the font fields that shape glyphs, and are never freed. MeasureText selects a
 * cached font into the one shared memory context and restores its previous object afterwards.
 */
#include "ui/fonts.h"

#include <map>
#include <tuple>

#include "ui/text.h"

namespace ui {

COLORREF ColorToRGB(TColor color) {
  if (color & 0x80000000u) return GetSysColor(static_cast<int>(color & 0xFF));
  return static_cast<COLORREF>(color & 0xFFFFFF);
}

HBRUSH ColorBrush(TColor color) {
  // Keyed by the resolved RGB, so a system colour's brush keeps the value it had on first request,
  // and an RGB colour of the same value shares it.
  static std::map<COLORREF, HBRUSH> brushes;
  const COLORREF rgb = ColorToRGB(color);
  auto found = brushes.find(rgb);
  if (found != brushes.end()) return found->second;
  HBRUSH brush = CreateSolidBrush(rgb);
  brushes.emplace(rgb, brush);
  return brush;
}

namespace {

// Colour is left out: one GDI font serves text of any colour, though operator== still compares it.
auto FontKey(const TFont& f) {
  return std::make_tuple(f.name, f.height, f.style.bold, f.style.italic, f.style.underline,
                         f.style.strike_out, f.charset);
}

}  // namespace

bool operator==(const TFont& a, const TFont& b) {
  return FontKey(a) == FontKey(b) && a.color == b.color;
}

HFONT FontHandle(const TFont& font) {
  using Key = decltype(FontKey(font));
  static std::map<Key, HFONT> fonts;
  const Key key = FontKey(font);
  auto found = fonts.find(key);
  if (found != fonts.end()) return found->second;
  LOGFONTW description{};
  // A negative height asks GDI for the character height rather than the cell height.
  description.lfHeight = -font.height;
  description.lfWeight = font.style.bold ? FW_BOLD : FW_NORMAL;
  description.lfItalic = font.style.italic;
  description.lfUnderline = font.style.underline;
  description.lfStrikeOut = font.style.strike_out;
  description.lfCharSet = static_cast<BYTE>(font.charset);
  description.lfQuality = DEFAULT_QUALITY;
  const std::wstring name = Widen(font.name);
  // At most LF_FACESIZE - 1 characters are copied; the zeroed description keeps the name
  // null-terminated, so longer names are cut.
  wcsncpy(description.lfFaceName, name.c_str(), LF_FACESIZE - 1);
  HFONT handle = CreateFontIndirectW(&description);
  fonts.emplace(key, handle);
  return handle;
}

HDC MeasuringDC() {
  // One memory context serves every measurement: asking for the screen's
  // context each time is slow.
  static HDC dc = CreateCompatibleDC(nullptr);
  return dc;
}

SIZE MeasureText(const TFont& font, const std::string& text) {
  HDC dc = MeasuringDC();
  HGDIOBJ old = SelectObject(dc, FontHandle(font));
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SIZE total{0, 0};
  std::size_t start = 0;
  // The do-while measures at least one line: empty text gives width 0 and one line's height, and
  // "ab\r\ncd" gives two lines, 2 * tmHeight high.
  do {
    std::size_t end = text.find("\r\n", start);
    const std::wstring line =
        Widen(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    SIZE size{0, 0};
    GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
    if (size.cx > total.cx) total.cx = size.cx;
    total.cy += metrics.tmHeight;
    start = end == std::string::npos ? std::string::npos : end + 2;
  } while (start != std::string::npos);
  SelectObject(dc, old);
  return total;
}

}  // namespace ui
