// From the attributes of a text, its standard and its view to the parameters of its layout.

#include <algorithm>

#include "QelDrwBlankBackground.h"
#include "QelDrwComplexTextVisuData.h"
#include "QelDrwTextCommon.h"
#include "QelDrwTextVisuExt.h"
#include "QelListPtrQelDrwTextGroup.h"

#include "platform/annotation/QelAnnotationKinds.h"
#include "platform/annotation/QelDrwAnnotDeltaValueModesToolbox.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelIProperty.h"

namespace {

using Data = QelDrwComplexTextVisuData;
using Kind = QelDrwTextKind;
using Parameter = QelDrwTextParameter;

// Anchor codes are compared with this by order, so the order of the enumerators counts. A balloon
// has its own box from this very code on, while a plain text changes kind only above it.
constexpr int kAnchorsWithFrame = static_cast<int>(QelDrwAnchorType::WithFrame);
// Older balloons are measured like plain texts, and older texts in a circle like balloons,
// depending on their anchor.
constexpr int kFirstVersionWithOwnBalloonBox = 20;

constexpr std::string_view kExtendToFrame = "Annotation.BlankBackground.AroundValue.ExtendToFrame";

/// The block is filled as far as the text gives: a value that cannot be read keeps its default.
void AsRead(QelResult result) { QelGoOn(result, "a value that cannot be read keeps its default"); }

// These two leave the field as it is when the text does not have the parameter.
void Read(QelIDrwText& text, Parameter parameter, float& field) {
  // Starting from the field's own value means that a parameter the text lacks is cast back to what
  // was there, since a float survives the trip through double unchanged.
  double value = field;
  AsRead(text.GetTextDoubleParameter(parameter, value));
  field = static_cast<float>(value);
}

template <class Coded>
void Read(QelIDrwText& text, Parameter parameter, Coded& field) {
  // Enumerations and flags travel as an int, again starting from the present value. A bool field
  // comes back true for any code other than 0.
  int value = static_cast<int>(field);
  AsRead(text.GetTextParameter(parameter, value));
  field = static_cast<Coded>(value);
}

bool HasScripts(const QelListPtrQelDrwTextGroup& runs) {
  return std::ranges::any_of(runs, [](const QelDrwTextGroup& run) {
    return run.Format().Has(QelDrwRunFormat::kSuperscript) ||
           run.Format().Has(QelDrwRunFormat::kSubscript);
  });
}

// Fills the version-independent settings that table cells need too. It also reads the anchor
// point, so it must run before `KindOf`, which compares that anchor.
void ReadSettings(QelIDrwText& text, const QelListPtrQelDrwTextGroup& runs, Data& data) {
  QelMathPoint2D position;
  text.GetPosition(position.x, position.y);
  data.positionX = static_cast<float>(position.x);
  data.positionY = static_cast<float>(position.y);
  Read(text, Parameter::LineSpacing, data.lineSpacing);
  Read(text, Parameter::CharacterSlant, data.charSlant);
  // How scripts are placed, sized and stacked shapes only a text that has them.
  if (HasScripts(runs)) {
    Read(text, Parameter::SuperscriptOffset, data.supOffset);
    Read(text, Parameter::SubscriptOffset, data.subOffset);
    Read(text, Parameter::SuperscriptSize, data.supSize);
    Read(text, Parameter::SubscriptSize, data.subSize);
    Read(text, Parameter::BackField, data.stackScripts);
  }
  Read(text, Parameter::LineSpacingMode, data.lineSpacingMode);
  Read(text, Parameter::SubTextFrame, data.subTextFrame);
  Read(text, Parameter::FontPitch, data.glyphMode);
  AsRead(text.GetAnchorPoint(data.anchorPoint));
}

// The first interface that answers decides, so the order of the tests matters for a feature that
// has several. `data.version` and `data.anchorPoint` must have been read already.
Kind KindOf(const QelBaseUnknown* feature, const Data& data) {
  if (QelAnswers<QelIDftBalloon>(feature)) {
    // At version 19 a balloon with an anchor below `kAnchorsWithFrame` is measured as `Text`, and
    // with an anchor from that code on as `Balloon`. At version 20 it is a `Balloon` whatever its
    // anchor.
    const bool ownBox =
        data.version >= kFirstVersionWithOwnBalloonBox || data.anchorPoint >= kAnchorsWithFrame;
    return ownBox ? Kind::Balloon : Kind::Text;
  }
  if (QelAnswers<QelIDftDatumFeature>(feature)) return Kind::DatumFeature;
  if (QelAnswers<QelIDftDatumTarget>(feature)) return Kind::DatumTarget;
  if (QelAnswers<QelIDftCoordDimension>(feature)) return Kind::CoordinateDimension;
  // Only version 0 takes this way to `Balloon`, and the comparison is strict: a text anchored
  // exactly at `kAnchorsWithFrame` stays `Text`.
  return data.anchorPoint > kAnchorsWithFrame && data.version == 0 ? Kind::Balloon : Kind::Text;
}

// Corrects the kind once the frame type is known, which `KindOf` cannot take into account. With an
// anchor above `kAnchorsWithFrame`, a `Text` of version 12 in a circle becomes a `Balloon`, while
// at version 20 it stays `Text`. A `Balloon` without a frame falls back to `Text`, except at
// version 0.
Kind KindOnceFramed(const Data& data) {
  const QelDrwFrameType frame = data.frameData.type;
  if (data.anchorPoint <= kAnchorsWithFrame) return data.annotationKind;
  if (data.version != 0 && data.annotationKind == Kind::Balloon && frame == QelDrwFrameType::None) {
    return Kind::Text;
  }
  const bool likeBalloon =
      frame == QelDrwFrameType::Circle && data.version < kFirstVersionWithOwnBalloonBox;
  return likeBalloon ? Kind::Balloon : data.annotationKind;
}

// The code starts as `None`, so a text without the parameter ends as `PickOnly`, as does any code
// other than the two tested. The display `None` never comes from here; `FillVisuData` sets it for
// table cells.
QelDrwBlankingDisplay BlankingOf(QelIDrwText& text) {
  auto code = QelDrwBlankingCode::None;
  Read(text, Parameter::Blanking, code);
  if (code == QelDrwBlankingCode::Background) return QelDrwBlankingDisplay::Background;
  return code == QelDrwBlankingCode::OverGeometry ? QelDrwBlankingDisplay::OverGeometry
                                                  : QelDrwBlankingDisplay::PickOnly;
}

void ReadWrapping(QelIDrwText& text, Data& data) {
  auto mode = QelDrwWrappingMode::None;
  AsRead(text.GetWrappingMode(mode));
  // Relies on `None` being the lowest mode. The width is asked for only when wrapping is on and is
  // otherwise set to 0.
  data.wrappingActive = mode > QelDrwWrappingMode::None;
  double width = 0;
  if (data.wrappingActive) AsRead(text.GetWrappingWidth(width));
  data.wrappingWidth = static_cast<float>(width);
}

// The result carries both a blanking code and a sign. For a display whose code is 2, the setting
// "Yes" gives 2 and any other text gives 0. Without the setting, a kind from `Balloon` to
// `DatumTarget` gives -2 and other kinds give 0. The kind test is a range, so it depends on the
// order of `QelDrwTextKind`.
int ExtendToFrame(const QelIDftAnnDataFromStd& standard, const Data& data) {
  const int blanking = static_cast<int>(data.blankingDisplay);
  if (const auto setting = standard.GetString(kExtendToFrame)) {
    return *setting == "Yes" ? blanking : 0;
  }
  const bool isSymbol =
      data.annotationKind >= Kind::Balloon && data.annotationKind <= Kind::DatumTarget;
  return isSymbol ? -blanking : 0;
}

void ReadFrame(QelIDrwAnnFrame& frame, const QelIDftAnnDataFromStd* standard, Data& data) {
  QelDrwFrameData& frameData = data.frameData;
  // Copied before the branch below can clear `data.blankingMargin`: the frame keeps the margin of
  // the standard even when the text loses it.
  frameData.blankingMargin = data.blankingMargin;
  frameData.type = frame.GetFrameType();
  if (QelHasStoredSize(frameData.type)) {
    frameData.size = frame.GetSize();
  } else if (frameData.type != QelDrwFrameType::None) {
    // Reached by frames that store no size. Their margin lives on in `frameData` alone, whereas
    // unframed texts and frames with a stored size keep it in both places.
    data.blankingMargin = 0;
  }
  frameData.filled = frame.GetFill() != 0;
  frameData.margins = frame.GetMargins();
  // Uses the kind as `KindOf` left it, because `ReadShape` corrects the kind only after the frame
  // has been read.
  frameData.extendToFrame = standard ? ExtendToFrame(*standard, data) : 0;
}

// The order is fixed: the margin has to be there before `ReadFrame` copies or clears it, and the
// frame type before `KindOnceFramed` tests it. A text without a global frame keeps the default
// frame type.
void ReadShape(QelIDrwText& text, const QelIDftAnnDataFromStd* standard, Data& data) {
  ReadWrapping(text, data);
  if (standard) data.blankingMargin = BlankingMarginAroundValue(standard);
  if (const QelIDrwAnnFrame_var frame = text.GetGlobalFrame()) ReadFrame(*frame, standard, data);
  data.annotationKind = KindOnceFramed(data);
  // The orientation is stored in degrees and the layout takes radians: 90 becomes about 1.5708.
  data.textAngle = static_cast<float>(text.GetOrientation() * QelDegreeToRadian);
  data.orientationReference = text.GetOrientationReference();
}

/// The scale of a view in space; none when its ratio is out of range.
std::optional<double> ScaleOf(QelIDft3DViewContext& context) {
  const double ratio = context.GetRatio();
  // A ratio that is not a number fails both comparisons and so gives no scale. Within the limits
  // the scale is the inverse, so a ratio of 4 gives 0.25.
  const bool usable = ratio >= GetDrwTolerance(QelDrwTolerance::MinRatio) &&
                      ratio <= GetDrwTolerance(QelDrwTolerance::MaxRatio);
  return usable ? std::optional(1 / ratio) : std::nullopt;
}

// An element that is in no view leaves the angle and the scale as they were.
void ReadView(const QelIDrwEltInView_var& element, Data& data) {
  const QelIView_var view = element ? element->GetView() : nullptr;
  if (view) QelDrwTextVisuExt::ReadViewPlacement(*view, data);
}

// Needs the text angle and the view angle in place, so it runs after `ReadShape` and `ReadView`.
// The answers go to local variables first, so that a failed computation cannot leave a new mirror
// beside an old angle.
void TurnToBeRead(QelIDrwText& text, QelIDrwPrivateText& privateText, Data& data) {
  bool autoFlip = false;
  Read(text, Parameter::AutoFlip, autoFlip);
  QelDrwMirrorCode mirror = data.mirror;
  float angle = data.textAngle;
  if (QelSucceeded(privateText.ComputeMirrorMode(autoFlip, data.mirror, data.textAngle,
                                                 data.orientationReference, data.viewAngle, mirror,
                                                 angle))) {
    data.mirror = mirror;
    data.textAngle = angle;
  }
}

void ReadPriorities(Data& data) {
  const QelAnnVisuPriorities priorities = QelAnnVisuToolbox::GetVisuPriority();
  data.textPriority = priorities.text;
  data.framePriority = priorities.frameBlanking;
  data.linePriority = priorities.lines;
  data.backgroundPriority = priorities.background;
  data.frameData.priorities = priorities;
}

// Names must match exactly. Any name other than JIS and ANSI is framed as `Iso`, and only under
// ANSI does the feature itself have a say.
QelDrwFrameStandard FrameStandardOf(QelBaseUnknown* feature, std::string_view name) {
  if (name == DftStandardName_JIS) return QelDrwFrameStandard::Jis;
  if (name != DftStandardName_ANSI) return QelDrwFrameStandard::Iso;
  return QelTextBasicServices::GetDatumFeatureStandard(feature) ? QelDrwFrameStandard::AsmeDatum
                                                                : QelDrwFrameStandard::Ansi;
}

}  // namespace

// For callers that hold just the feature. A missing interface is an error, but a missing standard
// is passed on as null, and the other overload then keeps the defaults that a standard would have
// replaced.
QelResult QelDrwTextVisuExt::FillVisuData(QelBaseUnknown* feature, Data& data, bool full,
                                          const QelDrwTextBuildOptions& options) {
  QEL_REQUIRE_POINTER(feature);
  const QelIDftElementWithStandard_var element = feature;
  QEL_REQUIRE_HANDLE(element);
  const QelIDftAnnDataFromStd_var standard = element->GetStandard();
  const QelIDrwText_var text = feature;
  const QelIDrwPrivateText_var privateText = feature;
  QEL_REQUIRE_HANDLE(text && privateText);
  QelListPtrQelDrwTextGroup* runs = nullptr;
  return FillVisuData({feature, *text, *privateText}, standard.Get(), data, full, options, runs);
}

QelResult QelDrwTextVisuExt::FillVisuData(const TextAccess& access,
                                          const QelIDftAnnDataFromStd* standard, Data& data,
                                          bool full, const QelDrwTextBuildOptions& options,
                                          QelListPtrQelDrwTextGroup*& runs) {
  QelBaseUnknown* const feature = access.feature;
  QelIDrwText& text = access.text;
  QelIDrwPrivateText& privateText = access.privateText;
  QEL_REQUIRE_POINTER(feature);
  runs = nullptr;
  QEL_TRY(privateText.GetListOfGroup(runs));
  QEL_REQUIRE_POINTER(runs);
  // All the checks on the runs come before the first write to `data`, so a text without runs
  // leaves the block untouched.
  QEL_REQUIRE(!runs->IsEmpty());

  // The version comes first because `KindOf` and `KindOnceFramed` both depend on it.
  AsRead(privateText.GetVersion(data.version));
  data.markedForLinking = QelDrwAnnotVersioningToolbox::IsMarkedForTTCLinking(feature);
  data.solveApplicativeValues = options.solveApplicativeValues;
  data.frameData.standard = QelDrwFrameStandard::Iso;
  ReadSettings(text, *runs, data);
  // A cell stops here, so its mirroring, fixed scale, frame, view and priorities keep what the
  // caller put in `data`. Its wrapping is read even when `full` is false.
  if (IsInTable(privateText)) {
    data.annotationKind = Kind::Text;
    data.blankingDisplay = QelDrwBlankingDisplay::None;
    ReadWrapping(text, data);
    return kQelOk;
  }

  data.annotationKind = KindOf(feature, data);
  data.blankingDisplay = BlankingOf(text);
  Read(text, Parameter::Mirroring, data.mirror);
  Read(text, Parameter::FixedScale, data.fixedScale);
  if (full) ReadShape(text, standard, data);
  // A build without a ditto level counts as level 0. From `kQelFirstDittoLevelWithoutViewScale`
  // on, the view is not read, and its angle and scale keep the values already in `data`.
  if (options.dittoLevel.value_or(0) < kQelFirstDittoLevelWithoutViewScale) ReadView(feature, data);
  TurnToBeRead(text, privateText, data);
  AsRead(text.GetTextBoxDisplay(data.textBoxDisplay));
  ReadPriorities(data);
  if (standard) data.frameData.standard = FrameStandardOf(feature, standard->GetName());
  return kQelOk;
}

// The make-up wins over the space context. A view in space leaves `viewAngle` alone, and a view
// with neither changes nothing.
void QelDrwTextVisuExt::ReadViewPlacement(QelIView& view, QelDrwAnnotationVisuData& data) {
  if (const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(&view)) {
    data.viewAngle = static_cast<float>(makeUp->GetAngle());
    data.scale = static_cast<float>(makeUp->GetScale());
  } else if (const QelIDft3DViewContext_var context = &view) {
    const std::optional<double> scale = ScaleOf(*context);
    // An unusable ratio is reported but does not stop the build, which goes on at scale 1.
    if (!scale) QEL_REPORT("Ratio out of range");
    data.scale = static_cast<float>(scale.value_or(1));
    data.fixedScale = false;
  }
}

double QelDrwTextVisuExt::GetAnchorDeltaScale(int anchor) {
  using Modes = QelDrwAnnotDeltaValueModesToolbox;
  const QelIDrwEltInView_var element = this;
  if (!QEL_CHECK_HANDLE(element)) return 1;
  const QelIView_var view = element->GetView();
  const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(view);
  if (!makeUp) {
    const QelIDft3DViewContext_var context = view;
    return context ? ScaleOf(*context).value_or(1) : 1;
  }

  const double scale = makeUp->GetScale();
  const QelIDrwTextProperties_var textProperties = this;
  const QelIProperty_var properties = this;
  if (!QEL_CHECK_HANDLE(textProperties && properties)) return scale;
  const int version = GetAnnotationVersion();
  // Stays 0 unless the branch below reads it, so an older anchor whose deltas follow the view is
  // scaled even in a text of fixed scale. With a view scale of 2, a delta of 10 becomes 20, or
  // stays 10 when a fixed scale was read.
  int fixedScale = 0;
  // The mode stored for the anchor is consulted only for versions below
  // `kFirstVersionWithoutViewScale`.
  if (version >= Modes::kFirstVersionWithoutViewScale ||
      Modes::GetDeltaValueModesProp(*properties, version, anchor) ==
          Modes::Mode::WithoutViewScale) {
    AsRead(textProperties->GetScaleMode(fixedScale));
  }
  return fixedScale != 0 ? 1 : scale;
}
