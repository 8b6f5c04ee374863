/*
 * Builds the rep that shows a text and changes it in place afterwards. The rep is a bag with the
 * text as first child, then the frame if there is one, then the other line parts such as leaders;
 * the methods that apply graphic properties rely on this order. The normal and the ditto builds
 * share `BuildTextRep`, and a ditto then corrects the placement of the result. The type of the
 * frame is remembered from the build, because later property changes need it.
 */
#include "QelDrwTextVisuExt.h"

#include "GlossmarkSwitches.h"
#include "QelDrwCpxText2DBagRep.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwScaleMode.h"
#include "QelDrwTextModify.h"
#include "QelDrwTextRTFParserServices.h"
#include "QelDrwTextResetEditMode.h"
#include "QelDrwTextSwitchToEditMode.h"
#include "QelIAnnFrameContent.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnFrameRep.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

/// A text is drawn whatever its attributes give: one that cannot be read keeps the value it had.
void AsRead(QelResult result) { QelGoOn(result, "an attribute that is not read keeps its value"); }

using Type = QelVisPropertyType;

// Among the children of the bag, where the text comes first.
constexpr int kPositionAfterText = 2;

/// A ditto that shows its detail from behind would reverse a text that is to stay readable.
QelDrwMirrorCode MirroringUnder(const Qel3x3Matrix::Components& ditto, QelDrwMirrorCode mirroring) {
  // A negative cross product means that the ditto mirrors. Axes (-1, 0) and (0, 1) give -1 with a
  // negative x, so the text is reversed. A half turn, (-1, 0) and (0, -1), gives +1 and is not.
  // Axes that are merely swapped, (0, 1) and (1, 0), give -1 but have neither negative component,
  // so they are left alone too.
  const bool reversed =
      ditto.first.Cross(ditto.second) < 0 && (ditto.first.x < 0 || ditto.second.y < 0);
  constexpr int kFlip = static_cast<int>(QelDrwMirrorCode::UpsideDown);
  // The exclusive or toggles the flip, so a text that is already upside down loses it, and the
  // rest of the code is kept.
  return reversed ? QelDrwMirrorCode{static_cast<int>(mirroring) ^ kFlip} : mirroring;
}

bool KeepsSizeOnSheet(const QelIDrwTextProperties_var& properties) {
  if (!properties) return false;
  int mode = kQelKeepsSheetSize;
  const QelResult result = properties->GetScaleMode(mode);
  // `kQelNotUniform` has to be ruled out by itself: the mode starts as the one sought and would
  // otherwise pass for an answer.
  return QelSucceeded(result) && result != kQelNotUniform && mode == kQelKeepsSheetSize;
}

}  // namespace

QelRef<Qel2DRep> QelDrwTextVisuExt::BuildRep() {
  // `BuildTextRep` gives null when the bag cannot be initialised. An empty bag takes its place
  // here, whereas the ditto builds pass the null on.
  if (QelRef<Qel2DRep> rep = BuildTextRep({})) return rep;
  return QelMake<QelDrwCpxText2DBagRep>();
}

QelRef<Qel2DRep> QelDrwTextVisuExt::BuildTextRep(const QelDrwTextBuildOptions& options) {
  const auto bag = QelMake<QelDrwCpxText2DBagRep>();
  const QelIDrwText_var text = this;
  const QelIDrwPrivateText_var privateText = this;
  const QelIAnnFrameContentManager_var contents = this;
  if (!QEL_CHECK_HANDLE(text && privateText && contents)) return bag;
  QelIDftAnnDataFromStd_var standard;
  // A text that is not to be drawn gives an empty bag, which `ModifyRep` recognises by its lack of
  // children.
  if (!IsDrawable(options, standard)) return bag;

  QelDrwComplexTextVisuData data;
  QelListPtrQelDrwTextGroup* runs = nullptr;
  if (QelFailed(FillVisuData({GetImpl(), *text, *privateText}, standard.Get(), data,
                             /*full=*/true, options, runs))) {
    return bag;
  }
  // Has to follow `FillVisuData`, since it reads the version and the frame type from the data.
  FillAttributes(data);
  QelRef<Qel2DRep> content;
  QelRef<QelAnnFrameContentBehavior> behavior;
  const QelResult built =
      BuildFrameContentRep(contents.Get(), &data.wrappingWidth, content, behavior);
  if (!QEL_CHECK(QelSucceeded(built))) return bag;

  // The texts of a content leave their own tables in the shared header group, which asking for
  // the runs again gives back this text's.
  if (built != kQelFalse) {
    QelGoOn(privateText->GetListOfGroup(runs),
            "a text is drawn whatever goes wrong, if as nothing");
  }
  // The header group is shared, so it is fetched here, after the runs have been asked for again,
  // and not kept from an earlier step.
  if (QelFailed(bag->Init(runs, standard.Get(), data.frameData.textAttributes,
                          QelDrwTextRTFParserServices::GetHeaderGroup(), data, std::move(content),
                          std::move(behavior)))) {
    return {};
  }
  // `GetFrameLineValues` needs the type after this data is gone.
  _FrameType = data.frameData.type;
  // Without this test a bag that got no text would show its leaders alone.
  if (bag->GetChildCount() > 0) BuildLeadersRep(bag.Get(), standard.Get());
  return bag;
}

// While this is set, every text is drawn with it and its own element is not asked. It is a plain
// pointer shared by all instances, so whoever sets it must keep the standard alive as long as it
// is in use.
const QelIDftAnnDataFromStd* QelDrwTextVisuExt::_SharedStandard = nullptr;

bool QelDrwTextVisuExt::IsDrawable(const QelDrwTextBuildOptions& options,
                                   QelIDftAnnDataFromStd_var& standard) {
  const QelIActivateInternal_var activity = this;
  // A text that does not answer the activity interface counts as active.
  if (activity && !activity->IsActive()) return false;
  if (_SharedStandard) {
    standard = const_cast<QelIDftAnnDataFromStd*>(_SharedStandard);
    return true;
  }
  const QelIDftElementWithStandard_var element = this;
  if (!QEL_CHECK_HANDLE(element)) return false;
  standard = element->GetStandard();
  // Inside a ditto a missing standard is accepted, so the caller may go on with an empty handle.
  return QEL_CHECK_MSG(standard || options.dittoLevel, "No Standard found");
}

void QelDrwTextVisuExt::FillAttributes(QelDrwComplexTextVisuData& data) {
  QelDrwFrameData& frame = data.frameData;
  AsRead(GetTextAttributes(data.version, frame.textAttributes));
  if (!frame.filled || frame.type == QelDrwFrameType::None) return;

  // The fill starts from the attributes of the text, one priority lower, and keeps their colour if
  // none is read for it below.
  frame.fillAttributes = frame.textAttributes;
  frame.fillAttributes.DecreasePriority(1);
  const QelIVisProperties_var properties = this;
  if (!QEL_CHECK_HANDLE(properties)) return;
  QelVisPropertiesValues fill;
  AsRead(properties->GetPropertiesAtt(fill, Type::Color, QelVisGeometry::Fill,
                                      QelVisSubElement::FrameFill));
  if (fill.color) frame.fillAttributes.SetColorRGBA(fill.color->Opaque());
}

// There are three outcomes: `kQelFalse` when the text has no content, `kQelOk` with an empty rep
// when the content could not be built, and a failure when the manager is missing or a content
// reports success without a rep.
QelResult QelDrwTextVisuExt::BuildFrameContentRep(QelIAnnFrameContentManager* manager,
                                                  const float* wrappingWidth, QelRef<Qel2DRep>& rep,
                                                  QelRef<QelAnnFrameContentBehavior>& behavior) {
  QEL_REQUIRE_POINTER(manager);
  QelIAnnFrameContent_var content;
  if (QelFailed(manager->GetFrameContent(content))) return kQelFalse;
  QEL_REQUIRE_HANDLE(content);

  // A positive `_FakeWrapping` takes precedence over the width of the text: with 80 there and 50
  // in the data the content gets 80, with 0 it gets 50.
  const float cellWidth = QelDrwCpxText2DBagRep::_FakeWrapping;
  if (QelFailed(content->GetRep(rep, behavior, cellWidth > 0 ? &cellWidth : wrappingWidth))) {
    // Clears whatever the failed call left behind. The result is not `kQelFalse`, because the
    // content was asked and may have changed the shared header group, so the caller must fetch the
    // runs again.
    rep.Reset();
    behavior.Reset();
    return kQelOk;
  }
  QEL_REQUIRE_POINTER(rep);
  return kQelOk;
}

QelRepChange QelDrwTextVisuExt::ModifyRep(const QelNotification& notification) {
  // The colours of the characters lie in the runs, and only a new layout shows them.
  const auto* change = QelCast<QelModifyVisProperties>(&notification);
  if (change && QelIncludes(change->GetPropertyType(), Type::Color)) {
    return QelRepChange::NotHandled;
  }

  auto* bag = QelCast<QelDrwCpxText2DBagRep>(GetRep());
  // An empty bag has no placement to change, and must not come to show leaders alone.
  if (!bag || bag->GetChildCount() == 0) return QelDrwAnnotWithLeadVisuExt::ModifyRep(notification);

  if (const auto* move = QelCast<QelDrwTextModify>(&notification)) {
    MoveRep(*bag, move->Get3x3Matrix());
  } else if (QelCast<QelDrwTextSwitchToEditMode>(&notification)) {
    bag->SetEditMode();
  } else if (QelCast<QelDrwTextResetEditMode>(&notification)) {
    bag->ResetEditMode();
  } else {
    return QelDrwAnnotWithLeadVisuExt::ModifyRep(notification);
  }
  return QelRepChange::HandledInPlace;
}

void QelDrwTextVisuExt::MoveRep(QelDrwCpxText2DBagRep& bag, const Qel3x3Matrix& position) {
  // The old translation gives way to that of the anchor before the new position is applied, so
  // moves do not add up. For a bag without rotation or scale and an anchor at the origin, moving
  // to (10, 0) and then to (20, 0) ends at (20, 0), not (30, 0).
  Qel3x3Matrix atOrigin = bag.GetMatrix().value_or(Qel3x3Matrix());
  atOrigin.SetTranslation(bag.GetAnchorTranslation());
  bag.SetMatrix(atOrigin * position);

  const QelIVisProperties_var properties = this;
  // The leaders are rebuilt once the matrix is set, and then need their line attributes again.
  if (BuildLeadersRep(&bag) < 1 || !properties) return;
  QelVisPropertiesValues values;
  GetLineGraphicAttribute(*properties, values);
  for (const QelRef<Qel2DRep>& child : bag.GetChildren()) {
    if (auto* leader = QelCast<QelDrwLeaderRep>(child.Get())) leader->ApplyVisProperties(values);
  }
}

void QelDrwTextVisuExt::UnreferenceRep() {
  QelDrwAnnotWithLeadVisuExt::UnreferenceRep();
  const QelIAnnFrameContentManager_var contents = this;
  QelIAnnFrameContent_var content;
  // `BuildFrameContentRep` had the content build a rep of its own, which is released here along
  // with that of the text. A text without content ends at this line.
  if (!QEL_CHECK_HANDLE(contents) || QelFailed(contents->GetFrameContent(content))) return;
  if (QEL_CHECK_HANDLE(content)) QEL_CHECK(QelSucceeded(content->ReleaseRep()));
}

bool QelDrwTextVisuExt::HasLineParts(Qel2DRep& rep) {
  const auto* bag = QelCast<Qel2DBagRep>(&rep);
  return bag && bag->GetChildCount() >= kPositionAfterText;
}

void QelDrwTextVisuExt::SetLineGraphicAttribute(Qel2DRep& rep, Type type,
                                                const QelVisPropertiesValues& values) {
  const auto* bag = QelCast<Qel2DBagRep>(&rep);
  if (!bag) return;
  // A frame takes position 2 and the other parts start at 3; without a frame they start at 2.
  int position = kPositionAfterText;
  if (auto* frame = QelCast<QelDrwAnnFrameRep>(bag->GetChild(position))) {
    ApplyToChild(*frame, type, GetFrameLineValues(type, values));
    ++position;
  }
  for (; position <= bag->GetChildCount(); ++position) {
    ApplyToChild(*bag->GetChild(position), type, values);
  }
}

// The values come in as a copy, so what is changed for the frame does not reach the leaders.
QelVisPropertiesValues QelDrwTextVisuExt::GetFrameLineValues(Type type,
                                                             QelVisPropertiesValues values) {
  const QelIVisProperties_var properties = this;
  if (properties && HasSeparateColors(GetAnnotationVersion())) {
    for (const Type own : {Type::Color, Type::LineType, Type::Width}) {
      AsRead(properties->GetPropertiesAtt(values, own, QelVisGeometry::Lines,
                                          QelVisSubElement::FrameLines));
    }
  }
  // Comes after the frame's own properties, so that a line type imposed by the kind of frame wins
  // over one that was set.
  const std::optional<int> imposed = QelDrwAnnFrameRep::GetImposedLineType(_FrameType);
  if (imposed && QelIncludes(type, Type::LineType)) values.lineType = imposed;
  return values;
}

void QelDrwTextVisuExt::SetMeshGraphicAttribute(Qel2DRep& rep, Type,
                                                const QelVisPropertiesValues& values) {
  const auto* bag = QelCast<Qel2DBagRep>(&rep);
  auto* frame = bag ? QelCast<QelDrwAnnFrameRep>(bag->GetChild(kPositionAfterText)) : nullptr;
  if (frame) frame->ApplyMeshVisProperties(values);
}

int QelDrwTextVisuExt::GetAnnotationVersion() {
  const QelIDrwPrivateText_var text = this;
  // The version stays 0 when it cannot be read.
  int version = 0;
  if (QEL_CHECK_HANDLE(text)) AsRead(text->GetVersion(version));
  return version;
}

QelRef<Qel2DRep> QelDrwTextVisuExt::BuildDittoRep(QelBaseUnknown* context,
                                                  const Qel3x3Matrix& matrix, int level) {
  return BuildInDitto(context, matrix, level, /*solveApplicativeValues=*/false);
}

QelRef<Qel2DRep> QelDrwTextVisuExt::BuildSolvedDittoRep(QelBaseUnknown* context,
                                                        const Qel3x3Matrix& matrix, int level) {
  return BuildInDitto(context, matrix, level, /*solveApplicativeValues=*/true);
}

QelRef<Qel2DRep> QelDrwTextVisuExt::BuildInDitto(QelBaseUnknown* context,
                                                 const Qel3x3Matrix& matrix, int level,
                                                 bool solveApplicativeValues) {
  QelRef<Qel2DRep> rep = BuildTextRep({solveApplicativeValues, level});
  if (rep)
    QelGoOn(ApplyDittoMatrix(context, rep.Get(), matrix, level),
            "a ditto places the rep as far as it goes");
  return rep;
}

QelResult QelDrwTextVisuExt::ApplyDittoMatrix(QelBaseUnknown*, Qel2DRep* rep,
                                              const Qel3x3Matrix& matrix, int) {
  auto* bag = QelCast<QelDrwCpxText2DBagRep>(rep);
  // A bag without a text rep has nothing to place and is left as it is, which is no failure.
  if (!bag || !bag->GetTextRep()) return kQelOk;
  // The order matters: the placement first, then the leaders that go with it, then the properties,
  // which must reach the new leaders as well.
  MakeUpForDitto(*bag, matrix);
  BuildLeadersRep(bag);

  const QelIVisProperties_var properties = this;
  if (!properties) return kQelOk;
  QelVisPropertiesValues values;
  AsRead(properties->GetPropertiesAtt(values, Type::All, QelVisGeometry::Lines,
                                      QelVisSubElement::Shapes));
  SetLineGraphicAttribute(*bag, Type::All, values);
  // The fill is read over the values of the lines, so the lines must have been served before. A
  // property that cannot be read keeps what the lines had.
  for (const Type type : {Type::Color, Type::Opacity}) {
    AsRead(properties->GetPropertiesAtt(values, type, QelVisGeometry::Fill,
                                        QelVisSubElement::FrameFill));
  }
  SetMeshGraphicAttribute(*bag, Type::All, values);
  return kQelOk;
}

void QelDrwTextVisuExt::MakeUpForDitto(QelDrwCpxText2DBagRep& bag, const Qel3x3Matrix& matrix) {
  const QelIDrwText_var text = this;
  const QelIDrwPrivateText_var privateText = this;
  if (!text || !privateText) return;
  int autoFlip = 0;
  int stored = 0;
  AsRead(text->GetTextParameter(QelDrwTextParameter::AutoFlip, autoFlip));
  AsRead(text->GetTextParameter(QelDrwTextParameter::Mirroring, stored));

  const Qel3x3Matrix::Components ditto = matrix.GetComponents();
  const QelDrwMirrorCode mirroring =
      autoFlip != 0 ? MirroringUnder(ditto, QelDrwMirrorCode{stored}) : QelDrwMirrorCode{stored};
  // The text turns with the view and with the first axis of the ditto: an axis of (0, 1) adds a
  // quarter turn to the view angle.
  const float dittoAngle = bag.GetViewAngle() + static_cast<float>(ditto.first.Angle());
  QelDrwMirrorCode shown = mirroring;
  float shownAngle = 0;
  const QelResult result = privateText->ComputeMirrorMode(
      autoFlip != 0, mirroring, bag.GetTextAngle(), text->GetOrientationReference(), dittoAngle,
      shown, shownAngle);
  bag.SetMirror(QelSucceeded(result) ? shown : mirroring);
  // The bag takes the difference from the text's own angle: a text at 30 degrees to be shown at
  // 210 gets 180.
  bag.SetOtherAngle(shownAngle - bag.GetTextAngle());
  // The length of the first axis is the scale of the ditto, so (0, 2) gives 2. Texts that do not
  // keep their size on the sheet are not given this scale.
  if (KeepsSizeOnSheet(this)) bag.SetOtherScale(ditto.first.Norm());
  // Comes last, when mirror, angle and scale have all been set.
  bag.EvaluateMatrix();
}
