#pragma once

#include <array>
#include <optional>
#include <vector>

#include "Glossmark.h"
#include "QelDftWeldingData.h"
#include "QelDrwComplexTextRep.h"

#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"
#include "platform/system/QelUnicodeString.h"
#include "platform/visu/Qel2DGeometricTextGP.h"

/// A glyph as the standard maps a name.
struct QelDftWeldingGlyph {
  QelUnicodeString font;
  QelUnicodeString glyphs;
};

/// One row of welds, each with its contour, and the finish of the side.
struct QelDftWeldingLayoutRow {
  struct Weld {
    const QelDftWeldKind* symbol = &QelDftWeldingData::GetKind(QelDftWeldField::Symbol, 0);
    const QelDftWeldKind* contour = &QelDftWeldingData::GetKind(QelDftWeldField::Contour, 0);
    QelDftWeldingGlyph symbolGlyph;
    QelDftWeldingGlyph contourGlyph;
  };
  /// Three from the current layout on, one before it.
  std::vector<Weld> welds;
  const QelDftWeldKind* finish = &QelDftWeldingData::GetKind(QelDftWeldField::Finish, 0);
  QelDftWeldingGlyph finishGlyph;
};

/// Where the welds and texts of the rows go is a function of this alone.
struct QelDftWeldingLayoutInput {
  int version = 0;
  /// S, the annotation's text size, and the overrun of the line beyond the rows as a ratio of it.
  float textSize = 0;
  float overrunFactor = 0;
  QelDrwStandardCode standard = QelDrwStandardCode::Iso;
  /// The side of the line on which the identification line runs: 0 above, 1 below, -1 none.
  int identificationSide = -1;
  /// The upper row shows side 2.
  bool swapped = false;
  bool staggered = false;
  /// The standard's alternative stagger shifts a row by `staggerOffset` (a positive one the lower
  /// row to the right, a negative one the upper row) and draws no stagger mark.
  bool alternativeStagger = false;
  float staggerOffset = 0;
  /// By place: the text that the place shows, laid out at the origin, when it is to be laid out.
  std::array<std::optional<QelDrwComplexTextRep::Extent>, kWeldingTexts + 1> texts{};
  /// Upper, then lower.
  std::array<QelDftWeldingLayoutRow, 2> rows{};
  /// The first welds of both rows are one, drawn across the line.
  bool centredPair = false;
};

/// A glyph or letter of a weld, in the symbol's coordinates.
struct QelDftWeldingMark {
  Qel2DGeometricTextGP primitive;
  /// A glyph widens the symbol's box; a letter beside it does not.
  bool widensBox = true;
};

/// Where everything of the rows goes, in the symbol's coordinates: the reference line from the
/// origin to (L, 0), the upper row above it, the lower row below it.
struct QelDftWeldingRows {
  /// `kNotLaidOut` before the first text.
  static constexpr float kNotLaidOut = -10;

  struct PlacedText {
    QelDftWeldingPlace place{};
    QelMathPoint2D position;
  };
  /// In the order of the layout: the text of each place that is laid out, and where its first
  /// baseline starts.
  std::vector<PlacedText> texts;
  /// In the order of the layout.
  std::vector<QelDftWeldingMark> marks;
  /// The Z of a staggered weld across the line.
  std::optional<std::vector<QelMathPoint2D>> staggerMark;
  /// L, `kNotLaidOut` without text.
  float length = kNotLaidOut;
  /// The height of the first text, which sizes the tail.
  float tail = 0;
  /// The y of the dashed identification line, when there is one.
  std::optional<float> identificationLine;
};

/// The reference text beyond the tail, at the end of the line away from the leaders.
struct QelDftWeldingReferenceInput {
  int version = 0;
  /// Of the rows.
  float length = QelDftWeldingRows::kNotLaidOut;
  float tail = 0;
  /// The text, laid out at the origin.
  QelDrwComplexTextRep::Extent text;
  /// Beyond the end of the line, else beyond its start.
  bool atEnd = true;
  /// The text is boxed.
  bool boxed = false;
};

struct QelDftWeldingReference {
  /// Of the first baseline; the origin for a text without lines, which has no tail either.
  QelMathPoint2D position;
  /// The fork, from its upper branch through its root on the line to its lower one.
  std::optional<std::vector<QelMathPoint2D>> tail;
  /// The closed outline of the box.
  std::optional<std::vector<QelMathPoint2D>> box;
};

/// Whether the rows show the text of `place`: sizes and lengths always, the others from the current
/// layout on, the stagger texts when the weld is staggered, the own texts when the first weld of
/// their row has a text of its own; never the reference. Of the input, it reads the version, the
/// stagger and the rows.
GLOSSMARK_API bool QelDftWeldingShowsPlace(const QelDftWeldingLayoutInput& input,
                                           QelDftWeldingPlace place);
/// Lays the texts, welds and lines of the rows out.
GLOSSMARK_API QelDftWeldingRows QelDftWeldingLayOutRows(const QelDftWeldingLayoutInput& input);
/// Lays the reference text out beyond the tail, which it draws.
GLOSSMARK_API QelDftWeldingReference
QelDftWeldingLayOutReference(const QelDftWeldingReferenceInput& input);
