/*
 * Stores a knowledge parameter as a feature with four attributes, where Kind decides how Number,
 * Text and ValueNames are read. The factory extension writes them at creation, in the container it
 * extends or, for the volatile factory, in none. The parameter extension answers value, text and
 * magnitude requests from the feature, and Valuate writes a change back before callbacks are
 * dispatched. The free functions at the end present plain attributes as values and hold the
 * decimal settings used in rendering.
 */
#include <cmath>
#include <cstdio>
#include <utility>

#include "platform/feature/QelFeature.h"
#include "platform/feature/QelFeatureContainer.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/knowledge/QelIParmAsStored.h"
#include "platform/knowledge/QelIUjoParmFactory.h"

namespace {

// Saved as an integer in the Kind attribute, so the order matters: inserting an entry before
// Length would make a feature written with 2 read as another kind.
enum class ParmKind : int { String, Real, Length, Angle, Boolean, Enumere };

const QelAttrKey kKind = QelISpecAttrKey::Intern("Kind", kQelIntegerAttr);
// Holds the real value, millimetres for a length, degrees for an angle, 0 or 1 for a boolean, and
// the position in ValueNames, counted from 1, for an enumerated parameter.
const QelAttrKey kNumber = QelISpecAttrKey::Intern("Number", kQelRealAttr);
const QelAttrKey kText = QelISpecAttrKey::Intern("Text", kQelStringAttr);
const QelAttrKey kValueNames = QelISpecAttrKey::Intern("ValueNames", kQelStringListAttr);

const QelLateType& kParmType = QelLateType::Define(QelIUjoParm::ClassName(), "", "Knowledge.feat",
                                                   {{kKind}, {kNumber}, {kText}, {kValueNames}});

// The comparisons are false for NaN, so it is refused. A range whose last lies below its first
// accepts nothing, as with an empty list of value names.
bool IsWholeBetween(double value, int first, int last) {
  return value >= first && value <= last && value == std::floor(value);
}

constexpr int kUsualDecimals = 3;
// Shared by all parameters, so a change alters later alternative renderings without a
// notification.
int rwDecimals = kUsualDecimals;

class Magnitude : public virtual QelIUjoMagnitude {
  QEL_CLASS(Magnitude, QelBaseUnknown);

 public:
  Magnitude(const char16_t* name, const char16_t* unit) : name_(name), unit_(unit) {}
  QelUnicodeString GetName() override { return name_; }
  QelUnicodeString GetUnit() override { return unit_; }

 private:
  const char16_t* name_;
  const char16_t* unit_;
};

class QelEUjoParm : public virtual QelIUjoParm,
                    public virtual QelIValue,
                    public virtual QelIParmEvents,
                    public virtual QelIParmAsStored {
  QEL_CLASS(QelEUjoParm, QelBaseUnknown);

 public:
  QelUnicodeString Name() const override { return feature_.Name(); }
  // A format supplies the whole text, so the unit is added just when none is set.
  QelUnicodeString Show() const override { return format_ ? Content() : Content() + Unit(); }

  QelUnicodeString Content() const override {
    switch (Kind()) {
      case ParmKind::String:
        return feature_.GetString(kText);
      case ParmKind::Boolean:
        return AsBoolean() ? u"true" : u"false";
      case ParmKind::Enumere:
        return feature_.GetString(kValueNames, static_cast<int>(AsReal()));
      default:
        return format_ ? format_->Format(AsReal()) : QelUjoFormat::Decimal(AsReal());
    }
  }

  bool IsNumeric() const override {
    return Kind() == ParmKind::Real || Kind() == ParmKind::Length || Kind() == ParmKind::Angle;
  }

  QelRef<QelUjoFormat> GetFormat() const override { return format_; }
  void SetFormat(QelRef<QelUjoFormat> format) override { format_ = std::move(format); }

  // Accepts is tested first so that a refused number leaves the feature untouched. An unchanged
  // value returns kQelOk with neither a write nor a notification; otherwise the write precedes the
  // callbacks, which thus find the new number.
  QelResult Valuate(double value) override {
    if (!Accepts(value)) return kQelInvalidArg;
    if (value == AsReal()) return kQelOk;
    QEL_TRY(feature_.SetDouble(kNumber, value));
    return AnnounceChange();
  }

  QelResult Valuate(const QelUnicodeString& value) override {
    if (Kind() != ParmKind::String) return kQelInvalidArg;
    if (value == feature_.GetString(kText)) return kQelOk;
    QEL_TRY(feature_.SetString(kText, value));
    return AnnounceChange();
  }

  QelUnicodeString AsString() const override { return Show(); }
  double AsReal() const override { return feature_.GetDouble(kNumber); }

  // Writes straight to the attribute: unlike Valuate it dispatches no callbacks, and it refuses
  // booleans and enumerated parameters as well as strings.
  QelResult SetValueStored(double value) override {
    if (!IsNumeric()) return kQelInvalidArg;
    return feature_.SetDouble(kNumber, value);
  }
  double GetValueStored() override { return AsReal(); }
  QelIUjoMagnitude_var GetMagnitude() override {
    if (!IsNumeric()) return nullptr;
    if (Kind() == ParmKind::Length) return QelMake<Magnitude>(u"LENGTH", Unit());
    return QelMake<Magnitude>(Kind() == ParmKind::Angle ? u"ANGLE" : u"REAL", Unit());
  }
  bool IsReadOnly() override { return false; }
  // The alternative rendering bypasses the format and writes a fixed number of decimals: 12.3456
  // at the usual 3 gives 12.346. Other kinds keep their content. Unlike in Show, withUnit alone
  // decides on the unit, even when a format is set.
  QelUnicodeString Render(Rendering rendering, bool withUnit) override {
    QelUnicodeString text = Content();
    if (rendering == Rendering::Alternative && IsNumeric()) {
      const int decimals = QelUjoNumbersDisplay::GetRWDecimalsNbProperty(GetMagnitude());
      char written[64];
      std::snprintf(written, sizeof written, "%.*f", decimals, AsReal());
      text = QelUnicodeString(written);
    }
    return withUnit ? text + Unit() : text;
  }

 private:
  ParmKind Kind() const { return static_cast<ParmKind>(feature_.GetInteger(kKind)); }

  const char16_t* Unit() const {
    if (Kind() == ParmKind::Length) return u"mm";
    return Kind() == ParmKind::Angle ? u"deg" : u"";
  }

  // With three value names an enumerated parameter takes 1, 2 and 3 but not 0, 4 or 2.5. The
  // numeric kinds set no bounds.
  bool Accepts(double value) const {
    if (Kind() == ParmKind::Boolean) return IsWholeBetween(value, 0, 1);
    return IsNumeric() || IsWholeBetween(value, 1, feature_.GetListSize(kValueNames));
  }

  QelResult AnnounceChange() {
    DispatchCallbacks(feature_, QelUjoValueNotification());
    return kQelOk;
  }

  QelFeature& feature_ = *QelFeature::Of(this);
  // Null means plain decimal text. It is held here and not in an attribute of the feature.
  QelRef<QelUjoFormat> format_;
};

/// Extends a container, or the volatile factory, which is none.
class QelEUjoParmFactory : public virtual QelIUjoParmFactory {
  QEL_CLASS(QelEUjoParmFactory, QelBaseUnknown);

 public:
  QelIUjoParm_var CreateString(const QelUnicodeString& name,
                               const QelUnicodeString& value) override {
    const QelRef<QelFeature> parameter = Create(ParmKind::String, name, 0.0);
    if (parameter) QelIgnoreResult(parameter->SetString(kText, value));
    return parameter;
  }
  QelIUjoParm_var CreateReal(const QelUnicodeString& name, double value) override {
    return Create(ParmKind::Real, name, value);
  }
  QelIUjoParm_var CreateLength(const QelUnicodeString& name, double millimetres) override {
    return Create(ParmKind::Length, name, millimetres);
  }
  QelIUjoParm_var CreateAngle(const QelUnicodeString& name, double degrees) override {
    return Create(ParmKind::Angle, name, degrees);
  }
  QelIUjoParm_var CreateBoolean(const QelUnicodeString& name, bool value) override {
    return Create(ParmKind::Boolean, name, value ? 1.0 : 0.0);
  }
  QelIUjoParm_var CreateEnumere(const QelUnicodeString& name,
                                const QelListValQelUnicodeString& valueNames, int value) override {
    // The position is checked before creation, so a bad one returns null without leaving a feature
    // in the container.
    if (!valueNames.HasPosition(value)) return nullptr;
    const QelRef<QelFeature> parameter = Create(ParmKind::Enumere, name, value);
    if (parameter) QelIgnoreResult(parameter->SetStrings(kValueNames, valueNames));
    return parameter;
  }
  QelIUjoParm_var CreateEnumere(const QelUnicodeString& name, const QelIEnumere_var& type,
                                int value) override {
    return type ? CreateEnumere(name, type->GetValueNames(), value) : nullptr;
  }

 private:
  QelRef<QelFeature> Create(ParmKind kind, const QelUnicodeString& name, double number) {
    // The factory extends the container itself, whose interface need not be asked for.
    QelFeatureContainer* container = QelCast<QelFeatureContainer>(GetImpl());
    QelFeatureContainer* open = QelFeatureContainer::IfOpen(container);
    // A null `open` has two meanings. With no container the parameter is created outside one, as
    // the volatile factory needs; with a container that is not open nothing is created, since
    // going on would yield a volatile parameter instead.
    if (container && !open) return nullptr;
    const QelRef<QelFeature> parameter = QelFeature::Create(kParmType, open);
    parameter->SetName(name);
    QelIgnoreResult(parameter->SetInteger(kKind, static_cast<int>(kind)));
    QelIgnoreResult(parameter->SetDouble(kNumber, number));
    return parameter;
  }
};

// Has no behaviour of its own: the bindings attach QelEUjoParmFactory to it by name, and as it is
// no container, its parameters have none.
class QelUjoVolatileFactory : public QelBaseUnknown {
  QEL_CLASS(QelUjoVolatileFactory, QelBaseUnknown);
};

class QelUjoEnumType : public virtual QelIEnumere {
  QEL_CLASS(QelUjoEnumType, QelBaseUnknown);

 public:
  void SetValueNames(const QelListValQelUnicodeString& names) override { names_ = names; }
  const QelListValQelUnicodeString& GetValueNames() const override { return names_; }

 private:
  QelListValQelUnicodeString names_;
};

/// An annotation is active unless its parameter "Activity" is false.
class QelEAnnActivity : public virtual QelIActivateInternal {
  QEL_CLASS(QelEAnnActivity, QelBaseUnknown);

 public:
  bool IsActive() override {
    const QelIValue_var activity = QelFeature::Of(this)->LinkedFeature(
        QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentInactivationFlag());
    return !activity || activity->AsBoolean();
  }
};

constexpr std::string_view kFactories[] = {QelDocument::kMainContainer, "QelUjoVolatileFactory"};

}  // namespace

QEL_BIND(QelIUjoParm::ClassName(), QelIUjoParm, QelEUjoParm);
QEL_BIND(QelIUjoParm::ClassName(), QelIValue, QelEUjoParm);
QEL_BIND(QelIUjoParm::ClassName(), QelIParmEvents, QelEUjoParm);
QEL_BIND(QelIUjoParm::ClassName(), QelIParmAsStored, QelEUjoParm);
QEL_IMPLEMENTS(Magnitude, QelIUjoMagnitude);
QEL_BIND(kFactories, QelIUjoParmFactory, QelEUjoParmFactory);
QEL_BIND("DrwAnnotation", QelIActivateInternal, QelEAnnActivity);
QEL_IMPLEMENTS(QelUjoEnumType, QelIEnumere);

QelIUjoParmFactory_var QelParmDictionary::GetVolatileFactory() {
  static const auto factory = QelMake<QelUjoVolatileFactory>();
  return factory;
}

// Each call hands out the same object, so names set through one holder are seen by the others.
QelBaseUnknown_var QelParmDictionary::EnumType() {
  static const auto type = QelMake<QelUjoEnumType>();
  return QelBaseUnknown_var(type.Get());
}

// The interface test comes first, so Container() is not called on an object that is no parameter.
// Another kind of feature outside a container gives false.
bool QelUjo_IsVolatile(const QelBaseUnknown_var& object) {
  const QelFeature* feature = QelFeature::Of(object.Get());
  return QelAnswers<QelIUjoParm>(feature) && !feature->Container();
}

// A feature attribute gives the linked feature itself. The scalar kinds give a new volatile
// parameter with a copy of the value, so valuating it does not alter the owner. Null stands for no
// owner, a missing attribute or another kind of attribute.
QelIValue_var QelUjo_GetAttributeValue(const QelISpecAttrAccess_var& owner, QelAttrKey key) {
  if (!owner || !owner->HasAttribute(key)) return nullptr;
  const QelIUjoParmFactory_var factory = QelParmDictionary::GetVolatileFactory();
  switch (key->GetKind()) {
    case QelAttrKind::Feature:
      return owner->GetSpecObject(key);
    case QelAttrKind::String:
      return factory->CreateString(key->GetName(), owner->GetString(key));
    case QelAttrKind::Real:
      return factory->CreateReal(key->GetName(), owner->GetDouble(key));
    case QelAttrKind::Integer:
      return factory->CreateReal(key->GetName(), owner->GetInteger(key));
    case QelAttrKind::Boolean:
      return factory->CreateBoolean(key->GetName(), owner->GetBoolean(key));
    default:
      return nullptr;
  }
}

int QelUjoNumbersDisplay::GetRODecimalsNbProperty(const QelIUjoMagnitude_var&) {
  return kUsualDecimals;
}

int QelUjoNumbersDisplay::GetRWDecimalsNbProperty(const QelIUjoMagnitude_var&) {
  return rwDecimals;
}

int QelUjoNumbersDisplay::GetLowExposantProperty() {
  constexpr int kDecimalsWrittenInFull = 6;
  return kDecimalsWrittenInFull;
}

// A negative count restores the usual 3, while 0 is kept and writes 12.7 as 13.
void QelUjoNumbersDisplay::SetRWDecimals(int decimals) {
  rwDecimals = decimals < 0 ? kUsualDecimals : decimals;
}
