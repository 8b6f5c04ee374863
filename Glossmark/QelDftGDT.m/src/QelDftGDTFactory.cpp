#include "QelDftGDTFactory.h"

#include <algorithm>

#include "QelDftCreationGuard.h"
#include "QelDftGDTKind.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelSymbolType.h"

namespace {

/// The middle of the left edge of the first cell.
constexpr int kFirstLeaderAnchor = 5;
constexpr int kNewFrameType = static_cast<int>(QelDftGDTToleranceType::Circularity);
constexpr double kNewFrameCharacterSpacing = 0.2;
constexpr int kNewFrameLineWidth = 2;
constexpr int kNewFrameLineType = 1;

struct LeaderChoice {
  int anchor = kFirstLeaderAnchor;
  int symbol = QelDftGDTFactory::kNoLeader;
};

/// A frame from the default takes its first leader's anchor and symbol, and loses its leaders.
void TakeLeadersOfDefault(const QelISpecObject_var& feature, LeaderChoice& choice) {
  const QelIDrwEltWithLeader_var leaders = feature;
  if (!leaders || leaders->GetNbLeader() == 0) return;
  if (const QelIDrwLeader_var first = leaders->GetLeader(1)) {
    // A stored anchor of 0 or less, and a stored symbol that names none, leave the choice open.
    choice.anchor = std::max(first->GetAnchorPoint(), 0);
    const int stored = static_cast<int>(first->GetSymbolType());
    choice.symbol = QelIsSymbolType(stored) ? stored : static_cast<int>(QelSymbolType::Automatic);
  }
  for (int i = leaders->GetNbLeader(); i >= 1; --i) leaders->RemoveLeader(i);
}

QelResult GiveNewFrameItsLook(const QelISpecObject_var& feature, const QelIDftGDT_var& frame) {
  QEL_TRY(frame->SetToleranceType(1, kNewFrameType));
  if (const QelIDrwTextProperties_var properties = feature) {
    QEL_TRY(properties->SetCharacterSpacing(kNewFrameCharacterSpacing));
  }
  if (const QelIVisProperties_var properties = feature) {
    const QelVisPropertiesValues look{
        .color = QelColor{0, 0, 0, 0}, .lineType = kNewFrameLineType, .width = kNewFrameLineWidth};
    QEL_TRY(properties->SetPropertiesAtt(look, QelVisPropertyType::All, QelVisGeometry::Lines));
  }
  return kQelOk;
}

}  // namespace

QelResult QelDftGDTFactory::CreateGDT(int symbol, const double point[2], const double position[2],
                                      QelIDftLeader** leader, QelIDftGDT** frame) {
  if (!leader || *leader || !frame || *frame) return kQelFail;
  if (!QelAreAdmissible(point, position)) return kQelInvalidArg;
  // Below the standard's symbol, any value asks for no leader.
  const bool withLeader = symbol >= static_cast<int>(QelSymbolType::Automatic);
  if (withLeader && !QelIsSymbolType(symbol)) return kQelInvalidArg;
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (QelFailed(GetInstance(feature, fromDefault)) || !feature) return kQelFail;
  QelDftCreationGuard guard(feature);

  if (const QelIDftGDTModel_var model = feature) {
    QEL_TRY(model->SetParameter(QelDftGDTParameter::Version,
                                QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  }
  LeaderChoice choice{.symbol = symbol};
  if (fromDefault) TakeLeadersOfDefault(feature, choice);
  // The caller's own symbol decides: migration asks for no leader whatever the default had.
  QelIDftLeader_var added;
  if (withLeader) {
    if (const QelIDftElementWithLeader_var owner = feature) {
      QEL_TRY(owner->AddLeader(choice.anchor, point, added.Out(), QelSymbolType{choice.symbol}));
    }
  }

  const QelIDftGDT_var created = feature;
  if (!created) return kQelNoInterface;
  QEL_TRY(created->SetPosition(position, DftAssociativityMode::Keep));
  if (!fromDefault) QEL_TRY(GiveNewFrameItsLook(feature, created));
  QEL_TRY(SetInContext(feature));
  // A frame that does not stay takes its leader along, and neither output is filled.
  QEL_TRY(guard.KeepAs(frame));
  *leader = added.Detach();
  return kQelOk;
}

QelDrwGenericFactory::Startup QelDftGDTFactory::GetInitSUH() const {
  return {DfDftGDT, kQelDraftCatalog};
}
