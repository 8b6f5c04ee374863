// What the geometry of a view offers to annotations: a place for a text, and leaders on a ditto.

#include "platform/annotation/QelDrwAnnotationComponent.h"
#include "platform/annotation/QelIDrwAttachTarget.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/knowledge/QelUjoInstanceAdapter.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

constexpr std::string_view kTargetTypes[] = {DfDrwGeometry, DfDrwDitto};

[[maybe_unused]] const QelLateType& kDitto = QelLateType::Extend(
    DfDrwDitto, {{QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentLeaderList()}});

class AttachTarget : public virtual QelIDrwAttachTarget {
  QEL_CLASS(AttachTarget, QelBaseUnknown);

 public:
  QelBaseUnknown_var GetLinkElement() override { return nullptr; }

  // Unless the caller knows better, the text stands beside the middle of the element.
  Proposal ProposePlacement(std::optional<QelMathPoint2D> wanted, bool withLeader) override {
    constexpr double kDistance = 10;
    const QelDrwShape shape = QelIDrwLinkTarget_var(this)->GetShape();
    const QelMathPoint2D position = wanted.value_or(shape.FromLocal({0.5, kDistance}));
    return {position, withLeader ? std::optional(shape.NearestPoint(position)) : std::nullopt};
  }
};

// The leaders of a ditto end on its origin, without a bend.
class DittoLeaders : public QelDrwAnnotationComponent {
  QEL_CLASS(DittoLeaders, QelDrwAnnotationComponent);

 public:
  void AddLeader(const QelIDrwLeader_var& leader) override {
    if (!leader) return;
    QelDrwAnnotationComponent::AddLeader(leader);
    leader->SetAttachElem(this);
    if (const QelIDrwSubscriber_var subscriber = leader) {
      QelIgnoreResult(subscriber->DoConnection());
    }
    QelDfsVisuEventsToolbox::Connect(this, leader.Get());
    QelDfsVisuEventsToolbox::DispatchCreate(leader.Get(), this);
  }

  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override {
    points = {QelIDrwLinkTarget_var(this)->GetShape().origin};
    codes = {1};
  }
  QelResult GetAnchorDeltasAndVectors(QelRawColldouble&, QelList<QelMathDirection2D>&) override {
    return kQelFail;
  }
};

}  // namespace

QEL_BIND(kTargetTypes, QelIDrwAttachTarget, AttachTarget);
// The links of an attached text are bound to its target, which must be an instance for that.
QEL_BIND(kTargetTypes, QelIInstance, QelUjoInstanceAdapter);
QEL_BIND(DfDrwDitto, QelIDrwEltWithLeader, DittoLeaders);
