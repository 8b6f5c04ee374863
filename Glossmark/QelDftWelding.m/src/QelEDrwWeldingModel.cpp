// The packed parameter of a welding symbol: line spacing, version, scale mode, blanking and the
// end of its tail.

#include "QelDftStoredBlanking.h"
#include "QelDftWeldingData.h"
#include "QelIDrwWeldingModel.h"

#include "platform/annotation/QelIDftWelding.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

// Bits 0 and 1 hold the line spacing, bit 10 the low blanking bit, bit 11 the scale mode and bit
// 12 the high blanking bit. The scale mode splits the blanking code, so one field cannot cover it.
constexpr BitField kLineSpacing{.shift = 0, .width = 2};
/// Also the tail-at-start flag.
constexpr BitField kBlankingLow{.shift = 10, .width = 1};
constexpr BitField kScaleMode{.shift = 11, .width = 1};
constexpr BitField kBlankingHigh{.shift = 12, .width = 1};

// Gives a code from 0 to 3: bit 12 alone gives 2, bits 10 and 12 together give 3.
int BlankingCode(int word) { return kBlankingLow.Read(word) | kBlankingHigh.Read(word) << 1; }

}  // namespace

/// Reads and writes the one packed integer; keeps nothing itself.
class QelEDrwWeldingModel : public virtual QelIDrwWeldingModel {
  GLOSSMARK_CLASS(QelEDrwWeldingModel, QelIDrwWeldingModel);

 public:
  // Each case replaces only its own bits in a copy of the word, and the one write comes last, so a
  // refused value or kind leaves the attribute as it was.
  QelResult SetGlobalParameter(const QelDrwWeldingParameter& kind, int value) override {
    QelISpecAttrAccess_var attributes;
    QelAttrKey key;
    if (!Open(attributes, key)) return kQelFail;
    const int word = attributes->GetInteger(key);
    int written = word;
    switch (kind) {
      case QelDrwWeldingParameter::LineSpacingMode:
        if (!QEL_CHECK_AS("", value >= 1 && value <= 3, "Invalid line spacing mode")) {
          return kQelInvalidArg;
        }
        // Modes 1 to 3 are stored as 0 to 2 to fit two bits; the getter adds the 1 back.
        written = kLineSpacing.With(word, value - 1);
        break;
      case QelDrwWeldingParameter::ScaleMode:
        if (!QEL_CHECK_AS("", value == 0 || value == 1, "Invalid scale mode")) {
          return kQelInvalidArg;
        }
        written = kScaleMode.With(word, value);
        break;
      case QelDrwWeldingParameter::Blanking: {
        if (!QEL_CHECK(QelIsStoredBlanking(value))) return kQelUnexpected;
        const int code = QelStoredBlankingCode(value);
        // Code 2, binary 10, clears bit 10 and sets bit 12.
        written = kBlankingHigh.With(kBlankingLow.With(word, code & 1), code >> 1);
        break;
      }
      case QelDrwWeldingParameter::Version:
        // Only the current version may be written, while the getter accepts older ones too.
        if (!QEL_CHECK_AS("", value == QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion(),
                          "Invalid version number")) {
          return kQelInvalidArg;
        }
        written = kWeldingVersionBits.With(word, value);
        break;
      default:
        return kQelInvalidArg;
    }
    return attributes->SetInteger(key, written);
  }

  QelResult GetGlobalParameter(const QelDrwWeldingParameter& kind, int& value) override {
    // Set before anything can fail, so a failed call gives 0, except for an invalid blanking code,
    // which gives 1.
    value = 0;
    QelISpecAttrAccess_var attributes;
    QelAttrKey key;
    if (!Open(attributes, key)) return kQelFail;
    const int word = attributes->GetInteger(key);
    switch (kind) {
      case QelDrwWeldingParameter::LineSpacingMode:
        value = kLineSpacing.Read(word) + 1;
        return kQelOk;
      case QelDrwWeldingParameter::ScaleMode:
        value = kScaleMode.Read(word);
        return kQelOk;
      case QelDrwWeldingParameter::Blanking: {
        const int code = BlankingCode(word);
        if (!QEL_CHECK_AS("", code != kQelInvalidStoredBlankingCode, "Invalid blanking value")) {
          value = 1;
          return kQelUnexpected;
        }
        value = QelBlankingOfStoredCode(code);
        return kQelOk;
      }
      case QelDrwWeldingParameter::Version: {
        const int version = kWeldingVersionBits.Read(word);
        // A symbol stored with a version above the current one fails here, and `value` stays 0.
        if (!QEL_CHECK_AS("", version <= QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion(),
                          "Le model n'a pas un numero de version valide")) {
          return kQelFail;
        }
        value = version;
        return kQelOk;
      }
    }
    return kQelInvalidArg;
  }

  QelResult SetTailAtStart(int atStart) override {
    // The cast turns a negative number into a very large one, so one comparison refuses everything
    // but 0 and 1.
    if (static_cast<unsigned>(atStart) > 1) return kQelFail;
    QelISpecAttrAccess_var attributes;
    QelAttrKey key;
    if (!Open(attributes, key)) return kQelFail;
    // Bit 10 belongs to the blanking code as well: with code 2 stored, setting the flag makes it
    // 3.
    return attributes->SetInteger(key, kBlankingLow.With(attributes->GetInteger(key), atStart));
  }

  // On failure `atStart` keeps what the caller had in it.
  QelResult GetTailAtStart(int& atStart) override {
    QelISpecAttrAccess_var attributes;
    QelAttrKey key;
    if (!Open(attributes, key)) return kQelFail;
    atStart = kBlankingLow.Read(attributes->GetInteger(key));
    return kQelOk;
  }

 private:
  /// Fails on a deleted symbol too.
  bool Open(QelISpecAttrAccess_var& attributes, QelAttrKey& key) {
    if (QelFailed(QelLiving(this))) return false;
    attributes = this;
    key = QelKeySetDraftCatalog::GetKeyDrwWeldingGlobalParameter();
    // The attribute must already exist: the setters change its integer but never create it.
    return attributes && attributes->HasAttribute(key);
  }
};

QEL_BIND_BOA(DfDrwWelding, QelIDrwWeldingModel, QelEDrwWeldingModel);
