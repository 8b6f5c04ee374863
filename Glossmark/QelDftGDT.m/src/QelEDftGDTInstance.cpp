#include <cmath>
#include <cstdio>

#include "Glossmark.h"

#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDrwGDT.h"
#include "platform/knowledge/QelAnnInstanceAdapter.h"
#include "platform/knowledge/QelIUjoParmFactory.h"

namespace {

/// The tolerance characteristics by their stored code.
const QelListValQelUnicodeString kToleranceTypeNames = {
    u"DRW_GDT_NOSYMBOL",       u"DRW_GDT_STRAIGHTNESS",   u"DRW_GDT_FLATNESS",
    u"DRW_GDT_CIRCULARITY",    u"DRW_GDT_CYLINDRICITY",   u"DRW_GDT_LINEPROFILE",
    u"DRW_GDT_SURFACEPROFILE", u"DRW_GDT_ANGULARITY",     u"DRW_GDT_PERPENDICULARITY",
    u"DRW_GDT_PARALLELISM",    u"DRW_GDT_POSITION",       u"DRW_GDT_CONCENTRICITY",
    u"DRW_GDT_SYMMETRY",       u"DRW_GDT_CIRCULARRUNOUT", u"DRW_GDT_TOTALRUNOUT"};

const QelListValQelUnicodeString kDisplayNames = {u"DftShowValue", u"DftShowGlobalBox",
                                                  u"DftNoshowValue"};

/// The values are stored in micrometres of the knowledge engine's unit.
constexpr double kValueScale = 0.001;

QelIValue_var EnumereOf(const QelUnicodeString& name, const QelListValQelUnicodeString& names,
                        int value) {
  const QelIUjoParmFactory_var factory = QelParmDictionary::GetVolatileFactory();
  const QelIEnumere_var type = QelParmDictionary::EnumType();
  if (!factory || !type) return nullptr;
  type->SetValueNames(names);
  return factory->CreateEnumere(name, type, value);
}

QelIValue_var ToleranceTypeOf(QelIDrwGDT& frame, const QelUnicodeString& name) {
  const int type = frame.GetType(1);
  // A stored code that no characteristic has publishes nothing.
  if (type < 0 || type >= kToleranceTypeNames.Size()) return nullptr;
  return EnumereOf(name, kToleranceTypeNames, type + 1);
}

QelIValue_var ToleranceValueOf(QelIDrwGDT& frame, const QelUnicodeString& name) {
  auto valueType = QelDrwGDTValueType::None;
  auto modifier = QelDrwGDTModifier::None;
  QelUnicodeString text;
  frame.GetValue(1, valueType, text, modifier);
  double value = 0;
  // A text that reads as no number, such as a datum letter, publishes nothing; nor does one that
  // reads as no finite number, such as "nan", "inf" or "1e400".
  if (text.IsEmpty() || std::sscanf(text.ToUtf8().c_str(), "%le", &value) != 1 ||
      !std::isfinite(value)) {
    return nullptr;
  }
  const QelIUjoParmFactory_var factory = QelParmDictionary::GetVolatileFactory();
  return factory ? factory->CreateReal(name, value * kValueScale) : nullptr;
}

QelIValue_var DisplayOf(const QelIDrwAnnotationComponent_var& component,
                        const QelUnicodeString& name) {
  auto display = QelDftTextBoxDisplay::Value;
  if (component && QelFailed(component->GetTextBoxDisplay(display))) return nullptr;
  // The stored codes leave a gap after the first; the positions in the enumeration do not.
  const int code = static_cast<int>(display);
  return EnumereOf(name, kDisplayNames,
                   code >= static_cast<int>(QelDftTextBoxDisplay::Box) ? code - 1 : code);
}

}  // namespace

/// A tolerance frame of either type as rules and formulas see it: its first row's characteristic
/// and value, and what its boxes show.
class QelEDftGDTInstance : public QelAnnInstanceAdapter {
  GLOSSMARK_CLASS(QelEDftGDTInstance, QelAnnInstanceAdapter);

 public:
  QelUnicodeString GetKnowledgeTypeName() override { return DfDrwGDT; }

  QelIValue_var GetVolatileValue(const QelUnicodeString& name) override {
    const QelIDrwGDT_var frame = this;
    if (!frame) return nullptr;
    const std::u16string_view wanted = name.View();
    if (wanted == u"GDTType") return ToleranceTypeOf(*frame, name);
    if (wanted == u"GDTValue") return ToleranceValueOf(*frame, name);
    if (wanted == u"DisplayBoxAtt") return DisplayOf(QelIDrwAnnotationComponent_var(this), name);
    return nullptr;
  }
};

constexpr std::string_view kGDTTypes[] = {DfDftGDT, DfDrwGDT};
QEL_BIND_TIE(kGDTTypes, QelIInstanceAttributes, QelEDftGDTInstance);
QEL_BIND_TIE(kGDTTypes, QelIInstance, QelEDftGDTInstance);
QEL_BIND_TIE(kGDTTypes, QelIParmPublisher, QelEDftGDTInstance);
