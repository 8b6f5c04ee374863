#include "QelDftKindDefault.h"

#include "platform/annotation/QelIDftGDT.h"

/// The default of tolerance frames, which takes over those of the earlier frames. A frame stored
/// as the default keeps only the value of its first row.
class QelDftGDTDefault : public QelDftKindDefault {
  GLOSSMARK_CLASS(QelDftGDTDefault, QelDftKindDefault);

 protected:
  void ResetLeaderAssociativity(QelISpecObject* copy) override {
    if (const QelIDftGDT_var frame = copy) {
      int rows = 0;
      frame->GetNbRows(&rows);
      if (rows > 0) frame->TruncateRow(1, 1);
      // A row left with neither symbol nor boxes disappears.
      for (int row = rows; row >= 2; --row) {
        frame->TruncateRow(row, 0);
        frame->SetToleranceType(row, 0);
      }
    }
    QelDftKindDefault::ResetLeaderAssociativity(copy);
  }
};

QEL_BIND_BOA(DfDftGDT, QelIDrwDefault, QelDftGDTDefault);
