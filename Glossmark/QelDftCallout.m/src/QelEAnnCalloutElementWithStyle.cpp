// The style of callouts: its keys go to the callout's data as the table of items says, and its
// lettering and frame to both texts.

#include "QelAnnCalloutBuildToolbox.h"
#include "QelDftCalloutData.h"
#include "QelDftDressUpObjectElementWithStyle.h"
#include "QelIAnnCalloutModel.h"

#include "platform/annotation/QelAnnStyleToolbox.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

using Id = QelAnnCalloutItemId;
using Model = QelIAnnCalloutModel;
using Read = QelAnnCalloutStyleRead;

/// A whole number from a style reaches the data as it stands, a negative one too.
template <class T>
T As(double value) {
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(static_cast<long long>(value));
  } else {
    return value;
  }
}

/// Through the validated writer of the item; refused values leave the item as it was.
QelResult SetItem(Model& model, Id id, double value) {
  switch (id) {
#define QEL_SET_ITEM(Name, Type) \
  case Id::Name:                 \
    return model.Set##Name(As<Type>(value));
    QEL_CALLOUT_VALIDATED_ITEMS(QEL_SET_ITEM)
#undef QEL_SET_ITEM
    case Id::ArrowAttachMode:
      return model.SetArrowAttachMode(As<int>(value));
    default:
      return kQelInvalidArg;
  }
}

/// A value that the callout refuses leaves that value as it was; the others still apply.
void Applied(QelResult result) { QelGoOn(result, "a value the callout refuses is dropped alone"); }

/// A value out of range is read, and saved, as its default.
void ReadOrDefault(QelResult result) {
  QelGoOn(result, "a stored value out of range reads as its default");
}

/// Through the validated reader of the item: its default when what is stored is out of range.
double GetItem(Model& model, Id id) {
  switch (id) {
#define QEL_GET_ITEM(Name, Type)           \
  case Id::Name: {                         \
    Type value{};                          \
    ReadOrDefault(model.Get##Name(value)); \
    return static_cast<double>(value);     \
  }
    QEL_CALLOUT_VALIDATED_ITEMS(QEL_GET_ITEM)
#undef QEL_GET_ITEM
    case Id::ArrowAttachMode: {
      bool tail = false;
      ReadOrDefault(model.GetArrowAttachMode(tail));
      return tail ? 1.0 : 0.0;
    }
    default:
      return QelAnnCalloutItemOf(id).initial;
  }
}

/// The item's value in the style, or its default where the style lacks it.
double StyleValue(const QelIDftStyle& style, const QelAnnCalloutItem& item) {
  std::optional<double> value;
  switch (item.styleRead) {
    case Read::Word:
      if (const QelUnicodeString* word = style.GetString(item.styleKey)) {
        for (const auto& row : item.words) {
          if (std::ranges::equal(row.word, word->View())) value = row.code;
        }
      }
      break;
    case Read::Integer:
      value = style.GetInteger(item.styleKey);
      break;
    case Read::Real:
      value = style.GetReal(item.styleKey);
      break;
    default:
      break;
  }
  return value.value_or(item.initial);
}

/// Three components, or black.
void ApplyColor(const QelIDftStyle& style, const QelAnnCalloutItem& item, Model& model) {
  const QelRawCollint* components = style.GetIntegers(item.styleKey);
  if (components && components->Size() == 3) {
    Applied(model.SetGlobalColor(As<unsigned int>((*components)[1]),
                                 As<unsigned int>((*components)[2]),
                                 As<unsigned int>((*components)[3])));
  } else {
    Applied(model.SetGlobalColor(0, 0, 0));
  }
}

/// The item's value into its key, as the inverse of `StyleValue`.
void WriteStyleValue(QelIDftStyle& style, const QelAnnCalloutItem& item, double value) {
  switch (item.styleRead) {
    case Read::Word:
      for (const auto& row : item.words) {
        if (row.code == value) style.SetString(item.styleKey, QelUnicodeString(row.word));
      }
      break;
    case Read::Integer:
      style.SetInteger(item.styleKey, static_cast<int>(value));
      break;
    case Read::Real:
      style.SetReal(item.styleKey, value);
      break;
    default:
      break;
  }
}

void WriteColor(QelIDftStyle& style, const QelAnnCalloutItem& item, Model& model) {
  unsigned int rgb[3] = {};
  ReadOrDefault(model.GetGlobalColor(rgb[0], rgb[1], rgb[2]));
  style.SetIntegers(item.styleKey, QelRawCollint{static_cast<int>(rgb[0]), static_cast<int>(rgb[1]),
                                                 static_cast<int>(rgb[2])});
}

}  // namespace

/// Sections and multi-plane sections take the style "SectionCallout", projections
/// "ProjectionCallout". The style sets no text position, offset or line type of the extremities.
class QelEAnnCalloutElementWithStyle : public QelDftDressUpObjectElementWithStyle {
  GLOSSMARK_CLASS(QelEAnnCalloutElementWithStyle, QelDftDressUpObjectElementWithStyle);

 public:
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode, DftApplyContext) override {
    if (!QEL_CHECK_POINTER(style)) return kQelInvalidArg;
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    QelIDrwText_var texts[2];
    QEL_REQUIRE(
        QelSucceeded(QelAnnCalloutBuildToolbox::GetExtremititiesTexts(this, texts[0], texts[1])));
    const QelIDrwTextProperties_var properties[2] = {texts[0], texts[1]};
    QEL_REQUIRE(properties[0] && properties[1]);
    for (std::size_t row = 0; row < std::size(kQelAnnCalloutItems); ++row) {
      const QelAnnCalloutItem& item = kQelAnnCalloutItems[row];
      if (item.styleRead == Read::Color) {
        ApplyColor(*style, item, *model);
      } else if (item.styleRead != Read::None) {
        Applied(SetItem(*model, static_cast<Id>(row), StyleValue(*style, item)));
      }
    }
    for (const auto& text : properties) {
      QelGoOn(SetFontProperties(*style, "Text.Font", *text), "each text takes its lettering alone");
      QelGoOn(QelAnnStyleToolbox::ApplyFrameStyle(*style, "Text", *text),
              "each text takes its lettering alone");
    }
    return kQelOk;
  }

  QelResult GetStyleTypes(wchar_t*** types, int* count) override {
    if (!QEL_CHECK(types && count)) return kQelInvalidArg;
    return QelDftDressUpObjectElementWithStyle::GetStyleTypes(types, count);
  }

  /// Writes the callout's values under the keys that `ApplyStyle` reads, and the lettering and
  /// frame of its first text. A key that two items share takes the first item's value.
  QelResult UpdateStyle(QelIDftStyle* style) override {
    if (!QEL_CHECK_POINTER(style)) return kQelFail;
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    std::string_view written[std::size(kQelAnnCalloutItems)];
    for (std::size_t row = 0; row < std::size(kQelAnnCalloutItems); ++row) {
      const QelAnnCalloutItem& item = kQelAnnCalloutItems[row];
      if (item.styleRead == Read::None || std::ranges::count(written, item.styleKey) > 0) continue;
      written[row] = item.styleKey;
      if (item.styleRead == Read::Color) {
        WriteColor(*style, item, *model);
      } else {
        WriteStyleValue(*style, item, GetItem(*model, static_cast<Id>(row)));
      }
    }
    QelIDrwText_var first;
    QelIDrwText_var second;
    QEL_TRY(QelAnnCalloutBuildToolbox::GetExtremititiesTexts(this, first, second));
    if (const QelIDrwTextProperties_var text = first) {
      QEL_TRY(UpdateFontProperties(*style, "Text.Font", *text));
      QEL_TRY(UpdateFrameStyle(*style, "Text", *text));
    }
    return kQelOk;
  }

 protected:
  QelResult GetStyleType(QelUnicodeString& type) override {
    static const QelMetaClass* const projection = QueryMetaObject(DfAnnProjectionCallout);
    const bool isProjection = projection && GetImpl()->MetaObject() == *projection;
    type = QelUnicodeString(isProjection ? "ProjectionCallout" : "SectionCallout");
    return kQelOk;
  }
};

constexpr std::string_view kStyledTypes[] = {DfAnnCallout, DfQelAnnTransientCallout};
QEL_BIND_BOA(kStyledTypes, QelIDftElementWithStyle, QelEAnnCalloutElementWithStyle);
