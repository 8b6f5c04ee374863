// What a callout offers the host as every annotation does: its alias, its isolation from its
// definition, cut, copy and paste, the substitution of its colour and where graphic properties
// apply to it.

#include "QelAnnBuildStatusToolbox.h"
#include "QelIAnnCalloutModel.h"

#include "platform/annotation/QelAnnSubstituteColorAdapter.h"
#include "platform/annotation/QelDrwAnnotationCCPAdapter.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

constexpr char kAlias[] = "Alias";
constexpr std::string_view kCalloutAndPreview[] = {DfAnnCallout, DfQelAnnTransientCallout};

/// The name under which the callout is shown, kept in its property "Alias".
class QelEAnnCalloutAlias : public QelEOsmAlias {
  QEL_CLASS(QelEAnnCalloutAlias, QelEOsmAlias);

 public:
  void SetAlias(const QelUnicodeString& alias) override {
    const QelIProperty_var property = this;
    if (!QEL_CHECK_HANDLE(property)) return;
    QelGoOn(property->SetProperty(kAlias, CORBAAny(alias)),
            "an alias not kept leaves the last one");
  }

  QelUnicodeString GetAlias() override {
    QelUnicodeString alias = QelEOsmAlias::GetAlias();
    const QelIProperty_var property = this;
    if (!QEL_CHECK_HANDLE(property)) return alias;
    if (const CORBAAny* stored = property->GetProperty(kAlias)) stored->Extract(alias);
    return alias;
  }
};

/// Isolation leaves the definition for good: the callout keeps its last cutting line and texts.
class QelEAnnCalloutAnnIsolate : public virtual QelIAnnIsolate {
  QEL_CLASS(QelEAnnCalloutAnnIsolate, QelBaseUnknown);

 public:
  QelResult Isolate(ModeToIsolate) override {
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    QEL_REQUIRE(QelSucceeded(model->RemoveDefinition()));
    QEL_REQUIRE(QelSucceeded(QelAnnBuildStatusToolbox::SetDatum(this, true)));
    return kQelOk;
  }
  bool HaveExternalConnector() override { return false; }
};

/// A copy pasted into another document no longer follows its definition.
class QelEAnnCalloutCCP : public QelDrwAnnotationCCPAdapter {
  QEL_CLASS(QelEAnnCalloutCCP, QelDrwAnnotationCCPAdapter);

 protected:
  QelResult DoPostProcessUpdate(const QelBaseUnknown_Associations& associations,
                                const QelFormat* format,
                                const QelListValQelBaseUnknown_var& copies) override {
    const QelIAnnIsolate_var isolate = this;
    const QelISpecObject_var copy = this;
    QEL_REQUIRE_HANDLE(QelAnswers<QelIAnnCalloutModel>(this) && isolate && copy);
    const QelISpecObject_var source = associations.WasAssociatedTo(copy);
    QEL_REQUIRE_HANDLE(source);
    const QelIContainer_var container = copy->GetFeatContainer();
    if (!container || !container->IsEqual(source->GetFeatContainer().Get())) {
      QEL_REQUIRE(isolate->Isolate(QelIAnnIsolate::ModeToIsolate::All) >= 0);
    }
    return QelDrwAnnotationCCPAdapter::DoPostProcessUpdate(associations, format, copies);
  }

  QelResult IsolateElement() override {
    const QelIAnnIsolate_var isolate = this;
    QEL_REQUIRE_HANDLE(isolate);
    return isolate->Isolate(QelIAnnIsolate::ModeToIsolate::All);
  }
};

/// Replaces the callout's colour, which its texts share, when it is the old one.
class QelEAnnCalloutSubstituteColor : public virtual QelI2DSubstituteColor {
  QEL_CLASS(QelEAnnCalloutSubstituteColor, QelBaseUnknown);

 public:
  QelResult SubstituteColor(unsigned oldRed, unsigned oldGreen, unsigned oldBlue, unsigned,
                            unsigned newRed, unsigned newGreen, unsigned newBlue,
                            unsigned) override {
    const QelIAnnCalloutModel_var model = this;
    QEL_REQUIRE_HANDLE(model);
    if (oldRed == newRed && oldGreen == newGreen && oldBlue == newBlue) return kQelOk;
    unsigned red = 0;
    unsigned green = 0;
    unsigned blue = 0;
    QEL_REQUIRE(QelSucceeded(model->GetGlobalColor(red, green, blue)));
    if (red != oldRed || green != oldGreen || blue != oldBlue) return kQelOk;
    QEL_REQUIRE(QelSucceeded(model->SetGlobalColor(newRed, newGreen, newBlue)));
    return kQelOk;
  }
};

/// A callout has one geometry, the whole of it, for its layer, its visibility and its picking.
class QelEAnnCalloutVisProperties : public QelExtIVisProperties {
  QEL_CLASS(QelEAnnCalloutVisProperties, QelExtIVisProperties);

 public:
  QelResult GetKindGeometry(QelVisPropertyType type, QelVisGeometry& geometry,
                            QelVisSubElement& sub) override {
    using enum QelVisPropertyType;
    if (type != Layer && type != Show && type != Pick) return kQelFail;
    geometry = QelVisGeometry::General;
    sub = QelVisSubElement::Whole;
    return kQelOk;
  }
  QelResult IsGeometrySupported(QelVisGeometry geometry) override {
    return geometry == QelVisGeometry::General ? kQelOk : kQelFail;
  }
};

}  // namespace

QEL_BIND_BOA(DfAnnCallout, QelIAlias, QelEAnnCalloutAlias);
QEL_BIND_BOA(DfAnnCallout, QelIAnnIsolate, QelEAnnCalloutAnnIsolate);
QEL_BIND_BOA(DfAnnCallout, QelICutAndPastable, QelEAnnCalloutCCP);
QEL_BIND_BOA(DfAnnCallout, QelI2DSubstituteColor, QelEAnnCalloutSubstituteColor);
QEL_BIND_BOA(kCalloutAndPreview, QelIVisProperties, QelEAnnCalloutVisProperties);
