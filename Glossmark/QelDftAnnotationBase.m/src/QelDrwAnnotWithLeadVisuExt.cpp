/*
 * Builds the reps of an annotation's leaders, and of the leaders that hang on them, and supplies
 * the line and colour attributes they are drawn with. A build removes the old reps, gathers what
 * the leaders share, then draws them one by one, so that one that fails does not stop the others.
 * An own leader is mapped to the bag, extended to its anchor and interrupted where it crosses the
 * frame. The signed frame type, the text size kept for moves and the guard against re-entry live
 * in the object, so the order of these steps matters.
 */
#include "QelDrwAnnotWithLeadVisuExt.h"

#include <algorithm>

#include "GlossmarkSwitches.h"
#include "QelDftKindDescription.h"
#include "QelDrwBlankBackground.h"
#include "QelDrwFrameCrossings.h"
#include "QelDrwLeaderDisplay.h"
#include "QelDrwLeaderPoints.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwLeaderTree.h"
#include "QelDrwTextSpan.h"
#include "QelIDrwLeaderModel.h"

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwFrameData.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelPaths.h"
#include "platform/visu/QelVisuToolboxes.h"

/// What the leaders of one build share.
struct QelDrwAnnotWithLeadVisuExt::Build {
  // The bag and the standard are borrowed for the length of one build; a Build must not be kept
  // after it.
  Qel2DBagRep& bag;
  QelIDftAnnDataFromStd& standard;
  // Leader points pass through this before use, so that they can be compared with the anchors and
  // the contour taken from the bag.
  QelMathTransformation2D toBag;
  QelDrwBlankBackground blanking;
  Anchors anchors{};
  QelList<QelMathPoint2D> contour{};
  /// The size of the text, read once for all leaders; none when unread or mixed.
  std::optional<double> textSize{};
};

namespace {

// Before it the sign of an anchor code had no meaning.
constexpr int kFirstVersionWithFreeAnchors = 5;
// Leaders of these versions draw their anchor symbols at one size, whatever that of the text.
constexpr int kFirstLeaderVersionWithFixedSize = 6;
constexpr int kLastLeaderVersionWithFixedSize = 11;
constexpr int kFirstLeaderVersionWithLineScales = 15;

// Of the additional line of a leader on a leader.
constexpr double kCarriedLineGap = 1;
constexpr double kCarriedLineOverrun = 2;

constexpr QelDrwLeaderRepData::End kPresetHead{.symbol = QelSymbolType::SimpleArrow};

// Safe for the lowest integer too.
int Magnitude(int code) { return std::abs(std::max(code, -std::numeric_limits<int>::max())); }

bool HasStandardBehavior(const QelIDftElementWithLeader_var& element) {
  bool standard = false;
  if (element) QelGoOn(element->GetStandardBehavior(&standard), "a flag that is not read is off");
  return standard;
}

// At a caret the text properties give the size of what would be typed next, which all texts share.
QelResult ReadTextSize(QelIDrwTextProperties& properties, double& size) {
  const QelIDrwSubString_var selection = &properties;
  const QelIDrwText_var text = &properties;
  int start = 0, end = 0, uniform = 0;
  // Only the answer kQelFalse marks a caret. A selection, a failed query or a text without these
  // interfaces reads the font size from the properties instead.
  const bool atCaret =
      text && selection &&
      selection->GetSubString(start, end, QelDrwSubStringMode::Positions) == kQelFalse;
  return atCaret ? text->GetTextProperty(QelDrwTextProperty::Size, kWholeText.start, kWholeText.end,
                                         size, uniform)
                 : properties.GetFontSize(size);
}

// Texts of several sizes give a size of 0, which counts as none.
std::optional<double> ReadLeaderTextSize(QelIDrwTextProperties& properties) {
  double size = 0;
  if (QelFailed(ReadTextSize(properties, size)) || size == 0) return std::nullopt;
  return size;
}

// Versions 6 to 11 take the default size whatever the text; older and later ones take the size of
// the text, or the default where that is unknown. With a text size of 5, version 5 gives 5,
// version 8 the default and version 12 again 5.
float AnchorSymbolSize(std::optional<double> textSize, int leaderVersion) {
  constexpr double kDefault = QelDrwLeaderRepData::Anchor::kDefaultSize;
  const bool fixed = leaderVersion < kFirstLeaderVersionWithFixedSize
                         ? !textSize
                         : leaderVersion <= kLastLeaderVersionWithFixedSize;
  return static_cast<float>(fixed ? kDefault : textSize.value_or(kDefault));
}

QelLeaderAnchorSymbol AnchorSymbolOf(QelIDrwLeaderModel& model) {
  auto symbol = QelLeaderAnchorSymbol::None;
  // A failed call counts as no symbol, even if it has written to the variable.
  return QelSucceeded(model.GetAnchorSymbol(symbol)) ? symbol : QelLeaderAnchorSymbol::None;
}

std::optional<QelDrwOrientationType> OrientationOf(QelIDrwLeader& leader) {
  const QelIDrwAssociativeOrientation_var link = leader.GetOrientAssoc();
  return link ? std::optional(link->GetOrientationType()) : std::nullopt;
}

QelMathDirection2D DirectionAtAnchor(const QelList<QelMathDirection2D>& directions, int anchor,
                                     std::span<const QelMathPoint2D> points) {
  if (directions.HasPosition(anchor)) return directions[anchor];
  return points.size() > 1 ? points[points.size() - 2] - points.back() : QelMathDirection2D();
}

// A leader on a leader shows its own anchor symbol where it hangs, turned along its last segment
// (from that point back to the one before; no direction for a single point).
void ShowAnchorSymbolAtEnd(QelIDrwLeaderModel& model, std::optional<double> textSize, int version,
                           QelDrwLeaderRepData& data) {
  data.anchor.symbol = AnchorSymbolOf(model);
  data.anchor.size = AnchorSymbolSize(textSize, version);
  data.anchor.index = static_cast<int>(data.points.size());
  if (data.points.size() < 2) return;
  const QelMathVector2D last = data.points[data.points.size() - 2] - data.points.back();
  // Two end points at the same place give a segment without direction, so the preset direction
  // stays.
  if (!last.IsZero()) data.anchor.direction = QelMathDirection2D(last);
}

std::optional<QelDrwLeaderRepData::AdditionalLine> GetAdditionalLine(
    QelIDrwLeader& leader, QelMathPoint2D tip, const QelMathTransformation2D& toBag, double gap,
    double overrun) {
  const auto start = QelDftAnnotationToolBox::GetAdditionnalLine(&leader, tip, toBag, gap);
  if (!start) return std::nullopt;
  return QelDrwLeaderRepData::AdditionalLine{*start, overrun};
}

}  // namespace

// Counts the annotation's own leaders together with those that hang on them. The comparison after
// the increment holds for each leader, which keeps the walk going.
int QelDrwAnnotWithLeadVisuExt::CountLeaders(const QelIDrwEltWithLeader_var& element) {
  int count = 0;
  VisitLeaderTree(element, [&count](QelIDrwEltWithLeader&, QelIDrwLeader&) { return ++count > 0; });
  return count;
}

// Any mode but 1 and 2 blanks nothing, negative ones included.
QelDrwBlankingDisplay QelDrwAnnotWithLeadVisuExt::BlankingDisplayOf(int mode) {
  if (mode == 1) return QelDrwBlankingDisplay::Background;
  return mode == 2 ? QelDrwBlankingDisplay::OverGeometry : QelDrwBlankingDisplay::None;
}

// Translates by enumerator and not by number, so the two enums need not count alike. A value
// outside the four gives an empty optional, which a caller must tell apart from the code None, a
// valid answer.
std::optional<QelDrwMirrorCode> QelDrwAnnotWithLeadVisuExt::MirrorCodeOf(QelDftMirror mirror) {
  switch (mirror) {
    case QelDftMirror::None:
      return QelDrwMirrorCode::None;
    case QelDftMirror::LeftToRight:
      return QelDrwMirrorCode::LeftToRight;
    case QelDftMirror::UpsideDown:
      return QelDrwMirrorCode::UpsideDown;
    case QelDftMirror::Both:
      return QelDrwMirrorCode::Both;
    default:
      return std::nullopt;
  }
}

// A call that arrives while this object is already building its leaders answers 0 and leaves the
// bag alone. The flag goes up before the standard is asked for, so that a call back from there is
// caught too. BuildLeaders has no such guard and relies on its callers for it.
int QelDrwAnnotWithLeadVisuExt::BuildLeadersRep(Qel2DBagRep* bag) {
  if (!QEL_CHECK_POINTER(bag) || buildingLeaders_) return 0;
  const QelScopedValue building(buildingLeaders_, true);

  const QelIDrwEltWithLeader_var element = QelOwnLeaders(this);
  if (!element) return 0;
  const QelIDftElementWithStandard_var withStandard = this;
  if (!QEL_CHECK_HANDLE(withStandard)) return 0;
  const QelIDftAnnDataFromStd_var standard = withStandard->GetStandard();
  return BuildLeaders(*bag, element, standard.Get());
}

// While the moving flag is up, PrepareBuild reuses the text size of an earlier build instead of
// reading it again. The scoped value restores the flag on return, so the next ordinary build reads
// the size afresh.
int QelDrwAnnotWithLeadVisuExt::BuildLeadersRepAfterMove(Qel2DBagRep* bag) {
  const QelScopedValue moving(movingLeaders_, true);
  return BuildLeadersRep(bag);
}

// The caller supplies the standard, so the annotation need not answer QelIDftElementWithStandard
// here. A null standard is refused in BuildLeaders.
int QelDrwAnnotWithLeadVisuExt::BuildLeadersRep(Qel2DBagRep* bag, QelIDftAnnDataFromStd* standard) {
  if (!QEL_CHECK_POINTER(bag) || buildingLeaders_) return 0;
  const QelScopedValue building(buildingLeaders_, true);

  const QelIDrwEltWithLeader_var element = QelOwnLeaders(this);
  return element ? BuildLeaders(*bag, element, standard) : 0;
}

// The answer counts the leaders of the tree, not the reps that were added: two own leaders with
// one hanging on the first give 3, even if one of them could not be drawn. Without own leaders it
// returns 0 before the removal, so the bag stays as it is.
int QelDrwAnnotWithLeadVisuExt::BuildLeaders(Qel2DBagRep& bag,
                                             const QelIDrwEltWithLeader_var& element,
                                             QelIDftAnnDataFromStd* standard) {
  if (!QEL_CHECK_MSG(standard, "No Standard found")) return 0;
  const int ownCount = element->GetNbLeader();
  if (ownCount < 1) return 0;

  const int total = CountLeaders(element);
  // The old reps must go before PrepareBuild, which reads the anchor points and the frame from the
  // same bag and should find no leaders of an earlier build in it.
  RemoveLeaderReps(bag, total);
  const Build build = PrepareBuild(bag, *element, *standard);
  for (int index = 1; index <= ownCount; ++index) {
    if (const QelIDrwLeader_var leader = element->GetLeader(index))
      QelGoOn(BuildLeaderRep(build, *leader), "each leader is drawn on its own");
  }
  return total;
}

QelDrwAnnotWithLeadVisuExt::Build QelDrwAnnotWithLeadVisuExt::PrepareBuild(
    Qel2DBagRep& bag, QelIDrwEltWithLeader& element, QelIDftAnnDataFromStd& standard) {
  Build build{bag, standard, ViewToBag(bag), GetBlankBackgroundParameters(this)};
  const bool standardBehavior = HasStandardBehavior(this);
  Anchors& anchors = build.anchors;
  anchors.standard = QelStandardCodeOf(standard.GetName());
  QelGoOn(element.GetAnchorDeltasAndVectors(anchors.deltas, anchors.directions),
          "the leaders are drawn from the offsets that are read");
  anchors.points = GetAnchorPoints(bag, anchors.standard, standardBehavior);
  build.contour = GetFramePoints(bag);
  // The first move still reads the size, as nothing is kept yet. A separate flag records the read
  // because an empty size is a valid result too, for a text of mixed sizes, and must not be read
  // again at each move.
  if (!movingLeaders_ || !leaderTextSizeRead_) {
    const QelIDrwTextProperties_var properties = this;
    leaderTextSize_ = properties ? ReadLeaderTextSize(*properties) : std::nullopt;
    leaderTextSizeRead_ = true;
  }
  build.textSize = leaderTextSize_;

  // The sign of the frame type carries the standard behaviour: code 3 is stored as -3 with it and
  // as 3 without. Taking the magnitude first makes a repeated build give the same sign. This has
  // to be done before a leader is built, since AddFrameInterruptions hands the signed type to the
  // computation of the crossings.
  const int frameCode = Magnitude(static_cast<int>(_FrameType));
  _FrameType = QelDrwFrameType{standardBehavior ? -frameCode : frameCode};
  anchors.gap = static_cast<float>(GetLeaderGap(anchors.standard));
  return build;
}

QelResult QelDrwAnnotWithLeadVisuExt::BuildLeaderRep(const Build& build, QelIDrwLeader& leader) {
  const QelIDrwLeaderModel_var model = &leader;
  QEL_REQUIRE_HANDLE(model);
  const QelIDrwTextProperties_var properties = this;
  QEL_REQUIRE_HANDLE(properties);

  QelDrwLeaderRepData data{.points = Mapped(leader.GetPoints(), build.toBag)};
  // The steps that follow read the first and the last point without asking again, so an empty
  // leader has to stop here.
  if (data.points.empty()) return kQelFail;
  QelGoOn(model->GetLeaderVersion(data.version),
          "a leader that was never stamped draws as one of the first version");
  data.anchor.symbol = AnchorSymbolOf(*model);
  data.anchor.size = AnchorSymbolSize(build.textSize, data.version);

  // The result is held back so that the leaders hanging on this one are built even when its own
  // rep fails. They come second and so follow their carrier into the bag.
  const QelResult result = AddOwnRep(build, leader, std::move(data));
  BuildLeadersOfLeaderRep(build, leader);
  return result;
}

// Completes the data step by step, and the first step that fails leaves the leader without a rep.
// The points have to be extended to the anchor before the crossings are computed, or the last
// stretch, which reaches the annotation, would not be interrupted by the frame.
QelResult QelDrwAnnotWithLeadVisuExt::AddOwnRep(const Build& build, QelIDrwLeader& leader,
                                                QelDrwLeaderRepData data) {
  const Anchors& anchors = build.anchors;
  data.head = kPresetHead;
  QEL_TRY(GetLeaderSymbol(anchors.standard, leader, data.head));

  const int code = leader.GetAnchorPoint();
  const bool signless = GetAnnotationVersion() < kFirstVersionWithFreeAnchors;
  // Below annotation version 5 the sign is dropped, so -3 means anchor 3. From version 5 on a
  // negative code becomes 0, which lets AddAnchorPoints choose the anchor by distance.
  LeaderPath path{std::move(data.points), signless ? Magnitude(code) : std::max(code, 0),
                  OrientationOf(leader)};
  QEL_TRY(AddAnchorPoints(anchors, path));
  // The points were moved into the path and come back with the bend and the anchor at their end.
  // The front is still the tip, which the additional line starts from.
  data.points = std::move(path.points);
  data.anchor.index = path.bend;
  data.anchor.direction = DirectionAtAnchor(anchors.directions, path.anchor, data.points);

  // A leader stamped before version 15 takes the default scales, whatever GetAdditionalLineScales
  // would answer for the annotation.
  const AdditionalLineScales scales = data.version >= kFirstLeaderVersionWithLineScales
                                          ? GetAdditionalLineScales()
                                          : AdditionalLineScales();
  data.head.additionalLine =
      GetAdditionalLine(leader, data.points.front(), build.toBag, scales.gap, scales.overrun);
  data.gaps = GapsOf(leader);
  QEL_TRY(AddFrameInterruptions(data.points, data.gaps, build.contour.Items()));

  data.standard = &build.standard;
  data.blanking = build.blanking.ForHead();
  // The size is half the distance between the first two anchor points, for instance 5 when they
  // lie 10 apart, and 0 when there are fewer than two.
  data.movable = {
      .size = anchors.points.Size() >= 2 ? anchors.points[1].DistanceTo(anchors.points[2]) / 2 : 0,
      .blanking = build.blanking.extendToFrame,
      .margin = static_cast<float>(build.blanking.marginAroundValue)};
  return AddLeaderRep(build.bag, data);
}

// Draws the leaders hanging on this one, each as a rep of its own directly in the annotation's
// bag. They end on their carrier and not on an anchor of the annotation, so they skip
// AddAnchorPoints and take fixed scales for the additional line.
void QelDrwAnnotWithLeadVisuExt::BuildLeadersOfLeaderRep(const Build& build,
                                                         QelIDrwLeader& leader) {
  const CarriedLeaderRules rules = GetCarriedLeaderRules();
  VisitLeaderTree(&leader, [&](QelIDrwEltWithLeader& carrier, QelIDrwLeader& carried) {
    QelDrwLeaderRepData data{.points = Mapped(carried.GetPoints(), build.toBag),
                             .gaps = GapsOf(carried),
                             .head = kPresetHead};
    int version = 0;
    const QelIDrwLeaderModel_var model = &carried;
    if (model) QelGoOn(model->GetLeaderVersion(version), "each carried leader is drawn on its own");
    // A version that could not be read counts as 0 here, and so as older than any positive first
    // version of the rules.
    if (version >= rules.firstVersionWithBlanking) data.blanking = build.blanking.ForHead();
    QelGoOn(GetLeaderSymbol(build.anchors.standard, carried, data.head),
            "a carried leader keeps the preset head");
    const int attachIndex = std::max(carried.GetAnchorPoint(), 0);
    // The point where the leader hangs is not among its own points; it is looked up on the
    // carrier, a negative code counting as index 0. The walk starts at a leader, so each carrier
    // can be queried as one. The point must be added before the symbol and the crossings, which
    // work from the end of the list.
    data.points.push_back(build.toBag.Apply(QelIDrwLeader_var(&carrier)->GetPoint(attachIndex)));
    if (rules.showAnchorSymbol && model) {
      data.standard = &build.standard;
      ShowAnchorSymbolAtEnd(*model, build.textSize, version, data);
    }
    data.head.additionalLine = GetAdditionalLine(carried, data.points.front(), build.toBag,
                                                 kCarriedLineGap, kCarriedLineOverrun);
    // When the rules ask for interruptions and the crossings cannot be computed, this leader is
    // left out rather than drawn across the frame. The walk goes on with the others either way.
    if (!rules.interruptedByFrame ||
        QelSucceeded(AddFrameInterruptions(data.points, data.gaps, build.contour.Items()))) {
      build.bag.AddChildIfAny(QelMake<QelDrwLeaderRep>(data));
    }
    return true;
  });
}

QelResult QelDrwAnnotWithLeadVisuExt::GetLeaderSymbol(QelDrwStandardCode standard,
                                                      QelIDrwLeader& leader,
                                                      QelDrwLeaderRepData::End& head) {
  head = {leader.GetSymbolType()};
  // A type below None stands for no choice of its own and is replaced by the toolbox default:
  // under the ASME name for an Ansi standard, under the ISO name for every other one.
  if (head.symbol < QelSymbolType::None) {
    const auto name =
        standard == QelDrwStandardCode::Ansi ? DftStandardName_ASME : DftStandardName_ISO;
    head.symbol =
        QelDftAnnotationToolBox::GetDefaultSymbolLeader(QelDrwAnnotationType::Text, name, false);
  }
  if (!QelAnswers<QelISpecObject>(this)) return kQelFail;
  // The size depends on the symbol, so it is looked up only after a default has been resolved.
  head.size = QelTextBasicServices::GetSymbolStandard(this, head.symbol);
  return kQelOk;
}

// Adds two points to the path, first the bend and then the anchor, and records which anchor was
// taken and where the bend lies. On failure the path is unchanged.
QelResult QelDrwAnnotWithLeadVisuExt::AddAnchorPoints(const Anchors& anchors, LeaderPath& path) {
  const int directionCount = anchors.directions.Size();
  // A code may not exceed the number of directions, and each direction needs an offset. The
  // lookups below rely on this: a position that the directions have is then also one of the
  // offsets.
  if (path.points.empty() || anchors.points.IsEmpty() || path.anchor < 0 ||
      path.anchor > directionCount || directionCount > anchors.deltas.Size()) {
    return kQelFail;
  }
  // A positive code beyond the anchor points falls back to the last one: with 8 directions but 4
  // points, code 6 becomes 4. Code 0 takes the anchor that is found for the last point of the
  // leader.
  path.anchor = path.anchor > 0 ? std::min(path.anchor, anchors.points.Size())
                                : LastNearest(anchors.points, path.points.back());

  const QelMathPoint2D anchor = anchors.points[path.anchor];
  // The bend lies off the anchor by its offset along its direction: anchor (10, 0), direction (-1,
  // 0) and offset 3 put it at (7, 0). An anchor without a direction has its bend on itself, so the
  // path still grows by two points.
  const QelMathVector2D toBend = anchors.directions.HasPosition(path.anchor)
                                     ? anchors.directions[path.anchor] * anchors.deltas[path.anchor]
                                     : QelMathVector2D();
  path.points.push_back(anchor + toBend);
  // Taken between the two additions, so that it is the position of the bend counted from 1: a
  // leader of 2 points gets bend 3 and ends with 4 points.
  path.bend = static_cast<int>(path.points.size());
  path.points.push_back(anchor);
  return kQelOk;
}

// Merges the crossings with the gaps that the leader already has, which is why those must be
// filled in first. If the crossings cannot be computed, the gaps stay as they were. The frame type
// must carry the sign that PrepareBuild gives it.
QelResult QelDrwAnnotWithLeadVisuExt::AddFrameInterruptions(
    std::span<const QelMathPoint2D> points, std::vector<double>& gaps,
    std::span<const QelMathPoint2D> contour) {
  const auto crossings = ComputeFrameCrossings(points, contour, _FrameType);
  if (!crossings) return kQelFail;
  gaps = MergeInterruptions(gaps, *crossings);
  return kQelOk;
}

QelResult QelDrwAnnotWithLeadVisuExt::AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) {
  return bag.AddChild(QelMake<QelDrwLeaderRep>(data));
}

QelVisSubElement QelDrwAnnotWithLeadVisuExt::GetLeaderSubElement() {
  return GetLeaderSubElement(GetAnnotationVersion());
}

// The reads of colour, line type and width all choose their part here, so that they agree. Without
// separate colours a leader shares the look of the shapes.
QelVisSubElement QelDrwAnnotWithLeadVisuExt::GetLeaderSubElement(int version) {
  return HasSeparateColors(version) ? QelVisSubElement::FrameLines : QelVisSubElement::Shapes;
}

QelResult QelDrwAnnotWithLeadVisuExt::GetLeaderGraphicAttribute(
    QelGraphicAttributeSet& attributes) {
  const QelIVisProperties_var properties = this;
  if (!properties) return kQelFail;
  QelGoOn(GetLeaderColor(attributes), "each attribute of the lines is read on its own");
  ApplyLeaderLines(*properties, GetAnnotationVersion(), attributes);
  return kQelOk;
}

void QelDrwAnnotWithLeadVisuExt::ApplyLeaderLines(QelIVisProperties& properties, int version,
                                                  QelGraphicAttributeSet& attributes) {
  // One read of the lines gives both; the colour is left to the caller.
  QelVisPropertiesValues values;
  QelGoOn(properties.GetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines,
                                      GetLeaderSubElement(version)),
          "an attribute that is not read is left as it is");
  if (values.lineType) attributes.SetLineType(*values.lineType);
  if (values.width) attributes.SetThickness(*values.width);
  // Set whether or not the read above gave anything, so leaders rank with geometry in any case.
  QelDftVisuToolbox::SetVisualPriority(QelDftVisuObjectType::Geometry, attributes);
}

QelResult QelDrwAnnotWithLeadVisuExt::GetLeaderColor(QelGraphicAttributeSet& attributes) {
  return GetLeaderColorOf(GetLeaderSubElement(), attributes);
}

QelResult QelDrwAnnotWithLeadVisuExt::GetLeaderColorOf(QelVisSubElement part,
                                                       QelGraphicAttributeSet& attributes) {
  const QelIVisProperties_var properties = this;
  if (!properties) return kQelFail;
  return GetLeaderColorOf(*properties, part, attributes);
}

// Sets a colour even when the read fails: black where none was given, and opaque whatever alpha
// was stored. The result still tells the caller whether the read succeeded.
QelResult QelDrwAnnotWithLeadVisuExt::GetLeaderColorOf(QelIVisProperties& properties,
                                                       QelVisSubElement part,
                                                       QelGraphicAttributeSet& attributes) {
  QelVisPropertiesValues values;
  const QelResult result =
      properties.GetPropertiesAtt(values, QelVisPropertyType::Color, QelVisGeometry::Lines, part);
  attributes.SetColorRGBA(values.color.value_or(kQelBlack).Opaque());
  return result;
}

void QelDrwAnnotWithLeadVisuExt::GetLineGraphicAttribute(QelIVisProperties& properties,
                                                         QelVisPropertiesValues& values) {
  using enum QelVisPropertyType;
  // The standard gives all three, so one read of the lines answers as three reads would.
  QelVisPropertiesValues lines;
  QelGoOn(properties.GetPropertiesAtt(lines, All, QelVisGeometry::Lines),
          "an attribute that is not read is left as it is");
  // Merging type by type takes over these three alone; anything else that the read returned stays
  // out of the caller's values.
  for (const auto type : {Color, LineType, Width}) values.Merge(lines, type);
}

// Only a bag has children to pass the values to; another rep is left as it is.
void QelDrwAnnotWithLeadVisuExt::SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                                                         const QelVisPropertiesValues& values) {
  if (const auto* bag = QelCast<Qel2DBagRep>(&rep)) {
    for (const QelRef<Qel2DRep>& child : bag->GetChildren()) ApplyToChild(*child, type, values);
  }
}

void QelDrwAnnotWithLeadVisuExt::ApplyToChild(Qel2DRep& child, QelVisPropertyType type,
                                              const QelVisPropertiesValues& values) {
  // A leader rep is given the whole set of values and does not see the type, while the other
  // children go to the inherited method, which does.
  if (auto* leader = QelCast<QelDrwLeaderRep>(&child)) {
    leader->ApplyVisProperties(values);
  } else {
    QelExtIVisu::SetLineGraphicAttribute(child, type, values);
  }
}

// While leaders are being picked, a path that leads on to a leader rep is refused, so that it does
// not decode to the annotation as a whole. The next rep is only peeked at, which leaves the path
// where the inherited decoding expects it.
QelResult QelDrwAnnotWithLeadVisuExt::DecodeGraphic(QelPickPath& picked, QelPathElement& path) {
  const bool picksLeaders = picked.GetInteractiveContext() == QelInteractiveContext::LeaderPick;
  if (picksLeaders && QelCast<QelDrwLeaderRep>(picked.PeekNext())) return kQelFail;
  return QelExtIVisu::DecodeGraphic(picked, path);
}
