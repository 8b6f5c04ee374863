/*
 * Holds the position and orientation of an annotation as attributes of its feature and keeps them
 * in step with the elements it follows. Two links, one for each of the two, are stored under their
 * own keys; a build asks them for fresh values and writes these back. Moves come as plain offsets,
 * as a transformation that shifts and turns, or as an equivalent move that also carries leaders
 * and text sizes along. The equivalent move expects its links to have been cut beforehand by
 * BeforeEquivMove.
 */
#include "platform/annotation/QelDrwAnnotation.h"

#include <algorithm>
#include <array>

#include "platform/annotation/AnnotationParts.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwLinkTarget.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/math/QelMathTransformation2D.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

using Keys = QelKeySetDraftCatalog;

constexpr double kHalfTurn = 180;
constexpr double kAlongElement = 0;

QelAttrKey PositionLinkKey() { return Keys::GetKeyDrwAnnotationPositionAssoc(); }
QelAttrKey OrientationLinkKey() { return Keys::GetKeyDrwAnnotationOrientationAssoc(); }

QelMathPoint2D ReadPosition(const QelISpecAttrAccess& attributes) {
  return {attributes.GetDouble(Keys::GetKeyDrwAnnotationAnnPositionX()),
          attributes.GetDouble(Keys::GetKeyDrwAnnotationAnnPositionY())};
}

void WritePosition(QelISpecAttrAccess& attributes, QelMathPoint2D position) {
  QelIgnoreResult(attributes.SetDouble(Keys::GetKeyDrwAnnotationAnnPositionX(), position.x));
  QelIgnoreResult(attributes.SetDouble(Keys::GetKeyDrwAnnotationAnnPositionY(), position.y));
}

/// The angle of the same line, within (-90, 90] degrees.
double Readable(double angle) {
  // The remainder lies within [-90, 90], so -90 is the one value left to fold: 135 becomes -45,
  // while 270 first gives -90 and then 90.
  const double folded = std::remainder(angle, kHalfTurn);
  return folded <= -kHalfTurn / 2 ? folded + kHalfTurn : folded;
}

/// By how many degrees a transformation turns an annotation. A mirror never reverses its text.
double TurnOf(const QelMathTransformation2D& transformation, double angleInView) {
  // The turn is measured on the annotation's own direction, because under a mirror it depends on
  // that direction. A mirror that turns it by 120 degrees counts as -60, which gives the same line
  // without text upside down.
  const auto direction = QelMathVector2D::FromAngle(angleInView * QelDegreeToRadian);
  const double turn = direction.AngleTo(transformation.Apply(direction)) * QelRadianToDegree;
  return transformation.Determinant() < 0 ? Readable(turn) : turn;
}

QelResult ElementOf(const QelIDrwAssociativeReference_var& link, QelBaseUnknown_var& element) {
  // A missing link and a link without an element give the same answer, with the element emptied.
  element = link ? link->GetElement() : nullptr;
  return element ? kQelOk : kQelFalse;
}

/// The link under a key, unless it is broken: then it is deleted.
template <class Link>
QelHandle<Link> SoundLink(const QelISpecAttrAccess& attributes, QelAttrKey key) {
  QelHandle<Link> link = attributes.GetSpecObject(key);
  if (!link || !link->IsBroken()) return link;
  QelDeleteFeature(link);
  return nullptr;
}

bool CanFollow(const QelIDrwAnnotation_var& annotation, QelBaseUnknown* element,
               bool byOrientation) {
  // An element that is no annotation only has to be followable. Another annotation is refused if
  // it is this one, or if the two are already linked in the way asked for.
  if (!QelIsFollowable(element)) return false;
  const QelIDrwAnnotation_var other = element;
  return !other || (other != annotation && !QelTextBasicServices::IsLinkedWithAssocElt(
                                               other.Get(), annotation.Get(), byOrientation));
}

/// A new link in the place of the one under a key.
QelIDrwAssociativeReference_var ReplaceLink(const QelISpecObject_var& owner, QelAttrKey key,
                                            std::string_view lateType) {
  if (!owner) return nullptr;
  QelIDrwAssociativeReference_var link =
      QelOsmSUHandler(lateType, kQelDraftCatalog).Instanciate(owner->GetFeatContainer());
  // The link is stored in its owner before it is upgraded. Null stands for a missing owner, a
  // failed creation and a failed store alike, so callers need one check.
  if (!link || QelFailed(QelISpecAttrAccess_var(owner)->SetSpecObject(key, link))) return nullptr;
  link->Upgrade();
  return link;
}

/// Whether the map may be applied to the annotation: it takes the position and every point of its
/// leaders where a sheet can show them.
bool CanTransform(QelBaseUnknown* annotation, QelMathPoint2D position,
                  const QelMathTransformation2D& transformation) {
  if (!transformation.IsAdmissibleOn(std::array{position})) return false;
  return std::ranges::all_of(FeatureAndParts(annotation), [&](const QelIDrwLeader_var& leader) {
    return !leader || transformation.IsAdmissibleOn(leader->GetPoints());
  });
}

void TransformLeaders(QelBaseUnknown* annotation, const QelMathTransformation2D& transformation) {
  for (const QelIDrwLeader_var leader : FeatureAndParts(annotation)) {
    if (!leader) continue;
    int index = 0;
    for (const QelMathPoint2D& point : leader->GetPoints()) {
      const QelMathPoint2D moved = transformation.Apply(point);
      // Points of a leader count from 1, hence the increment before use.
      leader->SetPoint(++index, moved.x, moved.y);
    }
  }
}

}  // namespace

QelResult QelDrwAnnotation::Build() {
  QEL_TRY(QelLiving(this));
  QelISpecAttrAccess& attributes = Attributes();
  // The position comes before the orientation, because the orientation link below takes the
  // position just written as its reference.
  if (const auto position = SoundLink<QelIDrwAssociativePosition>(attributes, PositionLinkKey())) {
    QelIgnoreResult(QelISpecObject_var(position)->Build());
    WritePosition(attributes, position->GetPoint());
  }
  if (const auto orientation =
          SoundLink<QelIDrwAssociativeOrientation>(attributes, OrientationLinkKey())) {
    ManageOrientableImpact(orientation->SetReference(ReadPosition(attributes), kAlongElement));
  }
  return QelSpecObjectExt::Build();
}

void QelDrwAnnotation::remove(int flag) {
  if (!IsNull() && !QelSpecIsAStartUp(this)) {
    const QelIDrwSubscriber_var subscriber = this;
    // The subscription ends and the delete event goes out while the feature still exists; the
    // removal itself comes last.
    if (subscriber && subscriber->IsConnected()) QelIgnoreResult(subscriber->RemoveConnection());
    QelDfsVisuEventsToolbox::DispatchDelete(this);
  }
  QelSpecObjectExt::remove(flag);
}

void QelDrwAnnotation::InitPosition(double x, double y, double angle) {
  // One inadmissible value leaves all three as they were. Unlike SetPosition, this writes the
  // attributes without consulting a position link.
  if (!QelAreAdmissible(x, y, angle)) return;
  WritePosition(Attributes(), {x, y});
  QelIgnoreResult(Attributes().SetDouble(Keys::GetKeyDrwAnnotationOrientation(), angle));
}

void QelDrwAnnotation::GetPosition(double& x, double& y) {
  const QelMathPoint2D position = ReadPosition(Attributes());
  x = position.x;
  y = position.y;
}

void QelDrwAnnotation::SetPosition(double x, double y) {
  if (!QelAreAdmissible(x, y)) return;
  QelMathPoint2D position{x, y};
  const QelIDrwAssociativePosition_var link = Attributes().GetSpecObject(PositionLinkKey());
  // The link may settle on another point than the one asked for, so its own point is read back and
  // stored. Without a link, or when it refuses, the given point is stored.
  if (link && QelSucceeded(link->SetPoint(position))) position = link->GetPoint();
  WritePosition(Attributes(), position);
}

void QelDrwAnnotation::Move(double dx, double dy) {
  const QelMathPoint2D position = ReadPosition(Attributes());
  // The sums are checked here too: SetPosition would silently drop an inadmissible point, and the
  // rebuild would still run.
  if (!QelAreAdmissible(dx, dy, position.x + dx, position.y + dy)) return;
  SetPosition(position.x + dx, position.y + dy);
  RebuildAndRedraw(this);
}

double QelDrwAnnotation::GetOrientation() {
  return Attributes().GetDouble(Keys::GetKeyDrwAnnotationOrientation());
}

void QelDrwAnnotation::SetOrientation(double angle) {
  if (!QelIsAdmissible(angle)) return;
  QelIgnoreResult(Attributes().SetDouble(Keys::GetKeyDrwAnnotationOrientation(), angle));
}

void QelDrwAnnotation::Rotate(double angle) {
  // The sum is checked again by SetOrientation but not folded: 170 turned by 30 is stored as 200.
  if (QelIsAdmissible(angle)) SetOrientation(GetOrientation() + angle);
}

QelResult QelDrwAnnotation::GetAssociativePosition(QelBaseUnknown_var& element) {
  QEL_TRY(QelLiving(this));
  return ElementOf(Attributes().GetSpecObject(PositionLinkKey()), element);
}

QelResult QelDrwAnnotation::GetAssociativePosition(QelIDrwAssociativePosition_var& position) {
  QEL_TRY(QelLiving(this));
  position = Attributes().GetSpecObject(PositionLinkKey());
  return position ? kQelOk : kQelFalse;
}

QelResult QelDrwAnnotation::SetAssociativePosition(QelBaseUnknown* element) {
  // Both conditions are checked before the link is replaced, so a refused element leaves the
  // earlier link in place.
  if (!CanFollow(this, element, /*byOrientation=*/false) ||
      !ReadPosition(Attributes()).IsFinite()) {
    return kQelInvalidArg;
  }
  const QelIDrwAssociativePosition_var link =
      ReplaceLink(this, PositionLinkKey(), DfDrwAssociativePosition);
  if (!link) return kQelFail;
  // The link learns its element first and then the point where the annotation stands now; it is
  // completed only when both were accepted.
  QEL_TRY(link->SetElements(element, nullptr));
  QEL_TRY(link->SetPoint(ReadPosition(Attributes())));
  link->Complete();
  return kQelOk;
}

QelResult QelDrwAnnotation::SetAssociativePosition(const QelIDrwAssociativePosition_var& position) {
  return Attributes().SetSpecObject(PositionLinkKey(), position);
}

QelResult QelDrwAnnotation::GetAssociativeOrientation(
    QelIDrwAssociativeOrientation_var& orientation) {
  QEL_TRY(QelLiving(this));
  orientation = Attributes().GetSpecObject(OrientationLinkKey());
  return orientation ? kQelOk : kQelFalse;
}

QelResult QelDrwAnnotation::GetAssociativeOrientation(QelBaseUnknown_var& element) {
  QEL_TRY(QelLiving(this));
  return ElementOf(Attributes().GetSpecObject(OrientationLinkKey()), element);
}

QelResult QelDrwAnnotation::SetAssociativeOrientation(
    const QelIDrwAssociativeOrientation_var& orientation) {
  return Attributes().SetSpecObject(OrientationLinkKey(), orientation);
}

QelResult QelDrwAnnotation::SetAssociativeOrientation(QelBaseUnknown* element) {
  if (!CanFollow(this, element, /*byOrientation=*/true)) return kQelInvalidArg;
  const QelIDrwAssociativeOrientation_var link =
      ReplaceLink(this, OrientationLinkKey(), DfDrwAssociativeOrientation);
  return link ? link->SetElement(element, ReadPosition(Attributes())) : kQelFail;
}

QelResult QelDrwAnnotation::BeforeMove() { return QelLiving(this); }

void QelDrwAnnotation::Move(const QelMathTransformation2D& transformation) {
  // The shift and the turn below go through this queried handle, so that a kind's own Move and
  // Rotate are reached.
  const QelIDrwAnnotation_var annotation = this;
  if (!QEL_CHECK_HANDLE(annotation)) return;
  const QelMathPoint2D position = ReadPosition(Attributes());
  if (!transformation.IsAdmissibleOn(std::array{position})) return;
  // Whatever the map, the position moves by a plain offset: (10, 0) turned by 90 degrees about the
  // origin lands on (0, 10), a shift of (-10, 10).
  const QelMathVector2D shift = transformation.Apply(position) - position;
  // Taking off the reference angle gives the direction in the view, where the map applies. The
  // turn is worked out before the move, which already rebuilds the annotation.
  const double turn = TurnOf(transformation, GetOrientation() - ReferenceAngleOf(this));
  annotation->Move(shift.x, shift.y);
  // A pure shift gives a turn of about 0; the tolerance keeps rounding from causing a write and a
  // second rebuild.
  if (std::abs(turn) > GetDrwTolerance(QelDrwTolerance::Angle)) {
    annotation->Rotate(turn);
    RebuildAndRedraw(this);
  }
}

QelResult QelDrwAnnotation::AfterMove() {
  QEL_TRY(QelLiving(this));
  RebuildAndRedraw(this);
  return kQelOk;
}

QelListValQelBaseUnknown_var QelDrwAnnotation::GetMovable() { return {this}; }

QelResult QelDrwAnnotation::BeforeEquivMove() {
  QEL_TRY(QelLiving(this));
  // With the position link gone, SetPosition stores the transformed point as it is, and a later
  // build has no link by which to pull the annotation back.
  for (const QelISpecObject_var& part : FeatureAndParts(this)) {
    if (QelAnswers<QelIDrwAssociativeReference>(part)) QelDeleteFeature(part);
  }
  return kQelOk;
}

QelResult QelDrwAnnotation::CheckEquivMove(const QelMathTransformation2D& transformation) {
  QEL_TRY(QelLiving(this));
  return CanTransform(this, ReadPosition(Attributes()), transformation) ? kQelOk : kQelInvalidArg;
}

QelResult QelDrwAnnotation::EquivMove(const QelMathTransformation2D& transformation) {
  // The check must come before any write. Leaders are moved first, and Move returns silently on a
  // map it cannot apply, which would leave the position behind its leaders.
  QEL_TRY(CheckEquivMove(transformation));
  // The length of the first axis stands for the scale of the whole map: 2 for one that doubles
  // lengths. The second axis is not measured.
  const double scale = transformation.GetFirstAxis().Norm();
  TransformLeaders(this, transformation);
  // The qualified name keeps to this class's Move even where a kind overrides it.
  QelDrwAnnotation::Move(transformation);
  // A scale within the tolerance of 1 counts as none, so a shift or turn alone writes no text
  // size.
  const bool resized = std::abs(scale - 1) > GetDrwTolerance(QelDrwTolerance::Tiny);
  const QelResult result = resized ? ApplySpecificScale(scale, /*onlyIfScaled=*/true) : kQelOk;
  // This also runs after a failed scaling, because position and leaders have changed by then; the
  // failure is returned afterwards.
  RebuildAndRedraw(this);
  return result;
}

QelResult QelDrwAnnotation::AfterEquivMove() { return QelLiving(this); }

void QelDrwAnnotation::ManageOrientableImpact(double angle) {
  // A link that cannot follow its element gives no angle: the annotation keeps its own.
  if (!QelIsAdmissible(angle)) return;
  const QelIDrwAssociativeOrientation_var link = Attributes().GetSpecObject(OrientationLinkKey());
  if (!link || link->IsBroken()) return;
  DoGetAngleForOrientableImpact(static_cast<int>(link->GetOrientationType()), angle);
  // The angle is given in the axes of the view, while the stored orientation includes the
  // reference angle. Move takes off the same angle when it goes the other way.
  SetOrientation(angle + ReferenceAngleOf(this));
}

void QelDrwAnnotation::DoGetAngleForOrientableImpact(int, double& angle) {
  const double viewAngle = ViewAngleOf(this);
  // Folding happens on the sheet angle and the result goes back to the view: 80 in a view turned
  // by 30 is 110 on the sheet, folds to -70, and becomes -100 in the view.
  angle = Readable(angle + viewAngle) - viewAngle;
}

QelResult QelDrwAnnotation::ApplySpecificScale(double scale, bool onlyIfScaled) {
  const QelIDrwTextProperties_var properties = this;
  if (!properties) return kQelOk;
  // Only the text's own values count and are scaled: a getter answers another success code for a
  // value that the text takes from its kind, or that differs over it.
  int scaleMode = 0;
  if (onlyIfScaled && properties->GetScaleMode(scaleMode) == kQelOk && scaleMode == 0) {
    return kQelOk;
  }
  double width = 0;
  if (properties->GetWrappingWidth(width) == kQelOk) {
    // The width comes first, and a failure here returns before the size is touched.
    QEL_TRY(properties->SetWrappingWidth(QelDrwWrappingMode::Fixed, width * scale));
  }
  // A text that offers this interface scales its own size and ends the method; the font size below
  // serves the others, where 3.5 at scale 2 becomes 7.
  if (const QelIDrwPrivateText_var text = this) {
    return text->ApplyScale(QelDrwTextProperty::Size, scale);
  }
  double size = 0;
  return properties->GetFontSize(size) == kQelOk ? properties->SetFontSize(size * scale) : kQelOk;
}
