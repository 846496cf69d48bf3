/*
 * Caches a buffer's lines: SetText clears the cache, Lines makes all of them at once, and Line on
 * a wrapping buffer wraps only as far as the line read.
 */
#include "ui/textbuffer.h"

#include "ui/wordwrap.h"

namespace ui {

namespace {

TStringList WrapIn(const TFont& font, int width, const std::string& text, std::size_t max_lines) {
  return WrapText(
      text, width - 6,
      [&font](const std::string& piece) { return MeasureText(font, piece).cx; }, max_lines);
}

}  // namespace

void TTextBuffer::SetText(const std::string& text) {
  text_ = text;
  lines_.clear();
  all_lines_ = false;
}

const TStringList& TTextBuffer::Lines() const {
  if (!all_lines_) {
    // A plain buffer splits at CR LF; a wrapping one wraps the whole text.
    lines_ = wraps_ ? WrapIn(font_, width_, text_, SIZE_MAX) : SplitLines(text_);
    all_lines_ = true;
  }
  return lines_;
}

std::string TTextBuffer::Line(int index) const {
  if (index < 0) return std::string();
  if (!wraps_) return LineAt(Lines(), index);
  const std::size_t wanted = static_cast<std::size_t>(index) + 1;
  if (!all_lines_ && lines_.size() < wanted) {
    // Wraps afresh from the start, replacing any shorter prefix already held.
    lines_ = WrapIn(font_, width_, text_, wanted);
    // Fewer than asked for: the text has no more.
    all_lines_ = lines_.size() < wanted;
  }
  return LineAt(lines_, index);
}

}  // namespace ui
