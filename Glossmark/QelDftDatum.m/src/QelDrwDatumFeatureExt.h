#pragma once

#include "QelDrwDatumExt.h"

/// The text of a datum feature: a label of one line, of at most two characters unless the host's
/// switch "Qel_DFWithRect_LA" is set. Its one sub-text is the whole label.
class GLOSSMARK_API QelDrwDatumFeatureExt : public QelDrwDatumExt {
  GLOSSMARK_CLASS(QelDrwDatumFeatureExt, QelDrwDatumExt);

 public:
  QelDrwDatumFeatureExt() : QelDrwDatumExt(kDatumFeatureFacts) {}

  QelIDrwSubText_var GetSubText(int index) override;

  /// Writes the leader standard `LeaderStd` as the negation of `nonStandard`, gives every leader
  /// the same anchor (no delta, in the view's lengths) and, for a standard leader, anchor point 0.
  QelResult SetLeaderNonStandard(bool nonStandard);
  QelResult IsLeaderNonStandard(bool& nonStandard);

 protected:
  QelResult CheckString(const QelUnicodeString& text, int start, int end) override;
};
