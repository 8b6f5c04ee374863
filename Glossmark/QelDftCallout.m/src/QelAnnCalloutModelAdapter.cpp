// The validated operations on a callout's data: ranges, the caller's types, and the operations
// that touch several items, the definition with its subscriptions and the texts' links, the
// colour with the texts' colour, and the free position of the texts with their offsets.

#include "QelAnnCalloutModelAdapter.h"

#include "QelAnnCalloutBuildToolbox.h"
#include "QelDrwPackedColor.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Id = QelAnnCalloutItemId;
using Model = QelIAnnCalloutModel;

// An enumeration variable can hold any integer cast to it, so the setters test it before it picks
// a stored property.
bool IsExtremity(Model::Extremity extremity) {
  return extremity == Model::First || extremity == Model::Second;
}

/// Only 0 and 1 are flags: another value is refused, not read as yes.
bool IsFlag(QelBoolean flag) { return QEL_CHECK(flag == 0 || flag == 1); }

// The row of ExtremityOffset serves for the U and V text offsets too, since the three rows share
// kOffset. Both bounds are excluded, and NaN fails because every comparison with it is false.
bool HoldsOffset(double offset) {
  return QelAnnCalloutItemOf(Id::ExtremityOffset).valid.Holds(offset);
}

QelResult ColorText(const QelIDrwText_var& text, const QelVisPropertiesValues& values) {
  const QelIVisProperties_var properties = text;
  QEL_REQUIRE_HANDLE(properties);
  const QelResult set = properties->SetPropertiesAtt(
      values, QelVisPropertyType::Color, QelVisGeometry::Lines, QelVisSubElement::Whole);
  return QelFailed(set) ? kQelUnexpected : kQelOk;
}

}  // namespace

// The default goes into `out` before anything can fail, and the stored value is read into a local
// first, so each failure leaves the caller with the default. For example, a stored ArrowPos of 120
// lies outside 0 to 100: the result is kQelUnexpected and `out` is 50.
template <class Stored, class Out>
QelResult QelAnnCalloutModelAdapter::ReadValid(QelAnnCalloutItemId id,
                                               QelResult (Model::*reader)(Stored&), Out& out) {
  const QelAnnCalloutItem& item = QelAnnCalloutItemOf(id);
  out = static_cast<Out>(item.initial);
  QEL_TRY(QelLiving(this));
  Stored stored{};
  if (!QEL_CHECK(QelSucceeded((this->*reader)(stored)))) return kQelUnexpected;
  if (!QEL_CHECK(item.valid.Holds(static_cast<double>(stored)))) return kQelUnexpected;
  out = static_cast<Out>(stored);
  return kQelOk;
}

template <class Stored, class In>
QelResult QelAnnCalloutModelAdapter::WriteValid(QelAnnCalloutItemId id,
                                                QelResult (Model::*writer)(Stored), In value) {
  QEL_TRY(QelLiving(this));
  // The range is tested on the caller's value, before the cast to the stored type can wrap it. An
  // ArrowPos of 65586 is refused here; cast to 16 bits first, it would become 50 and pass.
  if (!QEL_CHECK(QelAnnCalloutItemOf(id).valid.Holds(static_cast<double>(value)))) {
    return kQelInvalidArg;
  }
  if (!QEL_CHECK(QelSucceeded((this->*writer)(static_cast<Stored>(value))))) return kQelUnexpected;
  return kQelOk;
}

// One name selects the row, the stored reader and the stored writer, so the three cannot drift
// apart. The caller's type may be wider than the stored one, as with unsigned int over 16 bits;
// the two templates convert between them.
#define QEL_DEFINE_VALIDATED(Name, Type)                         \
  QelResult QelAnnCalloutModelAdapter::Get##Name(Type& value) {  \
    return ReadValid(Id::Name, &Model::GetStored##Name, value);  \
  }                                                              \
  QelResult QelAnnCalloutModelAdapter::Set##Name(Type value) {   \
    return WriteValid(Id::Name, &Model::SetStored##Name, value); \
  }
// The header declares its pairs from this same list, so an item added to the list needs a row, an
// identifier and stored accessors, but no code here.
QEL_CALLOUT_VALIDATED_ITEMS(QEL_DEFINE_VALIDATED)
#undef QEL_DEFINE_VALIDATED

QelResult QelAnnCalloutModelAdapter::SetDefinition(const QelBaseUnknown_var& definition) {
  QEL_TRY(QelLiving(this));
  if (!QEL_CHECK_POINTER(definition)) return kQelInvalidArg;
  const QelIDrwCalloutSpec_var specification = definition;
  if (!QEL_CHECK_HANDLE(specification)) return kQelInvalidArg;
  const QelIDrwSubscriber_var subscriber = this;
  QEL_REQUIRE_HANDLE(subscriber);
  // The parameter is fetched while the old link is still intact: a definition that cannot give one
  // is turned down with nothing changed.
  QelBaseUnknown_var parameter;
  if (!QEL_CHECK(QelSucceeded(specification->GetCalloutParameter(parameter)))) {
    return kQelUnexpected;
  }
  // From here on the callout changes. The old subscription goes before the stored definition is
  // replaced, and the new one is made only once the definition and the texts' links are in place.
  if (!QEL_CHECK(QelSucceeded(subscriber->RemoveConnection()))) return kQelUnexpected;
  // The chain stops at the first failure, and the steps before it stay done.
  const bool linked = QelSucceeded(SetStoredDefinition(definition)) &&
                      QelSucceeded(LinkTexts(parameter)) &&
                      QelSucceeded(subscriber->DoConnection());
  return QEL_CHECK(linked) ? kQelOk : kQelUnexpected;
}

QelResult QelAnnCalloutModelAdapter::GetDefinition(QelBaseUnknown_var& definition) {
  definition = nullptr;
  QEL_TRY(QelLiving(this));
  // The stored reader's own result code is passed on here, not turned into kQelUnexpected as in
  // the other getters.
  return GetStoredDefinition(definition);
}

QelResult QelAnnCalloutModelAdapter::RemoveDefinition() {
  QEL_TRY(QelLiving(this));
  const QelIDrwSubscriber_var subscriber = this;
  QEL_REQUIRE_HANDLE(subscriber);
  // The order is that of SetDefinition: the subscription ends while the definition is still
  // stored, then the definition is cleared, and last the texts lose their links.
  const bool removed = QelSucceeded(subscriber->RemoveConnection()) &&
                       QelSucceeded(SetStoredDefinition(nullptr)) &&
                       QelSucceeded(LinkTexts(nullptr));
  return QEL_CHECK(removed) ? kQelOk : kQelUnexpected;
}

QelResult QelAnnCalloutModelAdapter::GetExtremityOffsets(double& first, double& second) {
  first = second = 0.0;
  QEL_TRY(QelLiving(this));
  // These values are read straight into the outputs without the range test of ReadValid, so when
  // the second read fails, `first` may already hold its stored value.
  const bool read = QelSucceeded(GetStoredExtremityOffset(First, first)) &&
                    QelSucceeded(GetStoredExtremityOffset(Second, second));
  return QEL_CHECK(read) ? kQelOk : kQelUnexpected;
}

QelResult QelAnnCalloutModelAdapter::GetArrowAttachMode(bool& tail) {
  // The range 0 to 1 is tested on the stored integer before it becomes a bool: a stored 2 gives
  // kQelUnexpected and false, where a bare cast would give true.
  return ReadValid(Id::ArrowAttachMode, &Model::GetStoredArrowAttachMode, tail);
}

QelResult QelAnnCalloutModelAdapter::SetArrowAttachMode(int mode) {
  // The mode stays a signed int until the range test, so -1 is refused as negative and is never
  // cast to 65535.
  return WriteValid(Id::ArrowAttachMode, &Model::SetStoredArrowAttachMode, mode);
}

QelResult QelAnnCalloutModelAdapter::GetGlobalColor(unsigned int& red, unsigned int& green,
                                                    unsigned int& blue) {
  red = green = blue = 0;
  QEL_TRY(QelLiving(this));
  std::uint32_t packed = 0;
  if (!QEL_CHECK(QelSucceeded(GetStoredGlobalColor(packed)))) return kQelUnexpected;
  return DecodeRGB(packed, red, green, blue);
}

QelResult QelAnnCalloutModelAdapter::SetGlobalColor(unsigned int red, unsigned int green,
                                                    unsigned int blue) {
  QEL_TRY(QelLiving(this));
  unsigned int packed = 0;
  // The components are encoded before anything is written, so a colour that cannot be packed
  // leaves both the callout and its texts as they were.
  if (QelFailed(EncodeRGB(red, green, blue, packed))) return kQelInvalidArg;
  if (!QEL_CHECK(QelSucceeded(SetStoredGlobalColor(packed)))) return kQelUnexpected;
  const QelVisPropertiesValues values{
      .color = QelColor{static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)}};
  // The texts carry a colour of their own, which has to follow the callout's. The callout's colour
  // is already stored at this point and stays so if a text cannot be found or coloured.
  QelIDrwText_var first;
  QelIDrwText_var second;
  if (!QEL_CHECK(
          QelSucceeded(QelAnnCalloutBuildToolbox::GetExtremititiesTexts(this, first, second)))) {
    return kQelUnexpected;
  }
  QEL_TRY(ColorText(first, values));
  return ColorText(second, values);
}

QelResult QelAnnCalloutModelAdapter::GetViewScaleDependant(bool& dependant) {
  dependant = true;
  QEL_TRY(QelLiving(this));
  std::uint16_t stored = 0;
  const QelResult read = GetStoredViewScaleDependant(stored);
  return QEL_CHECK(QelSucceeded(read)) ? read : kQelUnexpected;
}

QelResult QelAnnCalloutModelAdapter::SetViewScaleDependant(QelBoolean dependant) {
  return IsFlag(dependant) ? kQelNotImplemented : kQelInvalidArg;
}

QelResult QelAnnCalloutModelAdapter::GetTextOffset(Extremity extremity, double& u, double& v) {
  u = v = 0.0;
  QEL_TRY(QelLiving(this));
  const bool read = QelSucceeded(GetStoredTextOffsetU(extremity, u)) &&
                    QelSucceeded(GetStoredTextOffsetV(extremity, v));
  return QEL_CHECK(read) ? kQelOk : kQelUnexpected;
}

QelResult QelAnnCalloutModelAdapter::SetTextOffset(Extremity extremity, double u, double v) {
  QEL_TRY(QelLiving(this));
  // The extremity and both offsets are tested before the first write, so a refused pair never
  // leaves U changed without V.
  if (!QEL_CHECK(IsExtremity(extremity) && HoldsOffset(u) && HoldsOffset(v))) return kQelInvalidArg;
  const bool written = QelSucceeded(SetStoredTextOffsetU(extremity, u)) &&
                       QelSucceeded(SetStoredTextOffsetV(extremity, v));
  return QEL_CHECK(written) ? kQelOk : kQelUnexpected;
}

QelResult QelAnnCalloutModelAdapter::GetTextFreePos(bool& free) {
  return ReadValid(Id::TextFreePos, &Model::GetStoredTextFreePos, free);
}

QelResult QelAnnCalloutModelAdapter::SetTextFreePos(QelBoolean free) {
  QEL_TRY(QelLiving(this));
  if (!IsFlag(free)) return kQelInvalidArg;
  QelIDrwText_var texts[2];
  if (!QEL_CHECK(QelSucceeded(
          QelAnnCalloutBuildToolbox::GetExtremititiesTexts(this, texts[First], texts[Second])))) {
    return kQelUnexpected;
  }
  // Whichever flag is given, the place each text has now is first turned into an offset relative
  // to the callout and stored, so the offsets match what is displayed when the mode changes.
  // SetTextOffset applies its range test to them, and a position that gives no valid offset stops
  // the change.
  for (const Extremity extremity : {First, Second}) {
    const QelIDrwAnnotation_var text = texts[extremity];
    QEL_REQUIRE_HANDLE(text);
    QelMathPoint2D sheet;
    text->GetPosition(sheet.x, sheet.y);
    QelMathPoint2D offset;
    const bool frozen = QelSucceeded(QelAnnCalloutBuildToolbox::SheetToCalloutPosition(
                            this, sheet, extremity, offset)) &&
                        QelSucceeded(SetTextOffset(extremity, offset.x, offset.y));
    if (!QEL_CHECK(frozen)) return kQelUnexpected;
  }
  // The flag is written last: if either text fails above, the mode stays what it was, though the
  // first text's offset may already be stored.
  return SetStoredTextFreePos(free);
}

QelResult QelAnnCalloutModelAdapter::SetExtremityOffset(Extremity extremity, double offset) {
  QEL_TRY(QelLiving(this));
  // The bounds are excluded and negative offsets are accepted, so an end can be moved either way.
  if (!QEL_CHECK(IsExtremity(extremity) && HoldsOffset(offset))) return kQelInvalidArg;
  return QEL_CHECK(QelSucceeded(SetStoredExtremityOffset(extremity, offset))) ? kQelOk
                                                                              : kQelUnexpected;
}
