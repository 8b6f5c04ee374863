#pragma once

#include "platform/annotation/QelIDrwAnnotation.h"

/// The late types of the datums of earlier releases.
inline constexpr char DfDrwDatumFeature[] = "DrwDatumFeature";
inline constexpr char DfDrwDatumTarget[] = "DrwDatumTarget";

/// A datum feature of earlier releases: one label, its sub-text 1.
class QelIDrwDatumFeature : public virtual QelIDrwAnnotationComponent {
  QEL_INTERFACE(QelIDrwDatumFeature, QelIDrwAnnotationComponent);

 public:
  /// `kQelFail`, with `text` untouched, for a sub-text other than 1.
  virtual QelResult GetText(int subText, QelUnicodeString& text) = 0;
  virtual QelResult SetText(const QelUnicodeString& text) = 0;
};
using QelIDrwDatumFeature_var = QelHandle<QelIDrwDatumFeature>;

/// A datum target of earlier releases: a size over a reference, and whether the size is a
/// diameter.
class QelIDrwDatumTarget : public virtual QelIDrwAnnotationComponent {
  QEL_INTERFACE(QelIDrwDatumTarget, QelIDrwAnnotationComponent);

 public:
  virtual QelResult GetSize(QelUnicodeString& size) = 0;
  virtual QelResult GetReference(QelUnicodeString& reference) = 0;
  /// 1 for a diameter, else 0.
  virtual QelResult GetDiameter(int& diameter) = 0;
  virtual QelResult SetTexts(const QelUnicodeString& size, const QelUnicodeString& reference,
                             int diameter) = 0;
};
using QelIDrwDatumTarget_var = QelHandle<QelIDrwDatumTarget>;
