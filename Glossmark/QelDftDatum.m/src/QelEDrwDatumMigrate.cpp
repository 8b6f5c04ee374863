// Turn the datum features and datum targets of earlier releases into current ones with the same
// texts. A text that the current kind refuses fails the migration and leaves the earlier datum.

#include <array>

#include "QelDrwSimpleMigrAdapter.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDrwDatum.h"
#include "platform/annotation/QelIDrwSimpleText.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/system/QelBitField.h"

namespace {

using Keys = QelKeySetDraftCatalog;

constexpr BitField kVersionField{.shift = 0, .width = 8};
/// Components numbered from this one on were saved by the release that drew datums as today.
constexpr int kFirstComponentOfVersion6 = 51800;
constexpr int kVersionBefore = 5;
constexpr int kVersionFrom = 6;

/// The anchor of an earlier datum feature's leader, 1 to 9, by the current numbering.
constexpr std::array<int, 9> kDatumFeatureLeaderAnchors = {1, 6, 8, 3, 4, 7, 5, 2, 9};

enum class QelDftSizeSpecifier : int { None = 0, Diameter = 1 };

}  // namespace

/// What the migrations of both datum kinds share: they run in views with a make-up only, and
/// stamp the version by the age of the earlier component.
class QelDrwDatumMigrate : public QelDrwSimpleMigrAdapter {
  GLOSSMARK_CLASS(QelDrwDatumMigrate, QelDrwSimpleMigrAdapter);

 protected:
  QelResult CheckDressUpElement() override {
    const QelIDrwEltInView_var element = this;
    const QelIView_var view = element ? element->GetView() : nullptr;
    return QelOkIf(view && QelDftModelToolbox::FindMakeup(view));
  }

  QelResult StampVersion(const QelISpecObject_var& oldElement,
                         QelISpecObject_var& newAnnotation) override {
    const QelIDrwAnnotationComponent_var earlier = oldElement;
    QEL_REQUIRE_HANDLE(oldElement && newAnnotation && earlier);
    const int number = QelDrwAnnComponentServices::GetVersionNumber(earlier.Get());
    const int version = number < kFirstComponentOfVersion6 ? kVersionBefore : kVersionFrom;
    const QelISpecAttrAccess_var attributes = newAnnotation;
    QEL_REQUIRE_HANDLE(attributes);
    if (const QelAttrKey key = Keys::GetKeyDrwTextTextGlobalParameter2()) {
      return attributes->SetInteger(key, kVersionField.With(attributes->GetInteger(key), version));
    }
    return kQelOk;
  }

  /// The current datum refuses what the earlier one held: the migration fails.
  bool RequiresSpecificData() override { return true; }

  /// A new datum through `create`, one of the factory's datum creations, whose leader ends where
  /// it stands at (x, y).
  template <class Datum>
  static QelResult CreateDatum(const QelIAnnFactory_var& factory,
                               QelResult (QelIAnnFactory::*create)(const double[2], const double[2],
                                                                   Datum**),
                               double x, double y, QelISpecObject_var& newAnnotation) {
    QEL_REQUIRE_HANDLE(factory);
    const double position[] = {x, y};
    QelHandle<Datum> datum;
    const QelResult result = ((*factory).*create)(position, position, datum.Out());
    newAnnotation = datum;
    return newAnnotation ? kQelOk : result;
  }
};

class QelEDrwDatumFeatureMigrate : public QelDrwDatumMigrate {
  GLOSSMARK_CLASS(QelEDrwDatumFeatureMigrate, QelDrwDatumMigrate);

 protected:
  QelUnicodeString GetNewLateType() override { return QelUnicodeString(DfDftDatumFeature); }

  /// Leaves any other code as it was given.
  QelResult ConvertLeaderAnchorPoint(int oldAnchor, int& newAnchor) override {
    if (oldAnchor >= 1 && oldAnchor <= std::ssize(kDatumFeatureLeaderAnchors)) {
      newAnchor = kDatumFeatureLeaderAnchors[static_cast<std::size_t>(oldAnchor) - 1];
    }
    return kQelOk;
  }

  QelResult CreateNewAnnotation(const QelIAnnFactory_var& factory, double x, double y,
                                QelISpecObject_var& newAnnotation) override {
    return CreateDatum(factory, &QelIAnnFactory::CreateDftDatumFeature, x, y, newAnnotation);
  }

  QelResult CopySpecificData(const QelIDrwSimpleText_var&,
                             QelISpecObject_var& newAnnotation) override {
    const QelIDrwDatumFeature_var earlier = this;
    const QelIDftDatumFeature_var current = newAnnotation;
    QEL_REQUIRE_HANDLE(earlier && current);
    QelUnicodeString label;
    QEL_REQUIRE_THAT(QEL_CHECK_HANDLE(QelSucceeded(earlier->GetText(1, label))));
    return QelOkIf(QelSucceeded(current->SetLabel(label)));
  }
};

class QelEDrwDatumTargetMigrate : public QelDrwDatumMigrate {
  GLOSSMARK_CLASS(QelEDrwDatumTargetMigrate, QelDrwDatumMigrate);

 protected:
  QelUnicodeString GetNewLateType() override { return QelUnicodeString(DfDftDatumTarget); }

  QelResult ConvertLeaderAnchorPoint(int, int& newAnchor) override {
    newAnchor = 0;
    return kQelOk;
  }

  QelResult CreateNewAnnotation(const QelIAnnFactory_var& factory, double x, double y,
                                QelISpecObject_var& newAnnotation) override {
    return CreateDatum(factory, &QelIAnnFactory::CreateDftDatumTarget, x, y, newAnnotation);
  }

  /// Sets every text even when one before was refused.
  QelResult CopySpecificData(const QelIDrwSimpleText_var&,
                             QelISpecObject_var& newAnnotation) override {
    const QelIDrwDatumTarget_var earlier = this;
    const QelIDftDatumTarget_var current = newAnnotation;
    QEL_REQUIRE_HANDLE(earlier && current);
    QelUnicodeString size, reference;
    int diameter = 0;
    // A text that cannot be read is copied empty, and the target is then not sized as a diameter.
    if (QelFailed(earlier->GetSize(size))) size = {};
    if (QelFailed(earlier->GetReference(reference))) reference = {};
    if (QelFailed(earlier->GetDiameter(diameter))) diameter = 0;
    const auto specifier = diameter == 1 && !size.IsEmpty() ? QelDftSizeSpecifier::Diameter
                                                            : QelDftSizeSpecifier::None;
    const bool sized = QelSucceeded(current->SetTargetSize(size));
    const bool referenced = QelSucceeded(current->SetTargetReference(reference));
    const bool specified = QelSucceeded(current->SetSizeSpecifier(static_cast<int>(specifier)));
    return QelOkIf(sized && referenced && specified);
  }
};

QEL_BIND_BOA(DfDrwDatumFeature, QelIDrwMigrate, QelEDrwDatumFeatureMigrate);
QEL_BIND_BOA(DfDrwDatumTarget, QelIDrwMigrate, QelEDrwDatumTargetMigrate);
