/*
 * Cuts an annotation loose from the elements it refers to while keeping its look. `Isolate` treats
 * the leaders first, then the other components, then the data of the subclass, and announces the
 * change last. What depends on a link, such as an automatic leader symbol, has to be fixed before
 * that link is cut. Subclasses can collect joining lines with `IsolateAdditionalLine` and pass
 * them to `IsolateAssociativeReferences`, which draws them as segments.
 */
#include "platform/annotation/QelAnnotationAnnIsolateAdapt.h"

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwDimModel.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Mode = QelIAnnIsolate::ModeToIsolate;

constexpr double kAdditionalLineGap = 1;
constexpr int kThinLine = 1;

// `Mode::All` cuts every part; any other mode cuts just the parts that have an external connector.
bool IsCutBy(Mode mode, QelIAnnIsolate& part) {
  return mode == Mode::All || part.HaveExternalConnector();
}

void DrawSegments(const QelIDrwGeometryFactory_var& view, const QelList<QelMathPoint2D>& ends) {
  // Points are taken in pairs, counted from 1: four points give the segments 1-2 and 3-4. A last
  // point without a partner is ignored, and without a view nothing is drawn.
  for (int i = 1; view && i < ends.Size(); i += 2) {
    const QelIVisProperties_var segment =
        view->CreateGeometry(QelDrwShape::Segment(ends[i], ends[i + 1]));
    if (!segment) continue;
    QelIgnoreResult(segment->SetPropertiesAtt({.width = kThinLine}, QelVisPropertyType::Width,
                                              QelVisGeometry::Lines));
  }
}

/// The links, leaders and 3D leaders of an annotation.
QelListValQelISpecObject_var PartsOf(const QelISpecObject_var& feature) {
  return feature ? feature->ListComponents() : QelListValQelISpecObject_var();
}

}  // namespace

QelResult QelAnnotationAnnIsolateAdapt::Isolate(ModeToIsolate mode) {
  IsolateAssociativeReferences(this, mode, {});
  for (const QelIAnnIsolate_var part : PartsOf(this)) {
    // Leaders were isolated by the call above, and components that cannot be isolated have nothing
    // to do here.
    if (!part || QelAnswers<QelIDrwLeader>(part)) continue;
    if (!QelAnswers<QelIDrwAssociativeReference>(part)) {
      QelIgnoreResult(part->Isolate(mode));
    } else if (IsCutBy(mode, *part)) {
      // An associative reference is nothing but a link, so cutting it means deleting it. One that
      // the mode spares stays whole.
      QelDeleteFeature(part);
    }
  }
  IsolateOwnData();
  QelDfsVisuEventsToolbox::DispatchModify(this);
  return kQelOk;
}

bool QelAnnotationAnnIsolateAdapt::HaveExternalConnector() {
  return std::ranges::any_of(PartsOf(this), [](const QelIAnnIsolate_var& part) {
    return part && part->HaveExternalConnector();
  });
}

QelAnnotationAnnIsolateAdapt::AssocType QelAnnotationAnnIsolateAdapt::GetAssocType(
    const QelIDrwLeader_var& leader) {
  if (!leader) return AssocType::Free;
  // The link of the point decides; the link of the orientation counts when the point has none. A
  // leader with neither is free.
  QelIDrwAssociativeReference_var link = leader->GetPointAssoc();
  if (!link) link = leader->GetOrientAssoc();
  if (!link) return AssocType::Free;
  return QelAnswers<QelIDrwDimModel>(link->GetElement()) ? AssocType::OnDimension
                                                         : AssocType::Associative;
}

void QelAnnotationAnnIsolateAdapt::SetLeaderAssociativeSymbol(const QelIDrwLeader_var& leader) {
  if (GetAssocType(leader) == AssocType::Free) return;
  QelDrwAnnotationType type{};
  // A symbol chosen explicitly is kept. An automatic one is replaced just for the annotation types
  // that `GetIsolateType` names; for others it stays automatic.
  if (leader->GetSymbolType() != QelSymbolType::Automatic || QelFailed(GetIsolateType(type)))
    return;
  leader->SetSymbolType(QelDftAnnotationToolBox::GetDefaultSymbolLeader(
      type, QelAnnViewContAccessTool::GetDrwStandardName(this), /*attached=*/true));
}

void QelAnnotationAnnIsolateAdapt::IsolateAdditionalLine(const QelIDrwLeader_var& leader,
                                                         QelList<QelMathPoint2D>& lineEnds) {
  // Arrows and the leaders of dittos are drawn without such a line.
  if (!leader || !QelAnswers<QelIDrwAnnotation>(leader->GetAttachElem())) return;
  const QelMathPoint2D tip = leader->GetPoint(1);
  const auto start =
      QelDftAnnotationToolBox::GetAdditionnalLine(leader, tip, {}, kAdditionalLineGap);
  // `Locate` gives 0 for a point that is not in the list, so several leaders with the same tip
  // yield one line. Start and tip are appended together, which keeps the pairs that `DrawSegments`
  // expects.
  if (!start || lineEnds.Locate(tip) != 0) return;
  lineEnds.Append(*start);
  lineEnds.Append(tip);
}

void QelAnnotationAnnIsolateAdapt::IsolateAssociativeReferences(
    const QelIDrwEltWithLeader_var& carrier, ModeToIsolate mode,
    const QelList<QelMathPoint2D>& lineEnds) {
  if (!carrier) return;
  DrawSegments(QelDftModelToolbox::FindView(carrier), lineEnds);
  for (int index = 1; index <= carrier->GetNbLeader(); ++index) {
    const QelIDrwLeader_var leader = carrier->GetLeader(index);
    const QelIAnnIsolate_var isolation = leader;
    if (!isolation) continue;
    // Has to come before `Isolate`: once the link is gone, `GetAssocType` answers `Free` and the
    // symbol would stay automatic, then be drawn as that of an unattached leader.
    if (IsCutBy(mode, *isolation)) SetLeaderAssociativeSymbol(leader);
    // One leader that cannot be isolated does not keep the rest from being treated.
    QelIgnoreResult(isolation->Isolate(mode));
  }
}
