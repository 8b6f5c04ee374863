#pragma once

#include <string_view>
#include <vector>

#include "platform/fonts/QelFont.h"

/// Turns the notation of `QelGlyph::drawing` into pen steps.
class QelGlyphPen {
 public:
  static std::vector<QelPenStep> Draw(std::string_view drawing);

 private:
  explicit QelGlyphPen(std::string_view drawing) : rest_(drawing) {}

  bool Take(char symbol);
  bool AtNumber();
  double ReadNumber();
  QelMathPoint2D ReadPoint();
  QelMathCircle2D ReadCircle();

  void ReadStroke();
  void ReadArc();

  void LineTo(QelMathPoint2D end);
  void RoundCorner(QelMathPoint2D corner, double radius, QelMathPoint2D next);
  void ArcAround(QelMathPoint2D center, double sweep);

  std::string_view rest_;
  std::vector<QelPenStep> steps_;
};
