#pragma once

// The link features that make an annotation, a leader or an end of an arrow follow an element: a
// feature that answers `QelIDrwLinkTarget`. A link is a child of its owner. It also answers
// `QelISpecObject`, `QelIDrwSubscriber`, `QelIAnnIsolate` and `QelIDrwElement`.

#include <optional>

#include "platform/math/QelMath3D.h"
#include "platform/object/QelObject.h"

/// What positions and orientations share.
class QelIDrwAssociativeReference : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwAssociativeReference, QelBaseUnknown);

 public:
  struct Edge {
    QelMathPoint start;
    QelMathPoint end;
  };

  /// Stamps the current version: on a new link, and to upgrade a stored one.
  virtual void Upgrade() = 0;
  /// Empty once the element is deleted or the link is detached.
  virtual QelBaseUnknown_var GetElement() = 0;
  /// Whether there is no element to follow. The owner's build deletes such a link.
  virtual bool IsBroken() = 0;
  /// Follows another element from where the link stands now. Fails, changing nothing, for one that
  /// cannot be followed, as the link's own owner cannot.
  virtual QelResult Attach(const QelBaseUnknown_var& element) = 0;
  /// Lets go of the elements.
  virtual void Detach() = 0;
  /// The features through which the link reaches its elements, which here are the elements.
  virtual QelListValQelBaseUnknown_var GetConnectors() = 0;
  /// The ends of the element, when it is a segment. Geometry lies in the xy plane.
  virtual std::optional<Edge> GetEdge() = 0;
};
using QelIDrwAssociativeReference_var = QelHandle<QelIDrwAssociativeReference>;

/// A point that keeps its place relative to an element. Its `Build` makes it follow.
class QelIDrwAssociativePosition : public virtual QelIDrwAssociativeReference {
  QEL_INTERFACE(QelIDrwAssociativePosition, QelIDrwAssociativeReference);

 public:
  /// Two codes that the link keeps for the host's editors.
  struct Codes {
    int behavior = 0;
    int projection = 0;
  };

  virtual void SetCodes(Codes codes) = 0;
  virtual Codes GetCodes() = 0;
  /// Whether `SetPoint` may leave the point off the element, as it may at first, or brings it onto
  /// it.
  virtual void SetFree(bool free) = 0;
  virtual bool IsFree() = 0;

  /// `Attach`, and a second element, or none, without which the link is broken too.
  virtual QelResult SetElements(const QelBaseUnknown_var& element,
                                const QelBaseUnknown_var& second) = 0;
  /// When a segment is stretched, a `rigid` point keeps its distance from the start, and any other
  /// its fraction of the length. Both fail on a broken link.
  virtual QelResult SetPoint(QelMathPoint2D point, bool rigid = false) = 0;
  virtual QelResult Set3DPoint(const QelMathPoint& point, bool rigid = false) = 0;
  /// Ends the creation: subscribes to the element.
  virtual void Complete() = 0;

  /// As it was last set or built.
  virtual QelMathPoint2D GetPoint() = 0;
  virtual QelMathPoint Get3DPoint() = 0;
};
using QelIDrwAssociativePosition_var = QelHandle<QelIDrwAssociativePosition>;

enum class QelDrwOrientationType : int {
  /// Only the direction follows the element.
  Direction = 1,
  /// The reference point also keeps its distance from the element: the offset.
  Offset = 8,
};

/// A direction that keeps its angle to an element.
class QelIDrwAssociativeOrientation : public virtual QelIDrwAssociativeReference {
  QEL_INTERFACE(QelIDrwAssociativeOrientation, QelIDrwAssociativeReference);

 public:
  /// Mode 0 gives the type `Direction`, any other `Offset`.
  virtual void SetMode(int mode) = 0;
  virtual QelDrwOrientationType GetOrientationType() = 0;

  /// `Attach`, with a first reference point; it subscribes to the element.
  virtual QelResult SetElement(const QelBaseUnknown_var& element, QelMathPoint2D point) = 0;
  virtual QelResult Set3DElement(const QelBaseUnknown_var& element, const QelMathPoint& point) = 0;

  /// The point that the direction passes through, and its angle to the element, in degrees. Gives
  /// the angle of that direction in the view, `angle` when the link is broken, or no number when
  /// the link cannot follow its element, which then gives no direction to turn to.
  virtual double SetReference(QelMathPoint2D point, double angle) = 0;
  virtual void Set3DReference(const QelMathPoint& point, double angle) = 0;
  /// Finds the foot of the perpendicular from the reference point, a segment being prolonged.
  /// `kQelOk`, or `kQelFail` when the link is broken or cannot follow its element.
  virtual QelResult Compute() = 0;
  /// Append what the last `Compute` found: the foot and the direction. They fail when it did.
  virtual QelResult GetCandidates(QelList<QelMathPoint2D>& points,
                                  QelList<QelMathDirection2D>& directions) = 0;
  virtual QelResult Get3DCandidates(QelList<QelMathPoint>& points,
                                    QelList<QelMathDirection>& directions) = 0;

  /// A signed distance from the element along the direction. Until it is set, that of the reference
  /// point at the first `Compute`.
  virtual double GetOffset() = 0;
  virtual void SetOffset(double offset) = 0;
};
using QelIDrwAssociativeOrientation_var = QelHandle<QelIDrwAssociativeOrientation>;
