#include "pixel_font.h"

#include <QPainter>
#include <array>
#include <string>

namespace card_art {
namespace {

// Every glyph has room for seven rows, but corner glyphs fill only five; the drawing loop stops at
// LetteringHeight, so the empty trailing rows are never read.
struct Glyph {
  char character;
  std::array<std::string_view, 7> rows;  // '#' is ink; all rows of a glyph are equally wide
};

// Corner indices: digits 3 wide, letters as wide as they need to stay readable.
constexpr std::array<Glyph, 15> kCornerGlyphs = {{
    {'0', {"###", "#.#", "#.#", "#.#", "###"}},
    {'1', {".#.", "##.", ".#.", ".#.", "###"}},
    {'2', {"##.", "..#", ".#.", "#..", "###"}},
    {'3', {"##.", "..#", ".#.", "..#", "##."}},
    {'4', {"#.#", "#.#", "###", "..#", "..#"}},
    {'5', {"###", "#..", "##.", "..#", "##."}},
    {'6', {".##", "#..", "###", "#.#", "###"}},
    {'7', {"###", "..#", ".#.", ".#.", ".#."}},
    {'8', {"###", "#.#", "###", "#.#", "###"}},
    {'9', {"###", "#.#", "###", "..#", "##."}},
    {'A', {".#.", "#.#", "###", "#.#", "#.#"}},
    {'P', {"##.", "#.#", "##.", "#..", "#.."}},
    {'K', {"#.#", "#.#", "##.", "#.#", "#.#"}},
    {'n', {"...", "...", "##.", "#.#", "#.#"}},
    {'Q', {".##.", "#..#", "#..#", "#.#.", ".#.#"}},
}};

// Roman numerals with serifs; the zero of THE FOOL matches their height.
constexpr std::array<Glyph, 4> kNumeralGlyphs = {{
    {'I', {"###", ".#.", ".#.", ".#.", ".#.", ".#.", "###"}},
    {'V', {"##.##", "#...#", "#...#", ".#.#.", ".#.#.", ".#.#.", "..#.."}},
    {'X', {"##.##", ".#.#.", ".#.#.", "..#..", ".#.#.", ".#.#.", "##.##"}},
    {'0', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
}};

// A linear search in which the first match wins. A Numeral search never sees corner letters such
// as 'A', and '0' is found in whichever table the size selects, with a different shape in each.
const Glyph* FindGlyph(Lettering size, char c) {
  if (size == Lettering::Corner) {
    for (const Glyph& g : kCornerGlyphs)
      if (g.character == c) return &g;
  } else {
    for (const Glyph& g : kNumeralGlyphs)
      if (g.character == c) return &g;
  }
  return nullptr;
}

// The width is read from the first row alone, so this holds only while every row of a glyph is
// equally wide.
int GlyphWidth(const Glyph& g) { return static_cast<int>(g.rows[0].size()); }

}  // namespace

int LetteringHeight(Lettering size) { return size == Lettering::Corner ? 5 : 7; }

int LetteringWidth(Lettering size, std::string_view text) {
  int width = 0;
  int glyphs = 0;
  for (char c : text) {
    if (const Glyph* g = FindGlyph(size, c)) {
      width += GlyphWidth(*g);
      ++glyphs;
    }
  }
  // n glyphs leave n - 1 gaps, so corner "10" measures 3 + 3 + 1 = 7. Skipped characters add
  // neither width nor a gap, matching DrawLettering.
  return glyphs == 0 ? 0 : width + glyphs - 1;
}

void DrawLettering(QPainter& painter, Lettering size, QPoint origin, std::string_view text, const QColor& colour) {
  const int height = LetteringHeight(size);
  int x = origin.x();
  for (char c : text) {
    const Glyph* g = FindGlyph(size, c);
    if (g == nullptr) continue;
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < GlyphWidth(*g); ++col)
        if (g->rows[static_cast<size_t>(row)][static_cast<size_t>(col)] == '#')
          painter.fillRect(QRect(x + col, origin.y() + row, 1, 1), colour);
    // Advances by the glyph's width plus the one-pixel gap; skipped characters do not move x.
    x += GlyphWidth(*g) + 1;
  }
}

void DrawLetteringCentred(QPainter& painter, Lettering size, int centreX, int top, std::string_view text,
                          const QColor& colour) {
  const int width = LetteringWidth(size, text);
  // Integer halving: a width of 7 starts at centreX - 3, so with an odd width the extra pixel
  // falls to the right.
  DrawLettering(painter, size, QPoint(centreX - width / 2, top), text, colour);
}

std::string RomanNumeral(int number) {
  // Zero and negative numbers both give "0".
  if (number <= 0) return "0";
  std::string out;
  // Tens become X's and the rest comes from the units table, so 27 gives "XX" then "VII".
  for (; number >= 10; number -= 10) out += 'X';
  static constexpr std::array<std::string_view, 10> kUnits = {"",  "I",  "II",  "III",  "IV",
                                                              "V", "VI", "VII", "VIII", "IX"};
  out += kUnits[static_cast<size_t>(number)];
  return out;
}

}  // namespace card_art
