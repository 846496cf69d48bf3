// TTextBuffer: a text that the program keeps for itself and never shows,
// held without a window: the lines of a hidden multi-line box. A plain
// buffer has one line per text line and never wraps; a wrapping buffer
// breaks its text into display lines at its width in its font, as a word-
// wrapping box of that width would, and makes them only as far as they
// are read. No text, however long, goes through a native window.
#pragma once

#include <string>

#include "ui/fonts.h"
#include "ui/sysutils.h"

namespace ui {

class TTextBuffer {
 public:
  // A plain line buffer.
  TTextBuffer() = default;
  // A word-wrapping buffer as wide as a box of width pixels, its border
  // included (the text width is 6 pixels less: a 2-pixel border and a
  // 1-pixel margin on each side).
  TTextBuffer(const TFont& font, int width) : wraps_(true), font_(font), width_(width) {}

  // The whole text, byte for byte as set.
  const std::string& Text() const { return text_; }
  void SetText(const std::string& text);
  void Clear() { SetText(std::string()); }

  // Every line: text lines, or every display line of a wrapping buffer.
  const TStringList& Lines() const;
  int LineCount() const { return static_cast<int>(Lines().size()); }
  // A line that does not exist reads as the empty text; a wrapping buffer
  // makes its display lines only up to this one.
  std::string Line(int index) const;

 private:
  bool wraps_ = false;
  TFont font_;
  int width_ = 0;
  std::string text_;
  mutable TStringList lines_;
  mutable bool all_lines_ = false;  // lines_ holds every line
};

}  // namespace ui
