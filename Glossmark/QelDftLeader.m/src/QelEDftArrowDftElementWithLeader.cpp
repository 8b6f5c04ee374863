/*
 * Answers `kQelNotImplemented` to the leader calls that it overrides, so that an arrow does not
 * inherit the behavior of the leader base class.
 */
#include "QelEDrwLeaderDftElementWithLeader.h"

/// An arrow carries no leaders.
class QelEDftArrowDftElementWithLeader : public QelEDrwLeaderDftElementWithLeader {
  GLOSSMARK_CLASS(QelEDftArrowDftElementWithLeader, QelEDrwLeaderDftElementWithLeader);

 public:
  QelResult GetNbLeader(int* count) override {
    // Zero is written despite the failing result, so a caller that ignores the result loops over
    // nothing.
    if (count) *count = 0;
    return kQelNotImplemented;
  }

  QelResult GetLeader(int, QelIDftLeader**) override { return kQelNotImplemented; }

  QelResult AddLeader(int, const double[2], QelIDftLeader**, QelSymbolType) override {
    QEL_REPORT("AddLeader isn't autorize with Arrow !");
    return kQelNotImplemented;
  }

  QelResult RemoveLeader(int) override { return kQelNotImplemented; }
};

QEL_BIND_TIE("DftArrow", QelIDftElementWithLeader, QelEDftArrowDftElementWithLeader);
