#include "QelDftCoordDimensionFeat.h"

#include "platform/annotation/QelIAnn3DLeader.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDftGenView.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

/// Dimensions of older versions read a broken view as it is drawn.
constexpr int kFirstVersionInUnbrokenView = 14;
/// Dimensions of older versions ignore where the view's link object stands.
constexpr int kFirstVersionWithoutLink = 9;

constexpr int kPlacementInModel = 1;

/// From the model to the view's axis system.
QelMathTransformation3D TransformationToView(const QelIView_var& view, int version) {
  const QelIDftAxisSysteme_var axes = view;
  const QelIMf3DAxisSystem_var axisSystem = axes ? axes->GetAxisSystem() : nullptr;
  if (!axisSystem) return {};
  const QelBaseUnknown_var link = axes->GetLinkObject();
  const QelMathTransformation3D first =
      QelMathTransformation3D::BetweenAxes(QelMathOIJK, QelMathAxis());
  const QelMathTransformation3D last =
      QelMathTransformation3D::BetweenAxes(QelMathOIJK, axisSystem->GetAxis())
          .Inverse()
          .value_or(QelMathTransformation3D());
  if (version < kFirstVersionWithoutLink || !link) return first * last;

  const QelIDftView_var drafting = view;
  if (!QEL_CHECK_HANDLE(drafting)) return first * last;
  const QelIDftGenView_var generation = drafting->GetGenView();
  const QelIDftGenViewLinksAnalyzer_var analyzer =
      generation ? generation->GetGeneratedView() : nullptr;
  if (!analyzer) return first * last;

  analyzer->SetContext(std::make_unique<QelDftGenContext>());
  std::optional<QelMathTransformation3D> placement;
  const QelResult found = analyzer->GetTransformation(link, kPlacementInModel, placement);
  analyzer->TakeContext();
  const std::optional<QelMathTransformation3D> removal =
      QelSucceeded(found) && placement ? placement->Inverse() : std::nullopt;
  return removal ? first * *removal * last : first * last;
}

}  // namespace

/// The first leader of the dimension, in the plane or in space.
struct QelDftCoordDimensionFeat::Leader {
  QelIDrwLeader_var planar;
  QelIDrwAssociativePosition_var position;
  QelBaseUnknown_var element;
  QelIDrwConnector_var connector;
};

QelResult QelDftCoordDimensionFeat::Build() {
  const QelIDftCoordDimension_var dimension = this;
  const QelIDrwEltInView_var inView = this;
  QEL_REQUIRE_HANDLE(dimension && QelAnswers<QelIDrwEltWithLeader>(this) &&
                     QelAnswers<QelISpecAttrAccess>(this) && inView);
  const QelIView_var view = inView->GetView();
  QEL_REQUIRE_HANDLE(view);

  Leader leader;
  QEL_TRY(FindLeader(leader));
  int kind = 0;
  double x = 0, y = 0, z = 0;
  QEL_TRY(dimension->GetCoordinates(kind, x, y, z));
  constexpr int kPointInSpace = 1;
  if (kind == 0) {
    QEL_TRY(ReadPointOfDrawing(leader, view));
  } else if (kind == kPointInSpace) {
    QEL_TRY(leader.connector ? ReadVertex(leader) : ReadLocalPoint(leader));
  }

  QEL_CHECK_MSG(QelSucceeded(UpdateText()), "Error in text content creation");
  const QelResult built = QelDrwCoordDimensionExt::Build();
  QelDfsVisuEventsToolbox::DispatchModify(this);
  return built;
}

// The first leader in the plane, or else in space, brought up to date, and what it is tied to.
QelResult QelDftCoordDimensionFeat::FindLeader(Leader& leader) {
  const QelIDrwEltWithLeader_var owner = this;
  leader.planar = owner->GetLeader(1);
  QelISpecObject_var feature = leader.planar;
  if (leader.planar) {
    leader.position = leader.planar->GetPointAssoc();
  } else {
    const QelIAnnEltWith3DLeader_var spatialOwner = this;
    QEL_REQUIRE_HANDLE(spatialOwner);
    const QelIAnn3DLeader_var spatial = spatialOwner->Get3DLeader(1);
    QEL_REQUIRE_HANDLE(spatial);
    QEL_TRY(spatial->GetPointAssoc(leader.position));
    feature = spatial;
  }
  QEL_REQUIRE_HANDLE(feature);
  QEL_TRY(feature->Update());
  if (leader.position) leader.element = leader.position->GetElement();
  leader.connector = leader.element;
  return kQelOk;
}

int QelDftCoordDimensionFeat::GetAnnotationVersion() {
  int version = 0;
  if (QelFailed(GetTextParameter(QelDrwTextParameter::Version, version))) return 0;
  return version;
}

// The end of the leader in the view. A dimension whose only leader lies in space has no such
// point, and keeps its values.
QelResult QelDftCoordDimensionFeat::ReadPointOfDrawing(const Leader& leader,
                                                       const QelIView_var& view) {
  const QelList<QelMathPoint2D> points =
      leader.planar ? leader.planar->GetPoints() : QelList<QelMathPoint2D>();
  if (!QEL_CHECK_MSG(!points.IsEmpty(), "problem in coordinate dimension")) return kQelOk;
  QelMathPoint2D end = points[1];
  if (leader.connector &&
      QelCntrUtilities::GetCntrType(leader.connector) == QelCntrType::Generated &&
      GetAnnotationVersion() >= kFirstVersionInUnbrokenView) {
    // A point that cannot be taken out of the broken view keeps its place in the view.
    if (QelFailed(
            QelAnnViewContAccessTool::ComputeCoordsInUnbreakView(view, QelMathPoint2D(end), end))) {
      end = points[1];
    }
  }
  return SetValues(end.x, end.y, 0);
}

// A point that the element places in the model from its own coordinates.
QelResult QelDftCoordDimensionFeat::ReadLocalPoint(const Leader& leader) {
  const QelIDrwLocalPointConverter_var converter = leader.element;
  if (!converter) return kQelOk;
  const double depth = leader.position->Get3DPoint().z;
  const QelISpecAttrAccess_var position = leader.position;
  QEL_REQUIRE_HANDLE(position);
  const auto local = [&](QelAttrKey key) {
    return position->HasValue(key) ? position->GetDouble(key) : 0.0;
  };
  QelMathPoint point;
  if (QelSucceeded(converter->ConvertTo3D(
          local(QelKeySetDraftCatalog::GetKeyDrwAssociativePositionXLocal()),
          local(QelKeySetDraftCatalog::GetKeyDrwAssociativePositionYLocal()), depth, point))) {
    return SetValues(point.x, point.y, point.z);
  }
  return kQelOk;
}

// A vertex of a part, in the axis system of the view.
QelResult QelDftCoordDimensionFeat::ReadVertex(const Leader& leader) {
  QelListValQelBaseUnknown_var cells = QelCntrTopoUtilities::GetTopology(leader.connector);
  if (cells.IsEmpty()) {
    const QelIConnector_var designated = leader.connector;
    for (const QelBaseUnknown_var& element :
         designated ? designated->ListElements() : QelListValQelBaseUnknown_var()) {
      if (element) cells.Append(element);
    }
  }
  QEL_REQUIRE(cells.Size() == 1);
  const auto* vertex = QelCast<QelVertex>(cells[1].Get());
  if (!vertex) return kQelOk;
  const std::optional<QelMathPoint> stored = vertex->GetPoint();
  QelMathPoint point = stored.value_or(QelMathPoint{});

  const QelIDrwEltInView_var inView = this;
  const QelIView_var view = inView ? inView->GetView() : nullptr;
  QEL_REQUIRE_HANDLE(view);
  if (const auto context = QelCntrUtilities::GiveContext(QelIConnector_var(leader.connector))) {
    point = context->Apply(point);
  }
  point = TransformationToView(view, GetAnnotationVersion()).Apply(point);
  if (stored) return SetValues(point.x, point.y, point.z);
  return kQelOk;
}

// A text kind, whose moves are those of `QelEDftCoordDimensionMove`.
GLOSSMARK_BIND_TEXT_KIND_WITHOUT_MOVES(DfDftCoordDimension, QelDftCoordDimensionFeat);
QEL_BIND_TIE(DfDftCoordDimension, QelIBuild, QelDftCoordDimensionFeat);
