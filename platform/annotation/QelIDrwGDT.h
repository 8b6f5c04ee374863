#pragma once

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/system/QelUnicodeString.h"

/// The late type of the tolerance frames of earlier releases.
inline constexpr char DfDrwGDT[] = "DrwGDT";

/// What stands in front of the value of a row's first box.
enum class QelDrwGDTValueType : int { None = 0, Diameter = 1 };

/// The modifier written after the text of a box; 0 is none. Each has a glyph of `SymbolList`.
enum class QelDrwGDTModifier : int {
  None = 0,
  MaximumMaterial = 1,
  LeastMaterial = 2,
  RegardlessOfFeatureSize = 3,
  ProjectedZone = 4,
  FreeState = 5,
  TangentPlane = 6,
};

/// The earlier interface of a tolerance frame: rows of plain strings, whose value types and
/// modifiers are glyphs inside the strings. Rows count from 1, boxes from 0. Nothing reports a
/// failure: reads answer 0 or empty.
class QelIDrwGDT : public virtual QelIDrwAnnotationComponent {
  QEL_INTERFACE(QelIDrwGDT, QelIDrwAnnotationComponent);

 public:
  virtual int GetNbRow() = 0;
  /// The row's number of boxes minus one.
  virtual int GetNbBox(int row) = 0;
  virtual void SetType(int row, int type) = 0;
  virtual void SetValue(int row, QelDrwGDTValueType type, const QelUnicodeString& value,
                        QelDrwGDTModifier modifier) = 0;
  virtual void AppendBox(int row, const QelUnicodeString& value, QelDrwGDTModifier modifier) = 0;
  virtual void SetString(int row, int box, const QelUnicodeString& value,
                         QelDrwGDTModifier modifier) = 0;
  virtual void Truncate(int row, int box) = 0;
  virtual int GetType(int row) = 0;
  virtual void GetValue(int row, QelDrwGDTValueType& type, QelUnicodeString& value,
                        QelDrwGDTModifier& modifier) = 0;
  virtual void GetString(int row, int box, QelUnicodeString& value,
                         QelDrwGDTModifier& modifier) = 0;
  /// The anchor position as a column `h` (0 to 2) and a line `v` counted from the bottom (0 to 2).
  virtual void GetAnchor(int& h, int& v) = 0;
  virtual void SetAnchor(int h, int v) = 0;
};
using QelIDrwGDT_var = QelHandle<QelIDrwGDT>;
