#pragma once

#include "platform/feature/QelISpecAttrKey.h"
#include "platform/object/QelEvents.h"
#include "platform/object/QelObject.h"

class QelDocument;
class QelISpecObject;
using QelISpecObject_var = QelHandle<QelISpecObject>;
using QelListValQelISpecObject_var = QelList<QelISpecObject_var>;

/// Holds features of one document and keeps them alive until they are deleted.
class QelIContainer : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIContainer, QelBaseUnknown);

 public:
  /// Null once the document is closed.
  virtual QelDocument* GetDocument() const = 0;
  /// The features of that late type or of one derived from it, oldest first. It looks at them all.
  virtual QelListValQelISpecObject_var ListMembers(std::string_view lateType) const = 0;
};
using QelIContainer_var = QelHandle<QelIContainer>;

/// A feature: its identity, its place in the tree of its document, and its build.
class QelISpecObject : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelISpecObject, QelBaseUnknown);

 public:
  /// A feature made without a name is called after its late type, as in "DrwText.3".
  virtual QelUnicodeString GetName() const = 0;
  virtual void SetName(const QelUnicodeString& name) = 0;
  /// The name that users see: the alias.
  virtual QelUnicodeString GetDisplayName() const = 0;
  /// The name of the late type.
  virtual const QelUnicodeString& GetType() const = 0;
  virtual bool IsSubTypeOf(std::string_view lateType) const = 0;
  /// The feature that aggregates this one, if any.
  virtual QelISpecObject_var GetFather() const = 0;
  /// Empty for a startup, a volatile feature and a deleted one.
  virtual QelIContainer_var GetFeatContainer() const = 0;

  /// Forgets whatever was derived from the attributes.
  virtual void Reset() = 0;

  /// Gives this one feature a further attribute, without a value. Gives the key, also when the
  /// feature had it already; null when it has another attribute of that name or is deleted.
  virtual QelAttrKey AddAttribute(QelAttrKey key) = 0;
  QelAttrKey AddAttribute(std::string_view name, const QelAttrType& type) {
    return AddAttribute(QelISpecAttrKey::Intern(name, type));
  }
  /// Takes away an attribute that was added; one of the startup only loses its value.
  virtual void RemoveAttribute(QelAttrKey key) = 0;

  /// The features that this one aggregates.
  virtual QelListValQelISpecObject_var ListComponents() const = 0;
  /// The features that link to this one without aggregating it, once for each link.
  virtual QelListValQelISpecObject_var ListPointing() const = 0;
  /// Deletes a feature that this one aggregates; any other is left alone.
  virtual void Remove(const QelBaseUnknown_var& child) = 0;

  /// Builds a new or stale feature, through `QelIBuild` when it answers, and sends the update
  /// event. No other feature is updated. Gives the result of the build, or 0 when none was needed.
  virtual QelResult Update(const QelBaseUnknown_var& context = {}) = 0;
  /// Computes the feature's results from its attributes, whether it is stale or not.
  virtual QelResult Build() = 0;
  /// A change makes stale the feature, those that link to it, and the fathers of all these.
  virtual bool IsUpToDate() const = 0;
  virtual void SetUpToDate(bool upToDate) = 0;
};

/// The end of a feature. Callers use `QelDeleteFeature`; a late type overrides this to take part.
class LifeCycleObject : public virtual QelBaseUnknown {
  QEL_INTERFACE(LifeCycleObject, QelBaseUnknown);

 public:
  virtual void remove(int flag) = 0;
};
using LifeCycleObject_var = QelHandle<LifeCycleObject>;

/// Replaces `QelISpecObject::Build` in an update.
class QelIBuild : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIBuild, QelBaseUnknown);

 public:
  virtual QelResult Build() = 0;
};
using QelIBuild_var = QelHandle<QelIBuild>;

/// Announces that the publisher was built by an update.
class QEL_API QelSpecUpdateNotification : public QelNotification {
  QEL_NOTIFICATION(QelSpecUpdateNotification, QelNotification);
};

/// The events of a feature, which is itself their publisher.
class QelISpecEvents : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelISpecEvents, QelBaseUnknown);

 public:
  static QelCallbackEvent GetUpdateEvent() { return QelSpecUpdateNotification::ClassName(); }
  /// Sent while the feature is still whole and in its place.
  static QelCallbackEvent GetDeleteEvent() { return QelDeleteNotification::ClassName(); }
};
using QelISpecEvents_var = QelHandle<QelISpecEvents>;

/// Runs the feature's own `LifeCycleObject::remove(0)`. Anything else, or none, is left alone.
QEL_API void QelDeleteFeature(const QelBaseUnknown_var& feature);

QEL_API bool QelSpecIsAStartUp(const QelBaseUnknown* feature);
