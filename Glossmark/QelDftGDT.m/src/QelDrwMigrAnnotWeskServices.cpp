/*
 * Builds a current tolerance frame in the view of an earlier one and carries the content over. The
 * view's factory makes the empty frame first; then the rows are written through its text ranges,
 * and after them come colour, leaders, text properties and links. Links elsewhere in the view that
 * are attached to the earlier frame are re-attached to the new one, so the earlier frame loses
 * them. Errors are returned only up to the creation of the frame; later steps skip what fails.
 */
#include "QelDrwMigrAnnotWeskServices.h"

#include "GlossmarkLimits.h"
#include "QelAnnPartProperties.h"
#include "QelDftGDTEarlierType.h"
#include "QelDftGDTFactory.h"
#include "QelDftGDTGlyphs.h"
#include "QelDrwAssociativeLinks.h"
#include "QelDrwMigrateExt.h"

#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

// The copy of an earlier frame takes what it can: a text, a property or a link that the new frame
// does not take is skipped, and the copy answers 0 once the new frame exists.

constexpr double kEarlierCharacterSpacing = 0.2;

void Connect(const QelIDrwSubscriber_var& link) {
  if (link && !link->IsConnected()) QelGoOn(link->DoConnection(), "the copy takes what it can");
}

// Box 0 goes through `AddRow`, which creates the row's first box or hands out the one it has.
// `InsertBox` only appends behind the last box, so the boxes of a row have to be written in
// ascending order. Without a range the text is dropped.
void WriteText(QelIDftGDT& frame, int row, int box, const QelUnicodeString& text) {
  QelIDftTextRange_var range;
  if (box == 0) {
    QelGoOn(frame.AddRow(row, range.Out()), "the copy takes what it can");
  } else {
    QelGoOn(frame.InsertBox(row, box, range.Out()), "the copy takes what it can");
  }
  if (range) QelGoOn(range->SetString(text.ToWide().c_str()), "the copy takes what it can");
}

void MigrRows(QelIDrwGDT& earlier, QelIDftGDT& frame) {
  for (int row = 1; row <= earlier.GetNbRow(); ++row) {
    QelTakeEarlierToleranceType(frame, row, earlier.GetType(row));
    const int references = earlier.GetNbBox(row);
    // The count leaves out box 0, hence the `<=`: a count of 2 gives boxes 0, 1 and 2, three texts
    // in all. Box 0 has to come first, because it makes a row of type 0 count as defined, which
    // `InsertBox` requires.
    for (int box = 0; box <= references; ++box) {
      QelDrwGDTValueType type = QelDrwGDTValueType::None;
      QelUnicodeString value;
      QelDrwGDTModifier modifier = QelDrwGDTModifier::None;
      // Only box 0 has a value type; for the others it stays `None` and the text is composed from
      // value and modifier alone.
      if (box == 0) {
        earlier.GetValue(row, type, value, modifier);
      } else {
        earlier.GetString(row, box, value, modifier);
      }
      WriteText(frame, row, box, QelDftGDTGlyphs::Compose(type, value, modifier));
    }
  }
}

// The lines of the new frame take the text colour of the earlier one. An earlier frame without
// text properties leaves the new frame's look untouched, and the alpha that is read is not passed
// on.
void MigrVisProp(const QelIVisProperties_var& from, const QelIVisProperties_var& to) {
  const QelIDrwTextProperties_var text = from;
  if (!from || !to || !text) return;
  unsigned red = 0, green = 0, blue = 0, alpha = 0;
  QelGoOn(text->GetColor(red, green, blue, alpha), "the copy takes what it can");
  QelVisPropertiesValues values{.color = QelAnnPartProperties::ColorOf(red, green, blue)};
  QelGoOn(to->SetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines),
          "the copy takes what it can");
  values.width = 1;
  QelGoOn(to->SetPropertiesAtt(values, QelVisPropertyType::LineType, QelVisGeometry::Lines),
          "the copy takes what it can");
}

/// Copies of the leaders, without their anchor points.
void MigrLeaderData(const QelIDrwEltWithLeader_var& from, const QelIDrwEltWithLeader_var& to) {
  if (!from || !to) return;
  const QelIContainer_var container = QelAnnViewContAccessTool::GetDrwCont(from);
  for (int index = 1; index <= from->GetNbLeader(); ++index) {
    QelDrwMigrateExt::CopyLeader(from->GetLeader(index), container, to);
  }
}

void MigrTextProp(const QelIDrwTextProperties_var& from, const QelIDrwTextProperties_var& to) {
  if (!from || !to) return;
  QelGoOn(to->SetValue(from), "the copy takes what it can");
  // Set after `SetValue`, so that the fixed spacing holds whatever the copied properties brought
  // along.
  QelGoOn(to->SetCharacterSpacing(kEarlierCharacterSpacing), "the copy takes what it can");
}

// Moves a link only if its element is `from` itself; a missing link or one on another element is
// left alone.
void AttachIfOn(const QelIDrwAssociativeReference_var& link, const QelBaseUnknown_var& from,
                const QelBaseUnknown_var& to) {
  if (link && link->GetElement() == from) QelGoOn(link->Attach(to), "the copy takes what it can");
}

/// The leaders on a leader, as deep as leaders can be put on leaders.
void MigrPointedAssocLeadersOfLeader(const QelIDrwLeader_var& leader,
                                     const QelBaseUnknown_var& from, const QelBaseUnknown_var& to) {
  struct Pending {
    QelIDrwEltWithLeader_var carrier;
    int depth;
  };
  // A stack instead of recursion; the leader handed in is the carrier of depth 1, and its own
  // links are the caller's business.
  std::vector<Pending> pending{{leader, 1}};
  while (!pending.empty()) {
    const Pending next = pending.back();
    pending.pop_back();
    for (int i = 1; next.carrier && i <= next.carrier->GetNbLeader(); ++i) {
      const QelIDrwLeader_var child = next.carrier->GetLeader(i);
      if (!child) continue;
      AttachIfOn(child->GetPointAssoc(), from, to);
      AttachIfOn(child->GetOrientAssoc(), from, to);
      // Children are re-attached at every depth visited, but entered only below the limit. With a
      // limit of 3, the leaders on a carrier of depth 3 still have their links moved, while what
      // sits on them is not looked at. The limit also ends the walk if leaders should refer to
      // each other in a circle.
      if (next.depth < kMaxLeaderNesting) pending.push_back({child, next.depth + 1});
    }
  }
}

/// Whatever in the view follows the earlier frame follows the new one.
QelResult MigrPointedAssoc(const QelISpecObject_var& from, const QelISpecObject_var& to) {
  const QelIDrwEltInView_var element = from;
  const QelIView_var view = element ? element->GetView() : nullptr;
  const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  // Without a view or its dress-up there is no list to search; the caller goes on with the
  // remaining steps all the same.
  if (!dressUp) return kQelFail;
  for (const QelISpecObject_var& member : dressUp->ListAnnotations()) {
    const QelIDrwAnnotation_var annotation = member;
    if (!annotation) continue;
    const QelDrwAssociativeLinks links(*annotation);
    AttachIfOn(links.position, from, to);
    AttachIfOn(links.orientation, from, to);
    const QelIDrwEltWithLeader_var leaders = member;
    for (int i = 1; leaders && i <= leaders->GetNbLeader(); ++i) {
      const QelIDrwLeader_var leader = leaders->GetLeader(i);
      if (!leader) continue;
      AttachIfOn(leader->GetPointAssoc(), from, to);
      AttachIfOn(leader->GetOrientAssoc(), from, to);
      MigrPointedAssocLeadersOfLeader(leader, from, to);
    }
  }
  return kQelOk;
}

/// The orientation and the links; the position is the factory's.
void MigrAnnotationData(const QelIDrwAnnotation_var& from, const QelIDrwAnnotation_var& to) {
  if (!from || !to) return;
  to->SetOrientation(from->GetOrientation());
  const QelIContainer_var container = QelAnnViewContAccessTool::GetDrwCont(to);
  const QelDrwAssociativeLinks links(*from);
  // The new frame gets link objects of its own, made in its own container, so the earlier frame
  // keeps its links. A link is set on the frame first and connected afterwards.
  if (const QelIDrwAssociativePosition_var position =
          InstanciateForCopy(links.position, container)) {
    QelGoOn(to->SetAssociativePosition(position), "the copy takes what it can");
    Connect(position);
  }
  if (const QelIDrwAssociativeOrientation_var orientation =
          InstanciateForCopy(links.orientation, container)) {
    QelGoOn(to->SetAssociativeOrientation(orientation), "the copy takes what it can");
    Connect(orientation);
  }
}

// The arguments are converted to the interface that a step needs, and a step skips itself when
// either side lacks it. The frame's own links come last, so the walk over the view in
// `MigrPointedAssoc` does not meet them.
void MigrGeneral(const QelISpecObject_var& from, const QelISpecObject_var& to) {
  MigrVisProp(from, to);
  MigrLeaderData(from, to);
  MigrTextProp(from, to);
  QelGoOn(MigrPointedAssoc(from, to), "the copy takes what it can");
  MigrAnnotationData(from, to);
}

}  // namespace

QelResult QelDrwMigrAnnotWeskServices::MigrGDT(QelIDrwGDT* oldFrame, QelIDftGDT** newFrame) {
  if (!oldFrame || !newFrame) return kQelInvalidArg;
  const QelIDrwEltInView_var element = oldFrame;
  const QelIDftAnnotationFactory_var factory = element ? element->GetView() : nullptr;
  if (!factory) return kQelFail;
  double position[2] = {0, 0};
  oldFrame->GetPosition(position[0], position[1]);
  QelIDftLeader_var leader;
  QelGoOn(factory->CreateDftGDT(QelDftGDTFactory::kNoLeader, position, position, leader.Out(),
                                newFrame),
          "the frame, made or not, is looked at next");
  // The pointer decides, not the factory's result: a frame that comes with an error code is still
  // filled.
  if (!*newFrame) return kQelFail;

  MigrRows(*oldFrame, **newFrame);
  MigrGeneral(oldFrame, *newFrame);
  // Sent once, after rows, look and links are in place, so that the display is not told of a
  // half-filled frame here.
  QelDfsVisuEventsToolbox::DispatchModify(*newFrame);
  return kQelOk;
}
