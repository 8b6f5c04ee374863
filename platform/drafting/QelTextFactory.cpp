/*
 * Keeps an annotation frame as six attributes of a feature. The late type declares them with their
 * start values, the extension bound to that type reads and writes them, and the factory makes a
 * feature of the type. The extension has no fields of its own, so its getters read the feature at
 * each call.
 */
#include "platform/drafting/QelTextFactory.h"

#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/math/QelMathConstants.h"

namespace {

constexpr QelDrwFrameSize kInitialSize;
constexpr QelDrwFrameMargins kInitialMargins{.horizontal = 1.5, .vertical = 0.5};

const QelAttrKey kType = QelISpecAttrKey::Intern("FrameType", kQelIntegerAttr);
const QelAttrKey kFill = QelISpecAttrKey::Intern("FrameFill", kQelIntegerAttr);
const QelAttrKey kWidth = QelISpecAttrKey::Intern("FrameWidth", kQelRealAttr);
const QelAttrKey kHeight = QelISpecAttrKey::Intern("FrameHeight", kQelRealAttr);
const QelAttrKey kMarginX = QelISpecAttrKey::Intern("FrameMarginX", kQelRealAttr);
const QelAttrKey kMarginY = QelISpecAttrKey::Intern("FrameMarginY", kQelRealAttr);

// Uses the keys above, which must be initialised first; their place earlier in the same source
// file ensures it.
const QelLateType& kFrameType =
    QelLateType::Extend(DfDrwAnnFrame, {{kType, 0},
                                        {kFill, 0},
                                        {kWidth, kInitialSize.width},
                                        {kHeight, kInitialSize.height},
                                        {kMarginX, kInitialMargins.horizontal},
                                        {kMarginY, kInitialMargins.vertical}});

// NaN fails the comparison and is refused, like zero and negative values.
bool IsLength(double value) { return value > 0 && QelIsAdmissible(value); }

// Unlike a width or a height, a margin may be zero.
bool IsMargin(double value) { return value == 0 || IsLength(value); }

class QelEDrwAnnFrame : public QelIDrwAnnFrame {
  QEL_CLASS(QelEDrwAnnFrame, QelBaseUnknown);

 public:
  QelDrwFrameType GetFrameType() override { return QelDrwFrameType{Access()->GetInteger(kType)}; }

  QelResult SetFrameType(QelDrwFrameType type) override {
    // A number above `None` counts only if `QelShapeOf` finds a shape for it. `None` itself is let
    // through by the next test, so that a frame can be taken off again.
    const bool isShape = type > QelDrwFrameType::None && QelShapeOf(type) != QelDrwFrameType::None;
    if (!isShape && type != QelDrwFrameType::None) return kQelInvalidArg;
    return Access()->SetInteger(kType, static_cast<int>(type));
  }

  // A stored type that has no name gives an empty string.
  QelUnicodeString GetFrameName() override { return QelFrameNameOf(GetFrameType()).value_or(""); }

  QelResult SetFrameName(const QelUnicodeString& name) override {
    const auto type = QelFrameTypeOf(name);
    return type ? SetFrameType(*type) : kQelInvalidArg;
  }

  int GetFill() override { return Access()->GetInteger(kFill); }

  QelResult SetFill(int fill) override {
    return fill == 0 || fill == 1 ? Access()->SetInteger(kFill, fill) : kQelInvalidArg;
  }

  QelDrwFrameSize GetSize() override {
    const QelISpecAttrAccess_var access = Access();
    return {access->GetDouble(kWidth), access->GetDouble(kHeight)};
  }

  QelResult SetSize(const QelDrwFrameSize& size) override {
    // Both lengths are checked before either is written, so a bad height does not leave a new
    // width behind.
    if (!IsLength(size.width) || !IsLength(size.height)) return kQelInvalidArg;
    QEL_TRY(Access()->SetDouble(kWidth, size.width));
    return Access()->SetDouble(kHeight, size.height);
  }

  QelDrwFrameMargins GetMargins() override {
    const QelISpecAttrAccess_var access = Access();
    return {access->GetDouble(kMarginX), access->GetDouble(kMarginY)};
  }

  QelResult SetMargins(const QelDrwFrameMargins& margins) override {
    if (!IsMargin(margins.horizontal) || !IsMargin(margins.vertical)) return kQelInvalidArg;
    QEL_TRY(Access()->SetDouble(kMarginX, margins.horizontal));
    return Access()->SetDouble(kMarginY, margins.vertical);
  }

 private:
  // Asks the extended feature for its attribute access. The callers use the handle without a test,
  // so this class must stay bound to features that answer it.
  QelISpecAttrAccess_var Access() { return this; }
};

QEL_BIND(DfDrwAnnFrame, QelIDrwAnnFrame, QelEDrwAnnFrame);

}  // namespace

QelIDrwAnnFrame_var QelTextFactory::CreateFrame(const QelIContainer_var& container) {
  return QelOsmSUHandler(kFrameType).Instanciate(container);
}
