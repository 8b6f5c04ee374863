/*
 * Prepares the leaders of both datum kinds and hands the drawing itself to the text visualisation
 * beneath. Symbols, additional lines and end points are settled in separate overrides, which tell
 * the kinds apart through the row given at construction. Two notions of standard run side by side:
 * the code passed in by the build chooses the default symbol, while the standard object read from
 * the datum gives the line lengths and is required before a leader is added.
 */
#include "QelDftDatumVisu.h"

#include <string_view>

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"

namespace {

/// The lengths of a leader's additional line by the datum's drafting standard: the gap to the
/// element and how far it runs past the leader's end.
struct AdditionalLineRow {
  std::string_view standard;
  double gap;
  double overrun;
};

constexpr AdditionalLineRow kUsualAdditionalLine{"", 1.0, 2.0};
constexpr AdditionalLineRow kAdditionalLines[] = {{DftStandardName_ISO, 1.0, 2.0},
                                                  {DftStandardName_ANSI, 1.5875, 3.175},
                                                  {DftStandardName_ASME, 1.5875, 3.175},
                                                  {DftStandardName_JIS, 0.0, 2.0}};

// The name has to match exactly; one that is not listed gets a gap of 1.0 and an overrun of 2.0.
// The returned reference stays valid because the rows are constants of this file.
const AdditionalLineRow& AdditionalLineOf(std::string_view standard) {
  for (const AdditionalLineRow& row : kAdditionalLines) {
    if (row.standard == standard) return row;
  }
  return kUsualAdditionalLine;
}

/// The datum's own drafting standard. The datum target reports why it has none; the datum feature
/// keeps quiet.
QelIDftAnnDataFromStd_var StandardOf(QelBaseUnknown* datum, bool reported) {
  // Null comes back both for a datum that does not offer the interface and for one without a
  // standard, so callers test only the result.
  const QelIDftElementWithStandard_var element = datum;
  if (!element) {
    if (reported) QEL_CHECK_HANDLE(element);
    return nullptr;
  }
  const QelIDftAnnDataFromStd_var standard = element->GetStandard();
  if (!standard && reported) QEL_CHECK_HANDLE(standard);
  return standard;
}

}  // namespace

QelResult QelDftDatumVisu::GetLeaderSymbol(QelDrwStandardCode standard, QelIDrwLeader& leader,
                                           QelDrwLeaderRepData::End& head) {
  // Assigning the whole struct also resets the other fields of the head, so nothing is left over
  // from an earlier leader.
  head = {leader.GetSymbolType()};
  if (head.symbol < QelSymbolType::None) {
    // An association of either the point or the orientation is enough to count as attached.
    const bool attached = leader.GetPointAssoc() || leader.GetOrientAssoc();
    head.symbol = QelDftAnnotationToolBox::GetDefaultSymbolLeader(
        QelDftKindDescription::Of(*this).type.value_or(QelDrwAnnotationType::Other),
        DefaultSymbolStandard(standard), attached);
  }
  // The size depends on the symbol, so it is read only after the default has been filled in.
  head.size = QelTextBasicServices::GetSymbolStandard(this, head.symbol);
  return kQelOk;
}

QelDrwAnnotWithLeadVisuExt::AdditionalLineScales QelDftDatumVisu::GetAdditionalLineScales() {
  // A missing standard is no failure here: the usual lengths apply.
  const QelIDftAnnDataFromStd_var standard = StandardOf(this, IsTarget());
  const AdditionalLineRow& row =
      standard ? AdditionalLineOf(standard->GetName()) : kUsualAdditionalLine;
  return {.gap = row.gap, .overrun = row.overrun};
}

QelResult QelDftDatumVisu::AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) {
  // Here a missing standard is reported for both kinds and ends the call. The local handle keeps
  // the standard held while the base call works with the raw pointer in data.
  const QelIDftAnnDataFromStd_var standard = StandardOf(this, true);
  if (!standard) return kQelUnexpected;
  data.standard = standard.Get();
  if (IsTarget()) {
    const QelIDftDatumTarget_var target = this;
    data.movable.shown = target && target->IsMovable();
  } else {
    // The hollow triangle of a datum feature is drawn as the datum's own, filled on its edge.
    if (data.head.symbol == QelSymbolType::Triangle)
      data.head.symbol = QelSymbolType::DatumTriangle;
    data.movable.shown = false;
  }
  return QelDrwTextVisuExt::AddLeaderRep(bag, data);
}

QelResult QelDftDatumVisu::AddAnchorPoints(const Anchors& anchors, LeaderPath& path) {
  constexpr int kSides = 2;
  // Two directions mean a movable target and one a fixed target. A datum feature, or a target with
  // any other number, takes the base behaviour unchanged.
  if (IsTarget() && anchors.directions.Size() == kSides) return LeadToApex(anchors, path);
  if (!IsTarget() || anchors.directions.Size() != 1) {
    return QelDrwTextVisuExt::AddAnchorPoints(anchors, path);
  }
  // The lists are padded on a copy, since the anchors are the caller's. One direction (1, 0) with
  // a delta of 5 becomes (1, 0) twice with deltas 0 and 0.
  Anchors sides = anchors;
  while (sides.directions.Size() < kSides) sides.directions.Append(anchors.directions[1]);
  while (sides.deltas.Size() < kSides) sides.deltas.Append(0.0);
  for (int side = 1; side <= kSides; ++side) sides.deltas[side] = 0.0;
  return QelDrwTextVisuExt::AddAnchorPoints(sides, path);
}

QelList<QelMathPoint2D> QelDftDatumVisu::GetAnchorPoints(Qel2DBagRep& bag,
                                                         QelDrwStandardCode standard, bool) {
  return GetPointsForLeader(bag, standard, /*framed=*/kind_.pointsSelector != 0);
}

QelResult QelDftDatumVisu::LeadToApex(const Anchors& anchors, LeaderPath& path) {
  // The base call comes first because the steps below only move points that it has put on the
  // path. Where the corners, the anchor or the points do not fit, its result stands.
  QEL_TRY(QelDrwTextVisuExt::AddAnchorPoints(anchors, path));
  const int corners = anchors.points.Size();
  if ((corners != 2 && corners != 4) || !anchors.directions.HasPosition(path.anchor) ||
      path.points.size() < 2) {
    return kQelOk;
  }
  // The circle fills the frame's box: its centre is the box's, its radius half the box's width.
  const QelMathPoint2D centre =
      anchors.points[1].Towards(anchors.points[corners == 4 ? 3 : 2], 0.5);
  const double radius = anchors.points[1].DistanceTo(anchors.points[2]) / 2;
  // For corners (0, 0), (10, 0), (10, 10), (0, 10) the centre is (5, 5) and the radius 5. The
  // right side adds (10, 0), which puts the apex at (15, 5).
  const QelMathVector2D out = anchors.directions[path.anchor] * (2 * radius);
  // Taken once before the loop, which moves the last point itself. Shifting the last two points
  // equally keeps the length and direction of the final segment.
  const QelMathVector2D shift = (centre + out) - path.points.back();
  for (auto point = path.points.end() - 2; point != path.points.end(); ++point)
    *point = *point + shift;
  return kQelOk;
}

std::string_view QelDftDatumVisu::DefaultSymbolStandard(QelDrwStandardCode standard) {
  // Every code but Ansi gets the ISO symbols, even where the additional lines follow another row.
  if (standard != QelDrwStandardCode::Ansi) return DftStandardName_ISO;
  return QelTextBasicServices::GetDatumFeatureStandard(this) ? DftStandardName_ASME
                                                             : DftStandardName_ANSI;
}

void QelDftDatumTargetExtIVisu::RemoveLeadingSymbolGroup(QelListPtrQelDrwTextGroup& runs) {
  const QelIDftDatumTarget_var target = this;
  if (!QEL_CHECK(target)) return;
  constexpr int kSymbol = 1, kLineFeed = 2;
  // At least two runs are needed, as the second decides whether the first may go.
  if (runs.Size() < kLineFeed || !runs[kSymbol].IsSymbol()) return;
  const QelDrwTextGroup& lineFeed = runs[kLineFeed];
  // Runs of symbol, "\n", "A1" lose the symbol. With "\nA1" as one run the length is 3, and
  // nothing is removed.
  if (lineFeed.HasLineFeed() &&
      lineFeed.GetString(QelDrwTextGroup::StringMode::Whole).GetLengthInChar() == 1) {
    runs.RemovePosition(kSymbol);
  }
}

// One class per kind serves both interfaces, so a change to it reaches the two of them.
QEL_BIND_TIE(DfDftDatumFeature, QelI2DGeoVisu, QelDftDatumFeatureExtIVisu);
QEL_BIND_TIE(DfDftDatumFeature, QelIDftDittoVisu, QelDftDatumFeatureExtIVisu);
QEL_BIND_TIE(DfDftDatumTarget, QelI2DGeoVisu, QelDftDatumTargetExtIVisu);
QEL_BIND_TIE(DfDftDatumTarget, QelIDftDittoVisu, QelDftDatumTargetExtIVisu);
