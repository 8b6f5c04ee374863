#pragma once

#include <span>

#include "QelDrwCoordDimensionExt.h"

class QelIView;

/// The main extension of a coordinate dimension. At every build it reads the point at the end of
/// its first leader, stores its coordinates in the value list and writes its text anew from them:
/// two values for a point of the drawing, three for a point in space, in the view's axis system.
class GLOSSMARK_API QelDftCoordDimensionFeat : public QelDrwCoordDimensionExt,
                                               public virtual QelIBuild {
  GLOSSMARK_CLASS(QelDftCoordDimensionFeat, QelDrwCoordDimensionExt);

 public:
  /// `kQelUnexpected`, writing nothing, when the dimension has no leader or lacks one of the
  /// interfaces it reads, or when its connector designates more than one cell.
  QelResult Build() override;

  /// Writes the coordinates into the value list, which keeps its length: z only goes into a list
  /// of three. `kQelUnexpected` for a list of another length.
  QelResult SetValues(double x, double y, double z);
  /// Writes the text from the value list: "X = ", "Y = " and, for three values, "Z = ", each with
  /// its value, on lines of their own.
  QelResult UpdateText();
  /// Appends each value, as the value format writes it, to the string of the same place. Either
  /// all strings get their value or none does.
  QelResult FormatValues(std::span<const double> values, std::span<QelUnicodeString> strings);
  /// The same through a knowledge parameter, for a format without a name.
  QelResult FormatValuesAsParameters(std::span<const double> values,
                                     std::span<QelUnicodeString> strings);

 private:
  struct Leader;

  int GetAnnotationVersion();
  QelResult FindLeader(Leader& leader);
  QelResult ReadPointOfDrawing(const Leader& leader, const QelHandle<QelIView>& view);
  QelResult ReadLocalPoint(const Leader& leader);
  QelResult ReadVertex(const Leader& leader);
};
