// The rotation of the scrolling caption: which text a step shows and where
// the next step starts. Positions are 1-based character indices into the
// caption followed by its gap. No Windows header here.
#pragma once

#include <string>

namespace controls {

enum class TScrollDirection {
  dLeft,   // the text moves to the left: the position increases
  dRight,  // the text moves to the right: the position decreases
};

// The text rotated to start at position: its characters from position to
// the end, then those before it. A position outside 1 to the text's length
// gives the text unrotated.
std::string RotatedText(const std::string& text, int position);

// The position of the step after the one at position, for a text of length
// characters: one further in the direction; to the left a position past the
// end wraps to 1, to the right only a position reaching 0 wraps to length.
int NextRotationIndex(int position, int length, TScrollDirection direction);

}  // namespace controls
