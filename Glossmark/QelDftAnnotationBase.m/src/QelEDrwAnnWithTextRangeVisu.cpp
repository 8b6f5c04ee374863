/*
 * Turns an annotation's stored placement and text settings, with its view's angle, scale and
 * mirroring, into the matrix of its rep. FillVisuData collects them in one data block,
 * ApplyDittoPlacement adjusts that block for a ditto, and ComputeTextMatrix reads it to mirror,
 * anchor, turn, scale and finally position the texts. The offset that ComputeTextMatrix leaves on
 * the rep is what ModifyRep later starts from when it moves the rep in place. Graphic properties
 * are handed out by child position, so the order of blanking, symbol and texts has to hold.
 */
#include "QelEDrwAnnWithTextRangeVisu.h"

#include <array>
#include <cmath>

#include "QelDrwBlankBackground.h"
#include "QelDrwComplexTextRep.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwTextModify.h"

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelDrwBlankingToolbox.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

using Data = QelDrwTextRangeVisuData;

constexpr float kDefaultTextSize = 3.5F;
constexpr double kHalfTurn = 180;
// The symbol's strokes, after the blanking that stands first; children count from 0.
constexpr int kSymbolChild = 1;
// Texts stand after the blanking and the symbol; children count from 1.
constexpr int kFirstTextChild = 3;
// From this version on the annotation's own graphic properties colour its symbol.
constexpr int kFirstVersionWithOwnSymbolProperties = 27;

/// That of the annotation, else that of the view in space; 0 when neither decides.
int MirrorCandidate(QelBaseUnknown* annotation, const QelIView_var& view) {
  int candidate = 0;
  if (const QelIAnnMirrorable_var mirrorable = annotation) {
    candidate = static_cast<int>(mirrorable->GetMirror());
  }
  const QelIDft3DViewContext_var context = view;
  auto mirror = QelDftMirror::None;
  if (candidate != 0 || !context || QelFailed(context->GetMirror(mirror))) return candidate;
  const int value = static_cast<int>(mirror);
  // The range is checked because ReadView casts the number back to QelDftMirror.
  if (value >= static_cast<int>(QelDftMirror::None) &&
      value <= static_cast<int>(QelDftMirror::Both))
    return value;
  QEL_REPORT("Invalid values for QelDft3DContext!");
  return static_cast<int>(QelDftMirror::None);
}

// A make-up is looked for first; only a view without one is read as a view in space, and then the
// view angle in the block stays as it was.
void ReadView(QelBaseUnknown* annotation, const QelIView_var& view, Data& data) {
  if (const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(view)) {
    data.viewAngle = static_cast<float>(makeUp->GetAngle());
    const double scale = makeUp->GetScale();
    data.scale = scale == 0 ? 1.0F : static_cast<float>(scale);
  } else if (const QelIDft3DViewContext_var context = view) {
    // The ratio is the inverse of the scale: a ratio of 2 is stored as a scale of 0.5. One out of
    // range counts as 1.
    double ratio = context->GetRatio();
    if (ratio < GetDrwTolerance(QelDrwTolerance::MinRatio) ||
        ratio > GetDrwTolerance(QelDrwTolerance::MaxRatio)) {
      QEL_REPORT("Ratio out of range");
      ratio = 1;
    }
    data.scale = static_cast<float>(1 / ratio);
    // This overrides the scale mode of the text properties, so FillVisuData has to read that mode
    // before it calls ReadView.
    data.unscaled = false;
  }
  // Undecided is no mirroring here.
  const int candidate = MirrorCandidate(annotation, view);
  const std::optional<QelDrwMirrorCode> mirror = QelEDrwAnnWithTextRangeVisu::MirrorCodeOf(
      candidate == 0 ? QelDftMirror::None : QelDftMirror{candidate});
  // A mode without a code leaves the mirror that the block already holds.
  if (QEL_CHECK_MSG(mirror, "Invalid mirror mode!")) data.mirror = *mirror;
}

/// The translation that brings the point named by the anchor code onto the origin.
QelMathVector2D AnchorOffset(int code, const QelDrwTextExtents& box) {
  // With left 0, right 10, bottom -2 and top 4 the middles are -5 and -1, so code 25 shifts by
  // (-5, -1) and code 21 by (0, -4).
  const double middleX = -(box.left + box.right) / 2;
  const double middleY = -(box.bottom + box.top) / 2;
  switch (code) {
    case 21:
    case 31:
      return {-box.left, -box.top};
    case 22:
      return {-box.left, middleY};
    case 23:
      return {-box.left, -box.bottom};
    case 24:
      return {middleX, -box.top};
    case 25:
      return {middleX, middleY};
    case 26:
      return {middleX, -box.bottom};
    case 27:
    case 37:
      return {-box.right, -box.top};
    case 28:
      return {-box.right, middleY};
    case 29:
      return {-box.right, -box.bottom};
    // From here on heights are measured from y = 0 and the bottom of the box plays no part: with a
    // top of 4, code 32 shifts y by -2 and code 33 leaves it. Codes 34 and 35 leave x alone.
    case 32:
      return {-box.left, -box.top / 2};
    case 33:
      return {-box.left, 0};
    case 34:
      return {0, -box.top};
    case 35:
      return {0, -box.top / 2};
    case 38:
      return {-box.right, -box.top / 2};
    case 39:
      return {-box.right, 0};
    default:
      return {};
  }
}

/// An angle outside [-pi, pi] brought into it in one step; others, and those that are not
/// finite, stay as they are.
double Reduced(double angle) {
  if (!std::isfinite(angle) || std::abs(angle) <= QelPI) return angle;
  // The remainder is taken to the nearest whole turn, so 3/2 pi becomes -pi/2.
  return std::remainder(angle, 2 * QelPI);
}

bool IsNear(double a, double b) {
  return std::abs(a - b) < GetDrwTolerance(QelDrwTolerance::Angle);
}

}  // namespace

QelRef<Qel2DRep> QelEDrwAnnWithTextRangeVisu::BuildRep() { return BuildTextRangeRep(nullptr); }

QelRef<Qel2DRep> QelEDrwAnnWithTextRangeVisu::BuildDittoRep(QelBaseUnknown*,
                                                            const Qel3x3Matrix& matrix, int level) {
  // The ditto lives on this stack frame, so a kind's build may use the pointer during the call but
  // must not keep it.
  const Ditto ditto{.matrix = matrix, .level = level};
  return BuildTextRangeRep(&ditto);
}

QelRepChange QelEDrwAnnWithTextRangeVisu::ModifyRep(const QelNotification& notification) {
  const auto* move = QelCast<QelDrwTextModify>(&notification);
  if (!move) return QelExtIVisu::ModifyRep(notification);
  auto* bag = QelCast<QelDrwTextRangeBagRep>(GetRep());
  // A rep without a matrix is moved only if PlacesRepWithoutMatrix allows it; otherwise the move
  // counts as handled although nothing changes.
  if (!bag || (!bag->GetMatrix() && !PlacesRepWithoutMatrix())) {
    return QelRepChange::HandledInPlace;
  }

  if (bag->GetMatrix()) {
    // Turn, scale and mirroring stay in the matrix, while its translation goes back to the stored
    // offset before the move is applied. With an offset of 1 and an old x of 10, a move to 12
    // gives 13; without the reset the old position would be counted too, giving 23.
    Qel3x3Matrix atOrigin = *bag->GetMatrix();
    atOrigin.SetTranslation(bag->GetOriginOffset());
    bag->SetMatrix(atOrigin * move->Get3x3Matrix());
  } else {
    bag->SetMatrix(move->Get3x3Matrix());
  }
  AfterMove(*bag);

  const QelIVisProperties_var properties = this;
  if (BuildLeadersRepAfterMove(bag) < 1 || !QEL_CHECK_HANDLE(properties)) {
    return QelRepChange::HandledInPlace;
  }
  QelVisPropertiesValues values;
  // The leaders have just been rebuilt and need their line attributes again; the other children
  // were not rebuilt and are left alone.
  GetLineGraphicAttribute(*properties, values);
  for (const QelRef<Qel2DRep>& child : bag->GetChildren()) {
    if (auto* leader = QelCast<QelDrwLeaderRep>(child.Get())) leader->ApplyVisProperties(values);
  }
  return QelRepChange::HandledInPlace;
}

void QelEDrwAnnWithTextRangeVisu::FillVisuData(Data& data) {
  // The presets must come first: the half turn and the version read below come from the block, and
  // later reads overwrite presets only where they succeed.
  InitVisuData(data);
  const QelIDrwAnnotationComponent_var component = this;
  const QelIDrwTextProperties_var properties = this;
  const QelIDrwEltInView_var inView = this;
  if (!QEL_CHECK_HANDLE(component) || !QEL_CHECK_HANDLE(properties) || !QEL_CHECK_HANDLE(inView)) {
    return;
  }

  data.orientationReference = component->GetOrientationReference();
  // Stored degrees become radians after the half turn is added: 30 with a half turn is 210
  // degrees, about 3.67.
  const double degrees = component->GetOrientation() + (data.halfTurn ? kHalfTurn : 0);
  data.textAngle = static_cast<float>(degrees * QelDegreeToRadian);
  double x = 0, y = 0;
  component->GetPosition(x, y);
  data.positionX = static_cast<float>(x);
  data.positionY = static_cast<float>(y);

  int blanking = 0;
  QelGoOn(properties->GetBlanking(blanking), "a blanking that is not read draws none");
  data.blankingDisplay = BlankingDisplayOf(blanking);
  data.markedForLinking = QelDrwAnnotVersioningToolbox::IsMarkedForTTCLinking(this);
  const QelIDftElementWithStandard_var withStandard = this;
  const QelIDftAnnDataFromStd_var standard = withStandard ? withStandard->GetStandard() : nullptr;
  data.blankingMargin = BlankingMarginAroundValue(standard.Get());

  QelGoOn(properties->GetAnchorPoint(data.anchorPoint),
          "the kind's preset stays when none is read");
  data.unscaled = false;
  int linked = 0;
  // An annotation of version 0 is not asked for its scale mode and, like one whose mode cannot be
  // read, starts out as scaled.
  if (data.version > 0 && QelSucceeded(properties->GetScaleMode(linked)))
    data.unscaled = linked != 0;

  // A size of 0 is what texts of several sizes give: it counts as none.
  data.textSize = kDefaultTextSize;
  double size = 0;
  if (QelSucceeded(properties->GetFontSize(size)) && size != 0) {
    data.textSize = static_cast<float>(size);
  }

  if (const QelIView_var view = inView->GetView()) ReadView(this, view, data);
  // ReadView must have set the view angle by now. In a view turned by 30 degrees, a sheet-oriented
  // text of 0 degrees gets -30, so that its absolute angle is 0 again.
  if (IsSheetOriented(data.orientationReference)) data.textAngle -= data.viewAngle;
  data.absoluteAngle = data.viewAngle + data.textAngle;
}

void QelEDrwAnnWithTextRangeVisu::ComputeTextMatrix(QelDrwTextRangeBagRep* bag, const Data& data,
                                                    Qel3x3Matrix& matrix) {
  if (!bag) return;
  // The extents are measured before any turn or scale, so the mirror and the anchor, which use
  // them, have to be applied before ApplyRotationAndScale.
  const QelDrwTextExtents extents = GetTextExtents(*bag);
  if (data.mirrorStep) ApplyMirror(matrix, extents, data);
  if (data.anchorStep) ApplyAnchorTranslation(matrix, extents, data);
  ApplyRotationAndScale(*bag, matrix, data);
  // The offset is kept before the position is added, because ModifyRep combines it with a new
  // position.
  bag->SetOriginOffset(matrix.GetTranslation());
  matrix *= Qel3x3Matrix({1, 0}, {0, 1}, {data.positionX, data.positionY});
}

void QelEDrwAnnWithTextRangeVisu::ApplyMirror(Qel3x3Matrix& matrix,
                                              const QelDrwTextExtents& extents, const Data& data) {
  // The code is read as bits, so both mirrorings can apply at once.
  const int mirror = static_cast<int>(data.mirror);
  const bool inX = (mirror & static_cast<int>(QelDrwMirrorCode::LeftToRight)) != 0;
  const bool inY = (mirror & static_cast<int>(QelDrwMirrorCode::UpsideDown)) != 0;
  // x becomes left + right - x: with left 2 and right 6, 2 goes to 6 and 6 to 2, so the extents in
  // x still hold for the anchor step.
  if (inX) matrix *= Qel3x3Matrix({-1, 0}, {0, 1}, {extents.left + extents.right, 0});
  if (inY) matrix *= Qel3x3Matrix({1, 0}, {0, -1});
}

void QelEDrwAnnWithTextRangeVisu::ApplyAnchorTranslation(Qel3x3Matrix& matrix,
                                                         const QelDrwTextExtents& extents,
                                                         const Data& data) {
  matrix.SetTranslation(matrix.GetTranslation() + AnchorOffset(data.anchorPoint, extents));
}

void QelEDrwAnnWithTextRangeVisu::ApplyRotationAndScale(Qel2DBagRep& bag, Qel3x3Matrix& matrix,
                                                        const Data& data) {
  // The angle tested is the absolute one, which includes the view, not the text angle used for the
  // turn below. Turning each text about its own centre leaves its box in place, so the anchor
  // already applied still fits.
  if (data.mirrorStep && QelDftAnnotationToolBox::AngleIsOutsideMirrorLimit(data.absoluteAngle)) {
    TurnTextsUpsideDown(bag);
  }
  const double cosine = std::cos(data.textAngle);
  const double sine = std::sin(data.textAngle);
  matrix *= Qel3x3Matrix({cosine, sine}, {-sine, cosine});
  // Dividing by the scale offsets the view's own scaling: at 0.5 the texts are drawn twice as
  // large. The test for 0 guards the division, since ApplyDittoPlacement can also set the scale.
  const double factor = data.unscaled || data.scale == 0 ? 1.0 : 1.0 / data.scale;
  matrix *= Qel3x3Matrix({factor, 0}, {0, factor});
}

void QelEDrwAnnWithTextRangeVisu::TurnTextsUpsideDown(Qel2DBagRep& bag) {
  // GetChild counts from 1, so the last position is the child count itself.
  for (int position = kFirstTextChild; position <= bag.GetChildCount(); ++position) {
    auto* text = QelCast<QelDrwComplexTextRep>(bag.GetChild(position));
    // The test for empty lines also protects the call of front() below.
    if (!text || text->GetVisibleLines().empty()) continue;
    const Qel2DBoundingBox& box = text->GetBox();
    // A half turn about a centre c takes p to 2c - p, so the sum of the box's limits serves as the
    // translation: for x from 2 to 6 it is 8, and 2 lands on 6.
    const QelMathVector2D twiceCentre{box.XMin() + box.XMax(), box.YMin() + box.YMax()};
    const Qel3x3Matrix halfTurn({-1, 0}, {0, -1}, QelMathPoint2D{} + twiceCentre);
    text->SetLinesMatrix(text->GetVisibleLines().front().matrix * halfTurn);
  }
}

void QelEDrwAnnWithTextRangeVisu::ApplyDittoPlacement(const Qel3x3Matrix& matrix,
                                                      bool keepViewScale, Data& data) {
  const Qel3x3Matrix::Components axes = matrix.GetComponents();
  // Only the length of the first axis counts, so a matrix that scales its axes differently is
  // taken by its first one. A view scale of 0.5 and an axis of length 2 give 1 when the view scale
  // is kept, else 2.
  data.scale = static_cast<float>((keepViewScale ? data.scale : 1.0) * axes.first.Norm());
  const QelMathVector2D first = axes.first.Normalized();
  const QelMathVector2D second = axes.second.Normalized();
  // A negative cross product means that the axes have changed their handedness: (1, 0) and (0, -1)
  // give -1.
  const bool mirrors = first.Cross(second) < 0;
  const auto turn = static_cast<float>(QelMathVector2D{1, 0}.AngleTo(first));

  if (IsSheetOriented(data.orientationReference)) {
    // The absolute angle keeps the text angle as it was before the ditto is made up for. For a
    // text at 0.5 in a ditto that only flips y, the text angle becomes -0.5 with an upside-down
    // mirror, and the absolute angle stays 0.5.
    data.absoluteAngle = data.textAngle;
    if (mirrors) {
      data.textAngle = -data.textAngle;
      data.mirror = QelDrwMirrorCode::UpsideDown;
    }
    data.textAngle -= turn;
    return;
  }
  // Here the text turns with the ditto, so the text angle is left alone and only the absolute
  // angle, which decides whether texts are turned upside down, follows.
  double shown = static_cast<float>(data.textAngle + turn);
  if (mirrors) {
    // Half a turn is added and the result brought back into range: 0.5 becomes about 3.64 and then
    // -2.64.
    shown = Reduced(shown + QelPI);
    const double size = std::abs(shown);
    // Angles on an axis get a further quarter turn, and the sum is not reduced again: 0 becomes pi
    // above and 3/2 pi here.
    if (IsNear(size, 0) || IsNear(size, QelPI / 2) || IsNear(size, QelPI)) shown += QelPI / 2;
    data.mirror = QelDrwMirrorCode::LeftToRight;
  }
  data.absoluteAngle = static_cast<float>(shown);
}

QelRef<Qel2DCustomRep> QelEDrwAnnWithTextRangeVisu::CreateBlankingRep(const QelDrwTextExtents& box,
                                                                      QelDrwBlankingDisplay mode,
                                                                      float margin,
                                                                      BlankingBox bounds) {
  auto rep = QelMake<Qel2DCustomRep>();
  // With blanking off the polygon is still made, without margin and for picking only, so the rep
  // is never empty.
  const bool blanks = mode != QelDrwBlankingDisplay::None;
  const std::array<QelMathPoint2D, 4> corners{
      {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}}};
  QelDrwBlankingToolbox::Polygon polygon =
      QelDrwBlankingToolbox::GetBlankingPolygonFromPoints(corners, blanks ? margin : 0.0);
  const Qel2DBoundingBox given(box.left, box.right, box.bottom, box.top);
  // The box has to be taken from the polygon before the polygon is moved into the primitive below.
  rep->SetBoundingElement(bounds == BlankingBox::Grown ? Qel2DBoundingBox::Around(polygon) : given);
  rep->Add<Qel2DPolygonGP>(
      QelDftVisuToolbox::AttributesOf(mode == QelDrwBlankingDisplay::OverGeometry
                                          ? QelDftVisuObjectType::MaskOverGeometry
                                          : QelDftVisuObjectType::MaskUnderSymbol),
      std::move(polygon), blanks ? QelFillMode::Mask : QelFillMode::PickOnly);
  return rep;
}

QelIDftAnnDataFromStd_var QelEDrwAnnWithTextRangeVisu::GetStandardToDraw() {
  // An annotation that does not answer the activity interface counts as active.
  if (const QelIActivateInternal_var activity = this; activity && !activity->IsActive()) {
    return nullptr;
  }
  const QelIDftElementWithStandard_var withStandard = this;
  if (!QEL_CHECK_HANDLE(withStandard)) return nullptr;
  QelIDftAnnDataFromStd_var standard = withStandard->GetStandard();
  QEL_CHECK_POINTER_MSG(standard, "No Standard found");
  return standard;
}

void QelEDrwAnnWithTextRangeVisu::ApplyOwnProperties(Qel2DBagRep& bag) {
  const QelIVisProperties_var properties = this;
  if (!QEL_CHECK_HANDLE(properties)) return;
  QelVisPropertiesValues values;
  // Both reads fill the same block, so where both set an attribute the general one, read last,
  // wins.
  for (const auto geometry : {QelVisGeometry::Lines, QelVisGeometry::General}) {
    QelGoOn(properties->GetPropertiesAtt(values, QelVisPropertyType::All, geometry),
            "an attribute that is not read is left as it is");
  }
  SetLineGraphicAttribute(bag, QelVisPropertyType::All, values);
}

void QelEDrwAnnWithTextRangeVisu::SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                                                          const QelVisPropertiesValues& values) {
  const QelIVisProperties_var properties = this;
  if (!QEL_CHECK_HANDLE(properties)) return;
  const QelVisPropertiesValues own = GetOwnLineValues(*properties, values);
  const auto* bag = QelCast<Qel2DBagRep>(&rep);
  if (!bag) return;
  const QelList<QelRef<Qel2DRep>> children = bag->GetChildren();
  int position = 0;
  for (const QelRef<Qel2DRep>& child : children) {
    // The position advances for null children too, so that the symbol is still recognised by its
    // place.
    const int index = position++;
    // The kind's own treatment comes before the test for texts, so an override of ApplyToOwnChild
    // can claim a text as well.
    if (!child || ApplyToOwnChild(index, *child, own)) continue;
    if (QelCast<QelDrwComplexTextRep>(child.Get())) continue;
    ApplyToChild(*child, type, values);
  }
}

QelVisPropertiesValues QelEDrwAnnWithTextRangeVisu::GetOwnLineValues(
    QelIVisProperties& properties, const QelVisPropertiesValues& values) {
  // Starting from a copy means that an attribute the annotation cannot give keeps the value passed
  // in.
  QelVisPropertiesValues own = values;
  if (GetAnnotationVersion() < kFirstVersionWithOwnSymbolProperties) return own;
  using enum QelVisPropertyType;
  for (const auto read : {Color, Width, LineType}) {
    QelGoOn(
        properties.GetPropertiesAtt(own, read, QelVisGeometry::Lines, QelVisSubElement::FrameLines),
        "an attribute that is not read is the annotation's own");
  }
  return own;
}

bool QelEDrwAnnWithTextRangeVisu::ApplyToOwnChild(int position, Qel2DRep& child,
                                                  const QelVisPropertiesValues& own) {
  if (position != kSymbolChild) return false;
  using enum QelVisPropertyType;
  for (const auto type : {Color, Width, LineType}) {
    // The qualified call goes straight to the base class. An unqualified one would come back to
    // the walk above, which does nothing for a child that is not a bag.
    QelExtIVisu::SetLineGraphicAttribute(child, type, own);
  }
  return true;
}

void QelEDrwAnnWithTextRangeVisu::GetLineGraphicAttribute(QelIVisProperties& properties,
                                                          QelVisPropertiesValues& values) {
  QelExtIVisu::GetLineGraphicAttribute(properties, values);
}

QelResult QelEDrwAnnWithTextRangeVisu::AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) {
  auto* own = QelCast<QelDrwTextRangeBagRep>(&bag);
  // A bag of another class or data without points fails, whereas a missing standard does not: the
  // data then keeps the standard it came with.
  if (!own || data.points.empty()) return kQelFail;
  const QelIDftAnnDataFromStd_var standard = QelTextBasicServices::GetAnnStandard(this);
  if (standard) data.standard = standard.Get();
  return own->AddLeaderRep(data);
}

void QelEDrwAnnWithTextRangeVisu::RemoveLeaderReps(Qel2DBagRep& bag, int count) {
  auto* own = QelCast<QelDrwTextRangeBagRep>(&bag);
  // The count only decides whether leaders are removed; it is not passed on, so 1 and 3 have the
  // same effect.
  if (own && count > 0) own->RemoveLeaderReps();
}

double QelEDrwAnnWithTextRangeVisu::GetLinkedDeltaRatio(QelIDrwTextProperties& properties) {
  int linked = 0;
  QelGoOn(properties.GetScaleMode(linked), "a mode that is not read is not linked");
  if (linked == 1) return 1;
  const QelIDrwEltInView_var inView = this;
  if (!QEL_CHECK_HANDLE(inView)) return 1;
  const QelIView_var view = inView->GetView();
  if (!view) return 1;
  if (const QelIDft3DViewContext_var context = view) {
    const double ratio = context->GetRatio();
    // The ratio is tested before it is used as a divisor: 4 gives 0.25, and one out of range gives
    // 1.
    const bool usable = ratio >= GetDrwTolerance(QelDrwTolerance::MinRatio) &&
                        ratio <= GetDrwTolerance(QelDrwTolerance::MaxRatio) &&
                        std::abs(ratio) > GetDrwTolerance(QelDrwTolerance::Tiny);
    return usable ? 1 / ratio : 1;
  }
  const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(view);
  return makeUp ? makeUp->GetScale() : 1;
}
