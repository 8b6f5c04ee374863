#include "QelAnnSpecificLeadersAnchorAdapt.h"
#include "QelIDrwTableModel.h"

#include "platform/annotation/QelEDftAnnEltWithLeaderExt.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

using Mode = QelAnnLeaderAnchor::DeltaValueModeName;

/// The delta and direction of an anchor that is not stored.
constexpr double kUnstoredDelta = 3.0;
/// The delta that a new entry of the stored list takes.
constexpr double kTableFillDelta = 0.0;
/// The corners, when the leaders keep to the standard.
constexpr int kCornerAnchors = 4;

/// The directions in which leaders leave a table of `rows` by `columns` from its anchors: the four
/// corners, then the middles and inner borders of the sides round the table from the first corner.
std::vector<QelMathDirection2D> TableAnchorDirections(int rows, int columns) {
  std::vector<QelMathDirection2D> directions = {{-1, 0}, {1, 0}, {1, 0}, {-1, 0}};
  const struct {
    int count;
    QelMathDirection2D direction;
  } sides[] = {{2 * columns - 1, {0, -1}},
               {2 * rows - 1, {1, 0}},
               {2 * columns - 1, {0, 1}},
               {2 * rows - 1, {-1, 0}}};
  for (const auto& side : sides) {
    if (side.count > 0) directions.insert(directions.end(), side.count, side.direction);
  }
  return directions;
}

/// The leaders of a table, whose anchors are the points round the table.
class QelEDftTableEltWithLead : public QelEDftAnnEltWithLeaderExt {
  GLOSSMARK_CLASS(QelEDftTableEltWithLead, QelEDftAnnEltWithLeaderExt);

 public:
  QelResult SetStandardBehavior(bool standard) override {
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    QEL_TRY(attributes->SetBoolean(QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentLeaderStd(),
                                   standard));
    return kQelOk;
  }

  /// The anchors that the table's leaders anchor counts, whether the table is drawn or not.
  QelResult GetNbAnchorPoints(int* count) override {
    if (!count) return kQelInvalidArg;
    const QelIAnnLeadersAnchor_var anchors = this;
    QEL_REQUIRE_HANDLE(anchors);
    return anchors->GetNbLeaderAnchors(*count);
  }
};

/// The anchors round a table, each leaving it square to its side.
class QelEDrwTableAnnLeadersAnchor : public QelAnnSpecificLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelEDrwTableAnnLeadersAnchor, QelAnnSpecificLeadersAnchorAdapt);

 public:
  QelResult WriteLeaderAnchor(int index, const QelAnnLeaderAnchor& anchor) override {
    return StoreLeaderAnchor(index, anchor);
  }

  QelResult GetLeaderAnchor(int index, QelRef<QelAnnLeaderAnchor>& anchor) override {
    anchor = nullptr;
    int rows = 0, columns = 0;
    QEL_TRY(ReadSize(rows, columns));
    double delta = 0;
    Mode mode = Mode::WithoutViewScale;
    if (QelFailed(GetAnchorLeaderDelta(index, delta))) {
      anchor = QelMake<QelAnnLeaderAnchor>(kUnstoredDelta, mode, QelMathDirection2D(0, 0));
      return kQelOk;
    }
    mode = Mode::WithViewScale;
    QelGoOn(GetDeltaValueMode(index, mode), "a mode not stored keeps the one it starts from");
    const std::vector<QelMathDirection2D> directions = TableAnchorDirections(rows, columns);
    const bool known = index >= 1 && index <= std::ssize(directions);
    anchor = known ? QelMake<QelAnnLeaderAnchor>(delta, mode, directions[index - 1u])
                   : QelMake<QelAnnLeaderAnchor>(kUnstoredDelta, mode, QelMathDirection2D(0, 0));
    return kQelOk;
  }

  QelResult GetLeaderAnchorList(QelListValQelBaseUnknown_var& anchors) override {
    anchors.RemoveAll();
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    int rows = 0, columns = 0;
    QEL_TRY(ReadSize(rows, columns));
    if (rows < 1 || columns < 1) return kQelFail;
    QelRawColldouble deltas;
    QEL_TRY(GetAnchorLeaderDeltaList(deltas));
    while (deltas.Size() < 4 * (rows + columns)) deltas.Append(kTableFillDelta);
    const std::vector<QelMathDirection2D> directions = TableAnchorDirections(rows, columns);
    for (int index = 1; index <= std::ssize(directions); ++index) {
      Mode mode = Mode::WithViewScale;
      QEL_TRY(GetDeltaValueMode(index, mode));
      const QelBaseUnknown_var anchor =
          LeadAnchCastToQelBaseUnknown_var(deltas[index], mode, directions[index - 1u]);
      if (QEL_CHECK_HANDLE(anchor)) anchors.Append(anchor);
    }
    return kQelOk;
  }

  QelResult GetNbLeaderAnchors(int& count) override {
    const QelIDftElementWithLeader_var leaders = this;
    bool standard = false;
    QEL_REQUIRE(leaders);
    QEL_TRY(leaders->GetStandardBehavior(&standard));
    if (standard) {
      count = kCornerAnchors;
      return kQelOk;
    }
    int rows = 0, columns = 0;
    QEL_TRY(ReadSize(rows, columns));
    count = 4 * (rows + columns);
    return kQelOk;
  }

  QelResult GetAnnVersion(int& version) override {
    const QelIDrwTableModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    QEL_TRY(model->GetVersion(version));
    return kQelOk;
  }

  QelResult SetAnchorLeaderDelta(int index, double delta) override {
    return UpdateAnchorLeaderDelta(index, delta, kTableFillDelta);
  }

 private:
  QelResult ReadSize(int& rows, int& columns) {
    const QelIDftTable_var table = this;
    QEL_REQUIRE_HANDLE(table);
    QEL_TRY(table->GetNbRows(&rows));
    QEL_TRY(table->GetNbColumns(&columns));
    return kQelOk;
  }
};

}  // namespace

QEL_BIND_TIE(DfDrwTable, QelIDftElementWithLeader, QelEDftTableEltWithLead);
QEL_BIND_BOA(DfDrwTable, QelIAnnLeadersAnchor, QelEDrwTableAnnLeadersAnchor);
