/*
 * Draws each of the fifteen button pictures with GDI into a 32 x 32 bitmap. MakeGlyph selects a
 * fresh bitmap into a memory device context, floods it with the magenta key colour, lets Draw
 * paint the shape for the kind, then marks the lower-left pixel and hands the bitmap back
 * unselected. Draw works through Pen objects, each of which puts a pen and a brush into the
 * context for one scope and takes them out again. Shapes drawn while several Pens are alive use
 * the latest one.
 */
#include "exam/glyphs.h"

#include <windows.h>

namespace {

// The magenta key colour is the ground of every glyph and the fill of the cog's hole, so those
// parts show through.
constexpr COLORREF kTransparent = RGB(255, 0, 255);

// Owns one pen and one brush for its lifetime. When several Pens are alive in one case, they are
// destroyed in reverse order, so each one restores the objects selected before it and deletes its
// own. An inner Pen thus hands back its outer Pen's pen and brush, and the outermost hands back
// the context's originals.
struct Pen {
  HDC dc;
  HGDIOBJ old_pen, old_brush;
  Pen(HDC target, COLORREF line, COLORREF fill, int width) : dc(target) {
    old_pen = SelectObject(dc, CreatePen(PS_SOLID, width, line));
    old_brush = SelectObject(dc, CreateSolidBrush(fill));
  }
  ~Pen() {
    DeleteObject(SelectObject(dc, old_pen));
    DeleteObject(SelectObject(dc, old_brush));
  }
};

// The call is qualified so that it reaches the GDI function, which this wrapper's own name hides.
// The list gives the vertices in order, and GDI closes the shape itself.
void Polygon(HDC dc, std::initializer_list<POINT> points) {
  ::Polygon(dc, points.begin(), static_cast<int>(points.size()));
}

void Line(HDC dc, int x0, int y0, int x1, int y1) {
  MoveToEx(dc, x0, y0, nullptr);
  LineTo(dc, x1, y1);
}

void Draw(HDC dc, GlyphKind kind) {
  const COLORREF dark = RGB(40, 40, 70);
  switch (kind) {
    case GlyphKind::Options: {  // a cog
      Pen pen(dc, dark, RGB(150, 160, 180), 1);
      for (int i = 0; i < 8; ++i) {
        // The eight teeth go round the centre (16, 16) at a radius of 11, the diagonal ones at 7
        // tenths of it, truncated toward zero. For i = 1: x = 16 + 11 * 7 / 10 = 23 and y = 16 +
        // (-11) * 7 / 10 = 9, up and to the right. i = 0 gives (16, 5) and i = 2 gives (27, 16).
        // Each tooth is a 7 x 7 square centred on its point, since GDI leaves out the right and
        // bottom edges.
        const int x = 16 + (i % 4 == 0 ? 0 : (i < 4 ? 11 : -11)) * (i % 2 ? 7 : 10) / 10;
        const int y = 16 + (i % 4 == 2 ? 0 : (i > 2 && i < 6 ? 11 : -11)) * (i % 2 ? 7 : 10) / 10;
        Rectangle(dc, x - 3, y - 3, x + 4, y + 4);
      }
      // The body covers the inner halves of the teeth. The hole, filled with the key colour, then
      // becomes transparent but keeps its dark rim.
      Ellipse(dc, 7, 7, 26, 26);
      Pen hole(dc, dark, kTransparent, 1);
      Ellipse(dc, 13, 13, 20, 20);
      break;
    }
    case GlyphKind::Statistics: {  // bars
      Pen pen(dc, dark, RGB(60, 120, 200), 1);
      Rectangle(dc, 5, 18, 11, 28);
      Rectangle(dc, 13, 10, 19, 28);
      Rectangle(dc, 21, 4, 27, 28);
      Line(dc, 3, 28, 30, 28);
      break;
    }
    case GlyphKind::Start: {  // a green play sign
      Pen pen(dc, RGB(0, 90, 0), RGB(40, 170, 60), 1);
      Polygon(dc, {{8, 4}, {27, 16}, {8, 28}});
      break;
    }
    case GlyphKind::Back: {  // an arrow to the left
      Pen pen(dc, RGB(120, 70, 0), RGB(240, 170, 40), 1);
      Polygon(dc, {{3, 16}, {15, 5}, {15, 11}, {28, 11}, {28, 21}, {15, 21}, {15, 27}});
      break;
    }
    case GlyphKind::Grades: {  // a star
      Pen pen(dc, RGB(140, 100, 0), RGB(250, 210, 40), 1);
      Polygon(dc, {{16, 3}, {20, 12}, {29, 12}, {22, 18}, {25, 28}, {16, 22}, {7, 28}, {10, 18},
                   {3, 12}, {12, 12}});
      break;
    }
    case GlyphKind::About: {  // an "i" in a circle
      Pen pen(dc, RGB(20, 60, 140), RGB(60, 120, 220), 1);
      Ellipse(dc, 4, 4, 28, 28);
      Pen white(dc, RGB(255, 255, 255), RGB(255, 255, 255), 1);
      Rectangle(dc, 14, 13, 18, 23);
      Rectangle(dc, 14, 8, 18, 11);
      break;
    }
    case GlyphKind::Close: {  // a red cross
      Pen pen(dc, RGB(180, 20, 20), RGB(180, 20, 20), 5);
      Line(dc, 8, 8, 24, 24);
      Line(dc, 24, 8, 8, 24);
      break;
    }
    case GlyphKind::Ok: {  // a tick
      Pen pen(dc, RGB(20, 140, 40), RGB(20, 140, 40), 4);
      Line(dc, 6, 17, 13, 24);
      Line(dc, 13, 24, 26, 8);
      break;
    }
    case GlyphKind::Again: {  // a sheet with a pen
      Pen pen(dc, dark, RGB(255, 255, 250), 1);
      Rectangle(dc, 6, 3, 23, 29);
      Line(dc, 9, 9, 20, 9);
      Line(dc, 9, 14, 20, 14);
      Line(dc, 9, 19, 16, 19);
      Pen wood(dc, RGB(120, 80, 0), RGB(240, 190, 60), 1);
      Polygon(dc, {{27, 10}, {30, 13}, {18, 26}, {14, 27}, {15, 23}});
      break;
    }
    case GlyphKind::Open: {  // a folder
      Pen pen(dc, RGB(130, 100, 20), RGB(240, 200, 90), 1);
      Polygon(dc, {{3, 8}, {12, 8}, {15, 11}, {28, 11}, {28, 26}, {3, 26}});
      Pen front(dc, RGB(130, 100, 20), RGB(250, 220, 120), 1);
      Polygon(dc, {{3, 26}, {7, 15}, {31, 15}, {28, 26}});
      break;
    }
    case GlyphKind::Next: {  // an arrow to the right
      Pen pen(dc, RGB(20, 80, 140), RGB(70, 150, 230), 1);
      Polygon(dc, {{29, 16}, {17, 5}, {17, 11}, {4, 11}, {4, 21}, {17, 21}, {17, 27}});
      break;
    }
    case GlyphKind::Save: {  // a diskette
      Pen pen(dc, dark, RGB(60, 90, 160), 1);
      Polygon(dc, {{4, 4}, {25, 4}, {28, 7}, {28, 28}, {4, 28}});
      Pen label(dc, dark, RGB(255, 255, 250), 1);
      Rectangle(dc, 8, 4, 23, 13);
      Pen shutter(dc, dark, RGB(190, 195, 205), 1);
      Rectangle(dc, 9, 18, 23, 28);
      break;
    }
    case GlyphKind::Delete: {  // a sheet with a line struck out
      Pen pen(dc, dark, RGB(255, 255, 250), 1);
      Rectangle(dc, 6, 3, 26, 29);
      Line(dc, 9, 9, 23, 9);
      Line(dc, 9, 21, 23, 21);
      Pen strike(dc, RGB(180, 20, 20), RGB(180, 20, 20), 3);
      Line(dc, 7, 15, 25, 15);
      break;
    }
    case GlyphKind::Clear: {  // a broom
      Pen wood(dc, RGB(120, 80, 0), RGB(120, 80, 0), 3);
      Line(dc, 25, 3, 15, 18);
      Pen straw(dc, RGB(140, 100, 0), RGB(240, 200, 80), 1);
      Polygon(dc, {{11, 15}, {20, 21}, {14, 29}, {3, 25}});
      break;
    }
    case GlyphKind::Print: {  // a printer with a sheet
      Pen sheet(dc, dark, RGB(255, 255, 250), 1);
      Rectangle(dc, 9, 3, 23, 14);
      Pen body(dc, dark, RGB(170, 170, 185), 1);
      Rectangle(dc, 3, 13, 29, 24);
      Pen out(dc, dark, RGB(255, 255, 250), 1);
      Rectangle(dc, 8, 21, 24, 29);
      break;
    }
  }
}

}  // namespace

ui::TBitmap MakeGlyph(GlyphKind kind) {
  ui::TBitmap glyph(32, 32);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, glyph.Handle());
  RECT all{0, 0, 32, 32};
  HBRUSH ground = CreateSolidBrush(kTransparent);
  FillRect(dc, &all, ground);
  DeleteObject(ground);
  Draw(dc, kind);
  // The lower-left pixel stays the transparent colour.
  SetPixel(dc, 0, 31, kTransparent);
  // The bitmap is taken out of the context before the context is deleted, so it is free to be
  // selected elsewhere once returned.
  SelectObject(dc, old);
  DeleteDC(dc);
  return glyph;
}
