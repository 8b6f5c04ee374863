#pragma once

// Features as the knowledge engine sees them: instances of a type, with named values.

#include <functional>

#include "platform/knowledge/QelIType.h"
#include "platform/knowledge/QelIUjoParm.h"

class QelIInstance;
using QelIInstance_var = QelHandle<QelIInstance>;

/// Hears what is advised on the instances that it was added to.
class QelIInstanceListener : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIInstanceListener, QelBaseUnknown);

 public:
  virtual QelResult OnAttributeChanged(QelBaseUnknown* instance, const QelUnicodeString& name) = 0;
  virtual QelResult OnAttributeAdded(QelBaseUnknown* instance, const QelUnicodeString& name) = 0;
  virtual QelResult OnAttributeRemoved(QelBaseUnknown* instance, const QelUnicodeString& name) = 0;
  virtual QelResult OnAttributeRenamed(QelBaseUnknown* instance, const QelUnicodeString& name) = 0;
  virtual QelResult OnInstanceChanged(QelBaseUnknown* instance) = 0;
  virtual QelResult OnTypeChanged(QelBaseUnknown* instance) = 0;
  virtual QelResult OnInstanceRemoved(QelBaseUnknown* instance) = 0;
  virtual QelResult OnSpecificEvent(QelBaseUnknown* instance, const QelUnicodeString& name) = 0;
  /// The listener was removed from the instance.
  virtual QelResult OnDetached(QelBaseUnknown* instance) = 0;
};
using QelIInstanceListener_var = QelHandle<QelIInstanceListener>;

class QelIInstanceAttributes : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIInstanceAttributes, QelBaseUnknown);

 public:
  /// Only a value that is a parameter of the document can be set.
  virtual QelResult SetValue(const QelUnicodeString& name, const QelIValue_var& value) = 0;
  /// Empty when the instance has no such attribute.
  virtual QelIValue_var GetValue(const QelUnicodeString& name) = 0;
  /// The nearest father that is an instance.
  virtual QelIInstance_var GetOwner() = 0;
};
using QelIInstanceAttributes_var = QelHandle<QelIInstanceAttributes>;

class QelIInstance : public virtual QelIInstanceAttributes {
  QEL_INTERFACE(QelIInstance, QelIInstanceAttributes);

 public:
  virtual QelIType_var Type() = 0;
  /// The instance as one of that type; empty when it is none.
  virtual QelIInstance_var IsSupporting(const QelIType_var& type) = 0;
  /// Appends the types that the instance supports: its own.
  virtual void ListSupportedTypes(QelList<QelIType_var>& types) = 0;

  /// Listeners are held weakly.
  virtual void AddInstanceListener(const QelIInstanceListener_var& listener) = 0;
  virtual void RemoveInstanceListener(const QelIInstanceListener_var& listener) = 0;

  virtual void AdviseAttributeChanged(const QelUnicodeString& name) = 0;
  virtual void AdviseDynamicAttributeAdded(const QelUnicodeString& name) = 0;
  virtual void AdviseDynamicAttributeRemoved(const QelUnicodeString& name) = 0;
  virtual void AdviseDynamicAttributeRenamed(const QelUnicodeString& name) = 0;
  virtual void AdviseRemoved() = 0;
  virtual void AdviseModification() = 0;
  virtual void AdviseTypeChanged() = 0;
  virtual void AdviseSpecificEvent(const QelUnicodeString& name) = 0;
};

/// Shows the features below one to the knowledge engine.
class QelIParmPublisher : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIParmPublisher, QelBaseUnknown);

 public:
  using Visitor = std::function<void(const QelISpecObject_var& child)>;

  /// Aggregates a parameter, which becomes an attribute of the instance, or another feature.
  virtual QelResult Append(const QelBaseUnknown_var& child) = 0;
  /// Removes a child that `Append` aggregated; fails for any other.
  virtual QelResult RemoveChild(const QelBaseUnknown_var& child) = 0;
  /// Each appends the children of a late type, such as `QelIUjoParm::ClassName()`; the second also
  /// those of the publishers below.
  virtual void GetDirectChildren(std::string_view lateType,
                                 QelListValQelISpecObject_var& children) = 0;
  virtual void GetAllChildren(std::string_view lateType,
                              QelListValQelISpecObject_var& children) = 0;
  /// Whether a user may append parameters of his own.
  virtual bool AllowUserAppend() = 0;
  /// The container of the feature, where its parameters are made.
  virtual QelIContainer_var GetContainer() = 0;
  virtual void VisitChildren(const Visitor& visitor) = 0;
};
using QelIParmPublisher_var = QelHandle<QelIParmPublisher>;

/// Stands for a parameter in a selection.
class QelIParmSelector : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIParmSelector, QelBaseUnknown);

 public:
  virtual QelBaseUnknown_var GetSelectedParameter() = 0;
};
using QelIParmSelector_var = QelHandle<QelIParmSelector>;

/// Marks a body, which groups the features of a part.
class QelIBasicTool : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIBasicTool, QelBaseUnknown);
};
using QelIBasicTool_var = QelHandle<QelIBasicTool>;
