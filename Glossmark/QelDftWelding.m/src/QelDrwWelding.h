#pragma once

#include "QelDrwTextRangeComponentExt.h"

/// The main extension of a welding symbol: an annotation component whose leaders end at the ends
/// of its reference line. Its position is the start of that line. A move is drawn without a
/// rebuild; its box and the anchor points of its leaders come from a rep built for the asking.
class GLOSSMARK_API QelDrwWelding : public QelDrwTextRangeComponentExt {
  GLOSSMARK_CLASS(QelDrwWelding, QelDrwTextRangeComponentExt);

 public:
  using QelDrwAnnotation::Move;
  /// Stores the new position and sends the display its matrix; nothing when the leaders refuse.
  void Move(double dx, double dy) override;
  /// The leader takes the symbol's graphic properties.
  void AddLeader(const QelIDrwLeader_var& leader) override;
  /// Once the last leader is gone, the tail stays at the end of the line where it was drawn.
  void RemoveLeader(int index) override;
  void RemoveLeader(const QelIDrwLeader_var& leader) override;
  /// The two ends of the reference line, in view coordinates, each with the code 1.
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override;

 protected:
  std::optional<QelDrwTextExtents> GetRepBox(Qel2DRep& rep) override;

 private:
  void KeepTailAtStart();
};
