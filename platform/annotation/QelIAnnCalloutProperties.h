#pragma once

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/math/QelMath2D.h"
#include "platform/object/QelObject.h"

/// What a view callout draws: 0 lines, corners and arrows; 1 lines and arrows; 2 corners and
/// arrows; 3 only one arrow.
enum class QelAnnCalloutRepType : int {
  LinesCornersAndArrows = 0,
  LinesAndArrows = 1,
  CornersAndArrows = 2,
  OnlyOneArrow = 3,
};

/// The head of a callout's arrows.
enum class QelAnnCalloutArrowSymbol : int { Simple = 0, Filled = 1, Closed = 2, Blanked = 3 };

/// The rule by which a callout places its texts while they are not free.
enum class QelAnnCalloutTextAttachMode : int { Mode0 = 0, Mode1 = 1, Mode2 = 2, Mode3 = 3 };

/// The display values and offsets of a view callout, as the host reads and changes them. A change
/// refreshes the callout and sends one modify event, also when the value is refused by the
/// callout's data; a value that this interface refuses itself changes nothing. Extremities are 0
/// and 1.
class QelIAnnCalloutProperties : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnCalloutProperties, QelBaseUnknown);

 public:
  virtual QelResult GetExtThick(unsigned int& thickness) = 0;
  virtual QelResult SetExtThick(unsigned int thickness) = 0;
  virtual QelResult GetExtLineType(unsigned int& lineType) = 0;
  virtual QelResult SetExtLineType(unsigned int lineType) = 0;
  virtual QelResult GetExtLength(double& length) = 0;
  virtual QelResult SetExtLength(double length) = 0;
  virtual QelResult GetExtremityOffsets(double& first, double& second) = 0;
  virtual QelResult GetArrowPos(unsigned int& percent) = 0;
  virtual QelResult SetArrowPos(unsigned int percent) = 0;
  virtual QelResult GetArrowTailLength(double& length) = 0;
  virtual QelResult SetArrowTailLength(double length) = 0;
  /// 0 the head touches the extremity, 1 the tail.
  virtual QelResult GetArrowAttachMode(int& mode) = 0;
  virtual QelResult SetArrowAttachMode(int mode) = 0;
  virtual QelResult GetArrowHeadAngle(double& angle) = 0;
  virtual QelResult SetArrowHeadAngle(double angle) = 0;
  virtual QelResult GetArrowHeadLength(double& length) = 0;
  virtual QelResult SetArrowHeadLength(double length) = 0;
  virtual QelResult GetArrowSymbol(QelAnnCalloutArrowSymbol& symbol) = 0;
  virtual QelResult SetArrowSymbol(QelAnnCalloutArrowSymbol symbol) = 0;
  virtual QelResult GetArrowThick(unsigned int& thickness) = 0;
  virtual QelResult SetArrowThick(unsigned int thickness) = 0;
  virtual QelResult GetCornersLength(double& length) = 0;
  virtual QelResult SetCornersLength(double length) = 0;
  virtual QelResult GetCutLineThick(unsigned int& thickness) = 0;
  virtual QelResult SetCutLineThick(unsigned int thickness) = 0;
  virtual QelResult GetCutLineLineType(unsigned int& lineType) = 0;
  virtual QelResult SetCutLineLineType(unsigned int lineType) = 0;
  virtual QelResult GetGlobalColor(unsigned int& red, unsigned int& green, unsigned int& blue) = 0;
  virtual QelResult SetGlobalColor(unsigned int red, unsigned int green, unsigned int blue) = 0;
  virtual QelResult GetRepType(QelAnnCalloutRepType& type) = 0;
  virtual QelResult SetRepType(QelAnnCalloutRepType type) = 0;
  /// Always true, with `kQelClassValue`.
  virtual QelResult GetViewScaleDependant(bool& dependant) = 0;
  virtual QelResult SetViewScaleDependant(QelBoolean dependant) = 0;
  virtual QelResult GetTextAttachMode(QelAnnCalloutTextAttachMode& mode) = 0;
  virtual QelResult SetTextAttachMode(QelAnnCalloutTextAttachMode mode) = 0;
  /// Where the arrow's head meets the extremity line, on the sheet.
  virtual QelResult GetArrowPointOnExtremity(int extremity, QelMathPoint2D& point) = 0;
  /// Shifts the extremity line along itself towards a sheet point. Mode 1 starts it at the point's
  /// projection, 2 shifts it back by the difference of the point's projections on both, any other
  /// puts its arrow on the projection. When the ends would cross, both move. Leaves a multi-plane
  /// callout alone.
  virtual QelResult MoveExtremity(int extremity, const QelMathPoint2D& target, int mode) = 0;
  virtual QelResult GetTextFreePos(bool& free) = 0;
  virtual QelResult SetTextFreePos(QelBoolean free) = 0;
  /// Shifts the drawn cutting line across itself when the cutting plane is oblique; updates.
  virtual QelResult SetOffsetForPlane(double offset) = 0;
  virtual QelResult GetOffsetForPlane(double& offset) = 0;
};
using QelIAnnCalloutProperties_var = QelHandle<QelIAnnCalloutProperties>;
