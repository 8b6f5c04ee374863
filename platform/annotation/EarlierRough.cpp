// The roughness symbol of earlier releases: codes for its type, lines and lay, a reversed flag and
// eight plain texts. It has no display: it is there to be migrated.

#include "platform/annotation/EarlierTextProperties.h"
#include "platform/annotation/QelDrwAnnotationComponent.h"
#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/annotation/QelIDrwRough.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelLateType.h"

namespace {

const QelAttrKey kType = QelISpecAttrKey::Intern("RoughType", kQelIntegerAttr);
const QelAttrKey kLineMode = QelISpecAttrKey::Intern("RoughLineMode", kQelIntegerAttr);
const QelAttrKey kLayMode = QelISpecAttrKey::Intern("RoughLayMode", kQelIntegerAttr);
const QelAttrKey kReversed = QelISpecAttrKey::Intern("RoughReversed", kQelIntegerAttr);
const QelAttrKey kTexts = QelISpecAttrKey::Intern("RoughStrings", kQelStringListAttr);
/// One bit for each text that was written, from bit 1.
const QelAttrKey kWritten = QelISpecAttrKey::Intern("RoughWrittenTexts", kQelIntegerAttr);
const QelAttrKey kAnchor = QelISpecAttrKey::Intern("RoughAnchor", kQelIntegerAttr);
const QelAttrKey kFontSize = QelISpecAttrKey::Intern("RoughFontSize", kQelRealAttr);
const QelAttrKey kColor = QelISpecAttrKey::Intern("RoughColor", kQelIntegerAttr);

constexpr int kBasic = 1;
constexpr int kLineOnly = 1;
constexpr int kTexts8 = 8;
constexpr double kUsualFontSize = 3.5;

[[maybe_unused]] const QelLateType& kEarlierType = QelLateType::Extend(
    DfDrwRough, {{kType, kBasic},
                 {kLineMode, kLineOnly},
                 {kLayMode, 0},
                 {kReversed},
                 {kTexts, QelListValQelUnicodeString(std::vector<QelUnicodeString>(kTexts8))},
                 {kWritten, 0},
                 {kAnchor},
                 {kFontSize, kUsualFontSize},
                 {kColor, static_cast<int>(kQelBlack.ToWord())}});

bool IsText(int index) { return index >= 1 && index <= kTexts8; }

class EarlierRough : public QelDrwAnnotationComponent, public virtual QelIDrwRough {
  QEL_CLASS(EarlierRough, QelDrwAnnotationComponent);

 public:
  using QelDrwAnnotationComponent::GetType;
  int GetType() override { return Attributes().GetInteger(kType); }
  int GetLineMode() override { return Attributes().GetInteger(kLineMode); }
  int GetLayMode() override { return Attributes().GetInteger(kLayMode); }
  /// Unreadable until it is written.
  QelResult GetReversed(int& reversed) override {
    if (!Attributes().HasValue(kReversed)) return kQelFail;
    reversed = Attributes().GetInteger(kReversed);
    return kQelOk;
  }
  bool GetText(int index, QelUnicodeString& text) override {
    if (!IsText(index) || (Attributes().GetInteger(kWritten) >> index & 1) == 0) return false;
    text = Attributes().GetString(kTexts, index);
    return true;
  }

  void SetType(int type) override { QelIgnoreResult(Attributes().SetInteger(kType, type)); }
  void SetLineMode(int mode) override { QelIgnoreResult(Attributes().SetInteger(kLineMode, mode)); }
  void SetLayMode(int lay) override { QelIgnoreResult(Attributes().SetInteger(kLayMode, lay)); }
  void SetReversed(int reversed) override {
    QelIgnoreResult(Attributes().SetInteger(kReversed, reversed));
  }
  void SetText(int index, const QelUnicodeString& text) override {
    if (!IsText(index)) return;
    QelIgnoreResult(Attributes().SetString(kTexts, text, index));
    QelIgnoreResult(
        Attributes().SetInteger(kWritten, Attributes().GetInteger(kWritten) | 1 << index));
  }

 private:
  QelISpecAttrAccess& Attributes() { return *QelISpecAttrAccess_var(this); }
};

/// One size and colour for all texts, and an anchor that cannot be read until it is written.
class EarlierRoughProperties : public EarlierTextProperties<kFontSize, kColor> {
  QEL_CLASS(EarlierRoughProperties, QelDrwExtITextProperties);

 public:
  QelResult GetAnchorPoint(int& code) override {
    if (!Attributes()->HasValue(kAnchor)) return kQelFail;
    code = Attributes()->GetInteger(kAnchor);
    return kQelOk;
  }
  QelResult SetAnchorPoint(int code) override { return Attributes()->SetInteger(kAnchor, code); }
};

}  // namespace

QEL_BIND(DfDrwRough, QelIDrwRough, EarlierRough);
QEL_BIND(DfDrwRough, QelIDrwTextProperties, EarlierRoughProperties);
