#include "QelDrwTextRangeBagRep.h"

#include "QelDrwLeaderRep.h"

QelResult QelDrwTextRangeBagRep::AddLeaderRep(const QelDrwLeaderRepData& data) {
  return AddChild(QelMake<QelDrwLeaderRep>(data));
}

void QelDrwTextRangeBagRep::RemoveLeaderReps() {
  for (int position = GetChildCount(); position >= 1; --position) {
    if (QelCast<QelDrwLeaderRep>(GetChild(position))) RemoveChildAt(position);
  }
}
