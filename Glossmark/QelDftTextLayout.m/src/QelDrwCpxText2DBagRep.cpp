/*
 * Builds a text annotation as a bag of children and computes the matrix that places it. `Init`
 * stores the placement, adds the laid-out text or a given content as child 1, then the frame, and
 * ends with `EvaluateMatrix`. `box_` grows along the way, from the first child to the frame, and
 * the anchor, leader and highlight code all read it. Children are found by position and type, so
 * the text has to stay first. Editing calls are passed on to the laid-out text.
 */
#include "QelDrwCpxText2DBagRep.h"

#include "QelDrwAnchorCode.h"
#include "QelDrwComplexTextRep.h"
#include "QelListPtrQelDrwTextGroup.h"

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/drafting/QelDrwAnnFrameRep.h"
#include "platform/system/QelBuffer.h"
#include "platform/visu/QelPaths.h"

namespace {

using Transformation = QelMathTransformation2D;

// Anchor codes from 0 to 63 and versions from 0 to 15 are accepted; the setters drop the others.
constexpr int kAnchorCodeLimit = 64;
constexpr int kVersionLimit = 16;
constexpr int kAnchorRows = 3;
// From version 1 to this one, a text anchored on its cap line is mirrored about its first line.
constexpr int kLastVersionMirroredOnCap = 7;

bool IsBelow(int value, int limit) { return value >= 0 && value < limit; }

bool Has(QelDrwMirrorCode code, QelDrwMirrorCode direction) {
  return (static_cast<int>(code) & static_cast<int>(direction)) != 0;
}

bool IsDatum(QelDrwTextKind kind) {
  return kind == QelDrwTextKind::DatumFeature || kind == QelDrwTextKind::DatumTarget;
}

// An anchor code in its parts; `point` runs from 1 to 9 by columns from the top left.
struct Anchor {
  // `type` is computed from `point`, so `point` has to stay declared first: members are
  // initialized in the order of their declaration.
  explicit Anchor(int code)
      : point(code % kAnchorCodesPerType), type(QelDrwAnchorType{code - point}) {}

  // 0 on the left or at the top, 1 on the right or at the bottom.
  double Across() const { return (point - 1) / kAnchorRows * 0.5; }
  // The remainder gives the row and the whole quotient the column: point 8 has 7 / 3 = 2 and 7 % 3
  // = 1, so it lies on the right, halfway down.
  double Down() const { return (point - 1) % kAnchorRows * 0.5; }

  int point;
  QelDrwAnchorType type;
};

std::vector<double> AttachHeights(const QelDrwComplexTextRep* text, const Qel2DBoundingBox& box,
                                  int mode) {
  using Bag = QelDrwCpxText2DBagRep;
  // Without several lines to choose from, `mode` only decides between the middle and the bottom of
  // the box.
  if (!text || text->GetNbLines() == 1) {
    return {mode == Bag::kAttachMiddle ? box.Center().y : box.YMin()};
  }

  const auto firstLine = text->GetLineExtent(1);
  if (mode == Bag::kAttachMiddle) return {(firstLine.bottom + firstLine.top) / 2};
  if (mode < Bag::kAttachUnderFirstLine) return {box.YMin()};
  // A text without lines still gets one height here, as the loop below would give none.
  if (mode == Bag::kAttachUnderFirstLine || text->GetNbLines() == 0) return {firstLine.bottom};
  std::vector<double> heights;
  for (const QelDrwComplexTextLine& line : text->GetVisibleLines()) {
    // The bottom of a line is in its own coordinates; the translation of its matrix brings it into
    // those of the text.
    heights.push_back(line.matrix.GetTranslation().y + line.bottom);
  }
  return heights;
}

QelDrwComplexTextVisuData WrappedInCell(const QelDrwComplexTextVisuData& visuData) {
  QelDrwComplexTextVisuData layout = visuData;
  layout.wrappingActive = true;
  layout.wrappingWidth = QelDrwCpxText2DBagRep::_FakeWrapping;
  return layout;
}

}  // namespace

// Shared by all bags and read while `Init` runs, so it has to be set before and put back to 0
// after, or the next text is wrapped too.
float QelDrwCpxText2DBagRep::_FakeWrapping = 0;

QelResult QelDrwCpxText2DBagRep::Init(const QelListPtrQelDrwTextGroup* runs,
                                      const QelIDftAnnDataFromStd* standardData,
                                      QelGraphicAttributeSet attributes,
                                      const QelDrwHeaderGroup* header,
                                      const QelDrwComplexTextVisuData& visuData,
                                      QelRef<Qel2DRep> contentRep,
                                      QelRef<QelAnnFrameContentBehavior> behavior) {
  ResetBoundingElement();
  // Such a bag gets no child and no matrix, yet the result is a success, so a caller has to look
  // for the text rep to tell.
  if (!QelIsAdmissible(visuData.positionX) || !QelIsAdmissible(visuData.positionY) ||
      !QelIsAdmissible(visuData.scale)) {
    return kQelOk;
  }
  TakePlacement(visuData);

  if (contentRep) {
    frameContentBehavior_ = std::move(behavior);
    QEL_TRY(AddChild(std::move(contentRep)));
    box_ = GetBoxOfFirstChild();
  } else {
    // A negative width counts as none, in line with the test below.
    cellWrapping_ = std::max(_FakeWrapping, 0.0F);
    auto text =
        _FakeWrapping > 0
            ? QelDrwComplexTextRep::Create(runs, header, standardData, attributes,
                                           WrappedInCell(visuData))
            : QelDrwComplexTextRep::Create(runs, header, standardData, attributes, visuData);
    // The box is read first, because the next line moves the rep away.
    box_ = text->GetBox();
    QEL_TRY(AddChild(std::move(text)));
  }
  // The frame has to come before the matrix: it enlarges `box_`, on which the anchors of the type
  // with frame rest.
  AddFrame(runs, attributes, visuData);
  EvaluateMatrix();
  return kQelOk;
}

void QelDrwCpxText2DBagRep::TakePlacement(const QelDrwAnnotationVisuData& visuData) {
  anchorTranslation_ = {};
  textAngle_ = visuData.textAngle;
  // The further angle and scale start afresh, so they have to be set after `Init` and followed by
  // `EvaluateMatrix`.
  otherAngle_ = 0;
  scale_ = visuData.fixedScale ? 1 : visuData.scale;
  otherScale_ = 1;
  position_ = {visuData.positionX, visuData.positionY};
  SetOrientationReference(visuData.orientationReference);
  SetMirror(visuData.mirror);
  SetAnchorPointType(visuData.anchorPoint);
  SetVersion(visuData.version);
}

void QelDrwCpxText2DBagRep::AddFrame(const QelListPtrQelDrwTextGroup* runs,
                                     QelGraphicAttributeSet attributes,
                                     const QelDrwComplexTextVisuData& visuData) {
  const bool isDatum = IsDatum(visuData.annotationKind);
  QelRef<QelDrwAnnFrameRep> frame;
  if (visuData.frameData.type != QelDrwFrameType::None) {
    // The list counts from 1. Only a datum passes on the size of its first run; the other kinds
    // pass 0.
    const bool sized = isDatum && runs && !runs->IsEmpty();
    const double firstRunSize = sized ? (*runs)[1].Real(QelDrwTextProperty::Size) : 0;
    frame = QelDrwAnnFrameRep::CreateFrameRep(box_, visuData.frameData, attributes,
                                              visuData.annotationKind, firstRunSize);
  }

  if (visuData.textBoxDisplay == QelDftTextBoxDisplay::Value) {
    if (!frame) return;
    // For a datum the box of the frame replaces that of the text; otherwise the two are joined.
    if (isDatum) box_ = {};
    box_.Add(frame->GetBox());
    AddChildIfAny(frame);
  } else if (QelDrwComplexTextRep* text = GetComplexTextRep()) {
    // The frame is not drawn, but the box that stands for the text is as large.
    if (frame) box_ = frame->GetBox();
    // Here the frame served only to be measured and is not added as a child.
    text->ReplaceBoxRectangle(attributes, frame ? std::optional(box_) : std::nullopt);
  }
}

void QelDrwCpxText2DBagRep::EvaluateMatrix() {
  const QelDrwComplexTextRep* text = GetComplexTextRep();
  if (!text && !QelCast<Qel2DBagRep>(GetChild(1))) return;
  // Strictly above, since a code is its type plus a point of at least 1. The other anchors go by
  // the first child alone.
  const bool withFrame = anchorPoint_ > static_cast<int>(QelDrwAnchorType::WithFrame);
  const Qel2DBoundingBox box = withFrame ? box_ : BoxOfFirstChild(text);

  // The left factor applies first: mirror, bring the anchor to the origin, turn and scale about
  // it, then move. At scale 2 and without rotation, a point 4 to the right of the anchor ends 2 to
  // the right of `position_`.
  Transformation placement =
      Mirroring(box, text) * Transformation::Translation(TranslationToAnchor(box, text));
  if (const float angle = textAngle_ + otherAngle_; angle != 0) {
    placement *= Transformation::Rotation(angle);
  }
  // A divisor of 0 leaves the size as it is instead of dividing by it.
  if (const double divisor = double{otherScale_} * scale_; divisor != 0) {
    placement *= Transformation::Scaling(1 / divisor);
  }
  // Taken before the position is added, so it is already turned and divided: -10 at scale 2 gives
  // -5.
  anchorTranslation_ = placement.GetTranslation();
  SetMatrix(placement * Transformation::Translation(position_));
}

Transformation QelDrwCpxText2DBagRep::Mirroring(const Qel2DBoundingBox& box,
                                                const QelDrwComplexTextRep* text) const {
  if (mirror_ == QelDrwMirrorCode::None) return {};
  // Mirrored about its own centre a box covers the same area, so the anchor translation can use
  // the box as it was.
  QelMathVector2D center = box.Center().AsVector();
  if (text && version_ >= 1 && version_ <= kLastVersionMirroredOnCap &&
      IsTextAnchorCode(anchorPoint_) &&
      Anchor(anchorPoint_).type == QelDrwAnchorType::CapAndBaseline) {
    // Only the height changes, to half the top of the line metrics; left and right still swap
    // about the centre of the box.
    center.y = text->GetLineMetrics(anchorPoint_).top / 2;
  }
  const double x = Has(mirror_, QelDrwMirrorCode::LeftToRight) ? -1 : 1;
  const double y = Has(mirror_, QelDrwMirrorCode::UpsideDown) ? -1 : 1;
  return Transformation::Translation(-center) * Transformation::AxisScaling(x, y) *
         Transformation::Translation(center);
}

QelMathVector2D QelDrwCpxText2DBagRep::TranslationToAnchor(const Qel2DBoundingBox& box,
                                                           const QelDrwComplexTextRep* text) const {
  if (frameContentBehavior_) {
    // The behavior may give no translation, and then the box decides as for a text.
    if (const auto own = frameContentBehavior_->GetTranslationToAnchorPoint(anchorPoint_)) {
      return *own;
    }
  }
  if (!IsTextAnchorCode(anchorPoint_)) return {};

  const Anchor anchor(anchorPoint_);
  double top = box.YMax();
  double bottom = box.YMin();
  if (text && anchor.type != QelDrwAnchorType::WithFrame) {
    const auto metrics = text->GetLineMetrics(anchorPoint_);
    top = metrics.top;
    // With a box bottom of -12 and a metrics bottom of -2, the lower anchors lie at -10.
    bottom -= metrics.bottom;
  }
  // For point 5, x from 0 to 40, top 4 and bottom -10, the anchor is (20, -3) and the translation
  // (-20, 3).
  return {-std::lerp(double{box.XMin()}, double{box.XMax()}, anchor.Across()),
          -std::lerp(top, bottom, anchor.Down())};
}

void QelDrwCpxText2DBagRep::RemoveLeaders(int count) {
  static const QelMetaClass& leaderRep = QelMetaClass::Named("QelDrwLeaderRep");
  // Going backwards keeps the positions still to visit valid after a removal. Other children do
  // not use up `count`, and child 1 is never reached.
  for (int position = GetChildCount(); position > 1 && count > 0; --position) {
    if (!GetChild(position)->MetaObject().IsAKindOf(leaderRep)) continue;
    RemoveChildAt(position);
    --count;
  }
}

QelResult QelDrwCpxText2DBagRep::GetPointsForLeader(bool framed, int attachMode,
                                                    QelList<QelMathPoint2D>& points) const {
  // The mode is checked for a framed text too, though only the corners are used there.
  QEL_REQUIRE(attachMode <= kAttachUnderEachLine && points.IsEmpty());
  if (framed) {
    const auto corners = GetFrameBox().Corners();
    points.Items().assign(corners.begin(), corners.end());
    return kQelOk;
  }
  // Each height gives its left point, then its right one, at the sides of the whole box and not of
  // the line.
  for (const double y : AttachHeights(GetComplexTextRep(), box_, attachMode)) {
    points.Append({box_.XMin(), y});
    points.Append({box_.XMax(), y});
  }
  return kQelOk;
}

Qel2DRep* QelDrwCpxText2DBagRep::GetTextRep() const {
  return GetComplexTextRep() || QelCast<Qel2DBagRep>(GetChild(1)) ? GetChild(1) : nullptr;
}

QelDrwComplexTextRep* QelDrwCpxText2DBagRep::GetComplexTextRep() const {
  return QelCast<QelDrwComplexTextRep>(GetChild(1));
}

QelDrwAnnFrameRep* QelDrwCpxText2DBagRep::GetFrameRep() const {
  // Without a frame the second child may be a leader, which the cast turns into null.
  return QelCast<QelDrwAnnFrameRep>(GetChild(2));
}

Qel2DBoundingBox QelDrwCpxText2DBagRep::GetBoxOfFirstChild() const {
  return BoxOfFirstChild(GetComplexTextRep());
}

Qel2DBoundingBox QelDrwCpxText2DBagRep::BoxOfFirstChild(const QelDrwComplexTextRep* text) const {
  // Without `text` the first child is used directly, so callers make sure that there is one.
  return text ? text->GetBox() : GetChild(1)->GetBoundingElement();
}

QelResult QelDrwCpxText2DBagRep::GetTextBox(Qel2DBoundingBox& box, bool withFrame) const {
  QEL_REQUIRE_POINTER(withFrame || GetTextRep());
  box = withFrame ? box_ : GetBoxOfFirstChild();
  return kQelOk;
}

Qel2DBoundingBox QelDrwCpxText2DBagRep::GetFrameBox() const {
  const QelDrwAnnFrameRep* frame = GetFrameRep();
  return frame ? frame->GetBox() : box_;
}

int QelDrwCpxText2DBagRep::GetCharLocation(int primitiveIndex, int charInPrimitive) const {
  const QelDrwComplexTextRep* text = GetComplexTextRep();
  return QEL_CHECK_POINTER(text) ? text->GetCharLocation(primitiveIndex, charInPrimitive) : 0;
}

void QelDrwCpxText2DBagRep::GetGunBoundingBox(int start, int end, float*& points,
                                              int& count) const {
  const QelDrwComplexTextRep* text = GetComplexTextRep();
  // Without a laid-out text, `points` and `count` keep their values.
  if (!QEL_CHECK_POINTER(text)) return;
  std::vector<float> coordinates;
  for (const auto [x, y] : text->GetSelectionOutline(start, end)) {
    coordinates.insert(coordinates.end(), {static_cast<float>(x), static_cast<float>(y)});
  }
  // The old buffer is freed, so `points` has to be null or come from `malloc` on entry.
  std::free(points);
  points = coordinates.empty() ? nullptr : QelCopyToBuffer(coordinates);
  // Counts points, not floats: an outline of 8 corners has 16 coordinates and gives 8.
  count = points ? static_cast<int>(coordinates.size() / 2) : 0;
}

void QelDrwCpxText2DBagRep::SetEditMode() {
  QelDrwComplexTextRep* text = GetComplexTextRep();
  if (QEL_CHECK_POINTER(text)) text->SetEditMode();
}

void QelDrwCpxText2DBagRep::ResetEditMode() {
  QelDrwComplexTextRep* text = GetComplexTextRep();
  if (QEL_CHECK_POINTER(text)) text->ResetEditMode();
}

void QelDrwCpxText2DBagRep::SetAnchorPointType(int code) {
  if (IsBelow(code, kAnchorCodeLimit)) anchorPoint_ = code;
}

void QelDrwCpxText2DBagRep::SetMirror(QelDrwMirrorCode mirror) {
  if (mirror >= QelDrwMirrorCode::None && mirror <= QelDrwMirrorCode::Both) mirror_ = mirror;
}

void QelDrwCpxText2DBagRep::SetOrientationReference(DftOrientationReference reference) {
  using enum DftOrientationReference;
  if (reference >= Sheet && reference <= FixedInView) orientationReference_ = reference;
}

void QelDrwCpxText2DBagRep::SetVersion(int version) {
  if (IsBelow(version, kVersionLimit)) version_ = version;
}

void QelDrwCpxText2DBagRep::DrawPath(QelRender& render, QelRepPath& path) const {
  static const QelMetaClass& tableRep = QelMetaClass::Named("QelDrwTable2DBagRep");
  const auto isTable = [](const QelRep* parent) {
    return parent->MetaObject().IsAKindOf(tableRep);
  };
  // Under a table this returns before the base class draws, so the outline is left out as well.
  if (std::ranges::any_of(GetParents(), isTable)) return;

  Qel2DBagRep::DrawPath(render, path);
  if (path.GetInteractiveContext() == QelInteractiveContext::None || !IsHighlighted()) return;
  QelGraphicAttributeSet attributes = GetGraphicAttributeSet();
  QelDftVisuToolbox::SetVisualPriority(QelDftVisuObjectType::Text, attributes);
  attributes.SetLineType(kQelChainLine);
  attributes.SetColorIndex(QelColorIndex::Highlight);
  // `box_` is given before the matrix, so the polygon needs this transformation. The object has a
  // name so that it lasts until the polygon is drawn.
  const QelRender::SubRender placed(render, GetTransformation());
  render.DrawPolygon(box_.Corners(), QelFillMode::Outline, attributes);
}
