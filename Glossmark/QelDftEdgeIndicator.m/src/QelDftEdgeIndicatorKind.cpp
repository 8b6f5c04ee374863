// The small extensions of an edge indicator: its style, leader anchors, leaders, isolation,
// editor, upgrade, graphic properties and what rules and formulas see of it.

#include "QelDftEdgeIndicatorKind.h"

#include "QelAnnSpecificLeadersAnchorAdapt.h"
#include "QelDftAnnotationIsolateAdapt.h"
#include "QelDftDressUpObjectElementWithStyle.h"
#include "QelDftKindAnnEditor.h"
#include "QelDftKindEltWithLeader.h"
#include "QelDftKindVurUpgrade.h"
#include "QelDftPlainInstance.h"
#include "QelIAnnIndicEdgeModel.h"

#include "platform/annotation/QelDftAnnVisPropertiesAdapter.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/visu/QelILineicGraphicProperties.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Mode = QelAnnLeaderAnchor::DeltaValueModeName;

/// The line spacing counts from the bottom of a line to the top of the next.
constexpr auto kLineSpacingMode = QelDrwLineSpacingDefinition{1};
const QelMathDirection2D kLeftwards(-1, 0);

}  // namespace

GLOSSMARK_BIND_KIND(DfAnnIndicatorEdge, kEdgeIndicatorKind);
GLOSSMARK_KIND_BOA(DfAnnIndicatorEdge, QelIDrwAnnotationEditor, QelEAnnIndicEdgeDrwAnnotationEditor,
                   QelDftKindAnnEditor);

class QelEAnnIndicEdgeDftElementWithStyle : public QelDftDressUpObjectElementWithStyle {
  GLOSSMARK_CLASS(QelEAnnIndicEdgeDftElementWithStyle, QelDftDressUpObjectElementWithStyle);

 public:
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode mode, DftApplyContext context) override {
    if (!style) return kQelFail;
    // Each step applies what it can; one that fails does not stop the others.
    if (const QelIDrwTextProperties_var properties = this) {
      ApplyFontAndAnchorStyle(*style, *properties, mode, context);
    }
    ApplyTextRangeStyle(*style, kLineSpacingMode, mode, context);
    return kQelOk;
  }

  QelResult UpdateStyle(QelIDftStyle* style) override {
    if (!style) return kQelFail;
    UpdateSharedStyle(*style);
    return kQelOk;
  }
};

QEL_BIND_BOA(DfAnnIndicatorEdge, QelIDftElementWithStyle, QelEAnnIndicEdgeDftElementWithStyle);

/// One anchor, left of the indicator: the first leader's stored delta towards -x; any other
/// leader reads as the default delta without a direction.
class QelEAnnIndicEdgeAnnLeadersAnchor : public QelAnnSpecificLeadersAnchorAdapt {
  GLOSSMARK_CLASS(QelEAnnIndicEdgeAnnLeadersAnchor, QelAnnSpecificLeadersAnchorAdapt);

 public:
  QelResult WriteLeaderAnchor(int index, const QelAnnLeaderAnchor& anchor) override {
    return StoreCountedLeaderAnchor(index, anchor);
  }

  QelResult GetLeaderAnchor(int index, QelRef<QelAnnLeaderAnchor>& anchor) override {
    return ReadLeaderAnchor(index, anchor, [index](std::optional<QelMathDirection2D>& direction) {
      if (index <= 1) direction = kLeftwards;
      return kQelOk;
    });
  }

  QelResult GetLeaderAnchorList(QelListValQelBaseUnknown_var& anchors) override {
    QEL_TRY(QelLiving(this));
    double delta = kDefaultDelta;
    QelGoOn(GetAnchorLeaderDelta(1, delta), "without a stored delta the anchor takes the default");
    Mode mode = Mode::WithViewScale;
    QelGoOn(GetDeltaValueMode(1, mode), "without a stored mode the anchor takes the default");
    const auto anchor = QelMake<QelAnnLeaderAnchor>(delta, mode, kLeftwards);
    QEL_REQUIRE_HANDLE(anchor);
    anchors.Append(anchor);
    return kQelOk;
  }

  QelResult GetNbLeaderAnchors(int& count) override {
    QEL_TRY(QelLiving(this));
    count = kEdgeIndicatorLeaderAnchors;
    return kQelOk;
  }

  QelResult GetAnnVersion(int& version) override {
    const QelIAnnIndicEdgeModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    return model->GetVersion(version);
  }
};

QEL_BIND_BOA(DfAnnIndicatorEdge, QelIAnnLeadersAnchor, QelEAnnIndicEdgeAnnLeadersAnchor);

GLOSSMARK_KIND_TIE(DfAnnIndicatorEdge, QelIDftElementWithLeader,
                   QelEAnnIndicEdgeDftElementWithLeader, QelDftKindEltWithLeader);

/// An indicator cannot be isolated.
class QelEAnnIndicEdgeAnnIsolate : public QelDftAnnotationIsolateAdapt {
  GLOSSMARK_CLASS(QelEAnnIndicEdgeAnnIsolate, QelDftAnnotationIsolateAdapt);

 protected:
  QelResult GetIsolateType(QelDrwAnnotationType&) override { return kQelFail; }
};

QEL_BIND_BOA(DfAnnIndicatorEdge, QelIAnnIsolate, QelEAnnIndicEdgeAnnIsolate);

QelResult QelStampEdgeIndicatorVersion(QelBaseUnknown& indicator, int version) {
  const QelIAnnIndicEdgeModel_var model = &indicator;
  QEL_REQUIRE_HANDLE(model);
  return model->SetVersion(version);
}

GLOSSMARK_KIND_BOA(DfAnnIndicatorEdge, QelIVurUpgrade, QelEAnnIndicEdgeVurUpgrade,
                   QelDftKindVurUpgrade);

/// The graphic properties of an indicator cover its five texts.
class QelEAnnIndicEdgeVisProperties : public QelDftAnnVisPropertiesAdapter {
  GLOSSMARK_CLASS(QelEAnnIndicEdgeVisProperties, QelDftAnnVisPropertiesAdapter);

 protected:
  QelResult GetTextElements(QelListValQelBaseUnknown_var& texts) override {
    const QelIAnnIndicEdgeModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    for (int slot = 1; slot <= kEdgeIndicatorSlots; ++slot) {
      QelIDftTextRange_var range;
      if (QEL_CHECK_HANDLE(QelSucceeded(model->GetTextRange(slot, range)) && range)) {
        texts.Append(range);
      }
    }
    return kQelOk;
  }

  void GetAnnotationVersion(int& version) override {
    const QelIAnnIndicEdgeModel_var model = this;
    if (QEL_CHECK_HANDLE(model))
      QelGoOn(model->GetVersion(version), "an unreadable version reads as the earliest");
  }
};

QEL_BIND_BOA(DfAnnIndicatorEdge, QelIVisProperties, QelEAnnIndicEdgeVisProperties);

/// An indicator with leaders shows the line style of its first leader.
class QelEAnnIndicEdgeLineicGraphicProperties : public QelExtILineicGraphicProperties {
  GLOSSMARK_CLASS(QelEAnnIndicEdgeLineicGraphicProperties, QelExtILineicGraphicProperties);

 public:
  /// Each read answers whether a value is set, as the platform's do.
  int GetColor(int& red, int& green, int& blue) override {
    const int own = QelExtILineicGraphicProperties::GetColor(red, green, blue);
    const QelILineicGraphicProperties_var leader = FirstLeader();
    return leader ? leader->GetColor(red, green, blue) : own;
  }
  int GetLineType() override {
    const QelILineicGraphicProperties_var leader = FirstLeader();
    return leader ? leader->GetLineType() : QelExtILineicGraphicProperties::GetLineType();
  }
  int GetThickness() override {
    const QelILineicGraphicProperties_var leader = FirstLeader();
    return leader ? leader->GetThickness() : QelExtILineicGraphicProperties::GetThickness();
  }

 private:
  QelILineicGraphicProperties_var FirstLeader() {
    const QelIDrwEltWithLeader_var leaders = this;
    if (!leaders || leaders->GetNbLeader() < 1) return nullptr;
    return QelILineicGraphicProperties_var(leaders->GetLeader(1));
  }
};

QEL_BIND_TIE(DfAnnIndicatorEdge, QelILineicGraphicProperties,
             QelEAnnIndicEdgeLineicGraphicProperties);

/// An indicator as rules and formulas see it: no attribute of its own.
GLOSSMARK_BIND_PLAIN_INSTANCE(DfAnnIndicatorEdge, QelEAnnIndicEdgeInstance, DfAnnIndicatorEdge);
