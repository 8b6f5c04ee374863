// The display of an edge indicator: its corner and texts, its blanking, its leaders, which end in a
// line under the indicator, and its look inside a ditto.

#include "QelAnnIndicEdge2DBagRep.h"
#include "QelDftEdgeIndicatorKind.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwTextRTFParserServices.h"
#include "QelEDrwAnnWithTextRangeVisu.h"
#include "QelIAnnIndicEdgeModel.h"

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

using Bag = QelAnnIndicEdge2DBagRep;
using Data = QelDrwTextRangeVisuData;

// In the order of the fields in OffsetsOf, which pairs the two by index: inside, beyond, across.
constexpr std::string_view kOffsetKeys[] = {"Annotation.IndicatorEdge.Offset1",
                                            "Annotation.IndicatorEdge.Offset2",
                                            "Annotation.IndicatorEdge.Offset3"};
constexpr std::string_view kLeaderGapKey = "Annotation.IndicatorEdge.LeaderVertSpace";
constexpr double kDefaultLeaderGap = 3.0;
// Slots 1 and 4 go first because the leader range is read from the box while nothing else is in
// it. Slot 2 then clears the right of that box, slot 3 its top, and slot 5 needs the width of slot
// 4.
constexpr int kSlotOrder[] = {1, 4, 2, 3, 5};
// The code that stands for no anchor: the corner stays on the position unless the indicator's
// text properties give another.
constexpr int kNoAnchor = 6;
constexpr int kFirstVersionWithLeaderInterruptions = 26;
// The size of the list from GetAnchorPoints; AddAnchorPoints indexes it up to 4 and refuses
// another size.
constexpr int kAttachPoints = 4;

// A number the standard does not give leaves the default of its field, so a standard may set just
// one of the three.
Bag::Offsets OffsetsOf(const QelIDftAnnDataFromStd& standard) {
  Bag::Offsets offsets;
  float* const fields[] = {&offsets.inside, &offsets.beyond, &offsets.across};
  for (int i = 0; i < 3; ++i) {
    if (const std::optional<double> value = standard.GetNumber(kOffsetKeys[i])) {
      *fields[i] = static_cast<float>(*value);
    }
  }
  return offsets;
}

}  // namespace

// Turns the indicator's model, text properties and standard into a rep, and answers the base
// class's questions about its frame, anchors and leaders. Those answers are measured on the
// finished bag, so they hold only once its symbol and texts are in.
class QelEAnnIndicEdge2DGeoVisu : public QelEDrwAnnWithTextRangeVisu {
  GLOSSMARK_CLASS(QelEAnnIndicEdge2DGeoVisu, QelEDrwAnnWithTextRangeVisu);

 protected:
  QelRef<QelDrwTextRangeBagRep> BuildTextRangeRep(const Ditto* ditto) override {
    auto bag = QelMake<Bag>();
    const QelIDftAnnDataFromStd_var standard = GetStandardToDraw();
    // A missing standard or interface gives a bag without strokes or texts, not a null rep.
    if (!standard) return bag;
    const QelIAnnIndicatorEdge_var indicator = this;
    const QelIDrwTextProperties_var properties = this;
    if (!QEL_CHECK_HANDLE(indicator) || !QEL_CHECK_HANDLE(properties)) return bag;

    Data data;
    // The layout below copies the text size and the version, so the data must be filled first.
    FillVisuData(data);
    Bag::Layout layout{.standard = standard.Get(),
                       .offsets = OffsetsOf(*standard),
                       .textHeight = data.textSize,
                       .version = data.version,
                       .markedForLinking = data.markedForLinking};
    QelGoOn(properties->GetLineSpacing(layout.lineSpacing), "an unread line spacing is none");
    bag->BuildSymbol(data.textSize, static_cast<float>(LeaderGap()));
    for (const int slot : kSlotOrder) AddSlotText(*indicator, slot, layout, *bag);

    // Made after the texts, because it needs their full extents, but inserted as the first child
    // so that it lies under the strokes and texts instead of covering them.
    QelGoOn(
        QelDftVisuToolbox::AddRepInFirst(
            *bag, CreateBlankingRep(bag->GetExtents(), data.blankingDisplay,
                                    static_cast<float>(data.blankingMargin), BlankingBox::Given)),
        "a blanking that cannot be made leaves the indicator unblanked");
    // Must precede ComputeTextMatrix, which takes the data this call may change.
    if (ditto && data.version > 0) ApplyDittoPlacement(ditto->matrix, false, data);
    Qel3x3Matrix matrix;
    ComputeTextMatrix(bag.Get(), data, matrix);
    bag->SetMatrix(matrix);
    // The leaders come after the last text and the matrix, when the boxes they are anchored on no
    // longer change.
    BuildLeadersRep(bag.Get());
    if (ditto) ApplyOwnProperties(*bag);
    return bag;
  }

  void InitVisuData(Data& data) override {
    data.blankingDisplay = QelDrwBlankingDisplay::None;
    data.anchorPoint = kNoAnchor;
    data.anchorStep = true;
    const QelIAnnIndicEdgeModel_var model = this;
    if (QEL_CHECK_HANDLE(model))
      QelGoOn(model->GetVersion(data.version), "an unreadable version reads as the earliest");
  }

  QelDrwTextExtents GetTextExtents(Qel2DBagRep& bag) override {
    const auto* own = QelCast<Bag>(&bag);
    return own ? own->GetExtents() : QelDrwTextExtents{};
  }

  QelResult GetLeaderSymbol(QelDrwStandardCode, QelIDrwLeader& leader,
                            QelDrwLeaderRepData::End& head) override {
    head = {leader.GetSymbolType()};
    // A symbol below None counts as not chosen and takes the default of this kind of annotation.
    // The size is asked for afterwards because it depends on the final symbol.
    if (head.symbol < QelSymbolType::None) {
      head.symbol =
          QelDftAnnotationToolBox::GetDefaultSymbolLeader(*kEdgeIndicatorKind.type, "", false);
    }
    if (!QelAnswers<QelISpecObject>(this)) return kQelFail;
    head.size = QelTextBasicServices::GetSymbolStandard(this, head.symbol);
    return kQelOk;
  }

  /// Whatever anchor is asked for, the leader ends left of the indicator and runs on under it.
  QelResult AddAnchorPoints(const Anchors& anchors, LeaderPath& path) override {
    path.anchor = 1;
    // The indexing below starts from 1 and needs the four attach points and at least one delta
    // with its direction; the path must already have a point to run from.
    if (path.points.empty() || anchors.points.Size() != kAttachPoints ||
        anchors.deltas.Size() != anchors.directions.Size() || anchors.deltas.IsEmpty()) {
      return kQelFail;
    }
    const QelIDrwTextProperties_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    const double delta = anchors.deltas[1] * GetLinkedDeltaRatio(*properties);
    const QelMathVector2D direction = anchors.directions[1];
    const QelMathPoint2D foot = anchors.points[4];
    // For a leader box from (-5, -3) to (12, 9), a delta of 3, a ratio of 1 and a direction of
    // (-1, 0), the path bends at (-8, -3) and ends at (12, -3), a level line under the whole box.
    path.points.push_back({static_cast<float>(anchors.points[1].x + direction.x * delta),
                           static_cast<float>(foot.y + direction.y * delta)});
    // Taken between the two points, so it is the bend's position counted from 1: 2 when the path
    // held one point before.
    path.bend = static_cast<int>(path.points.size());
    path.points.push_back({anchors.points[2].x, foot.y});
    return kQelOk;
  }

  QelResult AddFrameInterruptions(std::span<const QelMathPoint2D> points, std::vector<double>& gaps,
                                  std::span<const QelMathPoint2D> contour) override {
    // An older indicator keeps its leaders unbroken, and succeeds with the gaps as they were. One
    // without a model reads as version 0 and falls here too.
    if (GetAnnotationVersion() < kFirstVersionWithLeaderInterruptions) return kQelOk;
    QelDrwEltWithLeaderToolbox::AddInterruptionsForLeaderBlanking(points, gaps, contour,
                                                                  _FrameType);
    return kQelOk;
  }

  double GetLeaderGap(QelDrwStandardCode) override { return LeaderGap(); }

  int GetAnnotationVersion() override {
    int version = 0;
    const QelIAnnIndicEdgeModel_var model = this;
    if (QEL_CHECK_HANDLE(model))
      QelGoOn(model->GetVersion(version), "an unreadable version reads as the earliest");
    return version;
  }

  QelList<QelMathPoint2D> GetFramePoints(Qel2DBagRep& bag) override {
    QelList<QelMathPoint2D> points;
    const QelDrwTextExtents box = GetTextExtents(bag);
    // Clockwise from the upper left corner, with y pointing up.
    for (const QelMathPoint2D corner : {QelMathPoint2D{box.left, box.top},
                                        {box.right, box.top},
                                        {box.right, box.bottom},
                                        {box.left, box.bottom}}) {
      points.Append(corner);
    }
    return points;
  }

  /// The lower left corner of the leader box, its upper right corner, its lower right corner and
  /// the lower left again.
  QelList<QelMathPoint2D> GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode, bool) override {
    QelList<QelMathPoint2D> points;
    const auto* own = QelCast<Bag>(&bag);
    // An empty list does not pass the size check in AddAnchorPoints, so a foreign bag gets no
    // leader end.
    if (!own) return points;
    const Qel2DBoundingBox box = own->GetLeaderBox();
    // The lower left corner stands twice because AddAnchorPoints takes the x of the bend from
    // point 1 and the height of the line from point 4.
    for (const QelMathPoint2D point : {QelMathPoint2D{box.XMin(), box.YMin()},
                                       {box.XMax(), box.YMax()},
                                       {box.XMax(), box.YMin()},
                                       {box.XMin(), box.YMin()}}) {
      points.Append(point);
    }
    return points;
  }

 private:
  void AddSlotText(QelIAnnIndicatorEdge& indicator, int slot, const Bag::Layout& layout, Bag& bag) {
    QelIDftTextRange_var range;
    // A slot that cannot be read or is empty is skipped without failing the indicator. It adds
    // nothing to the box, so later slots close up: with a text height of 3.5, a beyond offset of
    // 0.2 and slot 1 empty, slot 2 goes to 5.7, just past the stroke.
    if (QelFailed(indicator.GetTextRange(slot, range)) || !range) return;
    int length = 0;
    if (QelFailed(range->GetLength(&length)) || length < 1) return;
    const QelIDrwPrivateText_var text = range;
    QelListPtrQelDrwTextGroup* runs = nullptr;
    if (!text || QelFailed(text->GetListOfGroup(runs)) || !runs) return;
    bag.AddText(slot, *runs, QelDrwTextRTFParserServices::GetHeaderGroup(), layout);
  }

  // The gap is used as it is given, not multiplied by the text height as the offsets are. The
  // default serves both when there is no standard and when the standard lacks the key.
  double LeaderGap() {
    const QelIDftElementWithStandard_var withStandard = this;
    const QelIDftAnnDataFromStd_var standard = withStandard ? withStandard->GetStandard() : nullptr;
    const std::optional<double> gap = standard ? standard->GetNumber(kLeaderGapKey) : std::nullopt;
    return gap.value_or(kDefaultLeaderGap);
  }
};

QEL_BIND_TIE(DfAnnIndicatorEdge, QelI2DGeoVisu, QelEAnnIndicEdge2DGeoVisu);
// The same class answers for both interfaces, so an indicator inside a ditto goes through the same
// building steps, with the ditto passed in.
QEL_BIND_TIE(DfAnnIndicatorEdge, QelIDftDittoVisu, QelEAnnIndicEdge2DGeoVisu);
