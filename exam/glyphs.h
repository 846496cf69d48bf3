// The pictures of the examination program's glyph buttons, drawn when a
// window is made.
#pragma once

#include "ui/graphics.h"

enum class GlyphKind {
  Options, Statistics, Start, Back, Grades, About, Close, Ok, Again, Open, Next,
  Save, Delete, Clear, Print,
};

// A 32 x 32 picture on a magenta ground, which the lower-left pixel marks
// as transparent.
ui::TBitmap MakeGlyph(GlyphKind kind);
