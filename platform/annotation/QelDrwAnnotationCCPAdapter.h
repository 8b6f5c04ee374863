#pragma once

#include "platform/annotation/QelICutAndPastable.h"

/// Serves `QelICutAndPastable` for annotations and leaders, through their `QelIDrwElement`.
class QEL_API QelDrwAnnotationCCPAdapter : public virtual QelICutAndPastable {
  QEL_CLASS(QelDrwAnnotationCCPAdapter, QelBaseUnknown);

 public:
  QelResult BoundaryExtract(QelListValQelBaseUnknown_var& extracted,
                            const QelListValQelBaseUnknown_var& selected,
                            const QelFormat* format) override;
  QelResult Update(const QelBaseUnknown_Associations& associations, const QelFormat* format,
                   const QelListValQelBaseUnknown_var& copies) override;
  QelResult Remove() override;

 protected:
  /// The last steps of `Update` and of `BoundaryExtract`; the base has nothing to add.
  virtual QelResult DoPostProcessUpdate(const QelBaseUnknown_Associations& associations,
                                        const QelFormat* format,
                                        const QelListValQelBaseUnknown_var& copies);
  virtual QelResult DoPostProcessBoundaryExtract(QelListValQelBaseUnknown_var& extracted,
                                                 const QelListValQelBaseUnknown_var& selected,
                                                 const QelFormat* format);
  /// Cuts every link of a copy that points at nothing copied with it.
  virtual QelResult IsolateElement() = 0;
};
