/*
 * Builds the 2D rep of a welding symbol from its stored welds and texts and from the drawing
 * standard. BuildTextRangeRep fills one Data and one Build for its steps to share. AddRows lays
 * out and draws the rows, which fixes the length of the reference line; AddReferenceText then
 * finds from that length which end the leaders meet and puts its text at the other. Blanking,
 * matrix, leaders and junction marks follow. The order matters, since later steps read what
 * earlier ones left in the bag, in `build.rows` and in members such as `_LeaderEnd`. Without a
 * standard or a welding interface the bag is returned undrawn.
 */
#include "QelDrwWeldingVisu.h"

#include "QelDftWeldingData.h"
#include "QelDftWeldingLayout.h"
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
using Bag = QelDrwWelding2DBagRep;
using LineSpacings = std::pair<QelDrwLineSpacingDefinition, QelDrwLineSpacingMode>;

constexpr int kPresetAnchor = 6;
// The earliest versions whose drawing the mirror step adjusts, and up to which texts blank
// themselves.
constexpr int kFirstMirroredVersion = 5;
constexpr int kLastMirroredVersion = 7;
// Up to this version LayOut gives the blanking to the texts, above it BuildTextRangeRep gives it
// to the bag, so one of the two gets it and not both: the texts at version 4, the bag at version
// 5.
constexpr int kLastVersionWithTextBlanking = 4;
constexpr int kFirstVersionWithCentredPairs = 2;

// The standard's welding parameters, asked from these levels on.
constexpr int kFirstLevelWithDisplay = 200;
// Below this level GetOverrunFactor does not ask the standard: level 210 reads the display
// parameters in InitVisuData but still takes `kEarlierOverrun`.
constexpr int kFirstLevelWithOverrun = 220;
constexpr std::string_view kDisplay = "Annotation.Welding.WeldingDisplay";
constexpr std::string_view kStaggeredDisplay = "Annotation.Welding.WeldingStaggeredDisplay";
constexpr std::string_view kStaggerOffset = "Annotation.Welding.WeldingStaggeredDisplayOffset";
constexpr std::string_view kOverrun = "Annotation.Welding.Overrun";
constexpr std::string_view kSystemA = "System-A";
constexpr std::string_view kUsualStagger = "Usual";
constexpr std::string_view kAlternative = "Alternative";
// Holds both for standards below level 200 and for later ones that lack the parameter.
constexpr double kDefaultStaggerOffset = 5.0;
constexpr float kEarlierOverrun = 0.55F;
constexpr float kDefaultOverrun = 1.0F;

/// The spacing of the reference text's lines, as its text properties give it and as it is laid out;
/// any other is laid out from bottom to top.
constexpr LineSpacings kReferenceLineSpacings[] = {
    {QelDrwLineSpacingDefinition::BaseToCap, QelDrwLineSpacingMode::BaseToCap},
    {QelDrwLineSpacingDefinition::BaseToBase, QelDrwLineSpacingMode::BaseToBase},
};

QelDrwLineSpacingMode LayoutSpacingOf(QelDrwLineSpacingDefinition property) {
  // Searches by the first member of the pairs. A property without a row, BottomToTop among them,
  // ends at BottomToTop.
  const auto* row = std::ranges::find(kReferenceLineSpacings, property, &LineSpacings::first);
  return row == std::end(kReferenceLineSpacings) ? QelDrwLineSpacingMode::BottomToTop : row->second;
}

/// The build always gives a rep: a setting that cannot be read keeps its preset.
void Preset(QelResult result) { QelGoOn(result, "a setting not read keeps its preset"); }

/// The runs of a stored text, which live as long as the range that gives them.
struct HeldRuns {
  // Keeps the range referenced while `runs` points into it; copying the pointer out and dropping
  // this struct would leave it dangling.
  QelIDftTextRange_var range;
  const QelListPtrQelDrwTextGroup* runs = nullptr;

  explicit operator bool() const { return runs != nullptr; }
  const QelListPtrQelDrwTextGroup& operator*() const { return *runs; }
};

/// None when the text is missing, or empty unless `evenEmpty`.
HeldRuns RunsOf(QelIDftWelding& welding, int text, bool evenEmpty, bool* empty = nullptr) {
  HeldRuns held;
  // `empty` is not written on this return, so callers that pass it preset it to true and a missing
  // text counts as an empty one.
  if (QelFailed(welding.GetTextRange(text, held.range.Out())) || !held.range) return {};
  int length = 0;
  QelGoOn(held.range->GetLength(&length), "a text of unread length counts as empty");
  if (empty) *empty = length <= 0;
  if (length <= 0 && !evenEmpty) return {};
  const QelIDrwPrivateText_var privateText = held.range;
  QelListPtrQelDrwTextGroup* runs = nullptr;
  if (!privateText || QelFailed(privateText->GetListOfGroup(runs))) return {};
  held.runs = runs;
  return held;
}

/// The kind of a field of the symbol, none when it cannot be read.
const QelDftWeldKind& KindOf(QelIDftWelding& welding, QelDftWeldField field, int side,
                             int position) {
  int code = 0;
  QelResult read = kQelOk;
  switch (field) {
    case QelDftWeldField::Symbol:
      read = welding.GetSymbol(&code, side, position);
      break;
    case QelDftWeldField::Contour:
      read = welding.GetContour(&code, side, position);
      break;
    case QelDftWeldField::Finish:
      // A side has one finish, so `position` plays no part here.
      read = welding.GetFinish(&code, side);
      break;
  }
  return QelDftWeldingData::GetKind(field, QelSucceeded(read) ? code : 0);
}

/// As the standard maps the kind's name; nothing for none.
QelDftWeldingGlyph GlyphOf(const QelIDftAnnDataFromStd& standard, const QelDftWeldKind& kind) {
  QelDftWeldingGlyph glyph;
  if (!kind.IsNone()) {
    QelGoOn(standard.GetSymbol(QelUnicodeString(kind.name), glyph.font, glyph.glyphs),
            "a kind the standard does not draw has no glyph");
  }
  return glyph;
}

}  // namespace

/// What the steps of one build share.
struct QelDrwWeldingVisu::Build {
  // These references are to locals of BuildTextRangeRep, so a Build must not be kept beyond that
  // call.
  Bag& bag;
  QelIDftWelding& welding;
  const QelIDftAnnDataFromStd& standard;
  const Data& data;
  const QelDrwHeaderGroup* header = nullptr;
  /// Of the texts and glyphs.
  QelGraphicAttributeSet attributes;
  QelGraphicAttributeSet lines;
  float overrunFactor = 0;
  // Empty until AddRows fills it. AddReferenceText takes the length and the tail from it.
  QelDftWeldingRows rows;

  // When false, ReadWelds reads position 1 only and AddRows does not ask for the sixth text.
  bool HasColumns() const { return QelDftWeldingData::HasCurrentLayout(data.version); }
  /// The stored text that place `position` shows.
  QelDftWeldingPlace TextAt(QelDftWeldingPlace place) const {
    // Must swap in step with `upperSide` in ReadWelds. If only one of them swapped, the sizes of
    // one side would stand beside the welds of the other.
    return data.unswappedSides ? place : QelDftWeldingData::GetPartner(place);
  }
  /// At the origin; the texts of the earliest symbols blank themselves.
  QelRef<QelDrwComplexTextRep> LayOut(
      const QelListPtrQelDrwTextGroup& runs, float lineSpacing = 0,
      QelDrwLineSpacingMode lineSpacingMode = QelDrwLineSpacingMode::BottomToTop) const {
    QelDrwComplexTextVisuData visu;
    visu.version = data.version;
    visu.blankingDisplay = data.version <= kLastVersionWithTextBlanking
                               ? data.blankingDisplay
                               : QelDrwBlankingDisplay::None;
    visu.markedForLinking = data.markedForLinking;
    visu.lineSpacing = lineSpacing;
    visu.lineSpacingMode = lineSpacingMode;
    visu.annotationKind = QelDrwTextKind{-1};
    return QelDrwComplexTextRep::Create(&runs, header, &standard, attributes, visu);
  }
};

QelRef<QelDrwTextRangeBagRep> QelDrwWeldingVisu::BuildTextRangeRep(const Ditto*) {
  // ReadWelds can only turn this on, so it is cleared before each build; a symbol that lost its
  // last weld would otherwise still count as having one.
  _HasSymbol = false;
  auto bag = QelMake<Bag>();
  const QelIDftAnnDataFromStd_var standard = GetStandardToDraw();
  if (!standard) return bag;
  // InitVisuData tests `_StandardKind` to decide on the identification line, so it has to be known
  // before the data are filled.
  _StandardKind = QelStandardCodeOf(standard->GetName());

  Data data;
  FillVisuData(data);
  const QelIDftWelding_var welding = this;
  if (!welding) return bag;
  Build build{.bag = *bag,
              .welding = *welding,
              .standard = *standard,
              .data = data,
              .header = QelDrwTextRTFParserServices::GetHeaderGroup(),
              .attributes = GetGraphicAttribute(QelVisSubElement::Texts),
              .lines = GetGraphicAttribute(QelVisSubElement::FrameLines),
              .overrunFactor = GetOverrunFactor(*standard),
              .rows = {}};
  AddRows(build);
  // 0 when the rows have no such line. SetLineGraphicAttribute uses the index afterwards to dash
  // that line again once it has applied the line values.
  _IdentificationLineIndex = bag->GetIdentificationLineIndex();
  AddReferenceText(build);
  bag->AddBlanking(data.version > kLastVersionWithTextBlanking ? data.blankingDisplay
                                                               : QelDrwBlankingDisplay::None,
                   static_cast<float>(data.blankingMargin), data.version);
  Qel3x3Matrix matrix;
  ComputeTextMatrix(bag.Get(), data, matrix);
  bag->SetMatrix(matrix);
  // The circle and the flag are drawn by this step only when BuildLeadersRep gives 0. They stand
  // at the end that ComputeLeaderEnd chose during AddReferenceText.
  if (BuildLeadersRep(bag.Get(), standard.Get()) == 0) AddJunctionMarks(build);
  bag->RemoveEmptySymbolRep();
  return bag;
}

// Gathers the welds and the extents of the texts into one input, has the whole layout computed
// from it and draws the result. The texts are made before the layout because it needs their
// extents, and are handed to the bag afterwards with the rows.
void QelDrwWeldingVisu::AddRows(Build& build) {
  const Data& data = build.data;
  QelDftWeldingLayoutInput input{.version = data.version,
                                 .textSize = data.textSize,
                                 .overrunFactor = build.overrunFactor,
                                 .standard = _StandardKind,
                                 .identificationSide = data.identificationSide,
                                 .swapped = !data.unswappedSides,
                                 .staggered = build.welding.IsStaggered(),
                                 .alternativeStagger = data.alternativeStagger,
                                 .staggerOffset = data.staggerOffset,
                                 .centredPair = data.centredPair};
  ReadWelds(build, input);

  // The first places of the upper row are laid out, even empty, unless the row has a sixth text.
  // An earlier symbol has no sixth text: asking for one would rewrite its list in the current
  // layout, and a drawing leaves what the symbol stores as it is.
  bool sixthEmpty = true;
  if (build.HasColumns())
    RunsOf(build.welding, build.TextAt(QelDftWeldingData::GetPlace(QelDftWeldingPair::SizeLine, 0)),
           true, &sixthEmpty);
  const bool forcedFirst = !build.HasColumns() || sixthEmpty;
  // Indexed by place number, which starts at 1, so element 0 stays unused. A place that is not
  // shown or has no text keeps a null rep.
  std::array<QelRef<QelDrwComplexTextRep>, kWeldingTexts + 1> texts;
  for (int number = 1; number <= kWeldingTexts; ++number) {
    const auto place = QelDftWeldingPlace{number};
    // The reference text is left to AddReferenceText, because its position depends on the length
    // that these rows produce.
    if (place == kWeldingReference || !QelDftWeldingShowsPlace(input, place)) continue;
    const QelDftWeldingPair pair = QelDftWeldingData::GetPair(place).pair;
    // The first places of the upper row.
    const bool forced = QelDftWeldingData::GetRow(place) == 0 && forcedFirst &&
                        (pair == QelDftWeldingPair::Size || pair == QelDftWeldingPair::Stagger);
    const HeldRuns runs = RunsOf(build.welding, build.TextAt(place), forced);
    if (!runs) continue;
    texts[static_cast<std::size_t>(place)] = build.LayOut(*runs);
    // Filed under the place where the text is shown, although with swapped sides the text itself
    // was stored for the partner place.
    input.texts[static_cast<std::size_t>(place)] =
        texts[static_cast<std::size_t>(place)]->GetExtent();
  }
  build.rows = QelDftWeldingLayOutRows(input);
  QelGraphicAttributeSet glyphs = build.attributes;
  // Set on a copy, so glyphs are drawn solid while the attributes used for the texts stay as they
  // were.
  glyphs.SetLineType(kQelSolidLine);
  build.bag.DrawRows(build.rows, texts, glyphs, build.lines);
}

void QelDrwWeldingVisu::ReadWelds(Build& build, QelDftWeldingLayoutInput& input) {
  QelIDftWelding& welding = build.welding;
  // Positions after the first are read only from the current list layout.
  const int count = build.HasColumns() ? kWeldingPositions : 1;
  const int upperSide = build.data.unswappedSides ? 1 : 2;
  for (const int row : {0, 1}) {
    // Sides count from 1 and rows from 0. Unswapped, row 0 takes side 1 and row 1 takes 3 - 1 = 2;
    // swapped, row 0 takes side 2 and row 1 takes 3 - 2 = 1.
    const int side = row == 0 ? upperSide : 3 - upperSide;
    QelDftWeldingLayoutRow& welds = input.rows[static_cast<std::size_t>(row)];
    for (int position = 1; position <= count; ++position) {
      const QelDftWeldKind& symbol = KindOf(welding, QelDftWeldField::Symbol, side, position);
      const QelDftWeldKind& contour = KindOf(welding, QelDftWeldField::Contour, side, position);
      // The addresses stay in `input` after this loop ends, so KindOf must go on returning
      // references that outlive the call.
      welds.welds.push_back({.symbol = &symbol,
                             .contour = &contour,
                             .symbolGlyph = GlyphOf(build.standard, symbol),
                             .contourGlyph = GlyphOf(build.standard, contour)});
      // A contour without a weld counts as well. SetLineGraphicAttribute leaves the glyph sub-rep
      // alone once this is set.
      if (!symbol.IsNone() || !contour.IsNone()) _HasSymbol = true;
    }
    welds.finish = &KindOf(welding, QelDftWeldField::Finish, side, 1);
    welds.finishGlyph = GlyphOf(build.standard, *welds.finish);
    if (!welds.finish->IsNone()) _HasSymbol = true;
  }
}

void QelDrwWeldingVisu::AddReferenceText(Build& build) {
  // The bag gets its matrix only after this step, so the leader's point is mapped with the matrix
  // computed from the data. The rows must be drawn by now, since the length of the line is read
  // from the bag.
  ComputeLeaderEnd(build.bag, false);
  // The text takes the end that the leaders leave free. An end still Unknown is handled like
  // Start, which puts the text at the far end.
  const bool atEnd = _LeaderEnd != QelDrwWeldingLeaderEnd::End;
  int forced = 0;
  Preset(build.welding.GetForcedTail(&forced));
  QelDrwFrameType frame = QelDrwFrameType::None;
  float lineSpacing = 0;
  auto lineSpacingMode = QelDrwLineSpacingMode::BottomToTop;
  if (const QelIDrwTextProperties_var properties = this) {
    if (QelFailed(properties->GetFrameType(frame))) frame = QelDrwFrameType::None;
    double spacing = 0;
    if (QelSucceeded(properties->GetLineSpacing(spacing))) {
      lineSpacing = static_cast<float>(spacing);
    }
    auto mode = QelDrwLineSpacingDefinition::BottomToTop;
    Preset(properties->GetLineSpacingMode(mode));
    lineSpacingMode = LayoutSpacingOf(mode);
  }
  bool empty = true;
  // Read without TextAt: this text belongs to neither side, so a side swap does not touch it.
  const HeldRuns runs = RunsOf(build.welding, kWeldingReference, true, &empty);
  // An empty text gets a tail only when the forced value is exactly 1; with other values an empty
  // text draws no reference at all.
  if (!runs || (empty && forced != 1)) return;
  QelRef<QelDrwComplexTextRep> text = build.LayOut(*runs, lineSpacing, lineSpacingMode);
  // Computed before the text is moved into the bag below, as it needs the extent. A forced tail
  // without text is not boxed, even where the frame is a rectangle.
  const QelDftWeldingReference reference =
      QelDftWeldingLayOutReference({.version = build.data.version,
                                    .length = build.rows.length,
                                    .tail = build.rows.tail,
                                    .text = text->GetExtent(),
                                    .atEnd = atEnd,
                                    .boxed = frame == QelDrwFrameType::Rectangle && !empty});
  build.bag.DrawReference(reference, std::move(text), atEnd, build.attributes);
}

void QelDrwWeldingVisu::AddJunctionMarks(Build& build) {
  auto symbol = DftAnchorSymbol::None;
  if (const QelIDftElementWithLeader_var withLeader = this)
    Preset(withLeader->GetAnchorSymbol(&symbol));
  // FlagAndCircle passes both tests and so adds two marks. A symbol that cannot be read stays None
  // and adds neither.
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
  // The early returns leave `data` with what has been set so far, which is why the values that
  // need no interface are set first.
  if (!QEL_CHECK_HANDLE(QelIDrwWeldingModel_var(this))) return;
  data.version = QelDftWeldingData::GetLayoutVersion(this);
  data.mirrorStep = data.version >= kFirstMirroredVersion && data.version <= kLastMirroredVersion;
  const QelIDftWelding_var welding = this;
  if (!QEL_CHECK_POINTER(welding)) return;

  int swap = 0;
  Preset(welding->GetSideSwap(&swap));
  // Any stored value other than 0 swaps the sides; a failed read leaves 0, hence unswapped.
  data.unswappedSides = swap == 0;
  int symmetry = 0;
  Preset(welding->GetSymmetry(&symmetry));
  int identification = 0;
  Preset(welding->GetIdentificationLine(&identification));

  const QelIDftElementWithStandard_var withStandard = this;
  const QelIDftAnnDataFromStd_var standard = withStandard ? withStandard->GetStandard() : nullptr;
  if (!QEL_CHECK_HANDLE(standard)) return;
  std::string_view display = kSystemA;
  std::string_view staggered = kUsualStagger;
  double offset = kDefaultStaggerOffset;
  // A parameter that the standard lacks falls back to the values a lower level gets: System-A,
  // Usual and 5.
  if (standard->GetLevel() >= kFirstLevelWithDisplay) {
    display = standard->GetString(kDisplay).value_or(kSystemA);
    staggered = standard->GetString(kStaggeredDisplay).value_or(kUsualStagger);
    offset = standard->GetNumber(kStaggerOffset).value_or(kDefaultStaggerOffset);
  }
  // GetSymmetry gives 0 when both sides carry the same weld, and then no side has to be
  // identified. From 1 on the sides differ. State 3 comes with a failed result but is still
  // written, so it counts here too. Where the test fails, -1 replaces the stored side.
  const bool identified =
      _StandardKind == QelDrwStandardCode::Iso && display == kSystemA && symmetry >= 1;
  data.identificationSide = identified ? identification : -1;
  data.alternativeStagger = staggered == kAlternative;
  data.staggerOffset = static_cast<float>(offset);

  data.centredPair = false;
  if (data.version >= kFirstVersionWithCentredPairs) {
    const int upper = data.unswappedSides ? 1 : 2;
    const QelDftWeldKind& first = KindOf(*welding, QelDftWeldField::Symbol, upper, 1);
    const QelDftWeldKind& second = KindOf(*welding, QelDftWeldField::Symbol, 3 - upper, 1);
    // Equal codes mean equal kinds, so checking the place of the first one is enough. The
    // comparison takes position 1 alone.
    data.centredPair = first.place == QelDftWeldPlace::AcrossTheLine && first.code == second.code;
  }
}

QelDrwTextExtents QelDrwWeldingVisu::GetTextExtents(Qel2DBagRep& bag) {
  const auto* welding = QelCast<Bag>(&bag);
  return welding ? welding->GetBox() : QelDrwTextExtents{};
}

int QelDrwWeldingVisu::GetAnnotationVersion() {
  // Version 0 makes AddFrameInterruptions treat the symbol as an early one and add no gaps.
  if (!QEL_CHECK_HANDLE(QelIDrwWeldingModel_var(this))) return 0;
  return QelDftWeldingData::GetLayoutVersion(this);
}

// For a text size of 3.5, a factor of 1 gives an overrun of 3.5 and the earlier 0.55 gives 1.925.
float QelDrwWeldingVisu::GetOverrunFactor(const QelIDftAnnDataFromStd& standard) {
  if (standard.GetLevel() < kFirstLevelWithOverrun) return kEarlierOverrun;
  return static_cast<float>(standard.GetNumber(kOverrun).value_or(kDefaultOverrun));
}

QelMathTransformation2D QelDrwWeldingVisu::GetSymbolTransformation(Bag& bag, bool useRepMatrix) {
  // The rep's matrix leads from the rep to the sheet, so its inverse brings a leader point into
  // the rep. A matrix without an inverse yields the identity, which leaves the point in sheet
  // coordinates.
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
    // The member, the attach point and the tail flag of the bag must change together, or the tail
    // would be drawn at the end where the leaders stop.
    _LeaderEnd = end ? QelDrwWeldingLeaderEnd::End : QelDrwWeldingLeaderEnd::Start;
    _AttachPoint = end ? QelMathPoint2D{length, 0} : QelMathPoint2D{0, 0};
    bag.SetTailAtStart(end ? 1 : 0);
  };
  // With no leader to go by, the model's stored choice decides: a tail at the start makes End the
  // junction.
  if (element->GetNbLeader() == 0) {
    int atStart = 0;
    if (const QelIDrwWeldingModel_var model = this) Preset(model->GetTailAtStart(atStart));
    atEnd(atStart == 1);
    return;
  }
  const QelIDrwLeader_var leader = element->GetLeader(1);
  // Without a usable point the end decided earlier stands; on a first build that is Unknown.
  if (!leader || leader->GetNbPoints() < 1) return;
  // Only the first leader is asked. The others follow it, because AddAnchorPoints ends their paths
  // at the same `_AttachPoint`.
  const QelMathPoint2D last =
      GetSymbolTransformation(bag, useRepMatrix).Apply(leader->GetPoint(leader->GetNbPoints()));
  // With a length of 40 and a point mapped to (10, 3), the distances are about 10.4 to the start
  // and 30.1 to the end, so the leaders meet the start. Equal distances choose the end.
  atEnd(!(last.DistanceTo({0, 0}) < last.DistanceTo({length, 0})));
}

QelGraphicAttributeSet QelDrwWeldingVisu::GetGraphicAttribute(QelVisSubElement part) {
  QelGraphicAttributeSet attributes = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Text);
  const QelIVisProperties_var properties = this;
  if (!properties) return attributes;
  QelVisPropertiesValues values;
  Preset(
      properties->GetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines, part));
  if (values.color) {
    QelColor color = *values.color;
    // Drawn opaque, whatever alpha the stored colour has.
    color.alpha = 255;
    attributes.SetColorRGBA(color);
  }
  // Texts take only the colour from the properties. Their width is fixed to thin and their line
  // type stays the default one, so a dashed or heavy line style does not reach the letters.
  if (part == QelVisSubElement::Texts) {
    attributes.SetThickness(kQelThinLine);
    return attributes;
  }
  attributes.SetLineType(values.lineType.value_or(kQelSolidLine));
  attributes.SetThickness(values.width.value_or(kQelThinLine));
  return attributes;
}

QEL_BIND_TIE(DfDrwWelding, QelI2DGeoVisu, QelDrwWeldingVisu);
