#pragma once

#include "platform/object/QelObject.h"

class QelIDftTextRange;

inline constexpr char DfDftDatumTarget[] = "DftDatumTarget";

/// The public interface of a datum target: a size, which may start with a diameter or a square
/// symbol, over the reference of its datum, two lines in a split circle.
class QelIDftDatumTarget : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftDatumTarget, QelBaseUnknown);

 public:
  /// The size without its specifier. The caller frees the buffer, which stays null when empty.
  virtual QelResult GetTargetSize(wchar_t** size) = 0;
  virtual QelResult GetTargetSize(QelUnicodeString& size) = 0;
  virtual QelResult GetTargetReference(wchar_t** reference) = 0;
  virtual QelResult GetTargetReference(QelUnicodeString& reference) = 0;
  /// Neither line may hold a line feed.
  virtual QelResult SetTargetSize(const wchar_t* size) = 0;
  virtual QelResult SetTargetSize(const QelUnicodeString& size) = 0;
  virtual QelResult SetTargetReference(const wchar_t* reference) = 0;
  virtual QelResult SetTargetReference(const QelUnicodeString& reference) = 0;
  /// The earlier form of the size specifier: 1 for a diameter, else 0.
  virtual QelResult GetDiameter(int* diameter) = 0;
  virtual bool IsDiameter() = 0;
  virtual QelResult SetDiameter(int diameter) = 0;
  virtual QelResult SetDiameter(bool diameter) = 0;
  /// A movable target slides along its two leader anchors.
  virtual QelResult SetMovable(bool movable) = 0;
  virtual QelResult GetMovable(bool& movable) = 0;
  /// 0 for none, 1 for a diameter, 2 for a square.
  virtual QelResult GetSizeSpecifier(int* specifier) = 0;
  virtual QelResult SetSizeSpecifier(int specifier) = 0;
  /// The caller frees the array, which must arrive null.
  virtual QelResult GetTextRangeIds(int& count, int** ids) = 0;
  /// Ranges over the size and the reference lines; the output leaves with one reference.
  virtual QelResult GetSizeTextRange(QelIDftTextRange** range) = 0;
  virtual QelResult GetReferenceTextRange(QelIDftTextRange** range) = 0;
  /// `GetMovable` without its result.
  virtual bool IsMovable() = 0;
};
using QelIDftDatumTarget_var = QelHandle<QelIDftDatumTarget>;
