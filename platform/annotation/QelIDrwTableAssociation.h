#pragma once

// An outside object whose content a table shows: a title, column titles and values.

#include "platform/annotation/QelIDftStringList.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/system/QelList.h"
#include "platform/system/QelUnicodeString.h"

inline constexpr char DfDrwTableAssociation[] = "DrwTableAssociation";

class QelIDrwTableAssociation : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwTableAssociation, QelBaseUnknown);

 public:
  /// `mode` 0 gives everything; the values run row after row. Any other mode gives nothing.
  virtual QelResult GetContents(int mode, QelUnicodeString& title,
                                QelIDftStringList_var& columnTitles,
                                QelListValQelUnicodeString& values, int& columns) = 0;
  virtual QelResult SetContents(const QelUnicodeString& title,
                                const QelListValQelUnicodeString& columnTitles,
                                const QelListValQelUnicodeString& values) = 0;
};
using QelIDrwTableAssociation_var = QelHandle<QelIDrwTableAssociation>;

/// A new association in a container, empty.
QEL_API QelIDrwTableAssociation_var QelNewTableAssociation(const QelIContainer_var& container);
