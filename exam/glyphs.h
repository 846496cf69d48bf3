// The pictures of the exam window's glyph buttons, drawn at start-up.
#pragma once

#include "ui/graphics.h"

enum class GlyphKind { Options, Statistics, Start, Back, Grades, About, Close, Ok, Again, Open, Next, Save };

// A 32 x 32 picture on a magenta ground, which the lower-left pixel marks
// as transparent.
ui::TBitmap MakeGlyph(GlyphKind kind);
