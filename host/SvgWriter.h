#pragma once

#include <ostream>
#include <string>

#include "platform/visu/Qel2DRep.h"

/// In millimetres.
struct PaperSize {
  double width;
  double height;
};

// In landscape.
constexpr PaperSize kPaperA4{297, 210};
constexpr PaperSize kPaperA3{420, 297};

/// Writes an SVG document that shows `rep` on white paper, with the origin at the bottom left. The
/// same rep gives the same bytes on every system. Shapes beyond the admissible magnitude are left
/// out. What it writes goes out as it is made: the writer keeps only the glyphs that it defines.
void WriteSvg(const Qel2DRep* rep, PaperSize paper, std::ostream& out);
/// The same document as a string.
std::string WriteSvg(const Qel2DRep* rep, PaperSize paper);
