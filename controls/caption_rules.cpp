#include "controls/caption_rules.h"

namespace controls {

std::string RotatedText(const std::string& text, int position) {
  const int length = static_cast<int>(text.size());
  if (position < 1 || position > length) return text;
  const std::size_t start = static_cast<std::size_t>(position - 1);
  return text.substr(start) + text.substr(0, start);
}

int NextRotationIndex(int position, int length, TScrollDirection direction) {
  if (direction == TScrollDirection::dLeft) {
    ++position;
    return position > length ? 1 : position;
  }
  --position;
  // Below 1 rather than only at 0, so that an empty text (length 0) stays
  // at 0 instead of counting down without end.
  return position < 1 ? length : position;
}

}  // namespace controls
