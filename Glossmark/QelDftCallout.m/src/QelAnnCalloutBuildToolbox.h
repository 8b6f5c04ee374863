#pragma once

#include <memory>
#include <vector>

#include "Glossmark.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/math/QelMath2D.h"
#include "platform/math/QelMath3D.h"

class CalloutDefinition;

/// The geometry of a callout: its view, its profile and what it stores. Every list and line is
/// given in the 2D frame of the view plane, where lengths that the display properties hold are
/// divided by the view scale.
class GLOSSMARK_API QelAnnCalloutBuildToolbox {
 public:
  /// The scale of the make-up of the callout's view; preset to 1.0, which stays on failure.
  static QelResult GetCalloutViewScale(QelBaseUnknown* callout, double& scale);
  /// The plane of the callout's view in the model.
  static QelResult GetCalloutViewSupport(QelBaseUnknown* callout, QelMathPlane& plane);
  /// The first and second extremity texts; both empty on failure.
  static QelResult GetExtremititiesTexts(QelBaseUnknown* callout, QelIDrwText_var& first,
                                         QelIDrwText_var& second);
  /// The 2D line along which an infinite cutting plane crosses the view plane. `kQelFalse` (1)
  /// when the planes are parallel, writing nothing.
  static QelResult GetMonoPlaneCalloutProfileDefinition(QelBaseUnknown* callout,
                                                        const QelMathPlane& viewPlane,
                                                        const CalloutDefinition* profile,
                                                        QelMathPoint2D& origin,
                                                        QelMathDirection2D& direction);
  /// The profile of the callout's definition, which `profile` must arrive without and which the
  /// caller then owns. `kQelFalse` (1) for a callout without definition.
  static QelResult GetProfile(QelBaseUnknown* callout, std::unique_ptr<CalloutDefinition>& profile);
  /// Whether the cutting plane stands square to the view; true when that cannot be told.
  static bool IsPerpendicular(QelBaseUnknown* callout);
  /// Whether a callout may be created in the view.
  static bool IsViewTypeValidForCalloutCreation(QelBaseUnknown* view);

  /// Appends the stored vertices of the cutting line.
  static QelResult ReadCuttingLineVertices(QelBaseUnknown* callout,
                                           std::vector<QelMathPoint2D>& vertices);
  /// At least two vertices.
  static QelResult WriteCuttingLineVertices(QelBaseUnknown* callout,
                                            const std::vector<QelMathPoint2D>& vertices);
  static QelResult ReadExtremities(QelBaseUnknown* callout, QelMathLine2D& first,
                                   QelMathLine2D& second);
  static QelResult ReadArrows(QelBaseUnknown* callout, QelMathLine2D& first, QelMathLine2D& second);
  /// The parameters of the two ends on the line of a mono-plane callout; untouched on failure.
  static QelResult ReadExtremitiesParam(QelBaseUnknown* callout, double& first, double& second);
  /// Refuses parameters closer than the length tolerance. Makes the callout stale.
  static QelResult WriteExtremitiesParam(QelBaseUnknown* callout, double first, double second);

  /// A point of the view in the frame of an extremity's text offsets: origin the middle of its
  /// arrow, axes along its extremity line and along its arrow. `extremity` is 0 or 1.
  static QelResult SheetToCalloutPosition(QelBaseUnknown* callout, QelMathPoint2D sheetPosition,
                                          int extremity, QelMathPoint2D& position);
  /// Computes extremity lines, arrows and text positions from the stored vertices, stores them
  /// and moves the texts.
  static QelResult UpdateDescription(QelBaseUnknown* callout);
};
