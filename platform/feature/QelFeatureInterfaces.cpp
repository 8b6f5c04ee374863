/*
 * Gives features an alias and an owner that are stored on the feature itself: the alias as a
 * string attribute, the owner as a named property. Both classes turn themselves into handles for
 * the interfaces they need, and the bindings at the end attach them to "QelFeature".
 */
#include "platform/feature/QelFeatureInterfaces.h"

#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

QelAttrKey AliasKey() { return QelKeySetDraftCatalog::GetKeyDrwAnnotationDrwAliasName(); }

class QelEOsmOwner : public virtual QelIOwner {
  QEL_CLASS(QelEOsmOwner, QelBaseUnknown);

 public:
  QelUnicodeString GetOwner() override {
    QelUnicodeString owner;
    if (const CORBAAny* value = QelIProperty_var(this)->GetProperty(kOwner)) value->Extract(owner);
    return owner;
  }

  void SetOwner(const QelUnicodeString& owner) override {
    const QelIProperty_var properties = this;
    // No owner is stored as no property, which GetOwner reads back as an empty string.
    if (owner.IsEmpty()) {
      QelIgnoreResult(properties->RemoveProperty(kOwner));
    } else {
      QelIgnoreResult(properties->SetProperty(kOwner, CORBAAny(owner)));
    }
  }

 private:
  static constexpr char kOwner[] = "Owner";
};

}  // namespace

void QelEOsmAlias::SetAlias(const QelUnicodeString& alias) {
  // AddAttribute gives the key even when the feature already has the attribute. For a deleted
  // feature it gives null, and the write then fails without notice.
  QelIgnoreResult(QelISpecAttrAccess_var(this)->SetString(
      QelISpecObject_var(this)->AddAttribute(AliasKey()), alias));
}

QelUnicodeString QelEOsmAlias::GetAlias() {
  const QelISpecAttrAccess_var attributes = this;
  if (attributes->HasValue(AliasKey())) return attributes->GetString(AliasKey());
  return QelISpecObject_var(this)->GetName();
}

QEL_BIND("QelFeature", QelIAlias, QelEOsmAlias);
QEL_BIND("QelFeature", QelIOwner, QelEOsmOwner);
