/*
 * Registers two test annotations, Label and LabelFrame, and implements the helpers that create
 * them, attach leaders and read gaps and deltas. The classes in the unnamed namespace are tied to
 * a type name and an interface by the QEL_BIND lines, and tests reach them through those
 * interfaces. labelFrameVersion is the state shared with the tests: a frame reads it at each
 * query.
 */
#include "tests/leaders/LeaderFixture.h"

#include "QelDftAnnotationIsolateAdapt.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelAnnLeadersAnchorAdapt.h"
#include "platform/annotation/QelAnnotationKinds.h"
#include "platform/annotation/QelDftAnnotationAdapter.h"
#include "platform/annotation/QelDrwAnnotationComponent.h"
#include "platform/drafting/QelDrwAnnotationType.h"

int labelFrameVersion = 0;

namespace {

// The definitions matter for their effect, not for the references, hence maybe_unused.
// Initialisation runs from top to bottom here, so Label is defined before LabelFrame names it.
[[maybe_unused]] const QelLateType& kLabel =
    QelLateType::Define("Label", "DrwAnnotation", "Test.feat");
[[maybe_unused]] const QelLateType& kFrame =
    QelLateType::Define("LabelFrame", "Label", "Test.feat");

// The count has to agree with the two points, codes and vectors that LabelLeaders returns.
class LabelAnchors : public QelAnnLeadersAnchorAdapt {
  QEL_CLASS(LabelAnchors, QelAnnLeadersAnchorAdapt);

 public:
  QelResult GetNbLeaderAnchors(int& count) override {
    count = 2;
    return kQelOk;
  }
};

class LabelLeaders : public QelDrwAnnotationComponent {
  QEL_CLASS(LabelLeaders, QelDrwAnnotationComponent);

 public:
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override {
    QelMathPoint2D position;
    GetPosition(position.x, position.y);
    // The order is the numbering that the tests use from 1: a label at (50, 30) has anchor 1 at
    // (50, 30) and anchor 2 at (70, 30).
    points = {position, position + QelMathVector2D{20, 0}};
    codes = {kSelectableAnchor, kSelectableAnchor};
  }

  QelResult GetAnchorDeltasAndVectors(QelRawColldouble& deltas,
                                      QelList<QelMathDirection2D>& vectors) override {
    // The base supplies the deltas; its directions are then replaced by left for anchor 1 and
    // right for anchor 2. With a delta of 6, a label at (50, 30) has its bend at x = 44 or x = 76.
    QEL_TRY(QelDrwAnnotationComponent::GetAnchorDeltasAndVectors(deltas, vectors));
    vectors = {{-1, 0}, {1, 0}};
    return kQelOk;
  }
};

class FrameIsolation : public QelDftAnnotationIsolateAdapt {
  QEL_CLASS(FrameIsolation, QelDftAnnotationIsolateAdapt);

 protected:
  QelResult GetIsolateType(QelDrwAnnotationType& type) override {
    type = QelDrwAnnotationType::GDT;
    return kQelOk;
  }
};

// A frame that only tells its version.
class FrameModel : public QelDftAnnotationAdapter,
                   public virtual QelIDftGDT,
                   public virtual QelIDftGDTModel {
  QEL_CLASS(FrameModel, QelDftAnnotationAdapter);

 public:
  QelResult GetParameter(QelDftGDTParameter, int& value) override {
    // The parameter asked for is ignored, and the global is read at call time, so a change also
    // reaches frames that already exist.
    value = labelFrameVersion;
    return kQelOk;
  }
  QelResult SetParameter(QelDftGDTParameter, int) override { return kQelNotImplemented; }
  QelResult RemoveIndicatorRow(int) override { return kQelNotImplemented; }
  QelResult ClearLowerText() override { return kQelNotImplemented; }
  QelResult ClearUpperText() override { return kQelNotImplemented; }

  QelResult GetNbRows(int*) override { return kQelNotImplemented; }
  QelResult GetNbBoxes(int, int*) override { return kQelNotImplemented; }
  QelResult GetToleranceType(int, int*) override { return kQelNotImplemented; }
  QelResult SetToleranceType(int, int) override { return kQelNotImplemented; }
  QelResult GetTextRange(int, int, QelIDftTextRange**) override { return kQelNotImplemented; }
  QelResult AddRow(int, QelIDftTextRange**) override { return kQelNotImplemented; }
  QelResult InsertBox(int, int, QelIDftTextRange**) override { return kQelNotImplemented; }
  QelResult TruncateRow(int, int) override { return kQelNotImplemented; }
  QelResult GetAnchorPosition(int*) override { return kQelNotImplemented; }
  QelResult SetAnchorPosition(int) override { return kQelNotImplemented; }
};

QEL_BIND("Label", QelIAnnLeadersAnchor, LabelAnchors);
QEL_BIND("Label", QelIDrwEltWithLeader, LabelLeaders);
QEL_BIND("LabelFrame", QelIAnnIsolate, FrameIsolation);
QEL_BIND("LabelFrame", QelIDftGDT, FrameModel);
QEL_BIND("LabelFrame", QelIDftGDTModel, FrameModel);

}  // namespace

QelIDrwAnnotationComponent_var LeaderFixture::NewLabel(QelMathPoint2D position,
                                                       std::string_view lateType) const {
  QelIDrwAnnotationComponent_var made = NewAnnotation(lateType);
  made->SetPosition(position.x, position.y);
  return made;
}

// There must be at least one point, since the first goes into the creating call. Anchor 0 leaves
// the choice open, and the leader then takes the anchor nearest to its last point; 1 and up name
// one.
QelIDrwLeader_var LeaderFixture::AddLeader(const QelIDftElementWithLeader_var& carrier,
                                           const Points& points, int anchor) {
  QelIDftLeader_var leader;
  EXPECT_EQ(carrier->AddLeader(anchor, XY{{points[0].x, points[0].y}}, leader.Out(),
                               QelSymbolType::Automatic),
            kQelOk);
  // i equals the number of points already present, so each call appends: the second point goes
  // behind 1, the third behind 2.
  for (std::size_t i = 1; i < points.size(); ++i)
    leader->AddPoint(static_cast<int>(i), XY{{points[i].x, points[i].y}});
  return leader;
}

Values LeaderFixture::GapsOf(const QelIDrwLeader_var& leader) {
  QelBuffer<double> values;
  int count = 0;
  EXPECT_EQ(leader->GetGaps(values.Out(), &count), kQelOk);
  // A gap is a pair of numbers, hence 2 * count. The values are copied out before the buffer goes,
  // and a count left at 0 gives an empty list.
  return {values.Get(), values.Get() + 2 * count};
}

double LeaderFixture::DeltaOf(const QelIDftElementWithLeader_var& label, int anchor) {
  // A bend set on the wrong side gives a delta of 0, not a negative one, so -1 stands out as a
  // call that wrote nothing.
  double delta = -1;
  EXPECT_EQ(label->GetAnchorDelta(anchor, &delta), kQelOk);
  return delta;
}
