/*
 * Answers queries about a callout by forwarding its definition from the callout's model and
 * handing out its two texts wrapped in proxies instead of directly.
 */
#include "QelAnnCalloutBuildToolbox.h"
#include "QelAnnCalloutTextProxy.h"
#include "QelIAnnCallout.h"
#include "QelIAnnCalloutModel.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

/// What other frameworks see of a callout: its definition, and stand-ins for its texts.
class QelEAnnCallout : public virtual QelIAnnCallout {
  QEL_CLASS(QelEAnnCallout, QelBaseUnknown);

 public:
  QelResult GetDefinition(QelBaseUnknown_var& definition) override {
    definition = nullptr;
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    return model->GetDefinition(definition);
  }

  QelResult GetTexts(QelBaseUnknown_var& first, QelBaseUnknown_var& second) override {
    // Cleared before the lookup, so a callout whose texts cannot be fetched leaves null outputs,
    // not the caller's old values.
    first = nullptr;
    second = nullptr;
    QelIDrwText_var firstText;
    QelIDrwText_var secondText;
    // Stricter than a success test: any result other than `kQelOk` is refused.
    QEL_REQUIRE(QelAnnCalloutBuildToolbox::GetExtremititiesTexts(this, firstText, secondText) ==
                kQelOk);
    QEL_REQUIRE_HANDLE(firstText && secondText);
    first = QelAnnCalloutTextProxy::Create(firstText.Get());
    second = QelAnnCalloutTextProxy::Create(secondText.Get());
    // One output may already hold its proxy when this fails, so callers must go by the result.
    QEL_REQUIRE_HANDLE(first && second);
    return kQelOk;
  }
};

}  // namespace

QEL_BIND_BOA(DfAnnCallout, QelIAnnCallout, QelEAnnCallout);
