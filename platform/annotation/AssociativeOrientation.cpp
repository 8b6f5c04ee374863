/*
 * Gives an annotation the direction of the element it is linked to. The owner sets a reference
 * point and an angle, Compute then finds the nearest place on the element and the turned tangent
 * there, and the candidate getters hand out that result. The mode and the offset are attributes of
 * the feature, while the reference and the candidate live only in this object, so the candidates
 * must be computed again after the reference changes.
 */
#include <limits>

#include "platform/annotation/AssociativeLink.h"
#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"

namespace {

const QelAttrKey kMode = QelISpecAttrKey::Intern("Mode", kQelIntegerAttr);
const QelAttrKey kOffset = QelISpecAttrKey::Intern("Offset", kQelRealAttr);
// What an element that the link cannot follow gives for the angle of its direction.
constexpr double kNoAngle = std::numeric_limits<double>::quiet_NaN();

[[maybe_unused]] const QelLateType& kOrientation =
    QelLateType::Extend(DfDrwAssociativeOrientation, {{kMode}, {kOffset}});

class AssociativeOrientation : public AssociativeLink,
                               public virtual QelIDrwAssociativeOrientation,
                               public virtual QelIDftAssociativeOrientation {
  QEL_CLASS(AssociativeOrientation, AssociativeLink);

 public:
  QelBaseUnknown_var GetElement() override { return AssociativeLink::GetElement(); }

  void SetMode(int mode) override { QelIgnoreResult(Attributes().SetInteger(kMode, mode)); }
  // An unset mode that reads as 0 means Direction; every other value means Offset.
  QelDrwOrientationType GetOrientationType() override {
    return Attributes().GetInteger(kMode) == 0 ? QelDrwOrientationType::Direction
                                               : QelDrwOrientationType::Offset;
  }

  QelResult SetElement(const QelBaseUnknown_var& element, QelMathPoint2D point) override {
    // Attached first, so a refused element leaves the reference point as it was.
    QEL_TRY(Attach(element));
    reference_ = point;
    return kQelOk;
  }
  QelResult Set3DElement(const QelBaseUnknown_var& element, const QelMathPoint& point) override {
    return SetElement(element, {point.x, point.y});
  }

  double SetReference(QelMathPoint2D point, double angle) override {
    reference_ = point;
    angle_ = angle * QelDegreeToRadian;
    // The reference is kept even so, and the caller gets its own angle back. With a segment at 30
    // degrees and an angle of 90, a link that can be followed returns 120; one that is whole but
    // cannot be followed returns NaN, which callers must test for.
    if (IsBroken()) return angle;
    const std::optional<QelDrwShape> shape = FollowableShape();
    return shape ? DirectionOn(*shape).Angle() * QelRadianToDegree : kNoAngle;
  }
  void Set3DReference(const QelMathPoint& point, double angle) override {
    SetReference({point.x, point.y}, angle);
  }

  QelResult Compute() override {
    // Cleared first, so that after a failure the getters fail too instead of giving out an old
    // result.
    candidate_.reset();
    const std::optional<QelDrwShape> shape = FollowableShape();
    if (!shape) return kQelFail;
    candidate_ = Candidate{shape->Foot(reference_), DirectionOn(*shape)};
    // Only the first computation measures the offset; later ones keep it, as they keep one given
    // through SetOffset. It is the signed distance along the direction: a foot at (10, 0),
    // direction (0, 1) and reference (10, 5) give 5.
    if (!Attributes().HasValue(kOffset)) {
      SetOffset(candidate_->direction.Dot(reference_ - candidate_->foot));
    }
    return kQelOk;
  }

  QelResult GetCandidates(QelList<QelMathPoint2D>& points,
                          QelList<QelMathDirection2D>& directions) override {
    if (!candidate_) return kQelFail;
    // Appended to what the caller's lists already hold.
    points.Append(candidate_->foot);
    directions.Append(candidate_->direction);
    return kQelOk;
  }
  QelResult Get3DCandidates(QelList<QelMathPoint>& points,
                            QelList<QelMathDirection>& directions) override {
    if (!candidate_) return kQelFail;
    points.Append({candidate_->foot.x, candidate_->foot.y, 0});
    directions.Append({candidate_->direction.x, candidate_->direction.y, 0});
    return kQelOk;
  }

  double GetOffset() override { return Attributes().GetDouble(kOffset); }
  void SetOffset(double offset) override {
    QelIgnoreResult(Attributes().SetDouble(kOffset, offset));
  }

 private:
  struct Candidate {
    QelMathPoint2D foot;
    QelMathDirection2D direction;
  };

  QelMathDirection2D DirectionOn(const QelDrwShape& shape) const {
    return shape.Tangent(reference_).Rotated(angle_);
  }

  // The owner gives these before each computation, so the feature does not store them.
  QelMathPoint2D reference_;
  // A quarter turn, so the direction is perpendicular to the element until SetReference gives
  // another angle.
  double angle_ = QelPIBY2;
  std::optional<Candidate> candidate_;
};

}  // namespace

QEL_BIND(DfDrwAssociativeOrientation, QelIDrwAssociativeOrientation, AssociativeOrientation);
QEL_BIND(DfDrwAssociativeOrientation, QelIDftAssociativeOrientation, AssociativeOrientation);
QEL_BIND(DfDrwAssociativeOrientation, QelIDrwSubscriber, AssociativeOrientation);
QEL_BIND(DfDrwAssociativeOrientation, QelIAnnIsolate, AssociativeOrientation);
QEL_BIND(DfDrwAssociativeOrientation, QelIDrwElement, AssociativeOrientation);
