#pragma once

#include "QelDrwMigrateExt.h"

class QelIAnnFactory;
class QelIDrwSimpleText;

/// Runs the whole migration of a kind that is built on a text. The kind names its current late
/// type, creates the new annotation and copies its own data.
class GLOSSMARK_API QelDrwSimpleMigrAdapter : public QelDrwMigrateExt {
  GLOSSMARK_CLASS(QelDrwSimpleMigrAdapter, QelDrwMigrateExt);

 public:
  /// Leaves the new annotation unconnected. A failure leaves the document as it was.
  QelResult Migrate(const QelIID& iid, void** result) override;

 protected:
  virtual QelUnicodeString GetNewLateType() = 0;
  /// An annotation in the factory's view, with one leader.
  virtual QelResult CreateNewAnnotation(const QelHandle<QelIAnnFactory>& factory, double x,
                                        double y, QelISpecObject_var& newAnnotation) = 0;
  /// The base gives the same point on the frame.
  virtual QelResult ConvertAnchorPoint(int oldAnchor, int& newAnchor);
  /// A failure fails the migration only when the kind requires its data.
  virtual QelResult CopySpecificData(const QelHandle<QelIDrwSimpleText>& oldText,
                                     QelISpecObject_var& newAnnotation);
  /// The base writes the version that draws like the earlier types.
  virtual QelResult StampVersion(const QelISpecObject_var& oldElement,
                                 QelISpecObject_var& newAnnotation);
  /// Whether an annotation without the data of its kind must not replace the earlier one.
  virtual bool RequiresSpecificData() { return false; }
  virtual QelResult MigrateDressUpElement(const QelISpecObject_var& oldElement,
                                          QelISpecObject_var& newAnnotation);
  virtual QelResult MigrateDefaultElement(const QelISpecObject_var& oldElement,
                                          QelISpecObject_var& newAnnotation);
};
