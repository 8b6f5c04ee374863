#pragma once

#include "Glossmark.h"

class QelListPtrQelDrwTextGroup;

/// The keys of a text's applicative fields. A field names its key by its position in their list.
class QelIAnnApplicativeTextModel : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIAnnApplicativeTextModel, QelBaseUnknown,
                         "1E337ADE-500F-4297-AA7D-D0145EE445F2");

 public:
  /// Appends the keys.
  virtual QelResult ListKeys(QelListValQelUnicodeString& keys) = 0;
  /// Rewrites the key fields among the text's own runs, as if `skipSheet`, if any, were gone. After
  /// a success the caller must store the runs: the keys that none of them names were dropped.
  virtual QelResult SolveKeys(QelListPtrQelDrwTextGroup* runs,
                              const QelBaseUnknown_var& skipSheet) = 0;
  virtual QelResult RemoveKeys() = 0;
  /// Has the text follow the sheets of its drawing, if a key depends on them.
  virtual QelResult ConnectToSheet() = 0;
};
using QelIAnnApplicativeTextModel_var = QelHandle<QelIAnnApplicativeTextModel>;
