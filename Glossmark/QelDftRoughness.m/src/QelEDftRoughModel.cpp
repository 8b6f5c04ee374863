// The stored data of a roughness symbol: its packed parameter, its texts, its anchor code and
// whether its texts flip.

#include <optional>

#include "QelDftStoredBlanking.h"
#include "QelDftTextRange.h"
#include "QelDrwTextSpan.h"
#include "QelIDftRoughModel.h"

#include "platform/annotation/QelIDftRough.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelBitField.h"

namespace {

// The fields share one integer. The type takes bits 0 and 1, the version bits 6 to 13, so it can
// hold 0 to 255. Version 17 with type 2 and nothing else set is 17 * 64 + 2 = 1090. Stored symbols
// depend on these positions.
constexpr BitField kType{.shift = 0, .width = 2};
constexpr BitField kAllAround{.shift = 2, .width = 1};
// Stored the other way round from the parameter: a word of 0 means that the specification line is
// there. Both the read and the write turn it over.
constexpr BitField kNoSpecificationLine{.shift = 3, .width = 1};
constexpr BitField kReversed{.shift = 4, .width = 1};
constexpr BitField kBlankingOff{.shift = 5, .width = 1};
constexpr BitField kVersion{.shift = 6, .width = 8};
// The scale mode is bit 14; bit 15, never written but cleared, is read with it.
constexpr BitField kScaleModes{.shift = 14, .width = 2};
constexpr BitField kBlankingAround{.shift = 16, .width = 1};

// The stored blanking code has bit 5 for its low bit and bit 16 for its high one.

constexpr int kLastText = 8;
// The answer for a symbol that has no anchor attribute.
constexpr int kUnsetAnchor = 36;
constexpr char kFlipText[] = "RoughFlipText";

QelAttrKey Word() { return QelKeySetDraftCatalog::GetKeyDftRoughGlobalParameter(); }
QelAttrKey Texts() { return QelKeySetDraftCatalog::GetKeyDftRoughTexts(); }
QelAttrKey Anchor() { return QelKeySetDraftCatalog::GetKeyDftRoughAnchorPosition(); }

/// 1 to 9 and 11 to 19 land in 31 to 39; 0 when the code stays outside the anchors.
int NormalizedAnchor(int code) {
  constexpr int kFirstAnchorOfType2 = 21;
  constexpr int kLastAnchor = 39;
  if (code <= 9) {
    // So 6 becomes 36 and 14, in the next branch, becomes 34, while 21 to 29 and 31 to 39 pass
    // unchanged. Codes that end in 0 are refused after the shift: 10 becomes 30 and gives 0.
    code += 30;
  } else if (code <= 19) {
    code += 20;
  }
  const bool known = code >= kFirstAnchorOfType2 && code <= kLastAnchor && code % 10 != 0;
  return known ? code : 0;
}

/// The word with `value` in the field of `kind`; none for a value or kind that is refused.
std::optional<int> Written(int word, QelDftRoughParameter kind, int value) {
  switch (kind) {
    case QelDftRoughParameter::Type:
      return kType.With(word, value);
    case QelDftRoughParameter::AllAround:
      return kAllAround.With(word, value);
    case QelDftRoughParameter::SpecificationLine:
      return kNoSpecificationLine.With(word, value == 0 ? 1 : 0);
    case QelDftRoughParameter::Reversed:
      return kReversed.With(word, value);
    case QelDftRoughParameter::Blanking: {
      if (!QEL_CHECK(QelIsStoredBlanking(value))) return std::nullopt;
      // The two-bit code is split over two separate fields: code 1 sets bit 5 and clears bit 16,
      // code 2 clears bit 5 and sets bit 16.
      const int bits = QelStoredBlankingCode(value);
      return kBlankingAround.With(kBlankingOff.With(word, bits & 1), bits >> 1);
    }
    case QelDftRoughParameter::Version:
      // The outcome of this check is not used, and the field takes the value that was passed.
      QEL_CHECK_AS("", value == QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion(),
                   "Invalid version number");
      return kVersion.With(word, value);
    case QelDftRoughParameter::ScaleMode:
      // Only the low bit is kept, which leaves bit 15 clear: 1 stays 1, 2 becomes 0.
      return kScaleModes.With(word, value & 1);
  }
  return std::nullopt;
}

}  // namespace

/// Reads and writes a roughness symbol's own attributes; keeps nothing itself.
class QelEDftRoughModel : public virtual QelIDftRoughModel {
  GLOSSMARK_CLASS(QelEDftRoughModel, QelIDftRoughModel);

 public:
  QelResult GetTextRange(const int& index, QelIDftTextRange** range) override {
    // The cast turns a negative index into a very large one, so one comparison admits just 0 to 8.
    // The output must be null on entry, so that no range already held there is overwritten.
    if (static_cast<unsigned>(index) > kLastText || !range || *range) return kQelFail;
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    *range = QelDftTextRange::Over(attributes, Texts(), index + 1, kWholeText.start, kWholeText.end)
                 .Detach();
    // List elements count from 1, hence index 0 is element 1 and index 8 element 9. The range is
    // detached from its handle, so the caller owns it.
    return *range ? kQelOk : kQelFail;
  }

  QelResult SetGlobalParameter(QelDftRoughParameter kind, const int& value) override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    if (static_cast<unsigned>(kind) > static_cast<unsigned>(QelDftRoughParameter::ScaleMode)) {
      return kQelFail;
    }
    // The whole word is read, one field replaced and the word written back, which keeps the other
    // fields. A refused value is answered before anything is stored.
    const int word = attributes->GetInteger(Word());
    const std::optional<int> written = Written(word, kind, value);
    if (!written) return kQelUnexpected;
    // Setting a value that is already there writes nothing.
    if (*written != word) QEL_TRY(attributes->SetInteger(Word(), *written));
    return kQelOk;
  }

  QelResult GetGlobalParameter(QelDftRoughParameter kind, int& value) override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    const int word = attributes->GetInteger(Word());
    // The raw word stays in the output when no case replaces it, for instance for the scale mode
    // of a symbol with version 0. The output therefore means something only when the result is a
    // success.
    value = word;
    switch (kind) {
      case QelDftRoughParameter::Type:
        value = kType.Read(word);
        return kQelOk;
      case QelDftRoughParameter::AllAround:
        value = kAllAround.Read(word);
        return kQelOk;
      case QelDftRoughParameter::SpecificationLine:
        value = kNoSpecificationLine.Read(word) == 0 ? 1 : 0;
        return kQelOk;
      case QelDftRoughParameter::Reversed:
        value = kReversed.Read(word);
        return kQelOk;
      case QelDftRoughParameter::Blanking: {
        // The shift binds before the or, so bit 16 counts double: bit 5 clear and bit 16 set give
        // 2.
        const int bits = kBlankingOff.Read(word) | kBlankingAround.Read(word) << 1;
        if (!QEL_CHECK_AS("", bits != kQelInvalidStoredBlankingCode, "Invalid blanking value")) {
          value = 1;
          return kQelUnexpected;
        }
        value = QelBlankingOfStoredCode(bits);
        return kQelOk;
      }
      case QelDftRoughParameter::Version:
        value = kVersion.Read(word);
        return kQelOk;
      case QelDftRoughParameter::ScaleMode:
        // A symbol that was never stamped has no scale mode.
        if (kVersion.Read(word) == 0) return kQelNotImplemented;
        value = kScaleModes.Read(word);
        return kQelOk;
    }
    return kQelFail;
  }

  QelResult SetAnchorPosition(int code) override {
    const int anchor = NormalizedAnchor(code);
    if (anchor == 0) return kQelFail;
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    // Codes 6, 16 and 36 all arrive here as 36, which GetAnchorPosition answers anyway when the
    // attribute is absent, so none is created. Once the attribute has a value, 36 is written like
    // any other code.
    if (anchor == kUnsetAnchor && !attributes->HasValue(Anchor())) return kQelOk;
    return attributes->SetInteger(Anchor(), anchor);
  }

  QelResult GetAnchorPosition(int& code) override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    code = attributes->HasValue(Anchor()) ? attributes->GetInteger(Anchor()) : kUnsetAnchor;
    return kQelOk;
  }

  QelResult TruncateTexts() override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    if (!attributes) return kQelFail;
    // Goes from the last element down, because removing one moves those behind it. Nine elements
    // lose 9 to 2 and keep element 1; an empty list is left alone. A removal that fails ends the
    // loop, with the higher ones already gone.
    for (int element = attributes->GetListSize(Texts()); element >= 2; --element) {
      QEL_TRY(attributes->RemoveElement(Texts(), element));
    }
    return kQelOk;
  }

  QelResult SetVersion(const int& version) override {
    return SetGlobalParameter(QelDftRoughParameter::Version, version);
  }

  QelResult GetVersion(int& version) override {
    // The output is cleared first and filled only on success, so a failed read gives 0 and never
    // the raw word that GetGlobalParameter can leave.
    version = 0;
    int read = 0;
    const QelResult result = GetGlobalParameter(QelDftRoughParameter::Version, read);
    if (QelSucceeded(result)) version = read;
    return result;
  }

  bool GetFlipText() override {
    const QelISpecAttrAccess_var attributes = this;
    if (!QEL_CHECK_HANDLE(attributes)) return false;
    // A symbol without the attribute answers false, and looking does not create it.
    const QelAttrKey key = attributes->GetAttrKey(kFlipText);
    return key && attributes->GetInteger(key) != 0;
  }

  QelResult SetFlipText(bool flip) override {
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    QelAttrKey key = attributes->GetAttrKey(kFlipText);
    // The attribute is made on the first write, even when the value is false. The key found before
    // was empty, so it has to be fetched again after the attribute is added.
    if (!key) {
      const QelISpecObject_var feature = this;
      QEL_REQUIRE_HANDLE(feature);
      QEL_REQUIRE_HANDLE(feature->AddAttribute(kFlipText, kQelBooleanAttr));
      key = attributes->GetAttrKey(kFlipText);
      QEL_REQUIRE_HANDLE(key);
    }
    return attributes->SetInteger(key, flip ? 1 : 0);
  }
};

QEL_BIND_BOA(DfDftRough, QelIDftRoughModel, QelEDftRoughModel);
