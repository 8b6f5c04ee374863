#pragma once

#include <array>

#include "QelDrwComplexTextVisuData.h"
#include "QelDrwHeaderGroup.h"

#include "platform/visu/Qel2DGeometricTextGP.h"

class QelIDftAnnDataFromStd;

/// What a run shows, and how.
struct QelDrwStyledRun {
  /// Without the line feed. It lasts until the next run is styled.
  std::u16string_view text;
  QelTextStyle style;
  QelGraphicAttributeSet attributes;
  /// Of the baseline of a script.
  double offset = 0;
};

/// Resolves the characters, font, size and colour of the runs of one text, taken in order.
class QelDrwRunStyler {
 public:
  QelDrwRunStyler(const QelDrwHeaderGroup& header, const QelIDftAnnDataFromStd* standard,
                  QelGraphicAttributeSet attributes, const QelDrwComplexTextVisuData& data,
                  bool symbolEndRule);

  /// An empty run that is the whole text shows a blank.
  QelDrwStyledRun Style(const QelDrwTextGroup& run, bool isOnlyRun);
  /// Whether a text that ends with that run gets a narrower box.
  bool EndsNarrow(const QelDrwStyledRun& run) const;

 private:
  const QelFont* FontOfText(const QelDrwTextGroup& run);
  const QelFont* ResolveSymbol(const QelDrwTextGroup& run, bool bold, bool italic);
  const QelFont* FindFont(const QelUnicodeString& name) const;
  std::u16string_view TextOf(const QelDrwTextGroup& run);
  int GlyphModeOf(const QelDrwTextGroup& run, const QelFont* font, std::u16string_view text);
  void SetShape(const QelDrwTextGroup& run, bool italic, QelDrwStyledRun& styled) const;
  void SetPen(const QelDrwRunFormat& format, const QelFont* font);

  const QelDrwHeaderGroup& header_;
  const QelIDftAnnDataFromStd* standard_;
  const QelDrwComplexTextVisuData& data_;
  const bool symbolEndRule_;
  const int creationMode_;

  // What carries over from the run before.
  QelGraphicAttributeSet attributes_;
  int color_ = 0;
  const QelFont* font_ = nullptr;
  int glyphMode_;

  // The variants of one font index that were looked up so far, by their bold and italic bits.
  int variantsIndex_ = 0;
  std::array<const QelFont*, 4> variants_{};
  // The characters of a symbol or of an applicative value.
  QelUnicodeString solved_;
};
