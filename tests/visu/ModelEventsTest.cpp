/*
 * Follows features from a change to the picture: an event marks reps as out of date, and the next
 * GiveRep rebuilds them. A test class that counts its builds and moves stands in for a real
 * feature, and a fixture links two of them so that the parent shows the child. The same pair
 * serves the tests of event routing, deletion, cycles, picking and graphic properties.
 */
#include "platform/feature/QelDocument.h"
#include "platform/feature/QelLateType.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelILineicGraphicProperties.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/support/Recorder.h"
#include "tests/support/Test.h"

namespace {

using Events = QelDfsVisuEventsToolbox;
using enum QelVisPropertyType;

constexpr QelColor kRed{255, 0, 0};
constexpr QelColor kBlue{0, 0, 255};

/// Draws a dashed segment and the reps of the features that it is told to show.
class FigureVisu : public QelExtIVisu {
  QEL_CLASS(FigureVisu, QelExtIVisu);

 public:
  QelRef<Qel2DRep> BuildRep() override {
    ++builds;
    QelGraphicAttributeSet dashed;
    dashed.SetLineType(kQelDashedLine);
    // The own line goes into the bag before any shown feature, so it is stroke 0 when the figure
    // is recorded.
    const auto line = QelMake<Qel2DCustomRep>();
    line->Add<Qel2DLineGP>(dashed, QelMathPoint2D{}, QelMathPoint2D{1, 0});
    const auto bag = QelMake<Qel2DBagRep>();
    bag->AddChild(line);
    for (const auto& other : shown) {
      // A weak handle is empty once its feature is gone, so the figure is then drawn without it.
      if (other) bag->AddChild(other.Get()->GiveRep());
    }
    return bag;
  }

  QelRepChange ModifyRep(const QelNotification& notification) override {
    // Only a geometry change is taken in place. Any other notification is declined, which leaves
    // the rep to be rebuilt.
    const bool isMove = QelCast<QelModifyGeometry>(&notification);
    moves += isMove;
    return isMove ? QelRepChange::HandledInPlace : QelRepChange::NotHandled;
  }

  // The handles are weak, so figures that show each other do not keep each other alive.
  std::vector<QelWeakHandle<FigureVisu>> shown;
  int builds = 0;
  int moves = 0;
};

// Instances of the late type answer to QelI2DGeoVisu through FigureVisu, which is what lets
// MakeFigure cast the result back.
QEL_BIND("VisuFigure", QelI2DGeoVisu, FigureVisu);

class Figures : public testing::Test {
 protected:
  Figures() {
    parent->shown.emplace_back(child);
    // Building the parent builds the child too, so each test starts with a count of 1 for both.
    parent->GiveRep();
  }

  QelRef<FigureVisu> MakeFigure() {
    // The static makes the type defined once for all tests, while each test gets its own document.
    static const QelLateType& type = QelLateType::Define("VisuFigure", "", "Test.feat");
    const QelI2DGeoVisu_var visu = QelOsmSUHandler(type).Instanciate(document->GetContainer());
    return QelCast<FigureVisu>(visu.Get());
  }

  // The document must be declared before the figures, since members are initialised in this order
  // and MakeFigure uses it.
  QelRef<QelDocument> document = QelMake<QelDocument>();
  QelRef<FigureVisu> parent = MakeFigure();
  QelRef<FigureVisu> child = MakeFigure();
};

TEST_F(Figures, ModificationsCostOneBuildWhenTheRepIsNextWanted) {
  Events::DispatchModify(child.Get());
  Events::DispatchModify(child.Get());
  // Two modifications have built nothing yet; the count of 1 is from the fixture.
  EXPECT_EQ(child->builds, 1);
  parent->GiveRep();
  parent->GiveRep();
  EXPECT_EQ(child->builds, 2);
  // The parent was not modified itself, but its rep contains the child's, so it is rebuilt as
  // well, and only once for the two GiveRep calls.
  EXPECT_EQ(parent->builds, 2);
}

TEST_F(Figures, AMoveIsHandledInPlaceByTheMovedObjectAlone) {
  Events::Connect(parent.Get(), child.Get());
  Events::DispatchNotification(child.Get(), QelModifyGeometry(child.Get()));
  EXPECT_TRUE(child->IsRepUpToDate());
  EXPECT_EQ(child->moves, 1);
  // The parent is connected, yet it is not asked to apply the child's move to its own rep.
  EXPECT_EQ(parent->moves, 0);
}

TEST_F(Figures, EventsReachAConnectedParentOnceEvenInACycle) {
  int heard = 0;
  const QelIModelEvents_var events = parent;
  AddCallback(child.Get(), events->GetDispatcher(), QelNotificationDispatcher::GetConnexion(),
              [&](QelBaseUnknown&, const QelNotification&) { ++heard; });
  events->ConnectTo(child.Get());
  // The second connection adds nothing: the event is heard once, and a single DeconnectFrom below
  // ends it.
  events->ConnectTo(child.Get());
  // With the reverse link the two listen to each other, so an event has to stop when it comes back
  // to where it started.
  Events::Connect(child.Get(), parent.Get());
  Events::DispatchModify(child.Get());
  EXPECT_EQ(heard, 1);

  events->DeconnectFrom(child.Get());
  Events::DispatchModify(child.Get());
  EXPECT_EQ(heard, 1);
}

TEST_F(Figures, ADeletedObjectLeavesThePictureThoughItIsHeld) {
  QelDeleteFeature(child);
  // The fixture still holds the child, but only the parent's own line remains.
  EXPECT_EQ(Recorder(parent).strokes.size(), 1U);
  EXPECT_FALSE(child->GiveRep());
}

TEST_F(Figures, AnObjectThatShowsItselfIsDrawnOnce) {
  // Now each figure asks for the other's rep while building. The request has to be cut short, or
  // the builds would recurse without end; each line is drawn once.
  child->shown.emplace_back(parent);
  Events::DispatchModify(child.Get());
  EXPECT_EQ(Recorder(parent).strokes.size(), 2U);
}

TEST_F(Figures, APickIsDecodedIntoTheObjectsOfItsReps) {
  QelPathElement objects(parent->GetImpl());
  objects.AddChildElement(child->GetImpl());
  QelRepPath reps;
  ASSERT_EQ(parent->BuildRepPath(objects, reps), kQelOk);
  // What lights up is by default what was picked.
  QelPathElement highlighted(parent->GetImpl());
  highlighted.AddChildElement(child->GetImpl());
  QelRepPath lit;
  ASSERT_EQ(parent->BuildHighlightLook(highlighted, lit), kQelOk);
  EXPECT_EQ(lit.GetSize(), reps.GetSize());
  EXPECT_EQ(lit.GetLeaf(), reps.GetLeaf());

  QelPathElement decoded;
  ASSERT_EQ(parent->DecodeGraphic(reps, decoded), kQelOk);
  EXPECT_EQ(decoded.GetSize(), 2);
  // IsEqual compares the objects, as the path holds implementations rather than the FigureVisu
  // pointer.
  EXPECT_TRUE(child->IsEqual(decoded.GetLeaf()));
}

TEST_F(Figures, PropertiesFallBackToTheWholeAndThenToTheStandard) {
  using enum QelVisGeometry;
  using enum QelVisSubElement;
  const QelIVisProperties_var properties = child;
  properties->SetPropertiesAtt({.color = kRed, .width = 3}, All, Lines);
  // Only the colour is selected here, so the width of 5 is not stored. The read below finds blue
  // from the part and width 3 from the whole.
  properties->SetPropertiesAtt({.color = kBlue, .width = 5}, Color, Lines, FrameLines);

  QelVisPropertiesValues values;
  EXPECT_EQ(properties->GetPropertiesAtt(values, All, Lines, FrameLines), kQelOk);
  EXPECT_EQ(values, (QelVisPropertiesValues{.color = kBlue, .lineType = 1, .width = 3}));
  // Nothing was written for fills, so the value comes from the standard, and the return code tells
  // this apart from a set value.
  EXPECT_EQ(properties->GetPropertiesAtt(values, Color, Fill, FrameFill), kQelStandardValue);
  EXPECT_EQ(values.color, kQelWhite);

  // A part's value holds over the whole's also when the whole's was written after it.
  const QelIVisProperties_var other = parent;
  other->SetPropertiesAtt({.color = kBlue}, Color, Lines, FrameLines);
  other->SetPropertiesAtt({.color = kRed, .width = 3}, All, Lines);
  QelVisPropertiesValues part;
  EXPECT_EQ(other->GetPropertiesAtt(part, Color, Lines, FrameLines), kQelOk);
  // Comparing the whole struct shows that only the requested property was filled in.
  EXPECT_EQ(part, (QelVisPropertiesValues{.color = kBlue}));
  EXPECT_EQ(other->GetPropertiesAtt(part, Width, Lines, FrameLines), kQelOk);
  EXPECT_EQ(part.width, 3);
}

TEST_F(Figures, WrittenPropertiesReachTheOwnRepOnly) {
  QelILineicGraphicProperties_var(parent)->SetColor(255, 0, 0);
  const Recorder drawn(parent);
  EXPECT_EQ(drawn.strokes.at(0).attributes.GetColorRGBA(), kRed);
  // Writing a colour leaves the line type chosen in BuildRep alone.
  EXPECT_EQ(drawn.strokes.at(0).attributes.GetLineType(), kQelDashedLine);
  // Stroke 1 belongs to the child, which keeps its black although it is drawn inside the parent.
  EXPECT_EQ(drawn.strokes.at(1).attributes.GetColorRGBA(), kQelBlack);

  QelILineicGraphicProperties_var(child)->SetShowMode(false);
  EXPECT_EQ(Recorder(parent).strokes.size(), 1U);
}

TEST_F(Figures, PropertiesAreCopiedWithTheFeature) {
  QelILineicGraphicProperties_var(child)->SetThickness(4);
  const QelILineicGraphicProperties_var copy = InstanciateForCopy(child, document->GetContainer());
  QelILineicGraphicProperties_var(child)->SetThickness(2);
  // The copy took the value at the time of copying and does not follow later changes to its
  // source.
  EXPECT_EQ(copy->GetThickness(), 4);
  EXPECT_EQ(copy->GetLineType(), 0);
}

}  // namespace
