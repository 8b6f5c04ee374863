/*
 * Gives the data tests a callout that has its two texts but no definition, so that its stored
 * values can be checked without a build. The constructor makes the callout and then starts
 * counting its modify events. Callouts made through the same helper are recorded, and the
 * destructor deletes them.
 */
#pragma once

#include <vector>

#include "QelIAnnCalloutModel.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/object/QelEvents.h"
#include "platform/visu/QelIModelEvents.h"
#include "tests/support/ViewTest.h"

/// A callout made from its startup in the view, with its two texts and no definition, and the
/// modify events that it sends.
class CalloutDataTest : public ViewTest {
 protected:
  explicit CalloutDataTest(std::string_view startup = DfAnnSectionCallout)
      : callout(NewCallout(startup)) {
    // The callback is added once the callout has its texts, so the changes made while setting it
    // up are not counted.
    AddCallback(&listener, callout.Get(), QelNotificationDispatcher::GetConnexion(),
                [this](QelBaseUnknown&, const QelNotification& news) {
                  if (std::string_view(news.IsA()) == "QelModify") ++modifies;
                });
  }

  /// A callout without definition would find fault with every view deleted after it.
  ~CalloutDataTest() override {
    for (const QelISpecObject_var& made : made_) QelDftModelToolbox::DeleteSpec(made);
  }

  QelISpecObject_var NewCallout(std::string_view startup) {
    QelISpecObject_var made = NewAnnotation(startup);
    made_.push_back(made);
    const QelISpecAttrAccess_var attributes = made;
    for (const auto key : {QelKeySetCalloutCatalog::GetKeyAnnCalloutFirstExtremityText(),
                           QelKeySetCalloutCatalog::GetKeyAnnCalloutSecondExtremityText()}) {
      EXPECT_EQ(attributes->SetSpecObject(key, NewFeature(DfAnnCalloutText)), kQelOk);
    }
    return made;
  }
  QelIDrwText_var Text(QelAttrKey key) const {
    return QelISpecAttrAccess_var(callout)->GetSpecObject(key);
  }
  QelIDrwText_var FirstText() const {
    return Text(QelKeySetCalloutCatalog::GetKeyAnnCalloutFirstExtremityText());
  }
  QelIDrwText_var SecondText() const {
    return Text(QelKeySetCalloutCatalog::GetKeyAnnCalloutSecondExtremityText());
  }

  // The order of these members matters: making the callout appends to this list, which must
  // therefore be constructed before it, and the model is obtained from the callout, so it comes
  // after.
  std::vector<QelISpecObject_var> made_;
  QelISpecObject_var callout;
  QelIAnnCalloutModel_var model = callout;
  QelBaseUnknown listener;
  int modifies = 0;
};
