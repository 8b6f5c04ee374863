#pragma once

#include "QelDftDatumKind.h"
#include "QelDrwSimpleTextDummyAdapter.h"

/// The text of the two datum kinds. Its rules are the answers of its kind's row: which properties
/// and parameters the text keeps, and the anchor codes 21 to 29, to which every code of a point
/// is folded; the values that the kind supplies stand in its description. A datum takes no links
/// and does not wrap. A property written as a real or a string always goes to the whole text.
class GLOSSMARK_API QelDrwDatumExt : public QelDrwSimpleTextDummyAdapter, public virtual QelIBuild {
  GLOSSMARK_CLASS(QelDrwDatumExt, QelDrwSimpleTextDummyAdapter);

 public:
  explicit QelDrwDatumExt(const QelDftDatumKind& kind) : kind_(kind) {}

  /// That of a text: the annotation, then its leaders.
  QelResult Build() override { return QelDrwSimpleTextDummyAdapter::Build(); }

  using QelDrwTextAdapter::SetTextProperty;
  QelResult SetTextProperty(QelDrwTextProperty property, int start, int end,
                            const QelUnicodeString& value) override;
  QelResult SetTextProperty(QelDrwTextProperty property, int start, int end, double value) override;

  /// "AnnDatumFeature" or "AnnDatumTarget".
  const QelUnicodeString& GetTypeName() const;

  const QelDftDatumKind& Kind() const { return kind_; }

 protected:
  QelResult CheckTextProperty(QelDrwTextProperty property, int start, int end) override;
  QelResult CheckTextParameter(QelDrwTextParameter parameter) override;
  QelResult CheckAnchorPointToSet(int& code) override;
  QelResult CheckStoredAnchorPoint(int& code) override;

  /// The whole plain text, or nothing when it cannot be read.
  std::optional<QelUnicodeString> PlainText();

 private:
  const QelDftDatumKind& kind_;
};
