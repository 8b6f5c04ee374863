#pragma once

// Small interfaces of features.

#include "platform/object/QelObject.h"

/// The name that users see.
class QelIAlias : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAlias, QelBaseUnknown);

 public:
  virtual void SetAlias(const QelUnicodeString& alias) = 0;
  virtual QelUnicodeString GetAlias() = 0;
};
using QelIAlias_var = QelHandle<QelIAlias>;

/// The alias of any feature: the attribute "DrwAliasName" when it has a value, else the name.
class QEL_API QelEOsmAlias : public virtual QelIAlias {
  QEL_CLASS(QelEOsmAlias, QelBaseUnknown);

 public:
  void SetAlias(const QelUnicodeString& alias) override;
  QelUnicodeString GetAlias() override;
};

/// The application that a feature belongs to; empty for none.
class QelIOwner : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIOwner, QelBaseUnknown);

 public:
  virtual QelUnicodeString GetOwner() = 0;
  virtual void SetOwner(const QelUnicodeString& owner) = 0;
};
using QelIOwner_var = QelHandle<QelIOwner>;

/// An inactive feature is not drawn.
class QelIActivateInternal : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIActivateInternal, QelBaseUnknown);

 public:
  virtual bool IsActive() = 0;
};
using QelIActivateInternal_var = QelHandle<QelIActivateInternal>;

/// Brings a stored feature to the current version.
class QelIVurUpgrade : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIVurUpgrade, QelBaseUnknown);

 public:
  virtual QelResult Upgrade() = 0;
};
using QelIVurUpgrade_var = QelHandle<QelIVurUpgrade>;

/// Marks features that take part in the update of time stamps.
class QelISpecUpdateTimeStamps : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelISpecUpdateTimeStamps, QelBaseUnknown);
};
using QelISpecUpdateTimeStamps_var = QelHandle<QelISpecUpdateTimeStamps>;

/// Marks features that may be stored in a user's catalog.
class QelICatalogEnable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelICatalogEnable, QelBaseUnknown);
};
using QelICatalogEnable_var = QelHandle<QelICatalogEnable>;
