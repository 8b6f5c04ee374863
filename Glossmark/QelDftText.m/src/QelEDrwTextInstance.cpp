#include "QelEDrwTextInstance.h"

#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelIUjoParmFactory.h"

namespace {

using Keys = QelKeySetDraftCatalog;

QelIValue_var StringOf(QelIDrwText& text, const QelUnicodeString& name) {
  QelUnicodeString string;
  QelGoOn(text.GetString(string, kWholeText.start, kWholeText.end),
          "a text that cannot be read shows empty");
  return QelParmDictionary::GetVolatileFactory()->CreateString(name, string);
}

QelIValue_var HasLinks(QelIDrwText& text, const QelUnicodeString& name) {
  QelListValQelBaseUnknown_var objects;
  if (QelFailed(text.GetLinkedObjects(objects))) return nullptr;
  return QelParmDictionary::GetVolatileFactory()->CreateBoolean(name, !objects.IsEmpty());
}

QelIValue_var DisplayOf(QelIDrwText& text, const QelUnicodeString& name) {
  // The stored codes leave a gap after the first; the positions in the enumeration do not.
  auto display = QelDftTextBoxDisplay::Value;
  QelGoOn(text.GetTextBoxDisplay(display), "a display that cannot be read shows the value");
  const int mode = static_cast<int>(display);
  return QelParmDictionary::GetVolatileFactory()->CreateEnumere(
      name, {u"DftShowValue", u"DftShowGlobalBox", u"DftNoshowValue"},
      mode >= static_cast<int>(QelDftTextBoxDisplay::Box) ? mode - 1 : mode);
}

}  // namespace

QelIValue_var QelEDrwTextInstance::GetVolatileValue(const QelUnicodeString& name) {
  const QelIDrwText_var text = this;
  if (!text) return nullptr;
  const std::u16string_view wanted = name.View();
  if (wanted == kStringAttribute) return StringOf(*text, name);
  if (wanted == u"HavingAttrLink") return HasLinks(*text, name);
  if (wanted == u"TextDisplayAtt") return DisplayOf(*text, name);
  if (wanted == u"Activity") {
    return QelUjo_GetAttributeValue(this, Keys::GetKeyDrwAnnotationComponentInactivationFlag());
  }
  if (wanted == u"X") {
    return QelUjo_GetAttributeValue(this, Keys::GetKeyDrwAnnotationAnnPositionX());
  }
  return nullptr;
}

QEL_BIND_TIE("DrwText", QelIInstanceAttributes, QelEDrwTextInstance);
QEL_BIND_TIE("DrwText", QelIInstance, QelEDrwTextInstance);
QEL_BIND_TIE("DrwText", QelIParmPublisher, QelEDrwTextInstance);
