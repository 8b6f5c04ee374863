#pragma once

#include "QelDrwDatumExt.h"

/// The text of a datum target: its size over its reference, split by the first line feed. A
/// replacement stays on one side of that line feed and brings none of its own; one of the whole
/// text, or any in an empty text, must bring one. Its sub-texts are the two lines.
class GLOSSMARK_API QelDrwDatumTargetExt : public QelDrwDatumExt {
  GLOSSMARK_CLASS(QelDrwDatumTargetExt, QelDrwDatumExt);

 public:
  QelDrwDatumTargetExt() : QelDrwDatumExt(kDatumTargetFacts) {}

  /// 1 the size line, 2 the reference line; empty for another index.
  QelIDrwSubText_var GetSubText(int index) override;

 protected:
  QelResult CheckString(const QelUnicodeString& text, int start, int end) override;
};
