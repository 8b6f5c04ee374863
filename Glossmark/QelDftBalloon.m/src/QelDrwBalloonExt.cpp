#include "QelDftBalloonCentre.h"
#include "QelDftBalloonKind.h"
#include "QelDrwCpxText2DBagRep.h"
#include "QelDrwInertSimpleText.h"
#include "QelDrwParameterTextAdapter.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwBalloon.h"
#include "platform/drafting/QelIDftAnnDataFromStd.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/knowledge/QelIUjoParm.h"

namespace {

/// Impacts of these kinds, beyond the orientation types that follow an element, give an angle that
/// a balloon takes as it is, without turning it to be readable.
constexpr int kFirstKindTakenAsItIs = 15;

}  // namespace

/// The main extension of the balloon: a text that neither wraps nor kerns, that links only to
/// knowledge parameters, and whose leaders all aim at its centre.
class QelDrwBalloonExt : public QelDrwParameterTextAdapter,
                         public QelDrwInertSimpleText,
                         public virtual QelIDrwBalloon {
  GLOSSMARK_CLASS(QelDrwBalloonExt, QelDrwParameterTextAdapter);

 public:
  using QelDrwTextAdapter::SetString;
  QelResult SetString(const QelUnicodeString& text) override;
  QelResult SetLinkedParameter(QelBaseUnknown* parameter) override;
  QelResult GetLinkedParameter(QelIUjoParm** parameter) override;

  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override;

 protected:
  /// Measures the text and its frame as they are drawn, in every mode.
  void ComputeTextBox(Qel2DBoundingBox& box, BoxMode mode,
                      QelMathTransformation2D& placement) override;
  /// The balloon laid out as it is drawn, without its leaders; empty where it is not drawn.
  QelRef<QelDrwCpxText2DBagRep> Layout();
  void DoGetAngleForOrientableImpact(int kind, double& angle) override;
  /// As it is stored, whatever the scale of the view.
  double GetAnchorDelta(const QelAnnLeaderAnchor& anchor) override {
    return QelDrwAnnotationComponent::GetAnchorDelta(anchor);
  }

  QelResult CheckTextProperty(QelDrwTextProperty property, int, int) override {
    return QelOkIf(!kBalloonKind.Refuses(property));
  }
  QelResult CheckTextParameter(QelDrwTextParameter) override { return kQelOk; }
};

QelResult QelDrwBalloonExt::SetString(const QelUnicodeString& text) {
  const QelIDftBalloon_var balloon = this;
  return balloon ? balloon->SetString(text.ToWide().c_str()) : kQelNoInterface;
}

QelResult QelDrwBalloonExt::SetLinkedParameter(QelBaseUnknown* parameter) {
  if (parameter) QEL_TRY(CheckLinkTarget(parameter, {}));
  QEL_TRY(RemoveLink(nullptr));
  const QelResult emptied = SetString({}, kReplacedText.start, kReplacedText.end);
  return QelFailed(emptied) || !parameter ? emptied : AddLink(0, parameter, {});
}

QelResult QelDrwBalloonExt::GetLinkedParameter(QelIUjoParm** parameter) {
  if (!parameter) return kQelInvalidArg;
  QelListValQelBaseUnknown_var linked;
  const QelResult result = GetLinkedObjects(linked);
  if (QelFailed(result) || linked.IsEmpty() || linked[1].IsNull()) return result;
  *parameter = QelIUjoParm_var(linked[1]).Detach();
  return *parameter ? kQelOk : kQelNoInterface;
}

void QelDrwBalloonExt::GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points,
                                             QelRawCollint& codes) {
  const QelRef<QelDrwCpxText2DBagRep> layout = Layout();
  points = {layout->GetTransformation().Apply(QelBalloonCentre(*layout))};
  codes = {kSelectableAnchor};
}

void QelDrwBalloonExt::ComputeTextBox(Qel2DBoundingBox& box, BoxMode,
                                      QelMathTransformation2D& placement) {
  const QelRef<QelDrwCpxText2DBagRep> layout = Layout();
  placement = layout->GetTransformation();
  // A text that cannot be measured has an empty box.
  if (QelFailed(layout->GetTextBox(box, /*withFrame=*/true))) box = {};
}

QelRef<QelDrwCpxText2DBagRep> QelDrwBalloonExt::Layout() {
  const QelIActivateInternal_var activity = this;
  const QelIDftAnnDataFromStd_var standard =
      activity && !activity->IsActive() ? nullptr : RequireStandard();
  return standard ? BuildTextBoxRep(BoxMode::Displayed, *standard)
                  : QelMake<QelDrwCpxText2DBagRep>();
}

void QelDrwBalloonExt::DoGetAngleForOrientableImpact(int kind, double& angle) {
  if (kind < kFirstKindTakenAsItIs) QelDrwTextAdapter::DoGetAngleForOrientableImpact(kind, angle);
}

GLOSSMARK_BIND_TEXT_KIND(DfDftBalloon, QelDrwBalloonExt);
QEL_BIND_TIE(DfDftBalloon, QelIDrwBalloon, QelDrwBalloonExt);
