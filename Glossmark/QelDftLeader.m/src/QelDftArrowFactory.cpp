#include "QelDftArrowFactory.h"

#include "QelDftCreationGuard.h"
#include "QelIDrwLeaderModel.h"

#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

void SetDefaultLineProperties(const QelIVisProperties_var& properties) {
  if (!properties) return;
  properties->SetPropertiesAtt(
      {.color = kQelBlack, .lineType = kQelSolidLine, .width = kQelThinLine},
      QelVisPropertyType::All, QelVisGeometry::Lines);
}

void SetUpEnd(QelIDftArrow& arrow, DftArrowExtremity extremity,
              const QelDftArrowFactory::End& end) {
  if (end.element) arrow.SetPointedElement(end.element, end.point, extremity);
  if (end.symbol != QelDftArrowFactory::kSymbolOfStyle) arrow.SetSymbolType(end.symbol, extremity);
}

}  // namespace

QelResult QelDftArrowFactory::CreateArrow(const Request& request, QelIDftArrow** arrow) {
  const auto& [head, tail] = request;
  if (!head.point || !tail.point || !arrow || *arrow) return kQelFail;
  if (!QelAreAdmissible(head.point, tail.point)) return kQelInvalidArg;
  QelISpecObject_var feature;
  bool fromDefault = false;
  GetInstance(feature, fromDefault);
  if (!feature) return kQelFail;
  if (!fromDefault) SetDefaultLineProperties(feature);
  QEL_TRY_OR_FAIL(QelDftCreationGuard(feature).KeepAs(arrow));

  QelIDftArrow& made = **arrow;
  if (const QelIDrwLeaderModel_var model = feature) model->StampLeaderVersion();
  made.AddPoint(0, head.point);
  made.AddPoint(1, tail.point);
  SetInContext(feature);
  SetUpEnd(made, DftArrowExtremity::Head, head);
  SetUpEnd(made, DftArrowExtremity::Tail, tail);
  feature->Update();
  QelDfsVisuEventsToolbox::DispatchModify(feature.Get());
  return kQelOk;
}

QelResult QelDftArrowFactory::ApplyStyle(const QelISpecObject_var& feature) {
  QelDftStandardToolbox::ApplyStyle(feature, "Arrow");
  return kQelOk;
}

QelResult QelDftArrowFactory::Aggregate(const QelISpecObject_var& feature) {
  const QelIView_var view = GetContext();
  if (!view) return kQelOk;
  const QelIDrwDressUp_var dressUp = view->GetDressUp();
  if (!dressUp) return kQelFail;
  dressUp->AddArrow(feature);
  return kQelOk;
}

QelDrwGenericFactory::Startup QelDftArrowFactory::GetInitSUH() const {
  return {"DftArrow", kQelDraftCatalog};
}
