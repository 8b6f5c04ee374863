// The main extension of a table: its build, its move, its removal, its scaling and the points that
// its leaders may aim at.

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "GlossmarkLimits.h"
#include "QelDrwAnnotationComponentExt.h"
#include "QelDrwTable2DBagRep.h"
#include "QelDrwTableNotification.h"
#include "QelDrwTablePieces.h"
#include "QelDrwTableServices.h"
#include "QelDrwTextModify.h"
#include "QelIAnnBOMRepresentation.h"
#include "QelIDrwTableModel.h"
#include "QelIDrwTableModelEventsManager.h"

#include "platform/annotation/QelIAnnBOM.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTableAssociation.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelIProduct.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelVisManager.h"

namespace {

/// An angle of the line's direction that reads from left to right, in (-90, 90] degrees.
double ReadableAngle(QelMathDirection2D direction) {
  double angle = std::atan2(direction.y, direction.x);
  if (angle <= -QelPIBY2) angle += QelPI;
  if (angle > QelPIBY2) angle -= QelPI;
  return angle / QelDegreeToRadian;
}

/// The table's rep as drawn now, with the viewpoint that keeps it built.
class ShownTable {
 public:
  explicit ShownTable(QelBaseUnknown* table) {
    const QelI2DGeoVisu_var visu = table;
    if (!QEL_CHECK_HANDLE(visu)) return;
    QelVisManager& manager = QelVisManager::GetVisManager();
    if (!QEL_CHECK_MSG(QelSucceeded(manager.AttachTo(QelPathElement(table), viewpoint_)),
                       "unable to attach viewpoint.")) {
      return;
    }
    attached_ = true;
    rep_ = QelCast<QelDrwTable2DBagRep>(visu->GiveRep().Get());
    QEL_CHECK_MSG(rep_, "The Table rep does not exists!");
  }
  ~ShownTable() {
    if (!attached_) return;
    QEL_CHECK_MSG(QelSucceeded(QelVisManager::GetVisManager().DetachFrom(viewpoint_)),
                  "Unable to detach the viewpoint.");
  }
  ShownTable(const ShownTable&) = delete;
  ShownTable& operator=(const ShownTable&) = delete;

  const QelDrwTable2DBagRep* Rep() const { return rep_.Get(); }

 private:
  Qel2DViewpoint viewpoint_;
  QelRef<QelDrwTable2DBagRep> rep_;
  bool attached_ = false;
};

}  // namespace

/// The table as an annotation, with the switch that lets its model events refresh its display.
class QelDrwTable : public QelDrwAnnotationComponentExt,
                    public virtual QelIDrwTableModelEventsManager {
  GLOSSMARK_CLASS(QelDrwTable, QelDrwAnnotationComponentExt);

 public:
  using QelDrwAnnotation::Move;

  QelResult Build() override {
    QEL_TRY(QelLiving(this));
    const QelIDftTable_var table = this;
    if (!table) return kQelOk;
    const QelIAnnBOMRepresentation_var representation = this;
    if (!QEL_CHECK_HANDLE(representation)) return kQelOk;
    if (const QelIAnnBOM_var bom = representation->GetAssociatedBOM()) {
      QelIAnnBOMReportRepresentation_var report;
      if (!QEL_CHECK(QelSucceeded(bom->GetReportRepresentation(report)))) return kQelOk;
      if (!QEL_CHECK_HANDLE(report)) return kQelOk;
      QEL_TRY(report->TakeTable(QelISpecObject_var(this).Get()));
    } else if (!Refresh(*table)) {
      return kQelOk;
    }
    const QelResult built = QelDrwAnnotationComponentExt::Build();
    QelDfsVisuEventsToolbox::DispatchModify(this);
    return built;
  }

  QelResult Update(const QelBaseUnknown_var& context) override {
    active_ = false;
    const QelResult updated = QelDrwAnnotationComponentExt::Update(context);
    active_ = true;
    return updated;
  }

  void Move(double dx, double dy) override;
  void remove(int flag) override;
  void Remove(const QelBaseUnknown_var& component) override {
    QelDfsVisuEventsToolbox::DispatchDelete(component.Get());
    if (const QelIDrwSubscriber_var subscriber = component;
        subscriber && subscriber->IsConnected()) {
      QelGoOn(subscriber->RemoveConnection(),
              "a component goes even when it cannot be disconnected");
    }
    QelDrwAnnotationComponentExt::Remove(component);
  }

  void GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight, QelMathPoint2D& upperLeft,
                  QelMathPoint2D& upperRight) override;
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override;
  // The anchor deltas and directions are the component's: each stored anchor as it is.

  QelResult GetActivation(bool& active) override {
    QEL_TRY(QelLiving(this));
    active = active_;
    return kQelOk;
  }
  QelResult SetActivation(const bool& active) override {
    QEL_TRY(QelLiving(this));
    active_ = active;
    return kQelOk;
  }

 protected:
  QelResult ApplySpecificScale(double scale, bool onlyIfScaled) override;

 private:
  /// Refreshes a table that shows a product or a table association from it; false when the
  /// refresh removed the table.
  bool Refresh(QelIDftTable& table) {
    QelListValQelBaseUnknown_var links;
    QelGoOn(table.GetPSLinks(links), "a table without links has nothing to refresh from");
    const QelISpecObject_var feature = this;
    if (links.IsEmpty() || !feature) return true;
    const auto refreshed = [](QelResult step) {
      QelGoOn(step, "a table that cannot refresh shows what it showed");
    };
    if (QelIProduct_var(links[1])) {
      refreshed(QelDrwTableServices::CalledFromUpdate(&table));
    } else if (QelIDrwTableAssociation_var(links[1])) {
      refreshed(QelDrwTableServices::UpDateAssociativeTable(&table));
    }
    return bool(feature->GetFeatContainer());
  }

  QelResult ScaleSizes(QelIDftTable& table, double scale);
  static void ScaleCellTexts(QelIDftTable& table, int rows, int columns, double scale);

  bool active_ = true;
};

void QelDrwTable::Move(double dx, double dy) {
  // A move that no finite position follows from is not made.
  if (!QelAreAdmissible(dx, dy) || !AreLeadersMovable()) return;
  const QelISpecAttrAccess_var attributes = this;
  if (!attributes) return;
  const bool wasUpToDate = IsUpToDate();
  double x = attributes->GetDouble(QelKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionX()) + dx;
  double y = attributes->GetDouble(QelKeySetDraftCatalog::GetKeyDrwAnnotationAnnPositionY()) + dy;
  SetPosition(x, y);
  GetPosition(x, y);

  QelIDrwAssociativeOrientation_var orientation;
  QelGoOn(GetAssociativeOrientation(orientation),
          "a table without an orientation link is only shifted");
  if (!orientation) {
    // The display shifts the rep as it is, and nothing is left to build.
    QelDfsVisuEventsToolbox::DispatchNotification(this, QelDrwTextModify(this, {x, y}));
    if (wasUpToDate) SetUpToDate(true);
  } else {
    if (orientation->GetElement()) {
      // The direction that the element has across from the new position.
      orientation->SetReference({x, y}, 0);
      QelList<QelMathPoint2D> points;
      QelList<QelMathDirection2D> directions;
      if (orientation->Compute() >= 0 && orientation->GetCandidates(points, directions) >= 0 &&
          !directions.IsEmpty()) {
        SetOrientation(ReadableAngle(directions[1]));
      }
    }
    QelDfsVisuEventsToolbox::DispatchModify(this);
  }
  for (int i = 1; i <= GetNbLeader(); ++i) {
    const QelIDrwLeader_var leader = GetLeader(i);
    if (leader && leader->GetOrientAssoc())
      QelGoOn(QelISpecObject_var(leader)->Build(),
              "a leader that does not build now is built when next drawn");
  }
}

void QelDrwTable::remove(int flag) {
  if (flag != 0) {
    QelDrwAnnotationComponentExt::remove(flag);
    return;
  }
  const QelIModelEvents_var events = this;
  if (!QEL_CHECK_HANDLE(events)) return;
  if (QelBaseUnknown* dispatcher = events->GetDispatcher()) {
    DispatchCallbacks(*dispatcher, QelDrwTableNotification(QelDrwTableNotification::kRemoved));
  }
  // The first piece removed takes every piece after it, one after the other however long the
  // chain, and each once when the chain comes back, as a stored document may hold.
  static std::set<const QelBaseUnknown*> taken;
  if (!taken.contains(GetImpl())) {
    const QelList<QelIDftTable_var> chain = QelDrwTablePieces::Chain(QelIDftTable_var(this).Get());
    for (const QelIDftTable_var& piece : chain) taken.insert(piece->GetImpl());
    for (int i = 2; i <= chain.Size(); ++i)
      QelDftModelToolbox::DeleteSpec(QelBaseUnknown_var(chain[i]));
    for (const QelIDftTable_var& piece : chain) taken.erase(piece->GetImpl());
  }
  QelDrwAnnotationComponentExt::remove(0);
}

QelResult QelDrwTable::ApplySpecificScale(double scale, bool onlyIfScaled) {
  if (!QEL_CHECK(scale > 0)) return kQelInvalidArg;
  const QelIDrwTextProperties_var properties = this;
  QEL_REQUIRE_HANDLE(properties);
  if (onlyIfScaled) {
    int mode = 1;
    const QelResult read = properties->GetScaleMode(mode);
    if (QelSucceeded(read) && read != kQelNotUniform && mode == 0) return kQelOk;
  }
  const QelIDftTable_var table = this;
  QEL_REQUIRE_HANDLE(table);
  QEL_TRY(ScaleSizes(*table, scale));
  QelDrwWrappingMode mode = QelDrwWrappingMode::None;
  const QelResult wrapping = properties->IsWrapped(mode);
  if (wrapping == kQelNotImplemented) return kQelOk;
  QEL_CHECK(false);
  return kQelUnexpected;
}

QelResult QelDrwTable::ScaleSizes(QelIDftTable& table, double scale) {
  int rows = 0, columns = 0;
  QEL_REQUIRE(QelSucceeded(table.GetNbRows(&rows)) && QelSucceeded(table.GetNbColumns(&columns)));
  // The widths are read first: scaling the margins widens the columns narrower than two of them.
  std::vector<float> widths(static_cast<std::size_t>(columns), 0);
  for (int c = 1; c <= columns; ++c) {
    QEL_REQUIRE(QelSucceeded(table.GetColumnWidth(c, &widths[static_cast<std::size_t>(c) - 1])));
  }
  for (int r = rows; r >= 1; --r) {
    float height = 0;
    QEL_REQUIRE(QelSucceeded(table.GetRowHeight(r, &height)));
    // A height that no caller could give, as a stored document may hold, stays as it is.
    if (height == 0 || !IsAdmissibleRowHeight(height)) continue;
    QEL_REQUIRE(QelSucceeded(table.SetRowHeight(static_cast<float>(height * scale), r, 1)));
  }
  float rowMargin = 0, columnMargin = 0;
  const QelResult margins = table.GetMargins(&rowMargin, &columnMargin);
  QEL_REQUIRE(QelSucceeded(margins));
  if (margins != kQelNotUniform && (rowMargin != 0 || columnMargin != 0)) {
    const float scaledRow = static_cast<float>(rowMargin * scale);
    const float scaledColumn = static_cast<float>(columnMargin * scale);
    QEL_REQUIRE(QelSucceeded(table.SetMargins(scaledRow, scaledColumn)));
  }
  ScaleCellTexts(table, rows, columns, scale);
  for (int c = columns; c >= 1; --c) {
    const float width = widths[static_cast<std::size_t>(c) - 1];
    if (width == 0 || !IsAdmissibleTableSize(width)) continue;
    QEL_REQUIRE(QelSucceeded(table.SetColumnWidth(static_cast<float>(width * scale), c, 1)));
  }
  return kQelOk;
}

void QelDrwTable::ScaleCellTexts(QelIDftTable& table, int rows, int columns, double scale) {
  for (int r = rows; r >= 1; --r) {
    for (int c = columns; c >= 1; --c) {
      QelIDrwTextProperties_var text;
      const QelResult found =
          table.GetCell(r, c, QelIDrwTextProperties::kIID, reinterpret_cast<void**>(text.Out()));
      if (QelFailed(found) || !text) continue;
      double size = 0;
      if (QelSucceeded(text->GetFontSize(size)))
        QelGoOn(text->SetFontSize(size * scale), "a cell text that cannot scale keeps its size");
      QelDrwWrappingMode mode = QelDrwWrappingMode::None;
      double width = 0;
      if (QelSucceeded(text->IsWrapped(mode)) && mode == QelDrwWrappingMode::Fixed &&
          QelSucceeded(text->GetWrappingWidth(width))) {
        QelGoOn(text->SetWrappingWidth(QelDrwWrappingMode::Fixed, width * scale),
                "a cell text that cannot scale keeps its wrapping width");
      }
    }
  }
}

void QelDrwTable::GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                             QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight) {
  const ShownTable shown(GetImpl());
  const QelDrwTable2DBagRep* rep = shown.Rep();
  if (!rep) return;
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
  rep->GetTableBox(xmin, xmax, ymin, ymax);
  const QelMathTransformation2D placement = rep->GetTransformation();
  lowerLeft = placement.Apply(QelMathPoint2D{xmin, ymin});
  lowerRight = placement.Apply(QelMathPoint2D{xmax, ymin});
  upperLeft = placement.Apply(QelMathPoint2D{xmin, ymax});
  upperRight = placement.Apply(QelMathPoint2D{xmax, ymax});
}

void QelDrwTable::GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) {
  QelMathPoint2D p1, p2, p3, p4;
  GetTextBox(p1, p2, p3, p4);
  QelRawColldouble heights, widths;
  if (const QelIDrwTableModel_var model = this) {
    const auto readSizes = [](QelResult step) {
      QelGoOn(step, "sizes that cannot be read give no points along the sides");
    };
    readSizes(model->GetRowsDimensionsFromVisu(heights));
    readSizes(model->GetColumnsDimensionsFromVisu(widths));
  }
  // The sizes are the rep's own; on the sheet they take the rep's scale, as its corners do.
  {
    const ShownTable shown(GetImpl());
    const double scale = shown.Rep() ? shown.Rep()->GetScaleFactor() : 1.0;
    for (double& height : heights) height *= scale;
    for (double& width : widths) width *= scale;
  }
  bool standard = false;
  if (const QelIDftElementWithLeader_var leaders = this)
    QelGoOn(leaders->GetStandardBehavior(&standard),
            "a table that cannot tell its behaviour takes its leaders as not standard");
  QelGoOn(QelDrwTableServices::GetListPointsAroundTable({p1, p2, p3, p4}, heights, widths, standard,
                                                        points),
          "a table whose points cannot be found offers none");
  // Every one of them may be chosen.
  while (codes.Size() < points.Size()) codes.Append(1);
}

QEL_BIND_TIE(DfDrwTable, QelISpecObject, QelDrwTable);
QEL_BIND_TIE(DfDrwTable, LifeCycleObject, QelDrwTable);
QEL_BIND_TIE(DfDrwTable, QelIDrwAnnotation, QelDrwTable);
QEL_BIND_TIE(DfDrwTable, QelIDrwAnnotationComponent, QelDrwTable);
QEL_BIND_TIE(DfDrwTable, QelIDrwEltWithLeader, QelDrwTable);
QEL_BIND_TIE(DfDrwTable, QelIAnnEltWith3DLeader, QelDrwTable);
QEL_BIND_TIE(DfDrwTable, QelIMove2D, QelDrwTable);
QEL_BIND_TIE(DfDrwTable, QelIDftEquivMatrixForExplode, QelDrwTable);
QEL_BIND_TIE(DfDrwTable, QelIDrwTableModelEventsManager, QelDrwTable);
