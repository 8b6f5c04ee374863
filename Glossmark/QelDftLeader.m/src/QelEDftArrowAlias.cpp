/*
 * Keeps an arrow's name in one string attribute, and falls back on the base alias while that
 * attribute has no value. `SetAlias` returns nothing, so a caller that must know whether the name
 * was stored has to read it back.
 */
#include "Glossmark.h"
#include "QelDrwLeaderServices.h"

#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

/// The name that a user has given to an arrow.
class QelEDftArrowAlias : public QelEOsmAlias {
  GLOSSMARK_CLASS(QelEDftArrowAlias, QelEOsmAlias);

 public:
  void SetAlias(const QelUnicodeString& alias) override {
    QelGoOn(AttributesOf(this).SetString(Key(), alias),
            "a name that cannot be written leaves the old one");
  }

  QelUnicodeString GetAlias() override {
    const QelISpecAttrAccess& attributes = AttributesOf(this);
    return attributes.HasValue(Key()) ? attributes.GetString(Key()) : QelEOsmAlias::GetAlias();
  }

 private:
  static QelAttrKey Key() { return QelKeySetDraftCatalog::GetKeyDftArrowDrwAliasName(); }
};

QEL_BIND_BOA("DftArrow", QelIAlias, QelEDftArrowAlias);
