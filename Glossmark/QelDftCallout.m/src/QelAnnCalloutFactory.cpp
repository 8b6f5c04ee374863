/*
 * Creates a callout of the kind that the factory's row describes, in the view that is its context.
 * CreateCallout tests its arguments, makes the feature and runs three steps: Prepare sets the
 * version, adds the callout to the view and makes its texts; Link gives it its definition and
 * ends; Finish applies style and text mode and runs the update. Their order matters, since later
 * steps read what earlier ones stored. The feature stays under a guard until they have all
 * succeeded, and the caller's handle stays null on failure.
 */
#include "QelAnnCalloutFactory.h"

#include <mutex>

#include "QelAnnBuildStatusToolbox.h"
#include "QelAnnCalloutBuildToolbox.h"
#include "QelDftCreationGuard.h"
#include "QelIAnnCalloutModel.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelIProperty.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/math/QelMathConstants.h"
#include "platform/system/QelEnvironment.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

// A failed step of a creation logs its message without a kind, as the factory's messages do.
#define QEL_REQUIRE_STEP(condition, message) QEL_REQUIRE_THAT(QEL_CHECK_AS("", condition, message))

namespace {

/// The first version that places the texts by the newer rule of its own accord.
constexpr int kFirstVersionWithNewPosition = 64210;
constexpr double kOrigin[] = {0, 0};
/// The mark of a callout that follows the newer text placement.
constexpr char kNewPositionMark[] = "NewAlgoPosition";

/// Read once in a process, on the first callout or text that asks.
bool IsSwitchSetOnce(const char* name, std::once_flag& once, bool& value) {
  std::call_once(once, [&] { value = QelIsSwitchSet(name); });
  return value;
}

// Needs a flag and a value of its own: call_once runs once per flag, so a shared one would leave
// the second switch unread. Changing the switch after the first call has no effect.
bool IsNewPositionForced() {
  static std::once_flag once;
  static bool value = false;
  return IsSwitchSetOnce("Qel_CPS_LA", once, value);
}

bool IsTextBlankingOff() {
  static std::once_flag once;
  static bool value = false;
  return IsSwitchSetOnce("Qel_CTNB_LA", once, value);
}

/// The two texts of a new callout, for one creation.
class QelAnnCalloutTextFactory {
 public:
  explicit QelAnnCalloutTextFactory(QelISpecObject_var callout) : callout_(std::move(callout)) {}
  virtual ~QelAnnCalloutTextFactory() = default;
  QelAnnCalloutTextFactory(const QelAnnCalloutTextFactory&) = delete;
  QelAnnCalloutTextFactory& operator=(const QelAnnCalloutTextFactory&) = delete;

  /// 0 the first extremity's text, 1 the second's.
  virtual QelResult CreateText(int index);

 private:
  QelResult Instantiate(QelISpecObject_var& text) const;
  QelResult Attach(const QelISpecObject_var& text, int index) const;

  QelISpecObject_var callout_;
};

// A text that fails halfway is deleted, whether or not it was attached. The update comes only
// after the attachment, and its answer is the result.
QelResult QelAnnCalloutTextFactory::CreateText(int index) {
  QEL_REQUIRE_HANDLE(callout_);
  QelISpecObject_var text;
  if (QelFailed(Instantiate(text)) || QelFailed(Attach(text, index))) {
    QelDeleteFeature(text);
    return kQelFail;
  }
  return text->Update();
}

QelResult QelAnnCalloutTextFactory::Instantiate(QelISpecObject_var& text) const {
  const QelIContainer_var container = callout_->GetFeatContainer();
  QEL_REQUIRE_HANDLE(container);
  const QelOsmSUHandler startup(DfAnnCalloutText, kQelCalloutCatalog);
  QEL_REQUIRE(startup.IsValid());
  // Handed out before it is set up, so that CreateText can delete it when a later line fails.
  text = startup.Instanciate(container);
  QEL_REQUIRE_HANDLE(text);
  const QelIDrwText_var drwText = text;
  QEL_REQUIRE_HANDLE(drwText);
  QEL_TRY(drwText->SetTextParameter(QelDrwTextParameter::Version,
                                    QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
  QEL_TRY(drwText->SetTextParameter(QelDrwTextParameter::BackField, 1));
  if (IsTextBlankingOff()) QEL_TRY(drwText->SetTextParameter(QelDrwTextParameter::Blanking, 0));
  return QelDftVisPropertiesToolbox::SetLayer(text.Get(), 0);
}

QelResult QelAnnCalloutTextFactory::Attach(const QelISpecObject_var& text, int index) const {
  const QelISpecAttrAccess_var attributes = callout_;
  QEL_REQUIRE_HANDLE(attributes);
  const QelAttrKey key =
      attributes->GetAttrKey(index == 0 ? "FirstExtremityText" : "SecondExtremityText");
  QEL_REQUIRE_HANDLE(key);
  QEL_TRY(attributes->SetSpecObject(key, text));
  const QelIDrwSubscriber_var subscriber = text;
  QEL_REQUIRE_HANDLE(subscriber);
  // Connected first, so that the link between callout and text exists when the creation is
  // announced. A text that cannot subscribe has failed before either call.
  QelDfsVisuEventsToolbox::Connect(callout_.Get(), text.Get());
  QelDfsVisuEventsToolbox::DispatchCreate(text.Get(), callout_.Get());
  return subscriber->DoConnection();
}

QelResult CreateTexts(const QelISpecObject_var& callout) {
  QelAnnCalloutTextFactory factory(callout);
  const bool first = QEL_CHECK(QelSucceeded(factory.CreateText(0)));
  // Not attempted once the first text has failed.
  const bool second = first && QEL_CHECK(QelSucceeded(factory.CreateText(1)));
  return QelOkIf(callout && second);
}

/// Marks a callout of an older version for the newer text placement, when the switch asks.
QelResult ForceNewPosition(const QelISpecObject_var& callout, int version) {
  // With the switch on, version 64209 gets the mark and 64210 does not, as it follows the newer
  // rule without one.
  if (!IsNewPositionForced() || version >= kFirstVersionWithNewPosition) return kQelOk;
  const QelIProperty_var property = callout;
  QEL_REQUIRE_HANDLE(property);
  return property->SetProperty(kNewPositionMark, CORBAAny(std::uint16_t{1}));
}

/// The standard's text attach mode; none for a standard that the row does not name.
std::optional<unsigned> TextAttachModeOf(std::string_view standard, int jisMode) {
  if (standard == DftStandardName_ISO || standard == DftStandardName_ASME ||
      standard == DftStandardName_ANSI) {
    // Mode 1 puts the text past the outer end of the extremity line. The placement of texts
    // refuses modes above 3, so a row's JIS mode must stay within 0 to 3.
    return 1;
  }
  if (standard == DftStandardName_JIS) return static_cast<unsigned>(jisMode);
  return std::nullopt;
}

}  // namespace

QelResult QelAnnCalloutFactory::CreateCallout(QelBaseUnknown* definition, const double first[2],
                                              const double second[2], QelIAnnCallout_var& callout) {
  callout = nullptr;
  if (!QEL_CHECK_POINTER(definition) || !QEL_CHECK(first && second)) {
    return kQelInvalidArg;
  }
  // A point out of bounds would give extremity lines of no length.
  if (!QelAreAdmissible(first, second)) return kQelInvalidArg;
  if (!QelAnnCalloutBuildToolbox::IsViewTypeValidForCalloutCreation(GetContext().Get())) {
    return kQelNotImplemented;
  }
  if (!IsDefinitionValid(definition)) return kQelInvalidArg;

  // The arguments are all tested before a feature exists, so refusing them leaves nothing to undo.
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (!QEL_CHECK(QelSucceeded(GetInstance(feature, fromDefault)) && feature)) {
    return kQelUnexpected;
  }
  QelDftCreationGuard guard(feature);
  // Comes before Link because the version and the placement mark decide from which origin Link
  // measures the ends.
  QEL_TRY(Prepare(feature));
  QEL_TRY(Link(feature, definition, {first[0], first[1]}, {second[0], second[1]}));
  QEL_TRY(Finish(feature));

  callout = feature;
  // A feature that is not a callout leaves the handle empty and fails here, before the guard lets
  // go.
  QEL_REQUIRE_HANDLE(callout);
  guard.Keep();
  return kQelOk;
}

QelResult QelAnnCalloutFactory::CreateUnplacedCallout(QelBaseUnknown* definition,
                                                      QelIAnnCallout_var& callout) {
  // Both ends fall on one point, so a row that places ends fails here: WriteExtremitiesParam
  // refuses equal parameters. This suits rows that leave the ends out.
  return CreateCallout(definition, kOrigin, kOrigin, callout);
}

QelResult QelAnnCalloutFactory::Prepare(const QelISpecObject_var& feature) {
  QEL_TRY(QelDrwAnnComponentServices::SetCurrentVersionNumber(feature.Get()));
  QEL_TRY(ForceNewPosition(feature, QelDrwAnnComponentServices::GetVersionNumber(feature.Get())));
  // Link uses the model without testing it, so this test must come first.
  QEL_REQUIRE_STEP(QelAnswers<QelIAnnCalloutModel>(feature),
                   "New Callout instance does not support QelIAnnCalloutModel");
  QEL_REQUIRE_STEP(QelSucceeded(Aggregate(feature)),
                   "Failed to aggregate the new Callout instance");
  QEL_REQUIRE_STEP(QelSucceeded(CreateTexts(feature)), "Failed to create the callout texts");
  return kQelOk;
}

QelResult QelAnnCalloutFactory::Link(const QelISpecObject_var& feature, QelBaseUnknown* definition,
                                     QelMathPoint2D first, QelMathPoint2D second) const {
  const QelIAnnCalloutModel_var model = feature;
  // Set first, because the profile on which the ends are measured is made from this definition.
  if (QelFailed(model->SetDefinition(definition))) return kQelFail;
  if (QelFailed(SetDefinitionParameters(feature, first, second))) return kQelFail;
  return kQelOk;
}

QelResult QelAnnCalloutFactory::Finish(const QelISpecObject_var& feature) {
  QEL_REQUIRE_STEP(QelSucceeded(ManageModelEvents(feature)),
                   "Failed to activate the new Callout instance");
  QEL_REQUIRE_STEP(QelSucceeded(ApplyStyle(feature)),
                   "Failed to apply style to the new Callout instance");
  // Follows the style, so that the standard's attach mode replaces one that the style may have
  // set.
  QEL_REQUIRE_STEP(QelSucceeded(ApplyTextPositioningMode(feature)),
                   "Failed to apply Text Positioning Mode to the new Callout instance");
  QEL_TRY(feature->Update());
  // A build whose geometry cannot be computed still succeeds and only sets the error status, so
  // the answer of the update is not enough. Preset to true, a status that cannot be read counts as
  // an error.
  bool failed = true;
  if (QelFailed(QelAnnBuildStatusToolbox::GetBuildErrorStatus(feature.Get(), failed)) || failed) {
    return kQelFail;
  }
  return kQelOk;
}

QelResult QelAnnCalloutFactory::ApplyStyle(const QelISpecObject_var& feature) {
  QelGoOn(QelDftStandardToolbox::ApplyStyle(feature, row_.styleType),
          "a standard without the callout's style leaves it as it was made");
  return kQelOk;
}

QelResult QelAnnCalloutFactory::Aggregate(const QelISpecObject_var& feature) {
  const QelIView_var view = GetContext();
  QEL_REQUIRE_HANDLE(view);
  const QelIDrwDressUp_var annotations = view->GetDressUp();
  QEL_REQUIRE_HANDLE(annotations);
  QEL_REQUIRE(QelSucceeded(annotations->AddAnnotation(feature)));
  return kQelOk;
}

QelDrwGenericFactory::Startup QelAnnCalloutFactory::GetInitSUH() const {
  return {row_.startup, kQelCalloutCatalog};
}

bool QelAnnCalloutFactory::IsDefinitionValid(QelBaseUnknown* definition) const {
  if (row_.definitions == QelAnnCalloutDefinitions::Any) return true;
  if (!QEL_CHECK_POINTER(definition)) return false;
  const QelIDrwCalloutSpec_var spec = definition;
  if (!QEL_CHECK_HANDLE(spec)) return false;
  bool multiPlane = false;
  if (QelFailed(spec->IsMultiPlane(multiPlane))) return false;
  // The row must agree both ways: a mono-plane row refuses a multi-plane definition, and a
  // multi-plane row refuses a mono-plane one.
  return multiPlane == (row_.definitions == QelAnnCalloutDefinitions::MultiPlane);
}

QelResult QelAnnCalloutFactory::SetDefinitionParameters(const QelISpecObject_var& callout,
                                                        QelMathPoint2D first,
                                                        QelMathPoint2D second) const {
  if (!row_.placesEnds) return kQelOk;
  QEL_REQUIRE_POINTER(callout);
  QelMathPlane plane;
  QEL_REQUIRE(QelSucceeded(QelAnnCalloutBuildToolbox::GetCalloutViewSupport(callout.Get(), plane)));
  // Stays null for a callout without definition, which GetProfile counts as a success; the next
  // call then refuses the null profile.
  std::unique_ptr<CalloutDefinition> profile;
  QEL_REQUIRE(QelSucceeded(QelAnnCalloutBuildToolbox::GetProfile(callout.Get(), profile)));
  QelMathPoint2D origin{};
  QelMathDirection2D direction;
  // A cutting plane parallel to the view (`kQelFalse`) places no ends either.
  if (const QelResult found = QelAnnCalloutBuildToolbox::GetMonoPlaneCalloutProfileDefinition(
          callout.Get(), plane, profile.get(), origin, direction);
      QelFailed(found) || found == kQelFalse) {
    return kQelFail;
  }
  // Each point is reduced to its signed distance from the origin along the line, so it need not
  // lie on the line. With origin (0,4) and direction (1,0), the points (30,10) and (10,0) give 30
  // and 10, which the swap stores as 10 and 30. Points that nearly coincide along the line are
  // refused, however far apart they are across it.
  double t1 = (first - origin).Dot(direction);
  double t2 = (second - origin).Dot(direction);
  if (t1 > t2) std::swap(t1, t2);
  QEL_REQUIRE(
      QelSucceeded(QelAnnCalloutBuildToolbox::WriteExtremitiesParam(callout.Get(), t1, t2)));
  return kQelOk;
}

QelResult QelAnnCalloutFactory::ApplyTextPositioningMode(const QelISpecObject_var& callout) const {
  const QelIAnnCalloutModel_var model = callout;
  const QelIDftElementWithStandard_var element = callout;
  if (!model || !element) return kQelFail;
  const QelIDftAnnDataFromStd_var standard = element->GetStandard();
  if (!standard) return kQelFail;
  const std::optional<unsigned> mode =
      TextAttachModeOf(standard->GetName(), row_.jisTextAttachMode);
  // A standard without a mode of its own is no failure: the callout keeps the mode it has.
  if (!mode) return kQelOk;
  return QelOkIf(QelSucceeded(model->SetTextAttachMode(*mode)));
}
