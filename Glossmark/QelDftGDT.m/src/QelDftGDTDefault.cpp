#include "QelDftKindDefault.h"

#include "platform/annotation/QelIDftGDT.h"

/// The default of tolerance frames, which takes over those of the earlier frames. A frame stored
/// as the default keeps only the value of its first row.
class QelDftGDTDefault : public QelDftKindDefault {
  GLOSSMARK_CLASS(QelDftGDTDefault, QelDftKindDefault);

 protected:
  void ResetLeaderAssociativity(QelISpecObject* copy) override {
    if (const QelIDftGDT_var frame = copy) {
      // The reset answers nothing: a row that cannot be reset keeps what it has.
      int rows = 0;
      if (QelFailed(frame->GetNbRows(&rows))) rows = 0;
      if (rows > 0)
        QelGoOn(frame->TruncateRow(1, 1), "a row that cannot be reset keeps what it has");
      // A row left with neither symbol nor boxes disappears.
      for (int row = rows; row >= 2; --row) {
        QelGoOn(frame->TruncateRow(row, 0), "a row that cannot be reset keeps what it has");
        QelGoOn(frame->SetToleranceType(row, 0), "a row that cannot be reset keeps what it has");
      }
    }
    QelDftKindDefault::ResetLeaderAssociativity(copy);
  }
};

QEL_BIND_BOA(DfDftGDT, QelIDrwDefault, QelDftGDTDefault);
