// Colours and fonts as the windows describe them, and their GDI objects.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace ui {

// An RGB colour (0x00BBGGRR) or, with the top bit set, a system colour
// whose index is in the low byte.
using TColor = std::uint32_t;

constexpr TColor SystemColor(int index) { return 0x80000000u | static_cast<TColor>(index); }
constexpr TColor clBlack = 0x000000, clMaroon = 0x000080, clGreen = 0x008000,
                 clOlive = 0x008080, clNavy = 0x800000, clPurple = 0x800080,
                 clTeal = 0x808000, clGray = 0x808080, clSilver = 0xC0C0C0, clRed = 0x0000FF,
                 clLime = 0x00FF00, clYellow = 0x00FFFF, clBlue = 0xFF0000,
                 clFuchsia = 0xFF00FF, clAqua = 0xFFFF00, clWhite = 0xFFFFFF;
constexpr TColor clScrollBar = SystemColor(COLOR_SCROLLBAR);
constexpr TColor clBtnFace = SystemColor(COLOR_BTNFACE);
constexpr TColor clBtnShadow = SystemColor(COLOR_BTNSHADOW);
constexpr TColor clBtnHighlight = SystemColor(COLOR_BTNHIGHLIGHT);
constexpr TColor clBtnText = SystemColor(COLOR_BTNTEXT);
constexpr TColor clWindow = SystemColor(COLOR_WINDOW);
constexpr TColor clWindowText = SystemColor(COLOR_WINDOWTEXT);
constexpr TColor clGrayText = SystemColor(COLOR_GRAYTEXT);
constexpr TColor clHighlight = SystemColor(COLOR_HIGHLIGHT);
constexpr TColor clInfoBk = SystemColor(COLOR_INFOBK);
constexpr TColor clNone = 0x1FFFFFFF;

COLORREF ColorToRGB(TColor color);
// A solid brush of the colour, kept for the life of the program.
HBRUSH ColorBrush(TColor color);

struct TFontStyles {
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike_out = false;
};

struct TFont {
  std::string name = "MS Sans Serif";
  int height = 11;  // character height in pixels
  TFontStyles style;
  TColor color = clWindowText;
  int charset = DEFAULT_CHARSET;
};

bool operator==(const TFont& a, const TFont& b);
inline bool operator!=(const TFont& a, const TFont& b) { return !(a == b); }

// The GDI font for a description, made once and kept.
HFONT FontHandle(const TFont& font);

// A device context for measuring text, kept for the life of the program.
HDC MeasuringDC();

// Width and height of a text in a font; lines separated by CR LF count
// separately (the widest line, the sum of the heights).
SIZE MeasureText(const TFont& font, const std::string& text);

}  // namespace ui
