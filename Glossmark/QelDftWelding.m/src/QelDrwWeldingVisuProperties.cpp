// The line attributes of a built welding rep, and the symbols at the heads of its leaders.

#include "QelDrwComplexTextRep.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwWeldingVisu.h"

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelDrwAnnotationType.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

/// A leader on a leader ends in it where its symbol is automatic.
constexpr QelSymbolType kCarriedLeaderSymbol = QelSymbolType::FilledArrow;

/// The double arrow takes the sizes of the simple one.
QelSymbolType SizedAs(QelSymbolType symbol) {
  return symbol == QelSymbolType::DoubleArrow ? QelSymbolType::SimpleArrow : symbol;
}

bool IsOwnLeader(QelIDrwEltWithLeader& element, const QelIDrwLeader& leader) {
  for (int index = 1; index <= element.GetNbLeader(); ++index) {
    if (element.GetLeader(index).Get() == &leader) return true;
  }
  return false;
}

}  // namespace

/// The children are told apart by what they are, not by where they stand: the line sub-rep takes
/// the symbol's own line values with its identification line dashed, the glyphs keep theirs,
/// texts keep theirs, and leaders and the rest take `values`.
void QelDrwWeldingVisu::SetLineGraphicAttribute(Qel2DRep& rep, QelVisPropertyType type,
                                                const QelVisPropertiesValues& values) {
  const QelIVisProperties_var properties = this;
  if (!QEL_CHECK_HANDLE(properties)) return;
  const auto* bag = QelCast<QelDrwWelding2DBagRep>(&rep);
  if (!bag) return QelEDrwAnnWithTextRangeVisu::SetLineGraphicAttribute(rep, type, values);
  const QelVisPropertiesValues own = GetOwnLineValues(*properties, values);
  const QelList<QelRef<Qel2DRep>> children = bag->GetChildren();
  for (const QelRef<Qel2DRep>& child : children) {
    Qel2DRep* part = child.Get();
    if (!part || QelCast<QelDrwComplexTextRep>(part)) continue;
    const bool glyphs = part == bag->GetSymbolRep();
    if (glyphs && _HasSymbol) continue;
    if (glyphs || part == bag->GetLineRep()) {
      using enum QelVisPropertyType;
      for (const auto read : {Color, Width, LineType}) {
        QelExtIVisu::SetLineGraphicAttribute(*part, read, own);
      }
    } else {
      ApplyToChild(*part, type, values);
    }
  }
  Qel2DCustomRep* lines = bag->GetLineRep();
  QelGraphicAttributeSet* dashed = lines && _IdentificationLineIndex != 0
                                       ? lines->GetAttribut(_IdentificationLineIndex)
                                       : nullptr;
  if (dashed) dashed->SetLineType(kQelDashedLine);
}

QelResult QelDrwWeldingVisu::GetLeaderSymbol(QelDrwStandardCode standard, QelIDrwLeader& leader,
                                             QelDrwLeaderRepData::End& head) {
  head = {leader.GetSymbolType()};
  if (head.symbol < QelSymbolType::None) {
    const QelIDrwEltWithLeader_var element = this;
    const auto name =
        standard == QelDrwStandardCode::Ansi ? DftStandardName_ASME : DftStandardName_ISO;
    head.symbol = element && !IsOwnLeader(*element, leader)
                      ? kCarriedLeaderSymbol
                      : QelDftAnnotationToolBox::GetDefaultSymbolLeader(
                            QelDrwAnnotationType::Welding, name, false);
  }
  if (!QelAnswers<QelISpecObject>(this)) return kQelFail;
  head.size = QelTextBasicServices::GetSymbolStandard(this, SizedAs(head.symbol));
  return kQelOk;
}
