#include "QelDrwWeldingVisu.h"

#include "QelDftWeldingData.h"
#include "QelDrwTextRTFParserServices.h"
#include "QelIDrwWeldingModel.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwFrameType.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

using Data = QelDrwTextRangeVisuData;
using Row = QelDrwWeldingRow;
using Bag = QelDrwWelding2DBagRep;

constexpr int kPresetAnchor = 6;
// The earliest versions whose drawing the mirror step adjusts, and up to which texts blank
// themselves.
constexpr int kFirstMirroredVersion = 5;
constexpr int kLastMirroredVersion = 7;
constexpr int kLastVersionWithTextBlanking = 4;
constexpr int kFirstVersionWithCentredPairs = 2;
// From this version on every weld of a row but the first is drawn off the line.
constexpr int kFirstVersionWithUncentredStacks = 26;

// The standard's welding parameters, asked from these levels on.
constexpr int kFirstLevelWithDisplay = 200;
constexpr int kFirstLevelWithOverrun = 220;
constexpr std::string_view kDisplay = "Annotation.Welding.WeldingDisplay";
constexpr std::string_view kStaggeredDisplay = "Annotation.Welding.WeldingStaggeredDisplay";
constexpr std::string_view kStaggerOffset = "Annotation.Welding.WeldingStaggeredDisplayOffset";
constexpr std::string_view kOverrun = "Annotation.Welding.Overrun";
constexpr std::string_view kSystemA = "System-A";
constexpr std::string_view kAlternative = "Alternative";
constexpr double kDefaultStaggerOffset = 5.0;
constexpr float kEarlierOverrun = 0.55F;
constexpr float kDefaultOverrun = 1.0F;

constexpr std::u16string_view kNoWelding = u"NoWelding";
constexpr std::u16string_view kPlug = u"Plug";
constexpr std::u16string_view kCentredPairs[] = {u"Spot", u"Seam", u"Stud", u"Scarf"};

/// The stored text that a place of the layout shows when the sides are swapped.
constexpr int kSwappedText[] = {0, 4, 5, 3, 1, 2, 8, 9, 6, 7, 11, 10, 13, 12, 15, 14};

/// The runs of a stored text, which live as long as the range that gives them.
struct HeldRuns {
  QelIDftTextRange_var range;
  const QelListPtrQelDrwTextGroup* runs = nullptr;

  explicit operator bool() const { return runs != nullptr; }
  const QelListPtrQelDrwTextGroup& operator*() const { return *runs; }
};

/// None when the text is missing, or empty unless `evenEmpty`.
HeldRuns RunsOf(QelIDftWelding& welding, int text, bool evenEmpty, bool* empty = nullptr) {
  HeldRuns held;
  if (QelFailed(welding.GetTextRange(text, held.range.Out())) || !held.range) return {};
  int length = 0;
  QelIgnoreResult(held.range->GetLength(&length));
  if (empty) *empty = length <= 0;
  if (length <= 0 && !evenEmpty) return {};
  const QelIDrwPrivateText_var privateText = held.range;
  QelListPtrQelDrwTextGroup* runs = nullptr;
  if (!privateText || QelFailed(privateText->GetListOfGroup(runs))) return {};
  held.runs = runs;
  return held;
}

QelUnicodeString SymbolOf(QelIDftWelding& welding, int side, int position) {
  QelUnicodeString name;
  if (QelFailed(welding.GetSymbolName(name, side, position))) return QelUnicodeString(kNoWelding);
  return name;
}

QelUnicodeString ContourOf(QelIDftWelding& welding, int side, int position) {
  QelUnicodeString name;
  if (QelFailed(welding.GetContourName(name, side, position))) return QelUnicodeString(kNoWelding);
  return name;
}

QelUnicodeString FinishOf(QelIDftWelding& welding, int side) {
  QelUnicodeString name;
  if (QelFailed(welding.GetFinishName(name, side))) return QelUnicodeString(kNoWelding);
  return name;
}

bool IsWeld(const QelUnicodeString& name) { return name.View() != kNoWelding; }

}  // namespace

/// What the steps of one build share.
struct QelDrwWeldingVisu::Build {
  Bag& bag;
  QelIDftWelding& welding;
  const QelIDftAnnDataFromStd& standard;
  const Data& data;
  Bag::Style style;
  QelGraphicAttributeSet lines;
  int upperSide = 1;
  int lowerSide = 2;
  bool forcedFirst = false;

  int Version() const { return style.version; }
  bool HasColumns() const { return QelDftWeldingData::HasCurrentLayout(style.version); }
  /// The stored text that place `position` shows.
  int TextAt(int position) const { return data.unswappedSides ? position : kSwappedText[position]; }
  /// Lays out the text of a place, if it holds one or `forced`.
  void LayOut(int position, Row row, bool forced = false) {
    const HeldRuns runs = RunsOf(welding, TextAt(position), forced);
    if (!runs) return;
    bag.AddText(row, *runs, style,
                {.position = position, .identificationSide = data.identificationSide});
  }
};

QelRef<QelDrwTextRangeBagRep> QelDrwWeldingVisu::BuildTextRangeRep(const Ditto*) {
  _HasSymbol = false;
  auto bag = QelMake<Bag>();
  const QelIDftAnnDataFromStd_var standard = GetStandardToDraw();
  if (!standard) return bag;
  _StandardKind = QelStandardCodeOf(standard->GetName());

  Data data;
  FillVisuData(data);
  const QelIDftWelding_var welding = this;
  if (welding) {
    Build build{.bag = *bag,
                .welding = *welding,
                .standard = *standard,
                .data = data,
                .style = {.header = QelDrwTextRTFParserServices::GetHeaderGroup(),
                          .standard = standard.Get(),
                          .standardKind = _StandardKind,
                          .attributes = GetGraphicAttribute(QelVisSubElement::Texts),
                          .version = data.version,
                          .textSize = data.textSize,
                          .overrunFactor = GetOverrunFactor(*standard),
                          .markedForLinking = data.markedForLinking,
                          .textBlanking = data.version <= kLastVersionWithTextBlanking
                                              ? data.blankingDisplay
                                              : QelDrwBlankingDisplay::None},
                .lines = GetGraphicAttribute(QelVisSubElement::FrameLines)};
    AddTexts(build);
    _IdentificationLineIndex =
        bag->AddReferenceLine(_StandardKind, data.identificationSide, build.lines);
    AddReferenceText(build);
    bag->AddBlanking(data.version > kLastVersionWithTextBlanking ? data.blankingDisplay
                                                                 : QelDrwBlankingDisplay::None,
                     static_cast<float>(data.blankingMargin), data.version);
    Qel3x3Matrix matrix;
    ComputeTextMatrix(bag.Get(), data, matrix);
    bag->SetMatrix(matrix);
    if (BuildLeadersRep(bag.Get(), standard.Get()) == 0) AddJunctionMarks(build);
    bag->RemoveEmptySymbolRep();
  }
  return bag;
}

void QelDrwWeldingVisu::AddTexts(Build& build) {
  Bag& bag = build.bag;
  const Data& data = build.data;
  build.upperSide = data.unswappedSides ? 1 : 2;
  build.lowerSide = data.unswappedSides ? 2 : 1;
  const bool staggered = build.welding.IsStaggered();
  if (staggered && data.alternativeStagger) bag.SetStaggerOffset(data.staggerOffset);

  bool sixthEmpty = true;
  RunsOf(build.welding, build.TextAt(6), true, &sixthEmpty);
  build.forcedFirst = !build.HasColumns() || sixthEmpty;

  build.LayOut(1, Row::Upper, build.forcedFirst);
  build.LayOut(4, Row::Lower);
  if (build.HasColumns()) {
    build.LayOut(6, Row::Upper);
    build.LayOut(8, Row::Lower);
    PrepareSymbolColumn(build);
  }
  AddWelds(build);
  if (build.HasColumns()) {
    if (SymbolOf(build.welding, build.upperSide, 1).View() == kPlug) {
      build.LayOut(14, Row::Upper);
    }
    if (SymbolOf(build.welding, build.lowerSide, 1).View() == kPlug) {
      build.LayOut(15, Row::Lower);
    }
    build.LayOut(10, Row::Upper);
    build.LayOut(11, Row::Lower);
  }
  build.LayOut(2, Row::Upper);
  build.LayOut(5, Row::Lower);
  if (!build.HasColumns()) return;
  build.LayOut(7, Row::Upper);
  build.LayOut(9, Row::Lower);
  if (!staggered) return;
  if (!data.alternativeStagger) bag.AddStaggerMark(build.lines);
  build.LayOut(12, Row::Upper, build.forcedFirst);
  build.LayOut(13, Row::Lower);
}

void QelDrwWeldingVisu::AddWelds(Build& build) {
  QelIDftWelding& welding = build.welding;
  const int version = build.Version();
  for (const Row row : {Row::Upper, Row::Lower}) {
    const int side = row == Row::Upper ? build.upperSide : build.lowerSide;
    const int count = build.HasColumns() ? 3 : 1;
    // The finish goes with the highest weld or contour of the side.
    int finishAt = 1;
    for (int position = 1; position <= count; ++position) {
      if (IsWeld(SymbolOf(welding, side, position)) || IsWeld(ContourOf(welding, side, position)))
        finishAt = position;
    }
    if (!build.HasColumns()) finishAt = 1;
    for (int position = 1; position <= count; ++position) {
      Bag::Weld weld{
          .symbol = SymbolOf(welding, side, position),
          .contour = ContourOf(welding, side, position),
          .finish = position == finishAt ? FinishOf(welding, side) : QelUnicodeString(kNoWelding),
          .centred =
              position == 1 ? build.data.centredPair : version < kFirstVersionWithUncentredStacks};
      if (IsWeld(weld.symbol) || IsWeld(weld.contour) || IsWeld(weld.finish)) _HasSymbol = true;
      build.bag.AddWeld(row, weld, build.style);
    }
  }
}

void QelDrwWeldingVisu::PrepareSymbolColumn(Build& build) {
  QelIDftWelding& welding = build.welding;
  QelUnicodeString reference(kNoWelding);
  for (const int side : {1, 2}) {
    for (int position = 1; position <= 3 && !IsWeld(reference); ++position) {
      reference = SymbolOf(welding, side, position);
    }
  }
  const HeldRuns upper = RunsOf(welding, 10, false);
  const HeldRuns lower = RunsOf(welding, 11, false);
  if (upper || lower) {
    build.bag.MeasureSymbolColumn(reference, upper.runs, lower.runs, build.style);
  }
  for (const auto& [side, text] : {std::pair{1, 14}, std::pair{2, 15}}) {
    const QelUnicodeString first = SymbolOf(welding, side, 1);
    if (first.View() != kPlug) continue;
    if (const HeldRuns runs = RunsOf(welding, text, false)) {
      build.bag.MeasurePlugText(first, *runs, build.style);
    }
  }
}

void QelDrwWeldingVisu::AddReferenceText(Build& build) {
  ComputeLeaderEnd(build.bag, false);
  const Row row = _LeaderEnd == QelDrwWeldingLeaderEnd::End ? Row::TailAtStart : Row::TailAtEnd;
  int forced = 0;
  QelIgnoreResult(build.welding.GetForcedTail(&forced));
  Bag::Text text{.position = 3};
  if (const QelIDrwTextProperties_var properties = this) {
    QelDrwFrameType frame = QelDrwFrameType::None;
    if (QelSucceeded(properties->GetFrameType(frame))) text.frameType = static_cast<int>(frame);
    double spacing = 0;
    if (QelSucceeded(properties->GetLineSpacing(spacing))) {
      text.lineSpacing = static_cast<float>(spacing);
    }
    auto mode = QelDrwLineSpacingDefinition::BottomToTop;
    QelIgnoreResult(properties->GetLineSpacingMode(mode));
    if (mode == QelDrwLineSpacingDefinition::BaseToCap) text.lineSpacingMode = 1;
    if (mode == QelDrwLineSpacingDefinition::BaseToBase) text.lineSpacingMode = 3;
  }
  bool empty = true;
  const HeldRuns runs = RunsOf(build.welding, 3, true, &empty);
  if (!runs || (empty && forced != 1)) return;
  text.nonEmpty = !empty;
  build.bag.AddText(row, *runs, build.style, text);
}

void QelDrwWeldingVisu::AddJunctionMarks(Build& build) {
  auto symbol = DftAnchorSymbol::None;
  if (const QelIDftElementWithLeader_var withLeader = this)
    QelIgnoreResult(withLeader->GetAnchorSymbol(&symbol));
  const bool flag = symbol == DftAnchorSymbol::Flag || symbol == DftAnchorSymbol::FlagAndCircle;
  const bool circle = symbol == DftAnchorSymbol::Circle || symbol == DftAnchorSymbol::FlagAndCircle;
  const auto add = [&](QelDrwWeldingJunction kind) {
    build.bag.AddJunctionMark(kind, _LeaderEnd, _StandardKind, build.lines, build.data.textSize);
  };
  if (circle) add(QelDrwWeldingJunction::AllAround);
  if (flag) add(QelDrwWeldingJunction::FieldWeld);
}

void QelDrwWeldingVisu::InitVisuData(Data& data) {
  data.anchorStep = false;
  data.anchorPoint = kPresetAnchor;
  data.blankingDisplay = QelDrwBlankingDisplay::None;
  if (!QEL_CHECK_HANDLE(QelIDrwWeldingModel_var(this))) return;
  data.version = QelDftWeldingData::GetLayoutVersion(this);
  data.mirrorStep = data.version >= kFirstMirroredVersion && data.version <= kLastMirroredVersion;
  const QelIDftWelding_var welding = this;
  if (!QEL_CHECK_POINTER(welding)) return;

  int swap = 0;
  QelIgnoreResult(welding->GetSideSwap(&swap));
  data.unswappedSides = swap == 0;
  int symmetry = 0;
  QelIgnoreResult(welding->GetSymmetry(&symmetry));
  int identification = 0;
  QelIgnoreResult(welding->GetIdentificationLine(&identification));

  const QelIDftElementWithStandard_var withStandard = this;
  const QelIDftAnnDataFromStd_var standard = withStandard ? withStandard->GetStandard() : nullptr;
  if (!QEL_CHECK_HANDLE(standard)) return;
  std::string_view display = kSystemA;
  std::string_view staggered = "Usual";
  double offset = kDefaultStaggerOffset;
  if (standard->GetLevel() >= kFirstLevelWithDisplay) {
    display = standard->GetString(kDisplay).value_or(kSystemA);
    staggered = standard->GetString(kStaggeredDisplay).value_or("Usual");
    offset = standard->GetNumber(kStaggerOffset).value_or(kDefaultStaggerOffset);
  }
  const bool identified =
      _StandardKind == QelDrwStandardCode::Iso && display == kSystemA && symmetry >= 1;
  data.identificationSide = identified ? identification : -1;
  data.alternativeStagger = staggered == kAlternative;
  data.staggerOffset = static_cast<float>(offset);

  data.centredPair = false;
  if (data.version >= kFirstVersionWithCentredPairs) {
    const int upper = data.unswappedSides ? 1 : 2;
    const QelUnicodeString first = SymbolOf(*welding, upper, 1);
    const QelUnicodeString second = SymbolOf(*welding, 3 - upper, 1);
    data.centredPair = std::ranges::find(kCentredPairs, first.View()) != std::end(kCentredPairs) &&
                       first == second;
  }
}

QelDrwTextExtents QelDrwWeldingVisu::GetTextExtents(Qel2DBagRep& bag) {
  const auto* welding = QelCast<Bag>(&bag);
  return welding ? welding->GetBox() : QelDrwTextExtents{};
}

int QelDrwWeldingVisu::GetAnnotationVersion() {
  if (!QEL_CHECK_HANDLE(QelIDrwWeldingModel_var(this))) return 0;
  return QelDftWeldingData::GetLayoutVersion(this);
}

float QelDrwWeldingVisu::GetOverrunFactor(const QelIDftAnnDataFromStd& standard) {
  if (standard.GetLevel() < kFirstLevelWithOverrun) return kEarlierOverrun;
  return static_cast<float>(standard.GetNumber(kOverrun).value_or(kDefaultOverrun));
}

QelMathTransformation2D QelDrwWeldingVisu::GetSymbolTransformation(Bag& bag, bool useRepMatrix) {
  if (useRepMatrix) return bag.GetTransformation().Inverse().value_or(QelMathTransformation2D());
  Data data;
  FillVisuData(data);
  Qel3x3Matrix matrix;
  ComputeTextMatrix(&bag, data, matrix);
  return matrix.ToTransformation().Inverse().value_or(QelMathTransformation2D());
}

void QelDrwWeldingVisu::ComputeLeaderEnd(Bag& bag, bool useRepMatrix) {
  const QelIDrwEltWithLeader_var element = this;
  if (!element) return;
  const double length = bag.GetReferenceLineLength();
  const auto atEnd = [&](bool end) {
    _LeaderEnd = end ? QelDrwWeldingLeaderEnd::End : QelDrwWeldingLeaderEnd::Start;
    _AttachPoint = end ? QelMathPoint2D{length, 0} : QelMathPoint2D{0, 0};
    bag.SetTailAtStart(end ? 1 : 0);
  };
  if (element->GetNbLeader() == 0) {
    int atStart = 0;
    if (const QelIDrwWeldingModel_var model = this) QelIgnoreResult(model->GetTailAtStart(atStart));
    atEnd(atStart == 1);
    return;
  }
  const QelIDrwLeader_var leader = element->GetLeader(1);
  if (!leader || leader->GetNbPoints() < 1) return;
  const QelMathPoint2D last =
      GetSymbolTransformation(bag, useRepMatrix).Apply(leader->GetPoint(leader->GetNbPoints()));
  atEnd(!(last.DistanceTo({0, 0}) < last.DistanceTo({length, 0})));
}

QelGraphicAttributeSet QelDrwWeldingVisu::GetGraphicAttribute(QelVisSubElement part) {
  QelGraphicAttributeSet attributes = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Text);
  const QelIVisProperties_var properties = this;
  if (!properties) return attributes;
  QelVisPropertiesValues values;
  QelIgnoreResult(
      properties->GetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines, part));
  if (values.color) {
    QelColor color = *values.color;
    color.alpha = 255;
    attributes.SetColorRGBA(color);
  }
  if (part == QelVisSubElement::Texts) {
    attributes.SetThickness(kQelThinLine);
    return attributes;
  }
  attributes.SetLineType(values.lineType.value_or(kQelSolidLine));
  attributes.SetThickness(values.width.value_or(kQelThinLine));
  return attributes;
}

QEL_BIND_TIE(DfDrwWelding, QelI2DGeoVisu, QelDrwWeldingVisu);
