/*
 * Makes an arrow answer as a carrier without leaders: the queries give null or zero, the removals
 * do nothing, and an attempt to add is reported and dropped.
 */
#include "QelEDrwLeaderDrwEltWithLeader.h"

/// An arrow carries no leaders.
class QelEDftArrowDrwEltWithLeader : public QelEDrwLeaderDrwEltWithLeader {
  GLOSSMARK_CLASS(QelEDftArrowDrwEltWithLeader, QelEDrwLeaderDrwEltWithLeader);

 public:
  QelIDrwLeader_var GetLeader(int) override { return nullptr; }
  int GetNbLeader() override { return 0; }
  void AddLeader(const QelIDrwLeader_var&) override {
    QEL_REPORT("AddLeader isn't autorize with Arrow !");
  }
  void RemoveLeader(int) override {}
  void RemoveLeader(const QelIDrwLeader_var&) override {}
};

QEL_BIND_BOA("DftArrow", QelIDrwEltWithLeader, QelEDftArrowDrwEltWithLeader);
