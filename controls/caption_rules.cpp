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
  // Only 0 wraps: a position already outside the text (an empty text, or a
  // gap made shorter) counts down and shows the text unrotated. The count
  // wraps around like the 32-bit field it is, never overflowing.
  position = static_cast<int>(static_cast<unsigned>(position) - 1u);
  return position == 0 ? length : position;
}

}  // namespace controls
