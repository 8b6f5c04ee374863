#include "platform/annotation/QelEDrwAnnotationEditor.h"

#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/visu/QelSymbolType.h"

namespace {

using enum QelSymbolType;

constexpr QelSymbolType kLeaderSymbols[] = {None,
                                            Cross,
                                            Plus,
                                            Slash,
                                            SimpleArrow,
                                            SymetricArrow,
                                            ClosedArrow,
                                            FilledArrow,
                                            SymetricCircle,
                                            Circle,
                                            FilledCircle,
                                            CrossCircle,
                                            WhiteFilledSquare,
                                            BlackFilledSquare,
                                            Triangle,
                                            FilledTriangle,
                                            DoubleArrow,
                                            WaveArrow,
                                            DoubleFilledArrow};

constexpr int kLocalZone = 0;

bool HangsUnder(QelIDrwLeader* leader, const QelBaseUnknown& annotation) {
  QelISpecObject_var feature = leader;
  while (feature && !feature->IsEqual(&annotation)) feature = feature->GetFather();
  return !feature.IsNull();
}

}  // namespace

bool QelEDrwAnnotationEditor::IsAddLeaderAuthorized(QelIDrwLeader* carrier, int anchor) {
  const bool canCarry = carrier ? HangsUnder(carrier, *this) && anchor <= carrier->GetNbPoints()
                                : QelAnswers<QelIDrwEltWithLeader>(this);
  return canCarry && anchor >= 0 && DoIsAddLeaderAuthorized(carrier, anchor);
}

bool QelEDrwAnnotationEditor::IsRemoveLeaderAuthorized(QelIDrwLeader* leader) {
  return HangsUnder(leader, *this) && DoIsRemoveLeaderAuthorized(leader);
}

QelResult QelEDrwAnnotationEditor::GetAuthorizedLeaderSymbols(QelIDrwLeader* leader,
                                                              QelRawCollint& symbols) {
  if (leader && !HangsUnder(leader, *this)) return kQelInvalidArg;
  for (const QelSymbolType symbol : kLeaderSymbols) symbols.Append(static_cast<int>(symbol));
  return kQelOk;
}

QelResult QelEDrwAnnotationEditor::GetAuthorizedApplicationZones(QelIDrwLeader* leader,
                                                                 QelRawCollint& zones) {
  if (leader && !HangsUnder(leader, *this)) return kQelInvalidArg;
  return DoGetAuthorizedApplicationZones(leader, zones);
}

QelResult QelEDrwAnnotationEditor::DoGetAuthorizedApplicationZones(QelIDrwLeader*,
                                                                   QelRawCollint& zones) {
  zones.Append(kLocalZone);
  return kQelOk;
}
