// The stored half of a callout's data: one named property an item, the definition and the texts
// in the catalog's attributes, and the links of both texts to the parameter that names the view.

#include "QelAnnCalloutBuildToolbox.h"
#include "QelAnnCalloutModelAdapter.h"
#include "QelDrwTextSpan.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/knowledge/QelIUjoParm.h"

namespace {

using Id = QelAnnCalloutItemId;
using Model = QelIAnnCalloutModel;

// Both definition methods look their attribute up by this string, so changing it would leave
// definitions already stored under it unread.
constexpr std::string_view kDefinitionName = "ProfileSpec";

// An enumeration variable can hold more than its two named values, so each accessor for one end
// tests it. The getters set the item's initial value before this test, so a refused extremity
// still gives the caller a defined number.
bool IsExtremity(Model::Extremity extremity) {
  return QEL_CHECK(extremity == Model::First || extremity == Model::Second);
}

// Makes `parameter` the variable that the text shows. A text that already has a link gets its
// variable swapped; one without has its placeholder span blanked and a link added instead.
QelResult LinkText(const QelIDrwText_var& text, const QelBaseUnknown_var& parameter) {
  const QelIDrwPrivateText_var privateText = text;
  QEL_REQUIRE_HANDLE(text && privateText);
  QelListValQelBaseUnknown_var links;
  if (QelFailed(text->GetLinkedObjects(links))) return kQelUnexpected;
  if (links.Size() > 0) {
    QEL_CHECK_MSG(links.Size() == 1, "More than 1 Attr Link found !");
    QEL_REQUIRE_HANDLE(parameter);
    int position = 1;
    return QelFailed(privateText->SwapVariable(parameter, nullptr, position)) ? kQelUnexpected
                                                                              : kQelOk;
  }
  // The span is emptied before the link goes in at position 0, and a string that could not be
  // replaced stops the link from being added.
  const bool linked = QelSucceeded(text->SetString({}, kReplacedText.start, kReplacedText.end)) &&
                      QelSucceeded(text->AddLink(0, parameter, {}));
  return linked ? kQelOk : kQelUnexpected;
}

}  // namespace

/// A callout's data on the feature itself; it keeps nothing.
class QelEAnnCalloutModel : public QelAnnCalloutModelAdapter {
  GLOSSMARK_CLASS(QelEAnnCalloutModel, QelAnnCalloutModelAdapter);

 public:
// `Name` picks the row of the item table as well as the method names, so an item needs the same
// spelling in the list and in `Id`. These items belong to the whole callout and pass 0 as their
// extremity.
#define QEL_DEFINE_STORED(Name, Type)                                                  \
  QelResult GetStored##Name(Type& value) override { return Read(Id::Name, 0, value); } \
  QelResult SetStored##Name(Type value) override { return Write(Id::Name, 0, value); }
  QEL_CALLOUT_STORED_ITEMS(QEL_DEFINE_STORED)
#undef QEL_DEFINE_STORED

#define QEL_DEFINE_STORED_OF_EXTREMITY(Name)                               \
  QelResult GetStored##Name(Extremity extremity, double& value) override { \
    value = QelAnnCalloutItemOf(Id::Name).initial;                         \
    if (!IsExtremity(extremity)) return kQelInvalidArg;                    \
    return Read(Id::Name, extremity, value);                               \
  }                                                                        \
  QelResult SetStored##Name(Extremity extremity, double value) override {  \
    if (!IsExtremity(extremity)) return kQelInvalidArg;                    \
    return Write(Id::Name, extremity, value);                              \
  }
  QEL_CALLOUT_STORED_EXTREMITY_ITEMS(QEL_DEFINE_STORED_OF_EXTREMITY)
#undef QEL_DEFINE_STORED_OF_EXTREMITY

  QelResult GetStoredViewScaleDependant(std::uint16_t& dependant) override {
    // No property is read: a living callout answers the constant 1, with `kQelClassValue` in place
    // of `kQelOk`.
    QEL_TRY(QelLiving(this));
    dependant = 1;
    return kQelClassValue;
  }
  QelResult SetStoredViewScaleDependant(std::uint16_t) override { return kQelNotImplemented; }

  // Gives `kQelOk` with an object, `kQelFalse` when the attribute has no value, and `kQelFail`
  // when it has one that yields no object. `kQelFalse` does not count as a failure, so a caller
  // must test for it or look at `definition`.
  QelResult GetStoredDefinition(QelBaseUnknown_var& definition) override {
    // Emptied before the first possible return, so that no object from an earlier call survives a
    // failure.
    definition = nullptr;
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    const QelAttrKey key = attributes->GetAttrKey(kDefinitionName);
    QEL_REQUIRE_HANDLE(key);
    if (!attributes->HasValue(key)) return kQelFalse;
    definition = attributes->GetSpecObject(key);
    return definition ? kQelOk : kQelFail;
  }

  // An empty handle removes the definition. All tests come before the attribute is written, so a
  // refused definition leaves the old one in place.
  QelResult SetStoredDefinition(const QelBaseUnknown_var& definition) override {
    const QelISpecObject_var callout = this;
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(callout && attributes);
    const QelAttrKey key = attributes->GetAttrKey(kDefinitionName);
    QEL_REQUIRE_HANDLE(key);
    if (definition) {
      const QelISpecObject_var feature = definition;
      if (!feature) return kQelInvalidArg;
      const QelIContainer_var container = feature->GetFeatContainer();
      QEL_REQUIRE_HANDLE(container);
      // The definition must live in the callout's own container. Pasting follows the same rule: a
      // copy that lands in another container than its source is isolated.
      if (!QEL_CHECK(container->IsEqual(callout->GetFeatContainer().Get()))) return kQelInvalidArg;
    }
    const QelResult set =
        definition ? attributes->SetSpecObject(key, definition) : attributes->Unset(key);
    if (QelFailed(set)) return kQelUnexpected;
    // Only marks the callout; the rebuild from the new definition waits for the next update.
    callout->SetUpToDate(false);
    return kQelOk;
  }

  // Links both texts to the parameter, or unlinks both when it is empty. Both texts must be found
  // before either is changed.
  QelResult LinkTexts(const QelBaseUnknown_var& parameter) override {
    // Anything but a live knowledge parameter is refused before a text loses its string to it.
    if (parameter && (parameter->IsNull() || !QelAnswers<QelIUjoParm>(parameter))) {
      return kQelInvalidArg;
    }
    // `First` and `Second` index this array, so they must stay 0 and 1.
    QelIDrwText_var texts[2];
    const bool found = QelSucceeded(
        QelAnnCalloutBuildToolbox::GetExtremititiesTexts(this, texts[First], texts[Second]));
    if (!QEL_CHECK(found && texts[First] && texts[Second])) return kQelUnexpected;
    for (const QelIDrwText_var& text : texts) {
      if (parameter) {
        QEL_TRY(LinkText(text, parameter));
      } else if (QelFailed(text->RemoveLink(nullptr))) {
        return kQelUnexpected;
      }
    }
    return kQelOk;
  }

 private:
  /// The default while the property is absent or of another type.
  template <class T>
  QelResult Read(Id id, int extremity, T& value) {
    const QelAnnCalloutItem& item = QelAnnCalloutItemOf(id);
    // The default goes in first because an absent property, or one that does not extract as `T`,
    // must leave it standing. The answer is `kQelOk` then too, so a caller cannot tell a default
    // from a stored value.
    value = static_cast<T>(item.initial);
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    if (const CORBAAny* stored = properties->GetProperty(item.Name(extremity))) {
      stored->Extract(value);
    }
    return kQelOk;
  }

  // A value that the validated operations would refuse, and that no read would take back, is not
  // stored either; the packed colour holds its components, each in range.
  template <class T>
  QelResult Write(Id id, int extremity, T value) {
    const QelAnnCalloutItem& item = QelAnnCalloutItemOf(id);
    if (id != Id::GlobalColor && !item.valid.Holds(static_cast<double>(value))) {
      return kQelInvalidArg;
    }
    const QelIProperty_var properties = this;
    QEL_REQUIRE_HANDLE(properties);
    // The value is stored with the type `T` of the setter. The getter must read with the same type
    // or it falls back to the default, which is why the macros give both the same one.
    return properties->SetProperty(item.Name(extremity), CORBAAny(value));
  }
};

QEL_BIND_BOA(DfAnnCallout, QelIAnnCalloutModel, QelEAnnCalloutModel);
