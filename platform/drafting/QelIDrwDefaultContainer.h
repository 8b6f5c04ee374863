#pragma once

#include "platform/feature/QelISpecObject.h"

/// The values of the attribute "Context" of a default object.
inline constexpr char16_t kQelDressUpContext[] = u"DrwDressUp";
inline constexpr char16_t kQelDetailContext[] = u"DrwDetail";

/// Holds the default objects of a document. It also answers `QelIContainer`.
class QelIDrwDefaultContainer : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwDefaultContainer, QelBaseUnknown);

 public:
  /// The oldest fatherless feature of exactly that late type whose attribute "Context" has that
  /// value, or any value for an empty context; empty when there is none.
  virtual QelISpecObject_var FindDefault(std::string_view lateType,
                                         std::u16string_view context) = 0;
};
using QelIDrwDefaultContainer_var = QelHandle<QelIDrwDefaultContainer>;

/// Answered by every container.
class QelIDrwAccessContainer : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwAccessContainer, QelBaseUnknown);

 public:
  /// Empty once the document is closed.
  virtual QelIDrwDefaultContainer_var GetDefaultContainer() = 0;
};
using QelIDrwAccessContainer_var = QelHandle<QelIDrwAccessContainer>;

/// The default objects of a container's document; empty for no container.
inline QelIDrwDefaultContainer_var QelDefaultsOf(const QelIDrwAccessContainer_var& container) {
  return container ? container->GetDefaultContainer() : nullptr;
}
