#pragma once

#include "QelDftTextRange.h"

/// The range of one line of a datum target's text: line 1 the size, which may start with a size
/// specifier, line 2 the reference. Writing one line rebuilds the whole two-line text and keeps
/// the other line and the specifier.
///
/// Until its first write it covers the whole text; afterwards, the line that it wrote.
class GLOSSMARK_API QelDftDatumTargetTextRange : public QelDftTextRange {
  GLOSSMARK_CLASS(QelDftDatumTargetTextRange, QelDftTextRange);

 public:
  static constexpr int kSizeLine = 1;
  static constexpr int kReferenceLine = 2;

  /// `line` is `kSizeLine` or `kReferenceLine`.
  QelDftDatumTargetTextRange(QelISpecAttrAccess_var owner, QelAttrKey key, int line);

  /// `kQelFail` for a line that holds a line feed, `kQelUnexpected` without a standard, with a
  /// line other than 1 and 2 or with no run in the text; then nothing is written.
  QelResult SetString(const QelUnicodeString& text) override;
  /// A null string writes an empty line.
  QelResult SetString(const wchar_t* text) override;

 private:
  int line_;
};
