#pragma once

#include <optional>

#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/math/QelMath2D.h"

class QelIDrwAnnotation;
enum class QelSymbolType : int;

struct QelDrwSymbolSize {
  /// Along an arrow; across any other symbol.
  float length = 2;
  /// Half the opening of an arrow, in degrees.
  float angle = 15;
};

/// Where a leader leaves its annotation.
struct QelDrwNearestAnchor {
  /// From 1; 0 when there is no anchor point.
  int index = 0;
  QelMathPoint2D anchor;
  /// The anchor point moved by its delta along its direction.
  QelMathPoint2D bend;
};

/// Each operation takes any part of a feature, or none.
struct QEL_API QelTextBasicServices {
  /// The standard of the feature's document, whether or not the feature lies in a view.
  static QelIDftAnnDataFromStd_var GetAnnStandard(const QelBaseUnknown_var& feature);
  /// Whether datum features are drawn in the manner of ASME.
  static bool GetDatumFeatureStandard(const QelBaseUnknown_var& feature);
  /// The size of a symbol in the feature's standard; the usual one without a standard.
  static QelDrwSymbolSize GetSymbolStandard(const QelBaseUnknown_var& feature, QelSymbolType type);

  /// The point of an element that is nearest to `point`; none for an annotation, and for what
  /// cannot be followed.
  static std::optional<QelMathPoint2D> GetPointForAssocPos(const QelBaseUnknown_var& element,
                                                           QelMathPoint2D point);

  /// The anchor point `requested` when there is one of that number, else that nearest to `point`.
  static QelDrwNearestAnchor GetNearestAnchorPoint(QelMathPoint2D point,
                                                   const QelList<QelMathPoint2D>& anchors,
                                                   int requested,
                                                   const QelList<QelMathDirection2D>& directions,
                                                   const QelRawColldouble& deltas);

  /// Whether `annotation` follows `other`, directly or through further annotations: by associative
  /// positions, or with `byOrientation` by associative orientations.
  static bool IsLinkedWithAssocElt(QelIDrwAnnotation* annotation, QelIDrwAnnotation* other,
                                   bool byOrientation);
};
