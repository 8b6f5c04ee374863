// The size of a text, measured on a rep that is built for the question, and what follows from it.

#include "QelDftTextToolbox1.h"
#include "QelDrwCpxText2DBagRep.h"
#include "QelDrwTextAdapter.h"
#include "QelDrwTextCommon.h"
#include "QelDrwTextRTFParserServices.h"
#include "QelDrwTextServices.h"
#include "QelDrwTextVisuExt.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/annotation/QelDrwAnnotDeltaValueModesToolbox.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/drafting/QelDrwEltWithLeaderToolbox.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"

namespace {

QelAttrKey WrappingWidthKey() { return QelKeySetDraftCatalog::GetKeyDrwTextWrappingWidth(); }

/// Negated when leaders are to start left or right of the text whatever its frame.
QelDrwFrameType FrameTypeForLeaders(QelIDrwAnnotationComponent& annotation) {
  const QelDrwFrameType type = FrameTypeOf(annotation);
  bool standardBehavior = false;
  if (const QelIDftElementWithLeader_var owner = &annotation) {
    QelGoOn(owner->GetStandardBehavior(&standardBehavior), "a flag that is not read is off");
  }
  return standardBehavior ? AtSidesOnly(type) : type;
}

// A null handle counts as no content, so an object that does not answer the interface can be
// passed as it is.
bool ShowsFrameContent(const QelIAnnFrameContentManager_var& text) {
  return text && text->HasFrameContent() != QelIAnnFrameContentManager::Presence::None;
}

// The result of the query is not returned: the box is replaced only when at least one point came
// back, and otherwise keeps what the caller put in it. The points are enclosed in one upright box,
// in the rep's own axes, so the caller still has to apply the placement.
void MeasureLeaderPoints(const QelDrwCpxText2DBagRep& rep, bool framed, QelDrwStandardCode code,
                         Qel2DBoundingBox& box) {
  QelList<QelMathPoint2D> points;
  QelGoOn(rep.GetPointsForLeader(framed, static_cast<int>(code), points),
          "a box that cannot be measured stays as it starts");
  if (!points.IsEmpty()) box = Qel2DBoundingBox::Around(points.Items());
}

}  // namespace

// The rep returned is not null, even when a step fails: the early exits hand back one on which
// Init has not run. Callers therefore use it without a null test and ignore a failed measure,
// which leaves their box at its starting value.
QelRef<QelDrwCpxText2DBagRep> QelDrwTextAdapter::BuildTextBoxRep(
    BoxMode mode, const QelIDftAnnDataFromStd& standard) {
  auto rep = QelMake<QelDrwCpxText2DBagRep>();
  const QelIAnnFrameContentManager_var contents = this;
  if (!QEL_CHECK_HANDLE(contents)) return rep;
  QelDrwComplexTextVisuData data;
  // Unwrapped is the mode WrapAtOwnWidth asks for, as it needs the width of the text before a
  // wrapping is set.
  const bool full = mode != BoxMode::Unwrapped;
  if (QelFailed(QelDrwTextVisuExt::FillVisuData(this, data, full))) return rep;

  QelRef<Qel2DRep> content;
  QelRef<QelAnnFrameContentBehavior> behavior;
  // The width goes in by address, and the same data is handed to Init below. This call has to come
  // first, so that Init sees whatever value it leaves there.
  const QelResult built = QelDrwTextVisuExt::BuildFrameContentRep(
      contents.Get(), &data.wrappingWidth, content, behavior);
  if (!QEL_CHECK(QelSucceeded(built))) return rep;

  // Only now, as the texts of a frame content have taken the shared header group.
  const Runs& runs = GetTextGroups();
  QelGoOn(rep->Init(&runs, &standard, {}, QelDrwTextRTFParserServices::GetHeaderGroup(), data,
                    std::move(content), std::move(behavior)),
          "a box that cannot be measured stays as it starts");
  return rep;
}

// Box and placement belong together: the box is in the rep's axes and the placement takes it to
// where the text stands. Without a standard the box is untouched and the placement is a default
// one, so callers can still apply it.
void QelDrwTextAdapter::ComputeTextBox(Qel2DBoundingBox& box, BoxMode mode,
                                       QelMathTransformation2D& placement) {
  placement = {};
  const QelIDftAnnDataFromStd_var standard = RequireStandard();
  if (!standard) return;
  const QelRef<QelDrwCpxText2DBagRep> rep = BuildTextBoxRep(mode, *standard);
  // An unwrapped measure serves for its width alone, so its placement stays at the default.
  if (mode != BoxMode::Unwrapped) placement = rep->GetTransformation();
  if (mode == BoxMode::LeaderPoints) {
    MeasureLeaderPoints(*rep, FrameTypeOf(*this) != QelDrwFrameType::None,
                        QelStandardCodeOf(standard->GetName()), box);
  } else {
    QelGoOn(rep->GetTextBox(box, /*withFrame=*/true),
            "a box that cannot be measured stays as it starts");
  }
}

// The corners are those of the box before placement, named in the text's own axes. With a box from
// (0,0) to (40,10) and a placement that is a quarter turn counterclockwise about the origin,
// lowerRight (40,0) becomes (0,40), which is no longer to the right of lowerLeft.
void QelDrwTextAdapter::ComputeCorners(BoxMode mode, QelMathPoint2D& lowerLeft,
                                       QelMathPoint2D& lowerRight, QelMathPoint2D& upperLeft,
                                       QelMathPoint2D& upperRight) {
  Qel2DBoundingBox box;
  QelMathTransformation2D placement;
  ComputeTextBox(box, mode, placement);
  lowerLeft = placement.Apply(QelMathPoint2D{box.XMin(), box.YMin()});
  lowerRight = placement.Apply(QelMathPoint2D{box.XMax(), box.YMin()});
  upperLeft = placement.Apply(QelMathPoint2D{box.XMin(), box.YMax()});
  upperRight = placement.Apply(QelMathPoint2D{box.XMax(), box.YMax()});
}

void QelDrwTextAdapter::GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                                   QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight) {
  ComputeCorners(BoxMode::Displayed, lowerLeft, lowerRight, upperLeft, upperRight);
}

// Unlike GetTextBox, this reports a missing standard as an error before measuring. A framed text
// is measured by its leader points; one without a frame gives the same corners as GetTextBox.
QelResult QelDrwTextAdapter::GetFrameBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                                         QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight) {
  const QelIDftElementWithStandard_var element = this;
  QEL_REQUIRE_HANDLE(element && element->GetStandard());
  const bool framed = FrameTypeOf(*this) != QelDrwFrameType::None;
  ComputeCorners(framed ? BoxMode::LeaderPoints : BoxMode::Displayed, lowerLeft, lowerRight,
                 upperLeft, upperRight);
  return kQelOk;
}

// The two lists run in parallel, one code for each point, and both are emptied first, so a text
// without a standard answers with empty lists.
void QelDrwTextAdapter::GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points,
                                              QelRawCollint& codes) {
  points.RemoveAll();
  codes.RemoveAll();
  const QelIDftAnnDataFromStd_var standard = RequireStandard();
  if (!standard) return;
  Qel2DBoundingBox box;
  QelMathTransformation2D placement;
  ComputeTextBox(box, BoxMode::LeaderPoints, placement);

  const QelDrwStandardCode code = QelStandardCodeOf(standard->GetName(), QelDrwStandardCode::Other);
  const QelDrwFrameType frame = FrameTypeForLeaders(*this);
  const double gap = TextLeaderGap(this, code, frame);
  // Anchors are worked out on the upright box and placed one by one afterwards. Placing the box
  // first would lose its sides as soon as the text is rotated.
  for (const QelMathPoint2D point :
       QelDrwEltWithLeaderToolbox::GetAvailableLeaderAnchorPoints(box, code, gap, frame)) {
    points.Append(placement.Apply(point));
    codes.Append(kSelectableAnchor);
  }
}

double QelDrwTextAdapter::GetAnchorDelta(const QelAnnLeaderAnchor& anchor) {
  return QelDrwAnnotDeltaValueModesToolbox::GetDeltaWithoutViewScale(this, anchor);
}

// The mode is read from the sign of the stored width: 30 reads as Fixed, while -30 or 0 reads as
// OwnWidth. No stored value means None, answered with kQelFalse rather than as a failure.
QelResult QelDrwTextAdapter::GetWrappingMode(QelDrwWrappingMode& mode) {
  QEL_TRY(CanChangeWrapping());
  mode = QelDrwWrappingMode::None;
  if (!Attributes().HasValue(WrappingWidthKey())) return kQelFalse;
  const bool fixed = Attributes().GetDouble(WrappingWidthKey()) > 0;
  mode = fixed ? QelDrwWrappingMode::Fixed : QelDrwWrappingMode::OwnWidth;
  return kQelOk;
}

// The sign only tells the mode, so it is dropped here: a stored -30 gives 30. Without a stored
// value this fails and leaves the width untouched, where GetWrappingMode answers kQelFalse.
QelResult QelDrwTextAdapter::GetWrappingWidth(double& width) {
  QEL_TRY(CanChangeWrapping());
  if (!Attributes().HasValue(WrappingWidthKey())) return kQelFail;
  width = std::abs(Attributes().GetDouble(WrappingWidthKey()));
  return kQelOk;
}

// The width must be admissible even for OwnWidth, which then ignores it and measures the text
// instead.
QelResult QelDrwTextAdapter::SetWrapping(QelDrwWrappingMode mode, double width) {
  if (!QelIsAdmissible(width)) return kQelInvalidArg;
  // Any answer but kQelOk stops here and goes back unchanged, kQelFalse included.
  if (const QelResult permission = CanChangeWrapping(); permission != kQelOk) return permission;
  const QelIDrwText_var text = this;
  QEL_REQUIRE_HANDLE(text);
  const QelResult result = mode == QelDrwWrappingMode::OwnWidth
                               ? WrapAtOwnWidth()
                               : QelDftTextToolbox1::ValuateWrappingWidth(text.Get(), mode, width);
  QelGoOn(RefreshGunRep(), "the answer is the wrapping's: the display follows at its next build");
  return result;
}

QelResult QelDrwTextAdapter::WrapAtOwnWidth() {
  // An empty text is laid out as a blank, which is no width to wrap at.
  if (PeekTextGroups().TextLength() == 0 && !ShowsFrameContent(this)) return kQelFail;
  Qel2DBoundingBox box;
  QelMathTransformation2D placement;
  ComputeTextBox(box, BoxMode::Unwrapped, placement);
  // Written as a negated comparison so that a width that is not a number is refused too, along
  // with one that is within the length tolerance.
  if (!(box.Width() > GetDrwTolerance(QelDrwTolerance::Length))) return kQelFail;
  return Attributes().SetDouble(WrappingWidthKey(), box.Width());
}
