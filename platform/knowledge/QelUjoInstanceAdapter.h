#pragma once

#include "platform/knowledge/QelIInstance.h"

/// Makes a feature an instance whose attributes are the parameters appended to it. It keeps no
/// state.
class QEL_API QelUjoInstanceAdapter : public virtual QelIInstance,
                                      public virtual QelIParmPublisher {
  QEL_CLASS(QelUjoInstanceAdapter, QelBaseUnknown);

 public:
  QelResult SetValue(const QelUnicodeString& name, const QelIValue_var& value) override;
  QelIValue_var GetValue(const QelUnicodeString& name) override;
  QelIInstance_var GetOwner() override;

  QelIType_var Type() override;
  QelIInstance_var IsSupporting(const QelIType_var& type) override;
  void ListSupportedTypes(QelList<QelIType_var>& types) override;
  void AddInstanceListener(const QelIInstanceListener_var& listener) override;
  void RemoveInstanceListener(const QelIInstanceListener_var& listener) override;
  void AdviseAttributeChanged(const QelUnicodeString& name) override;
  void AdviseDynamicAttributeAdded(const QelUnicodeString& name) override;
  void AdviseDynamicAttributeRemoved(const QelUnicodeString& name) override;
  void AdviseDynamicAttributeRenamed(const QelUnicodeString& name) override;
  void AdviseRemoved() override;
  void AdviseModification() override;
  void AdviseTypeChanged() override;
  void AdviseSpecificEvent(const QelUnicodeString& name) override;

  QelResult Append(const QelBaseUnknown_var& child) override;
  QelResult RemoveChild(const QelBaseUnknown_var& child) override;
  void GetDirectChildren(std::string_view lateType,
                         QelListValQelISpecObject_var& children) override;
  void GetAllChildren(std::string_view lateType, QelListValQelISpecObject_var& children) override;
  bool AllowUserAppend() override { return true; }
  QelIContainer_var GetContainer() override;
  void VisitChildren(const Visitor& visitor) override;

  /// The name of the knowledge type: by default that of the late type.
  virtual QelUnicodeString GetKnowledgeTypeName();
};

/// Aggregates `child` as `QelIParmPublisher::Append` does, in any feature.
QEL_API QelResult QelUjo_Append(const QelISpecObject_var& father, const QelBaseUnknown_var& child);

// For hosts and tests: the features of a part. Each answers `QelIInstance` and `QelIParmPublisher`.

/// A feature whose late type and knowledge type are both called `type`. Those that are not yet
/// known are defined; a late type of another kind gives no feature.
QEL_API QelISpecObject_var QelUjo_CreateInstance(const QelIContainer_var& container,
                                                 std::string_view type,
                                                 const QelUnicodeString& name);
/// A feature that answers `QelIBasicTool`.
QEL_API QelISpecObject_var QelUjo_CreateBody(const QelIContainer_var& container,
                                             const QelUnicodeString& name);
