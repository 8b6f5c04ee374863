/*
 * Creates an arrow from two end descriptions and supplies the generic factory with what is
 * particular to arrows: their startup, their style and their place in a view. Creation checks the
 * request before it asks for an instance, so a refused request leaves nothing to undo. It then
 * writes the points, puts the feature in its context and sets up each end, all under a guard.
 * Updating and the redraw event come after the arrow has been handed out.
 */
#include "QelDftArrowFactory.h"

#include "QelDftCreationGuard.h"
#include "QelIDrwLeaderModel.h"

#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

/// A feature without graphic properties keeps those of its startup.
QelResult SetDefaultLineProperties(const QelIVisProperties_var& properties) {
  if (!properties) return kQelOk;
  return properties->SetPropertiesAtt(
      {.color = kQelBlack, .lineType = kQelSolidLine, .width = kQelThinLine},
      QelVisPropertyType::All, QelVisGeometry::Lines);
}

QelResult SetUpEnd(QelIDftArrow& arrow, DftArrowExtremity extremity,
                   const QelDftArrowFactory::End& end) {
  // A link that fails is tolerated, but a refused symbol is returned and makes the whole creation
  // fail.
  if (end.element)
    QelGoOn(arrow.SetPointedElement(end.element, end.point, extremity),
            "an extremity whose link fails stays at its given point");
  // This value asks for no write at all, so the end keeps the symbol it already has.
  if (end.symbol == QelIAnnFactory::kSymbolOfStyle) return kQelOk;
  return arrow.SetSymbolType(end.symbol, extremity);
}

}  // namespace

QelResult QelDftArrowFactory::CreateArrow(const Request& request, QelIDftArrow** arrow) {
  const auto& [head, tail] = request;
  if (!head.point || !tail.point || !arrow || *arrow) return kQelFail;
  if (!QelAreAdmissible(head.point, tail.point)) return kQelInvalidArg;
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (QelFailed(GetInstance(feature, fromDefault)) || !feature) return kQelFail;
  // Until it is handed out, a step that fails takes the new arrow away again.
  QelDftCreationGuard guard(feature);
  // An instance made from a default keeps its own line properties instead of being reset to thin
  // solid black.
  if (!fromDefault) QEL_TRY(SetDefaultLineProperties(feature));
  const QelIDftArrow_var made = feature;
  if (!made) return kQelFail;

  if (const QelIDrwLeaderModel_var model = feature) QEL_TRY(model->StampLeaderVersion());
  // Head first, then tail: the build of a leader takes the first point as the tip and the last as
  // the tail.
  QEL_TRY(made->AddPoint(0, head.point));
  QEL_TRY(made->AddPoint(1, tail.point));
  QEL_TRY(SetInContext(feature));
  QEL_TRY(SetUpEnd(*made, DftArrowExtremity::Head, head));
  QEL_TRY(SetUpEnd(*made, DftArrowExtremity::Tail, tail));
  // This is the last step that can fail the call. Once the caller holds the arrow, the result of
  // the update is dropped.
  QEL_TRY_OR_FAIL(guard.KeepAs(arrow));
  QelGoOn(feature->Update(), "what the first update does not settle, the next build does");
  QelDfsVisuEventsToolbox::DispatchModify(feature.Get());
  return kQelOk;
}

QelResult QelDftArrowFactory::ApplyStyle(const QelISpecObject_var& feature) {
  QelGoOn(QelDftStandardToolbox::ApplyStyle(feature, "Arrow"),
          "an arrow without a style of its standard keeps its defaults");
  return kQelOk;
}

QelResult QelDftArrowFactory::Aggregate(const QelISpecObject_var& feature) {
  const QelIView_var view = GetContext();
  // No view means there is nothing to join, which counts as success; a view that gives no dress-up
  // is a failure.
  if (!view) return kQelOk;
  const QelIDrwDressUp_var dressUp = view->GetDressUp();
  if (!dressUp) return kQelFail;
  QEL_TRY(dressUp->AddArrow(feature));
  return kQelOk;
}

QelDrwGenericFactory::Startup QelDftArrowFactory::GetInitSUH() const {
  return {"DftArrow", kQelDraftCatalog};
}
