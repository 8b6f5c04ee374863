#pragma once

// The dimensions and the earlier annotations, and what their factories take. The library only
// passes these on, so they are no more than marks.

#include "platform/object/QelObject.h"

#define QEL_MARKER_INTERFACE(Name)             \
  class Name : public virtual QelBaseUnknown { \
    QEL_INTERFACE(Name, QelBaseUnknown);       \
  };                                           \
  using Name##_var = QelHandle<Name>

QEL_MARKER_INTERFACE(QelIAEntity);
QEL_MARKER_INTERFACE(QelIDimRepresentation);
QEL_MARKER_INTERFACE(QelIDrwAnnBroken);
QEL_MARKER_INTERFACE(QelIDrwCoordDimension);
QEL_MARKER_INTERFACE(QelIDrwDatumFeature);
QEL_MARKER_INTERFACE(QelIDrwDatumTarget);
QEL_MARKER_INTERFACE(QelIDrwDimDimension);
QEL_MARKER_INTERFACE(QelIDrwDimSystem);
QEL_MARKER_INTERFACE(QelIDrwRough);
QEL_MARKER_INTERFACE(QelIProduct);

#undef QEL_MARKER_INTERFACE

/// The late type of dimensions; it derives from "DrwGeometry", whose shape is the dimension line.
inline constexpr char DfDrwDimension[] = "DrwDimension";

enum class QelDimType : int {};
enum class QelDimMeasuringMode : int {};
enum class QelDimRepresentationMode : int {};

struct QelAnnDirection {};
struct QelDimensionDefinition {};
struct QelDimSystemDefinition {};
struct QelMathTransformation;

/// An element that the user picked for a dimension.
class QEL_API QelAnnSelection : public QelBaseUnknown {
  QEL_CLASS(QelAnnSelection, QelBaseUnknown);
};
using QelListPtrQelAnnSelection = QelList<QelAnnSelection*>;
