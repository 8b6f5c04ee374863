// The coordinate dimension of earlier releases: its coordinates as they were when it was made, and
// a format.

#include "platform/annotation/QelDrwEarlierFactories.h"
#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwDimFormat.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelSymbolType.h"

namespace {

// Stores the coordinates of a point as plain numbers when the dimension is made and reads them
// back later. The factory tests its input, takes an instance, writes type and coordinates, places
// the text, adds a leader to the point and puts the feature in its context. Since the numbers are
// copied, the dimension does not follow the element that was picked. Format and text properties
// work on the same feature, the format through the shared five-field property.
const QelAttrKey kType = QelISpecAttrKey::Intern("CoordDimType", kQelIntegerAttr);
const QelAttrKey kCoordinates = QelISpecAttrKey::Intern("Coordinates", kQelRealListAttr);
const QelAttrKey kAnchor = QelISpecAttrKey::Intern("SimpleAnchor", kQelIntegerAttr);
const QelAttrKey kFontSize = QelISpecAttrKey::Intern("SimpleFontSize", kQelRealAttr);

constexpr int kMiddleLeft = 2;
constexpr double kUsualFontSize = 3.5;
// The type stored for a point with three coordinates; a point in the plane is stored as 0.
constexpr int kInSpace = 1;

// The initialiser adds these attributes to the type. Anchor and font size have defaults, while
// type and coordinates are written by the factory.
[[maybe_unused]] const QelLateType& kEarlierType = QelLateType::Extend(
    DfDrwCoordDimension,
    {{kType}, {kCoordinates}, {kAnchor, kMiddleLeft}, {kFontSize, kUsualFontSize}});

class EarlierCoordDimension : public virtual QelIDrwCoordDimension {
  QEL_CLASS(EarlierCoordDimension, QelBaseUnknown);

 public:
  QelResult GetType(int& type) override {
    type = Attributes()->GetInteger(kType);
    return kQelOk;
  }
  QelResult GetCoordinates(double& x, double& y, double& z) override {
    // Positions in the list count from 1. The third is 0 for a dimension made in the plane, so
    // GetType is needed to tell that from a point in space at height 0.
    x = Attributes()->GetDouble(kCoordinates, 1);
    y = Attributes()->GetDouble(kCoordinates, 2);
    z = Attributes()->GetDouble(kCoordinates, 3);
    return kQelOk;
  }

 private:
  QelISpecAttrAccess_var Attributes() { return this; }
};

class EarlierCoordDimensionFormat : public QelAnnFormatProperty {
  QEL_CLASS(EarlierCoordDimensionFormat, QelAnnFormatProperty);

 public:
  // The name is that of the property in which the base class stores its five fields; with another
  // name, formats already stored would no longer be found.
  EarlierCoordDimensionFormat() : QelAnnFormatProperty("DrwCoordDimFormat") {}
};

class EarlierCoordDimensionProperties : public QelDrwExtITextProperties {
  QEL_CLASS(EarlierCoordDimensionProperties, QelDrwExtITextProperties);

 public:
  QelResult GetFontSize(double& size) override {
    size = Attributes()->GetDouble(kFontSize);
    return kQelOk;
  }
  // The size is stored as given; no range is tested here.
  QelResult SetFontSize(double size) override { return Attributes()->SetDouble(kFontSize, size); }
  QelResult GetAnchorPoint(int& code) override {
    code = Attributes()->GetInteger(kAnchor);
    return kQelOk;
  }
  QelResult SetAnchorPoint(int code) override { return Attributes()->SetInteger(kAnchor, code); }

 private:
  QelISpecAttrAccess_var Attributes() { return this; }
};

}  // namespace

QEL_BIND(DfDrwCoordDimension, QelIDrwCoordDimension, EarlierCoordDimension);
QEL_BIND(DfDrwCoordDimension, QelIDrwDimFormat, EarlierCoordDimensionFormat);
QEL_BIND(DfDrwCoordDimension, QelIDrwTextProperties, EarlierCoordDimensionProperties);

QelResult QelDrwCoordDimensionFactory::CreateDrwCoordDimension(const double* point,
                                                               QelBaseUnknown* element,
                                                               const double* position,
                                                               QelIDrwCoordDimension_var& dimension,
                                                               bool inSpace) {
  // The dimension must come in null: one that is already set is refused, not replaced. The point
  // needs three values if inSpace is set, since only then is the third one read.
  if (!point || !position || dimension) return kQelFail;
  // A point or a position that cannot be drawn, or an element that no point can be picked on,
  // makes nothing.
  if (!QelAreAdmissible(point, position) || (inSpace && !QelIsAdmissible(point[2])) ||
      (element && !QelIsPointable(element))) {
    return kQelInvalidArg;
  }
  QelISpecObject_var feature;
  bool fromDefault = false;
  QEL_TRY(GetInstance(feature, fromDefault));
  const QelISpecAttrAccess_var attributes = feature;
  QEL_TRY(attributes->SetInteger(kType, inSpace ? kInSpace : 0));
  // The list always gets three values, as GetCoordinates expects: the point 10, 20 in the plane is
  // stored as 10, 20, 0.
  QEL_TRY(attributes->SetDoubles(kCoordinates, {point[0], point[1], inSpace ? point[2] : 0.0}));
  QelIDrwAnnotation_var(feature)->SetPosition(position[0], position[1]);

  // Clears leader 0 of the new instance, if there is one, before the leader to the measured point
  // is added.
  QelIDrwEltWithLeader_var(feature)->RemoveLeader(0);
  // The element is not passed on: it served only for the test above.
  const QelResult added =
      QelIDftElementWithLeader_var(feature)->AddLeader(0, point, nullptr, QelSymbolType::Automatic);
  if (QelFailed(added) || QelFailed(SetInContext(feature))) {
    // A dimension without its leader or its context is deleted, so that no half-made one stays
    // behind.
    QelDeleteFeature(feature);
    return kQelFail;
  }
  // Set last, so on every failure the caller's variable is still null.
  dimension = feature;
  return kQelOk;
}

QelResult QelDrwCoordDimensionFactory::Aggregate(const QelISpecObject_var& feature) {
  const QelIView_var view = GetContext();
  const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  // The dimension is added to the dress-up of the view; without a view or a dress-up this fails.
  return dressUp ? dressUp->AddAnnotation(feature) : kQelFail;
}

QelDrwGenericFactory::Startup QelDrwCoordDimensionFactory::GetInitSUH() const {
  return {DfDrwCoordDimension, kQelDraftCatalog};
}
