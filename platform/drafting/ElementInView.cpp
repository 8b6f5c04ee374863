// What annotations, leaders and geometry know of their surroundings.

#include "platform/drafting/DrawingModel.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/drafting/QelIDrwGeometry.h"

namespace {

constexpr std::string_view kElementTypes[] = {"DrwAnnotation", DfDrwLeader, "Ann3DLeader",
                                              DfDrwGeometry, DfDrwDitto};

const QelAttrKey kOffset = QelISpecAttrKey::Intern("PlaneOffset", kQelRealAttr);

class ElementInView : public FeatureExtension,
                      public virtual QelIDrwEltInView,
                      public virtual QelIAnnEltInContext,
                      public virtual QelIAnn3DPosition,
                      public virtual QelIDftElementWithStandard {
  QEL_CLASS(ElementInView, FeatureExtension);

 public:
  QelIView_var GetView() override { return QelDftModelToolbox::FindView(this); }

  QelBaseUnknown_var GetContext() override { return GetView(); }
  double GetAngle() override {
    const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(GetView());
    return makeUp ? makeUp->GetAngle() : 0;
  }
  double GetScale() override {
    const QelIView_var view = GetView();
    if (const auto makeUp = QelDftModelToolbox::FindMakeup(view)) return makeUp->GetScale();
    const QelIDft3DViewContext_var space = view;
    return space && space->GetRatio() > 0 ? 1 / space->GetRatio() : 1;
  }

  QelMathPlane GetPlane() override {
    const QelIDft3DViewContext_var space = GetView();
    return space ? space->GetPlane() : QelMathPlane();
  }
  double GetOffset() override { return Attributes().GetDouble(kOffset); }
  void SetOffset(double offset) override {
    QelIgnoreResult(Attributes().SetDouble(Feature()->AddAttribute(kOffset), offset));
  }

  QelIDftAnnDataFromStd_var GetStandard() override {
    return QelDftStandardToolbox::GetCurrentStandard(this);
  }
  QelResult GetStandardName(QelUnicodeString& name) override {
    const QelIDftAnnDataFromStd_var standard = GetStandard();
    if (!standard) return kQelFail;
    name = QelUnicodeString(standard->GetName());
    return kQelOk;
  }
};

}  // namespace

QEL_BIND(kElementTypes, QelIDrwEltInView, ElementInView);
QEL_BIND(kElementTypes, QelIAnnEltInContext, ElementInView);
QEL_BIND(kElementTypes, QelIDftElementWithStandard, ElementInView);
QEL_BIND("DrwAnnotation", QelIAnn3DPosition, ElementInView);
