/*
 * Builds a coordinate dimension in the view that the factory has as its context. What the caller
 * pointed at decides first whether the value list gets two or three entries and what they start
 * with. The feature is then created with its leader and given its version, list, position, leader
 * end and frame. The update comes last because the build reads the version, the list and the
 * leader. A guard holds the feature until it is handed to the caller.
 */
#include "QelDftCoordDimensionFactory.h"

#include <cmath>

#include "QelDftCoordDimensionKind.h"
#include "QelDftCreationGuard.h"

#include "platform/annotation/QelDrwEarlierKinds.h"
#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/drafting/QelIDrwConnector.h"
#include "platform/drafting/QelIView.h"
#include "platform/drafting/QelTextFactory.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"

namespace {

/// The values that a dimension starts with, and whether they are three.
struct InitialValues {
  double x = 0;
  double y = 0;
  double z = 0;
  bool inSpace = false;
};

// What the user pointed at decides. Only a point of the view itself gives values: the build finds
// those of an element.
InitialValues ValuesFor(const QelBaseUnknown_var& element, const QelIView_var& view,
                        const double* point, bool inSpace) {
  // The tests run in this order and the first interface that answers decides, so an element that
  // is both a selection and a view is treated as a selection.
  if (const QelI2DAssocSelection_var selection = element) {
    // The selection only prepares what the build reads: the build tells whether it could.
    QelGoOn(QelAnnSelection(view, selection->Get3DElement(), nullptr, {}, /*mode=*/2,
                            QelAnnConfiguration::Predefined)
                .Compute2DDataFor3DSelection(),
            "the build tells whether it could");
    return {.inSpace = inSpace};
  }
  if (QelAnswers<QelIDrawItem>(element) || QelAnswers<QelIDrwMarkupable>(element)) {
    return {.inSpace = inSpace};
  }
  // This case drops `inSpace`: the list gets two entries even when the caller asked for three.
  if (QelAnswers<IDMPoint2D>(element)) return {};
  if (QelAnswers<QelIView>(element)) {
    // The third double is read only when `inSpace`, since the caller's array may hold just two. A
    // point (10, 20) with `inSpace` false gives x 10, y 20 and z 0.
    return {point[0], point[1], inSpace ? point[2] : 0.0, inSpace};
  }
  return {.inSpace = inSpace};
}

}  // namespace

QelResult QelDftCoordDimensionFactory::CreateCoordDimension(QelBaseUnknown* element,
                                                            const double* point,
                                                            const double position[2], bool inSpace,
                                                            QelIDftCoordDimension** dimension) {
  QEL_REQUIRE_POINTER(element);
  QEL_REQUIRE(point && position && dimension && !*dimension);
  if (!QelAreAdmissible(point, position)) return kQelInvalidArg;
  const QelIView_var view = GetContext();
  QEL_REQUIRE_HANDLE(view);
  const InitialValues values = ValuesFor(element, view, point, inSpace);
  // z comes from the caller only for a view with `inSpace` and is 0 otherwise, so a third
  // coordinate is tested just where one was read.
  if (!QelIsAdmissible(values.z)) return kQelInvalidArg;

  QelISpecObject_var feature;
  QEL_REQUIRE(QelSucceeded(CreateAnnotation(feature.Out(), /*withLeader=*/true)) && feature);
  // From here on a feature exists, and each early return below leaves it to the guard until
  // `KeepAs` hands it over.
  QelDftCreationGuard guard(feature);
  const QelISpecAttrAccess_var attributes = feature;
  const QelIDrwText_var text = feature;
  QEL_REQUIRE_HANDLE(attributes && text);
  // The build chooses the format configuration and the reading of a broken view by this version,
  // so it must be stored before the update.
  QEL_TRY(text->SetTextParameter(QelDrwTextParameter::Version,
                                 QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));

  // The list needs its final length before the update, because `SetValues` overwrites entries but
  // never adds one, and refuses any length other than two or three.
  const QelAttrKey valueList = QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentValueList();
  QEL_REQUIRE_POINTER(valueList);
  // The number of values makes the kind of the dimension for good.
  QEL_TRY(attributes->SetDoubles(valueList, values.inSpace
                                                ? QelRawColldouble{values.x, values.y, values.z}
                                                : QelRawColldouble{values.x, values.y}));

  const QelIDftAnnotation_var annotation = feature;
  QEL_REQUIRE_HANDLE(annotation);
  QEL_TRY(annotation->SetPosition(position));

  const QelIDrwEltWithLeader_var owner = feature;
  if (const QelIDrwLeader_var leader = owner ? owner->GetLeader(1) : nullptr) {
    // For a view this point is all that the build has to read; another element is also tied to the
    // leader, which lets the build find the element again.
    leader->SetPoint(1, point[0], point[1]);
    if (!QelAnswers<QelIView>(element)) QEL_TRY(leader->CreatePointAssoc(element, 0, 0));
  }

  const QelIContainer_var container = feature->GetFeatContainer();
  QEL_REQUIRE_HANDLE(container);
  const QelIDrwAnnFrame_var frame = QelTextFactory::CreateFrame(container);
  QEL_REQUIRE_HANDLE(frame);
  QEL_TRY(frame->SetFrameType(QelDrwFrameType::Rectangle));
  text->SetGlobalFrame(frame);

  QEL_TRY(feature->Update());
  QEL_REQUIRE(QelSucceeded(guard.KeepAs(dimension)));
  return kQelOk;
}

std::string_view QelDftCoordDimensionFactory::GetStyleType() const {
  return kCoordDimensionKind.style.type;
}

std::string_view QelDftCoordDimensionFactory::GetStartupName() const { return DfDftCoordDimension; }
