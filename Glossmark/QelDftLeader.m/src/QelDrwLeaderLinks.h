#pragma once

// How 2D leaders, 3D leaders and arrows follow their associative links. Any link may be empty.

#include <array>
#include <optional>

#include "QelDrwLeaderPoints.h"

#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"

class QelIDrwLeader;

/// The position and the orientation of a 2D leader, and the position of its tail if it is an arrow.
std::array<QelIDrwAssociativeReference_var, 3> LinksOf(QelIDrwLeader& leader);

/// Deletes a link that is broken, and tells whether one is left.
bool KeepIfSound(const QelIDrwAssociativeReference_var& link);

/// Brings a position up to date, and tells whether it has a point to follow.
bool BuildPosition(const QelIDrwAssociativePosition_var& position);

/// Has the link compute the perpendicular from a point to its element.
QelResult DropPerpendicular(QelIDrwAssociativeOrientation& orientation, QelMathPoint2D from);
QelResult DropPerpendicular(QelIDrwAssociativeOrientation& orientation, const QelMathPoint& from);

/// Puts the tip on the foot of the perpendicular from `reference`, and tells whether it did.
template <class Point>
bool FollowOrientation(const QelIDrwAssociativeOrientation_var& orientation, const Point& reference,
                       QelLeaderPointLists<Point> points);

/// The first candidate that a link has computed.
struct QelDrwLeaderFoot {
  /// None when the link has no direction to give.
  static std::optional<QelDrwLeaderFoot> Of(QelIDrwAssociativeOrientation& orientation);

  /// Of a point along the direction.
  double OffsetOf(QelMathPoint2D other) const { return direction.Dot(other - point); }
  QelMathPoint2D AtOffset(double offset) const { return point + direction * offset; }

  QelMathPoint2D point;
  QelMathDirection2D direction;
};

/// Gives the link's element, with one reference; `kQelFail` when there is none.
QelResult HandOutElement(const QelIDrwAssociativeReference_var& link, QelBaseUnknown** element);

/// The first leader of a new annotation with its end at `position`: one added from the nearest
/// anchor point, which takes the standard's end symbol, or the first of a default's, moved there.
QelHandle<QelIDrwLeader> AddFirstLeader(QelBaseUnknown* annotation, const double position[2],
                                        bool fromDefault);

/// Attaches the end of a new leader to one element, or places it on two; nothing without a first.
void AttachLeaderEnd(QelIDrwLeader& leader, const double position[2], QelBaseUnknown* first,
                     QelBaseUnknown* second);

/// Detaches the link: always, or only when it leads into another document.
void IsolateLink(const QelIDrwAssociativeReference_var& link, QelIAnnIsolate::ModeToIsolate mode);

/// Whether a link, or a leader, leads into another document. One that cannot tell is taken to.
bool LeadsOutside(const QelBaseUnknown_var& part);

/// Receives a link from a `QelIDrwAssociativityFactory`, and lets go of it at the end of the scope.
template <class Link>
class QelDrwNewLink {
 public:
  static constexpr QelIID kIID = Link::kIID;

  QelDrwNewLink() = default;
  ~QelDrwNewLink() {
    if (link_) Get()->Release();
  }
  QelDrwNewLink(const QelDrwNewLink&) = delete;
  QelDrwNewLink& operator=(const QelDrwNewLink&) = delete;

  void** Out() { return &link_; }
  Link* Get() const { return static_cast<Link*>(link_); }

 private:
  void* link_ = nullptr;
};
