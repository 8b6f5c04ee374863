/*
 * Turns a tolerance frame into its drawn form and keeps that form up to date. ComputeVisuData
 * gathers position, angles, scale, mirroring and display modes into one record, from which the bag
 * rep lays out the boxes and the leaders find their ends. BuildRep makes everything anew,
 * ModifyRep answers a text move by changing the matrix and rebuilding the leaders, and
 * BuildDittoRep corrects a fresh rep for the matrix of a ditto. The record is lent to the leader
 * methods through leaderData_, which is set just before BuildLeadersRep and reset just after it.
 */
#include "QelDftGDTVisuExt.h"

#include <algorithm>
#include <cmath>

#include "GlossmarkSwitches.h"
#include "QelAnnIndicatorSetRep.h"
#include "QelDftGDT2DBagRep.h"
#include "QelDftGDTKind.h"
#include "QelDrwBlankBackground.h"
#include "QelDrwComplexTextRep.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwTextModify.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelDrwAnnotDeltaValueModesToolbox.h"
#include "platform/annotation/QelDrwEarlierKinds.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelIProperty.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Data = QelDrwComplexTextVisuData;
using Parameter = QelDftGDTParameter;
using Type = QelVisPropertyType;

// Frames of these versions were drawn unmirrored whatever their text properties asked.
constexpr int kFirstVersionIgnoringMirror = 13;
// Both limits are inclusive: versions 13 to 17 ignore the request, while 12 and 18 keep the code
// that was read.
constexpr int kLastVersionIgnoringMirror = 17;
// From this version on, a frame whose text scale mode is linked is laid out at ratio 1 whatever
// the scale of its view's make-up.
constexpr int kFirstVersionWithLinkedScaleInView = 6;
constexpr int kFirstVersionWithDittoScale = 23;
// Older frames keep in a ditto the placement that BuildRep gave them.
constexpr int kFirstVersionWithDittoPlacement = 5;
// Frames from this version on keep their anchors in place when mirrored, and so their stubs.
constexpr int kFirstVersionWithFixedAnchors = 12;

// The children of a frame rep, from 0.
constexpr int kLinesChild = 1;
// GetChild counts from 1, so these two constants are compared with the position less 1.
constexpr int kSymbolsChild = 2;
// Those of an indicator set, from 1.
constexpr int kIndicatorMask = 1;
constexpr int kIndicatorGlyphs = 3;

// A failed read answers the fallback even if the call has already written something into the
// value.
int ReadParameter(QelIDftGDTModel& model, Parameter parameter, int fallback = 0) {
  int value = fallback;
  return QelSucceeded(model.GetParameter(parameter, value)) ? value : fallback;
}

// A failed read means no blanking, without passing through the mapping that a stored 0 goes
// through.
QelDrwBlankingDisplay BlankingOf(QelIDftGDTModel& model) {
  int blanking = 0;
  if (QelFailed(model.GetParameter(Parameter::Blanking, blanking)))
    return QelDrwBlankingDisplay::None;
  return QelDftGDTVisuExt::BlankingDisplayOf(blanking);
}

// Settles the mirror code by falling priority. A candidate already decided by the frame or by a 3D
// context wins; otherwise the text properties are asked, but only in a view that has a make-up or
// is a 2D detail. The text and view angles must already be in the data, because AutoFlip tests
// them.
void ReadMirror(QelBaseUnknown* frame, const QelIView_var& view, bool madeUp, int version,
                QelDftMirror candidate, Data& data) {
  if (candidate == QelDftMirror::Undecided && view && (madeUp || QelAnswers<QelI2DDetail>(view))) {
    const QelIDrwTextProperties_var properties = frame;
    auto mirroring = QelDrwMirroringDefinition::None;
    if (properties)
      QelGoOn(properties->GetMirroring(mirroring), "a field not read keeps its default");
    // The code lies one below the definition, so a definition of value 3 is stored as code 2. For
    // AutoFlip this is provisional: the angle test sets a candidate, whose own code then replaces
    // it.
    const int code = static_cast<int>(mirroring) - 1;
    data.mirror = QelDrwMirrorCode{code};
    if (mirroring == QelDrwMirroringDefinition::AutoFlip) {
      const bool reversed =
          QelDftAnnotationToolBox::AngleIsOutsideMirrorLimit(data.textAngle + data.viewAngle);
      candidate = reversed ? QelDftMirror::Both : QelDftMirror::None;
    }
  }
  // Still undecided here means that the text properties were not asked or hold a fixed definition.
  // The code already in the data then stands, except in the versions that ignore mirroring.
  if (candidate == QelDftMirror::Undecided) {
    if (version >= kFirstVersionIgnoringMirror && version <= kLastVersionIgnoringMirror) {
      data.mirror = QelDrwMirrorCode::None;
    }
    return;
  }
  const std::optional<QelDrwMirrorCode> mirror = QelDftGDTVisuExt::MirrorCodeOf(candidate);
  if (!QEL_CHECK_MSG(mirror, "Invalid mirror mode!")) return;
  data.mirror = *mirror;
}

// Runs before the view is looked at, since later steps test the version and ReadContext overrides
// the fixed scale. Unreadable parameters count as 0, apart from the text box display, which falls
// back to Value.
void ReadModel(QelIDftGDTModel& model, Data& data) {
  data.blankingDisplay = BlankingOf(model);
  data.glyphMode = ReadParameter(model, Parameter::FontPitch);
  data.fixedScale = ReadParameter(model, Parameter::LinkedScale) != 0;
  data.textBoxDisplay = QelDftTextBoxDisplay{ReadParameter(
      model, Parameter::TextBoxDisplay, static_cast<int>(QelDftTextBoxDisplay::Value))};
  data.version = ReadParameter(model, Parameter::Version);
}

/// The ratio of a frame shown in space; the context may also decide the mirroring.
double ReadContext(QelIDft3DViewContext& context, QelDftMirror& candidate, Data& data) {
  double scale = context.GetRatio();
  // A ratio equal to either limit is accepted; one beyond them is reported and replaced by 1.
  if (scale < GetDrwTolerance(QelDrwTolerance::MinRatio) ||
      scale > GetDrwTolerance(QelDrwTolerance::MaxRatio)) {
    QEL_REPORT("Ratio out of range");
    scale = 1;
  }
  data.fixedScale = false;
  auto mirror = QelDftMirror::None;
  // The context is asked only when the frame has no mirroring of its own. A value outside None to
  // Both is reported and taken as None, while a failed call leaves the choice to ReadMirror.
  if (candidate == QelDftMirror::Undecided && QelSucceeded(context.GetMirror(mirror))) {
    const bool known = mirror >= QelDftMirror::None && mirror <= QelDftMirror::Both;
    if (!known) QEL_REPORT("Invalid values for QelDft3DContext!");
    candidate = known ? mirror : QelDftMirror::None;
  }
  // The scale is the inverse of the context's ratio: a ratio of 4 draws the frame at 0.25.
  return 1 / scale;
}

// Missing text properties and a failed read both count as not linked, so the view's scale then
// applies.
bool LinksScale(QelBaseUnknown* frame) {
  const QelIDrwTextProperties_var properties = frame;
  int linked = 0;
  return properties && QelSucceeded(properties->GetScaleMode(linked)) && linked != 0;
}

bool IsOnDimension(const QelIDrwAssociativeReference_var& link) {
  const QelBaseUnknown_var element = link ? link->GetElement() : nullptr;
  return element && QelAnswers<QelIDrwDimDimension>(element);
}

}  // namespace

// The order of the steps matters. The version has to be known before the scale is settled, the
// view's angle before the text angle, and the mirroring comes after both angles. An early return
// leaves the record partly filled, and the callers here go on with it.
QelResult QelDftGDTVisuExt::ComputeVisuData(QelIDftGDT* frame, int level, Data& data) {
  if (!frame) return kQelFail;
  double position[2] = {0, 0};
  QelGoOn(frame->GetPosition(position), "a field not read keeps its default");
  data.positionX = static_cast<float>(position[0]);
  data.positionY = static_cast<float>(position[1]);
  // Set before the read, so that a frame whose anchor cannot be read hangs from anchor 1.
  data.anchorPoint = 1;

  const QelIDrwTextProperties_var properties = frame;
  QEL_REQUIRE_HANDLE(properties);
  QelGoOn(properties->GetAnchorPoint(data.anchorPoint), "a field not read keeps its default");

  const QelIDftGDTModel_var model = frame;
  QEL_REQUIRE_HANDLE(model);
  ReadModel(*model, data);
  data.markedForLinking = QelDrwAnnotVersioningToolbox::IsMarkedForTTCLinking(frame);

  const QelIDftElementWithStandard_var withStandard = frame;
  QEL_REQUIRE_HANDLE(withStandard);
  if (const QelIDftAnnDataFromStd_var standard = withStandard->GetStandard()) {
    data.blankingMargin = BlankingMarginAroundValue(standard.Get());
  }

  const QelIDrwAnnotationComponent_var component = frame;
  QEL_REQUIRE_HANDLE(component);
  // The orientation is stored in degrees and used in radians from here on, so 90 becomes about
  // 1.571.
  double angle = component->GetOrientation() * QelDegreeToRadian;
  double viewAngle = 0, ratio = 1;
  const QelIDrwEltInView_var inView = component;
  QEL_REQUIRE_HANDLE(inView);

  auto candidate = QelDftMirror::Undecided;
  if (const QelIAnnMirrorable_var mirrorable = frame) candidate = mirrorable->GetMirror();
  const QelIView_var view = inView->GetView();
  const QelIDftViewMakeUp_var makeUp = view ? QelDftModelToolbox::FindMakeup(view) : nullptr;
  // The make-up takes precedence, and only a view without one is tried as a 3D context. With
  // neither, the view angle stays 0 and the ratio 1.
  if (makeUp) {
    viewAngle = makeUp->GetAngle();
    ratio = makeUp->GetScale();
    if (data.version >= kFirstVersionWithLinkedScaleInView && LinksScale(frame)) ratio = 1;
  } else if (const QelIDft3DViewContext_var context = view) {
    ratio = ReadContext(*context, candidate, data);
  }

  data.orientationReference = component->GetOrientationReference();
  // A frame oriented to the sheet must not turn with its view. At 30 degrees in a view turned by
  // 90 it gets a text angle of -60, and the sum that the mirror test uses is 30 again.
  if (IsSheetOriented(data.orientationReference)) angle -= viewAngle;
  data.textAngle = static_cast<float>(angle);
  data.viewAngle = static_cast<float>(viewAngle);
  data.scale = static_cast<float>(ratio);
  // Replaces the ratio found above, whatever its source, so it has to come after it. BuildRep
  // passes level 0, BuildDittoRep the level of the ditto.
  if (level >= kQelFirstDittoLevelWithoutViewScale && data.version >= kFirstVersionWithDittoScale) {
    data.scale = 1;
  }
  ReadMirror(frame, view, static_cast<bool>(makeUp), data.version, candidate, data);

  if (const QelIDftElementWithLeader_var leaders = frame) {
    bool standard = false;
    QelGoOn(leaders->GetStandardBehavior(&standard), "a field not read keeps its default");
    data.standardBehavior = standard;
  }
  return kQelOk;
}

QelRef<Qel2DRep> QelDftGDTVisuExt::BuildRep() {
  // A frame that does not offer the activation interface counts as active.
  if (const QelIActivateInternal_var activity = this; activity && !activity->IsActive()) {
    return QelMake<QelDftGDT2DBagRep>();
  }
  auto bag = QelMake<QelDftGDT2DBagRep>();
  const QelIDftElementWithStandard_var withStandard = this;
  if (!QEL_CHECK_HANDLE(withStandard)) return bag;
  const QelIDftAnnDataFromStd_var standard = withStandard->GetStandard();
  if (!QEL_CHECK_MSG(standard, "No Standard found")) return bag;
  const QelIDftGDT_var frame = this;
  if (!QEL_CHECK_HANDLE(frame)) return bag;

  Data data;
  QelGoOn(ComputeVisuData(frame.Get(), 0, data),
          "the frame is laid out with whatever the block holds");
  if (QelFailed(bag->BuildFrame(frame.Get(), standard.Get(), data))) return {};
  // The leaders use the very data the boxes were laid out with. They come after BuildFrame because
  // GetFramePoints and GetAnchorPoints read the finished bag.
  leaderData_ = data;
  BuildLeadersRep(bag.Get());
  leaderData_.reset();
  return bag;
}

QelRepChange QelDftGDTVisuExt::ModifyRep(const QelNotification& notification) {
  const auto* move = QelCast<QelDrwTextModify>(&notification);
  if (!move) return QelDrwAnnotWithLeadVisuExt::ModifyRep(notification);
  auto* bag = QelCast<QelDftGDT2DBagRep>(GetRep());
  // With no frame rep, or one without a matrix, there is nothing to move, and the notification
  // still counts as handled.
  if (!bag || !bag->GetMatrix()) return QelRepChange::HandledInPlace;

  // The old translation is dropped before the move is applied. The notification carries the
  // frame's new position, not a shift, so keeping the old one would add the two: a frame going
  // from 10 to 15 would land at 25. Rotation and scale in the matrix are kept.
  Qel3x3Matrix atOrigin = *bag->GetMatrix();
  atOrigin.SetTranslation(bag->GetOriginOffset());
  bag->SetMatrix(atOrigin * move->Get3x3Matrix());

  const QelIVisProperties_var properties = this;
  // BuildLeaders stands first in the test so that the leaders are rebuilt even when there are no
  // properties to give them.
  if (BuildLeaders(*bag) < 1 || !properties) return QelRepChange::HandledInPlace;
  QelVisPropertiesValues values;
  GetLineGraphicAttribute(*properties, values);
  // Only the leaders are new here; the boxes and texts still carry their properties from the last
  // full build.
  for (const QelRef<Qel2DRep>& child : bag->GetChildren()) {
    if (auto* leader = QelCast<QelDrwLeaderRep>(child.Get())) leader->ApplyVisProperties(values);
  }
  return QelRepChange::HandledInPlace;
}

// Computes the data afresh, because the frame may have moved since its rep was built.
int QelDftGDTVisuExt::BuildLeaders(Qel2DBagRep& bag) {
  const QelIDftGDT_var frame = this;
  Data data;
  if (frame)
    QelGoOn(ComputeVisuData(frame.Get(), 0, data),
            "the frame is laid out with whatever the block holds");
  leaderData_ = data;
  const int count = BuildLeadersRep(&bag);
  leaderData_.reset();
  return count;
}

QelRef<Qel2DRep> QelDftGDTVisuExt::BuildDittoRep(QelBaseUnknown*, const Qel3x3Matrix& matrix,
                                                 int level) {
  QelRef<Qel2DRep> rep = BuildRep();
  auto* bag = QelCast<QelDftGDT2DBagRep>(rep.Get());
  if (!bag) return rep;
  const QelIDftGDT_var frame = this;
  if (frame && GetAnnotationVersion() >= kFirstVersionWithDittoPlacement) {
    const Qel3x3Matrix::Components axes = matrix.GetComponents();
    // The first axis of the matrix gives both corrections, its length the scale and its direction
    // the angle. An axis of (0, 2) means scale 2 and a turn of 90 degrees.
    const double scale = axes.first.Norm();
    const double angle = std::atan2(axes.first.y, axes.first.x);
    const QelIDrwAnnotationComponent_var component = this;
    if (component && component->GetOrientationReference() == DftOrientationReference::Sheet) {
      // The opposite angle cancels the turn of the ditto, so a sheet-oriented frame keeps its
      // direction.
      bag->SetAngleCorrection(static_cast<float>(-angle));
    }
    const QelIDrwTextProperties_var properties = this;
    int linked = 0;
    const QelResult read = properties ? properties->GetScaleMode(linked) : kQelFail;
    // Only a mode that was read, is the same throughout and is not linked lets the ditto's scale
    // correct the frame. The mixed answer has its own test because it gives no single mode to go
    // by.
    if (QelSucceeded(read) && read != kQelNotUniform && linked == 0) {
      bag->SetScaleCorrection(static_cast<float>(scale));
    }
    Data data;
    QelGoOn(ComputeVisuData(frame.Get(), level, data),
            "the frame is laid out with whatever the block holds");
    // The corrections are set before the placement is renewed. The leaders that BuildRep made
    // belong to the former placement, so they are built again from the data for this level.
    bag->UpdatePlacement(frame.Get(), data);
    leaderData_ = data;
    BuildLeadersRep(bag);
    leaderData_.reset();
  }
  // Done last, so that the leaders just rebuilt receive the line properties too.
  if (const QelIVisProperties_var properties = this) {
    QelVisPropertiesValues values;
    QelGoOn(properties->GetPropertiesAtt(values, Type::All, QelVisGeometry::Lines,
                                         QelVisSubElement::Whole),
            "the ditto rep keeps its colours where the read fails");
    SetLineGraphicAttribute(*bag, Type::All, values);
  }
  return rep;
}

void QelDftGDTVisuExt::GetLineGraphicAttribute(QelIVisProperties& properties,
                                               QelVisPropertiesValues& values) {
  // Names QelExtIVisu directly, so an override in the direct base class would not run.
  QelExtIVisu::GetLineGraphicAttribute(properties, values);
}

// Shares the values out among the children by role: the first ones are known by their position,
// the others by their class. Changing the order in which children are put into the bag therefore
// changes who gets which colour.
void QelDftGDTVisuExt::SetLineGraphicAttribute(Qel2DRep& rep, Type type,
                                               const QelVisPropertiesValues& values) {
  auto* bag = QelCast<Qel2DBagRep>(&rep);
  if (!bag) return;
  const QelIVisProperties_var properties = this;
  if (!QEL_CHECK_HANDLE(properties)) return;
  // Both start as copies of the given values, which thus serve frames without separate colours as
  // well as reads that fail.
  QelVisPropertiesValues texts = values, lines = values;
  if (HasSeparateColors(GetAnnotationVersion())) {
    QelGoOn(properties->GetPropertiesAtt(texts, Type::Color, QelVisGeometry::Lines,
                                         QelVisSubElement::Texts),
            "a value not read keeps the one given");
    for (const Type own : {Type::Color, Type::Width, Type::LineType}) {
      QelGoOn(properties->GetPropertiesAtt(lines, own, QelVisGeometry::Lines,
                                           QelVisSubElement::FrameLines),
              "a value not read keeps the one given");
    }
  }
  const auto applyLines = [&](Qel2DRep& child) {
    // The lines may hold more than was asked for, since their three properties are read whatever
    // the type; this test lets through only what the caller wants changed.
    for (const Type own : {Type::Color, Type::Width, Type::LineType}) {
      if (QelIncludes(type, own)) child.ApplyLineProperties(own, lines);
    }
  };
  const auto applyTexts = [&](Qel2DRep& child) {
    // Texts take the colour alone, so a change of width or line type does not reach them.
    if (QelIncludes(type, Type::Color)) child.ApplyLineProperties(Type::Color, texts);
  };
  for (int position = 1; position <= bag->GetChildCount(); ++position) {
    Qel2DRep& child = *bag->GetChild(position);
    if (position - 1 == kLinesChild) {
      applyLines(child);
    } else if (position - 1 == kSymbolsChild || QelCast<QelDrwComplexTextRep>(&child)) {
      applyTexts(child);
    } else if (QelCast<QelDrwLeaderRep>(&child)) {
      // Leaders take the values as given, not the separate ones of the frame's lines.
      ApplyToChild(child, type, values);
    } else if (auto* indicators = QelCast<QelAnnIndicatorSetRep>(&child)) {
      // The mask, the shapes, the glyphs and the captions of the indicators.
      for (int inner = indicators->GetChildCount(); inner >= 1; --inner) {
        Qel2DRep& part = *indicators->GetChild(inner);
        if (inner == kIndicatorGlyphs || QelCast<QelDrwComplexTextRep>(&part)) {
          applyTexts(part);
        } else if (inner == kIndicatorMask) {
          part.ApplyLineProperties(type, lines);
        } else {
          // The shapes get colour and width one by one; their line type is left to the call on the
          // whole set below.
          for (const Type own : {Type::Color, Type::Width}) {
            if (QelIncludes(type, own)) part.ApplyLineProperties(own, lines);
          }
        }
      }
      if (QelIncludes(type, Type::LineType)) indicators->ApplyLineProperties(Type::LineType, lines);
    } else {
      child.ApplyLineProperties(type, values);
    }
  }
}

// A symbol type below None means that the leader names no symbol, and one is then derived from the
// standard and from what the leader is attached to. A symbol the leader does name is kept.
QelResult QelDftGDTVisuExt::GetLeaderSymbol(QelDrwStandardCode standard, QelIDrwLeader& leader,
                                            QelDrwLeaderRepData::End& head) {
  head.symbol = leader.GetSymbolType();
  if (head.symbol < QelSymbolType::None) {
    // Every standard other than Ansi is treated as ISO here.
    const auto name =
        standard == QelDrwStandardCode::Ansi ? DftStandardName_ASME : DftStandardName_ISO;
    const int version = GetAnnotationVersion();
    bool attached = false, onDimension = false;
    for (const QelIDrwAssociativeReference_var& link :
         {QelIDrwAssociativeReference_var(leader.GetPointAssoc()),
          QelIDrwAssociativeReference_var(leader.GetOrientAssoc())}) {
      if (!link) continue;
      attached = true;
      // Version 0, which is also the answer for a frame without a model, gets the default symbol
      // even on a dimension.
      onDimension = onDimension || (version > 0 && IsOnDimension(link));
    }
    // A leader onto a dimension meets its extension line, where an arrow would say too much.
    head.symbol = onDimension ? QelSymbolType::None
                              : QelDftAnnotationToolBox::GetDefaultSymbolLeader(*kGDTKind.type,
                                                                                name, attached);
  }
  head.size = {0, 0};
  // The size depends on the symbol, so it is asked for only once the symbol is settled.
  head.size = QelTextBasicServices::GetSymbolStandard(this, head.symbol);
  return kQelOk;
}

// Ends the leader's path with a stub: first the point where the stub begins, then the anchor
// itself. The bend is the position of the stub's first point, counted from 1, so a path that had 2
// points gets bend 3 and ends with 4.
QelResult QelDftGDTVisuExt::AddAnchorPoints(const Anchors& anchors, LeaderPath& path) {
  const int count = anchors.points.Size();
  // Anchor 0 is valid and asks for the nearest one. A number above the count of directions is
  // refused, as are an empty path and an empty list of anchors.
  if (path.points.empty() || path.anchor < 0 || path.anchor > anchors.directions.Size() ||
      anchors.directions.Size() > anchors.deltas.Size() || count == 0) {
    return kQelFail;
  }
  int used = path.anchor;
  if (used == 0) {
    // The nearest to the leader's last point; of two as near, the later.
    const QelMathPoint2D end = path.points.back();
    double best = std::numeric_limits<double>::max();
    for (int index = 1; index <= count; ++index) {
      const double distance = anchors.points[index].DistanceTo(end);
      if (distance <= best) {
        best = distance;
        used = index;
      }
    }
  }
  // A leader's end that lies nowhere (not a number) is near to no anchor.
  if (used < 1) return kQelFail;
  // There may be more directions than points, so an anchor that passed the first test can still
  // lie too high: with 12 directions and 9 points, 12 becomes 9. The path keeps the corrected
  // number.
  used = std::min(used, count);
  path.anchor = used;

  Data data;
  // Filled while this class builds its leaders; at other times the data is computed for this one
  // call.
  if (leaderData_) {
    data = *leaderData_;
  } else if (const QelIDftGDT_var frame = this) {
    QelGoOn(ComputeVisuData(frame.Get(), 0, data),
            "the frame is laid out with whatever the block holds");
  }
  QelMathVector2D direction;
  if (anchors.directions.HasPosition(used)) direction = anchors.directions[used];
  using enum QelDrwMirrorCode;
  // In these versions the stub turns round with the mirrored frame. A direction of (1, 0) becomes
  // (-1, 0) from left to right, but stays as it is upside down because its y is 0.
  if (data.version < kFirstVersionWithFixedAnchors) {
    if ((data.mirror == LeftToRight || data.mirror == Both) && direction.x != 0) {
      direction = -direction;
    }
    if ((data.mirror == UpsideDown || data.mirror == Both) && direction.y != 0) {
      direction = -direction;
    }
  }
  const QelMathPoint2D anchor = anchors.points[used];
  const double delta = anchors.deltas.HasPosition(used) ? anchors.deltas[used] : 0;
  const double scale = GetDeltaScale(path.anchor, data);
  // With a direction of length 1, a delta of 5 at scale 0.5 puts the stub's start 2.5 from the
  // anchor. Without a delta both points coincide and the stub has no length.
  path.points.push_back(anchors.deltas.HasPosition(used) ? anchor + direction * (delta * scale)
                                                         : anchor);
  path.bend = static_cast<int>(path.points.size());
  path.points.push_back(anchor);
  return kQelOk;
}

// The delta follows the frame's scale, except in two cases: without a view it is used as stored,
// and outside a 3D context it is also left alone when its mode is WithoutViewScale and the text
// scale is linked.
double QelDftGDTVisuExt::GetDeltaScale(int anchor, const Data& data) {
  const QelIDrwEltInView_var inView = this;
  const QelIView_var view = inView ? inView->GetView() : nullptr;
  if (!view) return 1;
  double scale = data.scale;
  if (QelAnswers<QelIDft3DViewContext>(view)) return scale;
  const QelIProperty_var properties = this;
  if (!properties) return scale;
  using Modes = QelDrwAnnotDeltaValueModesToolbox;
  const bool inViewUnits = Modes::GetDeltaValueModesProp(*properties, data.version, anchor) ==
                           Modes::Mode::WithoutViewScale;
  return inViewUnits && LinksScale(GetImpl()) ? 1 : scale;
}

QelResult QelDftGDTVisuExt::AddLeaderRep(Qel2DBagRep& bag, QelDrwLeaderRepData& data) {
  if (data.points.empty() || !QelCast<QelDftGDT2DBagRep>(&bag)) return kQelFail;
  const QelIDftAnnDataFromStd_var standard = QelTextBasicServices::GetAnnStandard(this);
  // Without a standard the leader is still added, with whatever standard its data already held.
  if (standard) data.standard = standard.Get();
  return AddLeaderRepToBagRep(bag, data);
}

void QelDftGDTVisuExt::RemoveLeaderReps(Qel2DBagRep& bag, int count) {
  auto* frame = QelCast<QelDftGDT2DBagRep>(&bag);
  if (frame && count > 0) frame->RemoveLeaderReps(count);
}

int QelDftGDTVisuExt::GetAnnotationVersion() {
  const QelIDftGDTModel_var model = this;
  // A frame without a model answers 0 and is thus treated as older than every version limit used
  // here.
  return model ? ReadParameter(*model, Parameter::Version) : 0;
}

QelList<QelMathPoint2D> QelDftGDTVisuExt::GetFramePoints(Qel2DBagRep& bag) {
  QelList<QelMathPoint2D> points;
  std::vector<int> corners;
  if (const auto* frame = QelCast<QelDftGDT2DBagRep>(&bag))
    QelGoOn(frame->GetContour(points, corners), "a frame without a contour gives no points");
  return points;
}

QelList<QelMathPoint2D> QelDftGDTVisuExt::GetAnchorPoints(Qel2DBagRep& bag, QelDrwStandardCode,
                                                          bool) {
  QelList<QelMathPoint2D> points;
  // The standard and its behaviour are not consulted: the anchors are those of the frame as it is
  // laid out.
  if (const auto* frame = QelCast<QelDftGDT2DBagRep>(&bag))
    QelGoOn(frame->GetLeaderAnchorPoints(points), "a frame without anchors gives no points");
  return points;
}

QEL_BIND_TIE(DfDftGDT, QelI2DGeoVisu, QelDftGDTVisuExt);
QEL_BIND_TIE(DfDftGDT, QelIDftDittoVisu, QelDftGDTVisuExt);
