#pragma once

// The drawings that all fonts share. They stand on the grid of ISO 3098 lettering type A: a capital
// is 14 units high, a small letter 10, and a descender reaches down 4.

#include <span>
#include <string_view>

#include "platform/fonts/QelFont.h"

constexpr double kQelGlyphUnitsPerHeight = 14;

struct QelGlyph {
  QelUnicodeChar character;
  /// The strokes lie between x = 0 and this.
  double width;
  /// The centre lines of the strokes, as commands and numbers with blanks between them:
  ///
  ///     M x y ...   starts a stroke at the first point and draws lines through the others
  ///     rN          after a point: rounds the corner at that point with an arc of radius N
  ///     O x y r     draws a circle
  ///     A x y r a b draws an arc counter-clockwise from a to b degrees
  std::string_view drawing;
};

/// Null for a character that has no drawing.
const QelGlyph* QelFindGlyph(QelUnicodeChar character);

/// The glyph's drawing, in grid units.
std::span<const QelPenStep> QelGetGlyphStrokes(const QelGlyph& glyph);
