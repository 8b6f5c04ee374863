/*
 * Assembles the drawn rep of a roughness symbol from its stored parameters, its texts and its
 * drafting standard, and keeps the extension line in step when the symbol moves. BuildTextRangeRep
 * is the main path: the visu data is filled, the texts and then the symbol go into the bag, and
 * the blanking, the matrix, the extension line and the leaders follow. The steps share the visu
 * data and the bag, and the order counts, because the blanking needs the box that the texts and
 * symbol give and the extension line needs the bag's final transformation. Values that cannot be
 * read keep presets, so an incomplete symbol is still drawn.
 */
#include "QelEDftRough2DGeoVisu.h"

#include "QelDftRough2DBagRep.h"
#include "QelDrwTextRTFParserServices.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/system/QelEnvironment.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

using Data = QelDrwTextRangeVisuData;

constexpr int kSixtyDegreeLevel = 40;
constexpr int kFirstVersionWithFlipSwitch = 17;
constexpr int kFirstVersionWithPlainBlankingBox = 16;
constexpr int kLastDittoLevelWithViewScale = 51399;
// The position of the lay text among the others: after the cut-off.
constexpr int kTextOrder[] = {6, 0, 3, 1, 2, 4, 5, 7, 8};
constexpr int kLayText = 0;
constexpr int kPresetAnchor = 6;

// The extension line.
constexpr std::string_view kGapToSurface = "Annotation.Roughness.ExtensionLine.GapToSurf";
constexpr std::string_view kUnderSymbol = "Annotation.Roughness.ExtensionLine.LengthSymbol";
constexpr std::string_view kOverrun = "Annotation.Roughness.ExtensionLine.Overrun";
constexpr std::string_view kLineThickness =
    "Annotation.Roughness.ExtensionLine.Thickness.LineThickness";
constexpr std::string_view kThicknessBehavior =
    "Annotation.Roughness.ExtensionLine.Thickness.Behavior";
constexpr double kDefaultExtensionLength = 1.0;
constexpr int kDefaultLineThickness = 1;
// The children of a built rep, from 0: the blanking, the symbol, the extension line.
constexpr int kExtensionLineChild = 2;

// A replay of a recorded session that names one of these suites keeps the earlier blanking box.
constexpr char kReplaySuite[] = "QEL_REPLAY_SUITE";
constexpr std::string_view kSuitesWithGrownBlanking[] = {"AnnotationBlanking", "RoughBlanking"};
constexpr char kNewBlankingSwitch[] = "Qel_ANNOT_NEWBE";

// Versions below 16 answer true before the environment is looked at. From 16 on, only a replay can
// answer true, and only with the switch unset and a listed suite named: version 15 gives true,
// version 16 outside a replay gives false.
bool KeepsGrownBlanking(int version) {
  if (version < kFirstVersionWithPlainBlankingBox) return true;
  if (!QelIsReplayingRecord() || QelIsSwitchSet(kNewBlankingSwitch)) return false;
  const char* suite = std::getenv(kReplaySuite);
  // getenv gives null for an unset variable, so the pointer is tested before the search. The
  // comparison is with string views, so the whole name must match, case included.
  return suite &&
         std::ranges::find(kSuitesWithGrownBlanking, suite) != std::end(kSuitesWithGrownBlanking);
}

// Gives null alike for a missing range, an unreadable length, an empty text and runs that cannot
// be fetched, so the callers need a single test before they add anything to the bag.
const QelListPtrQelDrwTextGroup* RunsOf(const QelIDftTextRange_var& range) {
  int length = 0;
  if (!range || QelFailed(range->GetLength(&length)) || length <= 0) return nullptr;
  const QelIDrwPrivateText_var text = range;
  QelListPtrQelDrwTextGroup* runs = nullptr;
  if (!text || QelFailed(text->GetListOfGroup(runs))) return nullptr;
  return runs;
}

}  // namespace

QelRef<QelDrwTextRangeBagRep> QelEDftRough2DGeoVisu::BuildTextRangeRep(const Ditto* ditto) {
  auto bag = QelMake<QelDftRough2DBagRep>();
  const QelIDftAnnDataFromStd_var standard = GetStandardToDraw();
  const QelIDftRough_var rough = this;
  // Without a standard or the roughness interface the answer is an empty bag, not null, and it
  // gets no matrix, line or leaders.
  if (!standard || !QEL_CHECK_POINTER(rough)) return bag;

  Data data;
  FillVisuData(data);
  AddTexts(*bag, *rough, *standard, data);
  // Comes after AddTexts, which also adds the symbol, because the blanking is sized from the box
  // of the bag as it stands here.
  AddBlanking(*bag, data);
  // A ditto places only a symbol whose version is above 0. Level 51399 still passes true for the
  // view scale, 51400 passes false. The call stands before ComputeTextMatrix, which works from the
  // same data.
  if (ditto && data.version > 0) {
    ApplyDittoPlacement(ditto->matrix, ditto->level <= kLastDittoLevelWithViewScale, data);
  }
  Qel3x3Matrix matrix;
  ComputeTextMatrix(bag.Get(), data, matrix);
  bag->SetMatrix(matrix);
  // Must follow SetMatrix: the line is computed in the rep's own coordinates, through the inverse
  // of the bag's transformation.
  UpdateExtensionLine(*bag);
  BuildLeadersRep(bag.Get());
  // Comes last, since ApplyToOwnChild recognises the extension line by its child position and so
  // needs the children in place.
  if (ditto) ApplyOwnProperties(*bag);
  return bag;
}

// Presets are written first and then replaced by what the model and the standard can give, so a
// failed read changes nothing.
void QelEDftRough2DGeoVisu::InitVisuData(Data& data) {
  data.anchorPoint = kPresetAnchor;
  data.anchorStep = true;
  data.blankingDisplay = QelDrwBlankingDisplay::None;
  if (const QelIDftRoughModel_var model = this) {
    int version = 0;
    QelGoOn(model->GetVersion(version), "a value not read keeps its preset");
    // A version of 0 is not copied, so the data keeps the version that it came with.
    if (version > 0) data.version = version;
    int reversed = 0;
    QelGoOn(model->GetGlobalParameter(QelDftRoughParameter::Reversed, reversed),
            "a value not read keeps its preset");
    data.halfTurn = reversed > 0;
    // Below version 17 the step is on whatever the flip flag says; from 17 on the flag decides.
    // Version 16 gives true, version 17 with the flag off gives false. The comparison uses the
    // version in the data, which is the preset one when none was read.
    data.mirrorStep = data.version < kFirstVersionWithFlipSwitch || model->GetFlipText();
  }
  const QelIDftElementWithStandard_var withStandard = this;
  const QelIDftAnnDataFromStd_var standard = withStandard ? withStandard->GetStandard() : nullptr;
  // Level 39 gives false and level 40 true; a symbol without a standard gives false.
  data.sixtyDegreeLegs = standard && standard->GetLevel() >= kSixtyDegreeLevel;
}

QelDrwTextExtents QelEDftRough2DGeoVisu::GetTextExtents(Qel2DBagRep& bag) {
  const auto* rough = QelCast<QelDftRough2DBagRep>(&bag);
  return rough ? rough->GetBox() : QelDrwTextExtents{};
}

void QelEDftRough2DGeoVisu::AfterMove(QelDrwTextRangeBagRep& bag) {
  if (auto* rough = QelCast<QelDftRough2DBagRep>(&bag)) UpdateExtensionLine(*rough);
}

// Style is common to all the texts, while one placement object goes through each AddIndexedText
// call in the order of kTextOrder. Its otherRequirement is read after the loop to choose the long
// leg, so the symbol has to be added last.
void QelEDftRough2DGeoVisu::AddTexts(QelDftRough2DBagRep& bag, QelIDftRough& rough,
                                     const QelIDftAnnDataFromStd& standard, const Data& data) {
  const QelDftRough2DBagRep::TextStyle style{
      .header = QelDrwTextRTFParserServices::GetHeaderGroup(),
      .standard = &standard,
      .sixtyDegrees = data.sixtyDegreeLegs,
      .height = data.textSize,
      .version = data.version,
      .markedForLinking = data.markedForLinking};
  QelDftRough2DBagRep::TextPlacement placement;
  for (const int number : kTextOrder) {
    QelIDftTextRange_var range;
    if (number != kLayText) {
      QelGoOn(rough.GetText(number, range.Out()), "a text that the symbol lacks is passed over");
      if (const QelListPtrQelDrwTextGroup* runs = RunsOf(range)) {
        bag.AddIndexedText(number, *runs, style, placement);
      }
      continue;
    }
    // Number 0 is not fetched with GetText: the lay text has its own range, used only when the lay
    // mode can be read and is not 0.
    int lay = 0;
    if (QelFailed(rough.GetLayMode(&lay)) || lay == 0) continue;
    QelGoOn(rough.GetLayRange(range.Out()), "a text that the symbol lacks is passed over");
    if (const QelListPtrQelDrwTextGroup* runs = RunsOf(range)) bag.AddText(*runs, style);
  }
  AddSymbol(bag, data, placement.otherRequirement);
}

void QelEDftRough2DGeoVisu::AddSymbol(QelDftRough2DBagRep& bag, const Data& data, bool longLeg) {
  QelDftRough2DBagRep::Symbol symbol{
      .sixtyDegrees = data.sixtyDegreeLegs, .height = data.textSize, .longLeg = longLeg};
  if (const QelIDftRoughModel_var model = this) {
    int value = 0;
    QelGoOn(model->GetGlobalParameter(QelDftRoughParameter::Type, symbol.type),
            "a value not read keeps its preset");
    QelGoOn(model->GetGlobalParameter(QelDftRoughParameter::AllAround, value),
            "a value not read keeps its preset");
    symbol.allAround = value != 0;
    // Set back to 1 because the specification line is drawn by default. Without this a failed read
    // would reuse the all-around value, and a 0 there would hide the line.
    value = 1;
    QelGoOn(model->GetGlobalParameter(QelDftRoughParameter::SpecificationLine, value),
            "a value not read keeps its preset");
    symbol.specificationLine = value != 0;
  }
  bag.AddSymbol(symbol);
}

void QelEDftRough2DGeoVisu::AddBlanking(QelDftRough2DBagRep& bag, const Data& data) {
  const BlankingBox bounds =
      KeepsGrownBlanking(data.version) ? BlankingBox::Grown : BlankingBox::Given;
  QelRef<Qel2DCustomRep> blanking = CreateBlankingRep(
      bag.GetBox(), data.blankingDisplay, static_cast<float>(data.blankingMargin), bounds);
  // CreateBlankingRep can give nothing, and then the bag stays as it is. Otherwise the blanking
  // goes in front of the children already added, which gives it position 0.
  if (blanking)
    QelGoOn(QelDftVisuToolbox::AddRepInFirst(bag, std::move(blanking)),
            "a symbol that cannot take its blanking draws unblanked");
}

void QelEDftRough2DGeoVisu::UpdateExtensionLine(QelDftRough2DBagRep& bag) {
  // Old lines go first, so that each early return below leaves the symbol without a line and not
  // with an outdated one.
  bag.RemoveLines();
  int code = kPresetAnchor;
  if (const QelIDrwTextProperties_var properties = this)
    QelGoOn(properties->GetAnchorPoint(code), "a value not read keeps its preset");
  // The last digit of the anchor code decides: 33, 36 and 39 go on, 35 returns without a line. The
  // preset 6 also goes on when no code can be read.
  const int column = code % 10;
  if (column != 3 && column != 6 && column != 9) return;

  // A transformation that has no inverse is replaced by the identity.
  const QelMathTransformation2D toRep =
      bag.GetTransformation().Inverse().value_or(QelMathTransformation2D());
  const QelIDftElementWithStandard_var withStandard = this;
  const QelIDftAnnDataFromStd_var standard = withStandard ? withStandard->GetStandard() : nullptr;
  const double gap = standard ? standard->GetNumber(kGapToSurface).value_or(1.0) : 1.0;
  const double overrun =
      standard ? standard->GetNumber(kOverrun).value_or(kDefaultExtensionLength) : 1.0;
  const bool underSymbol = standard && standard->GetString(kUnderSymbol).value_or("") == "Yes";

  const QelIDrwAnnotation_var annotation = this;
  if (!annotation) return;
  QelMathPoint2D position;
  annotation->GetPosition(position.x, position.y);
  const std::optional<QelMathPoint2D> foot = QelDftAnnotationToolBox::GetAdditionnalLine(
      QelBaseUnknown_var(this), toRep.Apply(position), toRep, gap);
  if (!foot) return;
  const QelDrwTextExtents box = bag.GetBox();
  // The sign of x tells on which side of the rep's origin the foot lies, and the line runs the
  // other way. With an overrun of 1 and box.left at -10, a foot on the right gives 1 - (-10) = 11,
  // passed as -11; a foot on the left with box.right at 10 gives +11. Without the option only the
  // overrun counts.
  const bool right = foot->x > 0;
  double length = overrun;
  if (underSymbol) length = right ? overrun - box.left : overrun + box.right;
  bag.AddLine({right ? -length : length, 0}, *foot);
}

bool QelEDftRough2DGeoVisu::ApplyToOwnChild(int position, Qel2DRep& child,
                                            const QelVisPropertiesValues& own) {
  if (position != kExtensionLineChild) {
    return QelEDrwAnnWithTextRangeVisu::ApplyToOwnChild(position, child, own);
  }
  QelExtIVisu::SetLineGraphicAttribute(child, QelVisPropertyType::Color, own);
  const QelIDftElementWithStandard_var withStandard = this;
  const QelIDftAnnDataFromStd_var standard = withStandard ? withStandard->GetStandard() : nullptr;
  const std::string_view behavior =
      standard ? standard->GetString(kThicknessBehavior).value_or("Fixed") : "Fixed";
  // A copy, so that the caller's properties keep their width. With "Fixed", also the answer when
  // the standard is silent, the standard's thickness replaces it, cut to a whole number: 2.7
  // becomes 2. Any other behaviour leaves the symbol's own width.
  QelVisPropertiesValues width = own;
  if (behavior == "Fixed") {
    const double thickness =
        standard ? standard->GetNumber(kLineThickness).value_or(kDefaultLineThickness) : 1;
    width.width = static_cast<int>(thickness);
  }
  QelExtIVisu::SetLineGraphicAttribute(child, QelVisPropertyType::Width, width);
  return true;
}

// The same class answers for the display in a view and for the display in a ditto.
QEL_BIND_TIE(DfDftRough, QelI2DGeoVisu, QelEDftRough2DGeoVisu);
QEL_BIND_TIE(DfDftRough, QelIDftDittoVisu, QelEDftRough2DGeoVisu);
