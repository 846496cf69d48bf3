// Breaking a text into the display lines of a word-wrapping box. Portable:
// the box measures widths, this decides where lines end.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/sysutils.h"

namespace ui {

// The pixel width of a piece of one line.
using TextMeasure = std::function<int(const std::string&)>;

// Each CR LF ends a display line. Within a line, a display line ends after
// a blank when the next word would no longer fit into width; the blanks stay
// at the end of the line they follow. A word wider than the box is broken
// between characters, at least one character a line. The empty text has no
// display lines.
// Only the first max_lines display lines are made: the rest of a text
// costs nothing.
TStringList WrapText(const std::string& text, int width, const TextMeasure& measure,
                     std::size_t max_lines = SIZE_MAX);

}  // namespace ui
