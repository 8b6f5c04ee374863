#pragma once

// The dimensions and the earlier annotations, and what their factories take. The library only
// passes these on, so they are no more than marks.

#include "platform/annotation/QelIDrwDatum.h"
#include "platform/annotation/QelIDrwRough.h"
#include "platform/annotation/QelIProduct.h"
#include "platform/math/QelMath2D.h"
#include "platform/object/QelObject.h"

#define QEL_MARKER_INTERFACE(Name)             \
  class Name : public virtual QelBaseUnknown { \
    QEL_INTERFACE(Name, QelBaseUnknown);       \
  };                                           \
  using Name##_var = QelHandle<Name>

QEL_MARKER_INTERFACE(QelIAEntity);
QEL_MARKER_INTERFACE(QelIDimRepresentation);
QEL_MARKER_INTERFACE(QelIDrwAnnBroken);
QEL_MARKER_INTERFACE(QelIDrwDimDimension);
QEL_MARKER_INTERFACE(QelIDrwDimSystem);

#undef QEL_MARKER_INTERFACE

/// The late type of dimensions; it derives from "DrwGeometry", whose shape is the dimension line.
inline constexpr char DfDrwDimension[] = "DrwDimension";

/// The coordinate dimension of earlier releases.
class QelIDrwCoordDimension : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwCoordDimension, QelBaseUnknown);

 public:
  /// 1 for a point in space, shown with three values; 0 for a point of the drawing.
  virtual QelResult GetType(int& type) = 0;
  virtual QelResult GetCoordinates(double& x, double& y, double& z) = 0;
};
using QelIDrwCoordDimension_var = QelHandle<QelIDrwCoordDimension>;

enum class QelDimType : int {};
enum class QelDimMeasuringMode : int {};
enum class QelDimRepresentationMode : int {};

struct QelAnnDirection {};
struct QelDimensionDefinition {};
struct QelDimSystemDefinition {};
struct QelMathTransformation;

/// How an annotation interprets what it is given: a number that selects the rules of one release.
struct QEL_API QelAnnConfiguration {
  int number = 0;
  int first = 0;
  int second = 0;

  /// The rules that a selection is read by, unless an annotation asks for others.
  static const QelAnnConfiguration Predefined;
};

/// An element that the user picked for a dimension.
class QEL_API QelAnnSelection : public QelBaseUnknown {
  QEL_CLASS(QelAnnSelection, QelBaseUnknown);

 public:
  QelAnnSelection() = default;
  /// An element in space, picked through `view` near `point`.
  QelAnnSelection(const QelBaseUnknown_var& view, const QelBaseUnknown_var& element,
                  const QelBaseUnknown_var& context, QelMathPoint2D point, int mode,
                  const QelAnnConfiguration& configuration);

  /// Finds where the element lies in the view. Nothing that a caller depends on.
  QelResult Compute2DDataFor3DSelection();

 private:
  QelBaseUnknown_WR view_;
  QelBaseUnknown_WR element_;
};
using QelListPtrQelAnnSelection = QelList<QelAnnSelection*>;
