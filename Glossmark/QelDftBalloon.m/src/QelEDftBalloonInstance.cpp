/*
 * Gives rules and formulas one readable attribute for both balloon types, and takes its value by a
 * different route for each. A current balloon has its whole text wrapped in a string value made on
 * request, while an earlier one returns the parameter held by its first sub-text.
 */
#include "QelDrwTextSpan.h"
#include "QelEDrwTextInstance.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwBalloon.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/knowledge/QelIUjoParmFactory.h"

/// A balloon of either type as rules and formulas see it: its one attribute, "BalloonPartName", is
/// its text.
class QelEDftBalloonInstance : public QelEDrwTextInstance {
  GLOSSMARK_CLASS(QelEDftBalloonInstance, QelEDrwTextInstance);

 public:
  // Both types report the earlier type's name, so knowledge code sees a single type.
  QelUnicodeString GetKnowledgeTypeName() override { return DfDrwBalloon; }

  QelIValue_var GetVolatileValue(const QelUnicodeString& name) override {
    if (name.View() != u"BalloonPartName") return nullptr;
    const QelIUjoParmFactory_var factory = QelParmDictionary::GetVolatileFactory();
    if (!QEL_CHECK_HANDLE(factory)) return nullptr;
    // The string_view makes this a comparison of characters, not of addresses. The factory is
    // needed before this point, so without it an earlier balloon gives null too.
    if (GetImpl()->IsA() == std::string_view(DfDrwBalloon)) return ParameterOfEarlierBalloon();

    const QelIDrwText_var text = this;
    if (!QEL_CHECK_HANDLE(text)) return nullptr;
    QelUnicodeString string;
    if (QelFailed(text->GetString(string, kWholeText.start, kWholeText.end))) return nullptr;
    return factory->CreateString(name, string);
  }

 private:
  QelIUjoParm_var ParameterOfEarlierBalloon() {
    const QelIDrwBalloon_var balloon = this;
    if (!QEL_CHECK_HANDLE(balloon)) return nullptr;
    const QelIDrwSubText_var subText = balloon->GetSubText(1);
    // An earlier balloon without a first sub-text yields null, not an empty string.
    return subText ? subText->GetParameter() : nullptr;
  }
};

constexpr std::string_view kBalloonTypes[] = {DfDftBalloon, DfDrwBalloon};
QEL_BIND_TIE(kBalloonTypes, QelIInstanceAttributes, QelEDftBalloonInstance);
QEL_BIND_TIE(kBalloonTypes, QelIInstance, QelEDftBalloonInstance);
QEL_BIND_TIE(kBalloonTypes, QelIParmPublisher, QelEDftBalloonInstance);
