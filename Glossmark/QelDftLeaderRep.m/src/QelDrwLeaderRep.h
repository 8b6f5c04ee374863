#pragma once

#include "Glossmark.h"
#include "QelDrwLeaderRepData.h"

#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelVisPropertiesValues.h"

/// One leader or arrow as it is drawn: the line with its gaps, its symbols and their masks. It
/// reads no feature, and is complete once it is constructed.
class GLOSSMARK_API QelDrwLeaderRep : public Qel2DCustomRep {
  GLOSSMARK_CLASS(QelDrwLeaderRep, Qel2DCustomRep);

 public:
  explicit QelDrwLeaderRep(const QelDrwLeaderRepData& data);

  /// Gives colour, line type and width to all but the masks. An additional line stays thin.
  void ApplyVisProperties(const QelVisPropertiesValues& values);

 private:
  struct CutLine;

  static CutLine CreateListForGP(const QelDrwLeaderRepData& data);
  void CreateGP(const QelDrwLeaderRepData& data, const CutLine& line);
  void CreateAdditionalLine(QelMathPoint2D end, const QelDrwLeaderRepData::End& data);

  bool endsWithAdditionalLine_ = false;
};
