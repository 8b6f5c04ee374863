#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelDftAnnotationAdapter.h"
#include "platform/annotation/QelIDftText.h"

/// Serves the public `QelIDftText` through the feature's `QelIDrwText`, for every kind that
/// presents itself as a text.
class GLOSSMARK_API QelDftTextAdapter : public QelDftAnnotationAdapter, public virtual QelIDftText {
  GLOSSMARK_CLASS(QelDftTextAdapter, QelDftAnnotationAdapter);

 public:
  QelResult SetString(const wchar_t* text) override;
  QelResult GetString(wchar_t** text) override;
  /// The fixed mode comes without a width, and so changes nothing.
  QelResult SetWrappingMode(QelDrwWrappingMode mode) override;
  QelResult GetWrappingMode(QelDrwWrappingMode* mode) override;
  QelResult SetWrappingWidth(double width) override;
  QelResult GetWrappingWidth(double* width) override;
  QelResult GetTextRange(QelIDftTextRange** range, int start, int end) override;
  QelResult GetTextProperties(QelIDftTextProperties** properties) override;
  /// Answers `kQelNotImplemented`.
  QelResult QueryTextObject(const void* selector, QelIID iid, void** object) override;
};
