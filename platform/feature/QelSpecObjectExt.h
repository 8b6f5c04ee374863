#pragma once

#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelISpecObject.h"

class QelFeature;

/// The feature operations as every feature has them, and the base of the extensions that change
/// some. It keeps no state but where its feature is, so several extensions of one feature may
/// derive from it.
class QEL_API QelSpecObjectExt : public virtual QelISpecObject, public virtual LifeCycleObject {
  QEL_CLASS(QelSpecObjectExt, QelBaseUnknown);

 public:
  QelUnicodeString GetName() const override;
  void SetName(const QelUnicodeString& name) override;
  QelUnicodeString GetDisplayName() const override;
  const QelUnicodeString& GetType() const override;
  bool IsSubTypeOf(std::string_view lateType) const override;
  QelISpecObject_var GetFather() const override;
  QelIContainer_var GetFeatContainer() const override;
  void Reset() override;
  using QelISpecObject::AddAttribute;
  QelAttrKey AddAttribute(QelAttrKey key) override;
  void RemoveAttribute(QelAttrKey key) override;
  QelListValQelISpecObject_var ListComponents() const override;
  QelListValQelISpecObject_var ListPointing() const override;
  void Remove(const QelBaseUnknown_var& child) override;
  QelResult Update(const QelBaseUnknown_var& context = {}) override;
  QelResult Build() override;
  bool IsUpToDate() const override;
  void SetUpToDate(bool upToDate) override;

  /// Sends the deletion event, deletes the aggregated features, takes the feature out of its
  /// container and of every attribute that holds it, and leaves a null object.
  void remove(int flag) override;

 protected:
  QelISpecAttrAccess& Attributes() const;

 private:
  QelFeature& Feature() const;

  // Found at the first need: the whole that an extension belongs to never changes.
  mutable QelFeature* feature_ = nullptr;
};
