#include "QelDrwMigrAnnotWeskServices.h"
#include "QelEDftGDTAnnIsolate.h"

#include "platform/annotation/QelDrwEarlierKinds.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwDefault.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwGDT.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwMigrate.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/fonts/QelSymbolList.h"
#include "platform/system/QelScopedValue.h"
#include "platform/visu/QelSymbolType.h"
#include "tests/gdt/GDTModelFixture.h"

namespace {

std::wstring Glyph(int entry) { return std::wstring(1, SymbolList[entry].character); }

/// Tells what the isolation of a frame makes of a leader's link.
class IsolationProbe : public QelEDftGDTAnnIsolate {
  QEL_CLASS(IsolationProbe, QelEDftGDTAnnIsolate);

 public:
  int AttachmentOf(const QelIDrwLeader_var& leader) {
    return static_cast<int>(GetAssocType(leader));
  }
};

[[maybe_unused]] const QelLateType& kProbedFrame =
    QelLateType::Define("ProbedFrame", DfDftGDT, "Tests");

QEL_BIND("ProbedFrame", QelIAnnIsolate, IsolationProbe);

class MigrationTest : public GDTModelFixture {
 protected:
  /// An earlier frame of two rows at (40, 60): a position row with a diameter value and a datum,
  /// and a flatness row.
  QelIDrwGDT_var NewEarlierFrame() const {
    const QelIDrwGDT_var earlier = NewAnnotation(DfDrwGDT);
    earlier->SetPosition(40, 60);
    earlier->SetOrientation(30);
    earlier->SetType(1, 10);
    earlier->SetValue(1, QelDrwGDTValueType::Diameter, "0.1", QelDrwGDTModifier::MaximumMaterial);
    earlier->AppendBox(1, "A", QelDrwGDTModifier::ProjectedZone);
    earlier->SetType(2, 2);
    earlier->SetValue(2, QelDrwGDTValueType::None, "0.05", QelDrwGDTModifier::None);
    return earlier;
  }

  static QelIDrwLeader_var AddLeader(const QelIDftElementWithLeader_var& owner, double x,
                                     double y) {
    const double tip[] = {x, y};
    QelIDftLeader_var leader;
    EXPECT_EQ(owner->AddLeader(5, tip, leader.Out(), QelSymbolType::Automatic), kQelOk);
    return leader;
  }

  static void ExpectRowsOfTheEarlierFrame(const QelIDftGDT_var& frame) {
    ASSERT_TRUE(frame);
    EXPECT_EQ(RowsOf(frame), 2);
    int type = 0;
    frame->GetToleranceType(1, &type);
    EXPECT_EQ(type, 10);
    frame->GetToleranceType(2, &type);
    EXPECT_EQ(type, 2);
    EXPECT_EQ(TextOf(frame, 1, 0), Glyph(0) + L"0.1" + Glyph(26));
    EXPECT_EQ(TextOf(frame, 1, 1), L"A" + Glyph(24));
    EXPECT_EQ(TextOf(frame, 2, 0), L"0.05");
    EXPECT_EQ(BoxesOf(frame, 2), 0);
    EXPECT_EQ(TextOf(frame, 0, 0), L"");
  }

  QelISpecObject_var NewDimension(QelMathPoint2D from, QelMathPoint2D to) const {
    const QelISpecObject_var dimension =
        QelOsmSUHandler(DfDrwDimension, kQelDraftCatalog).Instanciate(document.Container());
    QelIDrwGeometry_var(dimension)->SetShape({QelDrwShape::Kind::Segment, from, to});
    view->AddGeometry(dimension);
    return dimension;
  }
};

TEST_F(MigrationTest, AnEarlierFrameBecomesAFrameWithItsRowsLeadersAndFollowers) {
  const QelIDrwGDT_var earlier = NewEarlierFrame();
  const QelIDrwLeader_var leader = AddLeader(earlier, 10, 20);
  const QelIDrwText_var note = NewAnnotation(DfDrwText);
  note->SetPosition(70, 60);
  note->SetAssociativePosition(earlier.Get());

  EXPECT_EQ(QelMigrateAnnotations(*view), 1);
  const QelIDftGDT_var frame = document.Document().ListFeatures(DfDftGDT)[1];
  ExpectRowsOfTheEarlierFrame(frame);
  double position[2] = {};
  frame->GetPosition(position);
  EXPECT_EQ(position[0], 40);
  EXPECT_EQ(position[1], 60);
  EXPECT_DOUBLE_EQ(QelIDrwAnnotation_var(frame)->GetOrientation(), 30);
  const QelIDrwEltWithLeader_var leaders = frame;
  ASSERT_EQ(leaders->GetNbLeader(), 1);
  EXPECT_THAT(leaders->GetLeader(1)->GetPoint(1), IsAt(10, 20));
  QelBaseUnknown_var followed;
  note->GetAssociativePosition(followed);
  EXPECT_EQ(followed, frame);
}

TEST_F(MigrationTest, TheServicesMigrateThroughTheEarlierInterface) {
  const QelIDrwGDT_var earlier = NewEarlierFrame();
  const QelIDrwText_var note = NewAnnotation(DfDrwText);
  note->SetAssociativeOrientation(earlier.Get());
  QelIDftGDT_var frame;
  EXPECT_EQ(QelDrwMigrAnnotWeskServices::MigrGDT(earlier.Get(), nullptr), kQelInvalidArg);
  EXPECT_EQ(QelDrwMigrAnnotWeskServices::MigrGDT(earlier.Get(), frame.Out()), kQelOk);
  ExpectRowsOfTheEarlierFrame(frame);
  EXPECT_DOUBLE_EQ(QelIDrwAnnotation_var(frame)->GetOrientation(), 30);
  QelBaseUnknown_var followed;
  note->GetAssociativeOrientation(followed);
  EXPECT_EQ(followed, frame);
}

TEST_F(MigrationTest, ARowWithoutBoxesStaysWithout) {
  const QelIDrwGDT_var earlier = NewAnnotation(DfDrwGDT);
  earlier->SetType(1, 2);
  QelIDftGDT_var frame;
  EXPECT_EQ(QelDrwMigrAnnotWeskServices::MigrGDT(earlier.Get(), frame.Out()), kQelOk);
  EXPECT_EQ(RowsOf(frame), 1);
  EXPECT_EQ(BoxesOf(frame, 1), -1);
  int type = 0;
  frame->GetToleranceType(1, &type);
  EXPECT_EQ(type, 2);
}

TEST_F(MigrationTest, AFailedMigrationLeavesNothingNew) {
  const QelIDrwGDT_var earlier = NewEarlierFrame();
  const QelIDrwMigrate_var migration = earlier;
  void* result = nullptr;
  EXPECT_EQ(migration->Migrate(QelIView::kIID, &result), kQelNoInterface);
  EXPECT_EQ(document.Document().ListFeatures(DfDftGDT).Size(), 0);
  void* filled = earlier.Get();
  EXPECT_EQ(migration->Migrate(QelIDftGDT::kIID, &filled), kQelInvalidArg);
  EXPECT_FALSE(earlier.IsNull());
}

TEST_F(MigrationTest, AStoredDefaultMigratesItsFirstRowOnly) {
  const auto defaults = QelIDrwAccessContainer_var(document.Container())->GetDefaultContainer();
  const QelISpecObject_var stored = InstanciateForCopy(NewEarlierFrame(), defaults);
  QelISpecAttrAccess_var(stored)->SetString(
      stored->AddAttribute(QelKeySetDraftCatalog::GetKeyDrwAnnotationContext()), kQelDetailContext);
  QelIDftGDT_var frame;
  ASSERT_EQ(
      QelIDrwMigrate_var(stored)->Migrate(QelIDftGDT::kIID, reinterpret_cast<void**>(frame.Out())),
      kQelOk);
  EXPECT_EQ(RowsOf(frame), 1);
  EXPECT_EQ(BoxesOf(frame, 1), 0);
  EXPECT_EQ(TextOf(frame, 1, 0), Glyph(0) + L"0.1" + Glyph(26));
}

TEST_F(MigrationTest, ARowOfATypeThatTheFrameDoesNotTakeShowsNoSymbol) {
  // The first row of the earlier frame stored a type that a current frame refuses; its second
  // row keeps its flatness.
  const auto earlierFrame = [&](const QelIDrwGDT_var& earlier) {
    earlier->SetType(1, 20);
    return earlier;
  };
  const auto typesOf = [](const QelIDftGDT_var& frame) {
    std::vector<int> types;
    for (int row = 1; row <= RowsOf(frame); ++row) {
      int type = -1;
      frame->GetToleranceType(row, &type);
      types.push_back(type);
    }
    return types;
  };

  const QelIDrwGDT_var inView = earlierFrame(NewEarlierFrame());
  EXPECT_EQ(QelMigrateAnnotations(*view), 1);
  const QelIDftGDT_var migrated = document.Document().ListFeatures(DfDftGDT)[1];
  EXPECT_EQ(typesOf(migrated), (std::vector{0, 2}));
  EXPECT_EQ(TextOf(migrated, 1, 0), Glyph(0) + L"0.1" + Glyph(26));
  EXPECT_EQ(TextOf(migrated, 2, 0), L"0.05");

  QelIDftGDT_var serviced;
  ASSERT_EQ(
      QelDrwMigrAnnotWeskServices::MigrGDT(earlierFrame(NewEarlierFrame()).Get(), serviced.Out()),
      kQelOk);
  EXPECT_EQ(typesOf(serviced), (std::vector{0, 2}));
  EXPECT_EQ(TextOf(serviced, 1, 1), L"A" + Glyph(24));

  const auto defaults = QelIDrwAccessContainer_var(document.Container())->GetDefaultContainer();
  const QelISpecObject_var stored = InstanciateForCopy(earlierFrame(NewEarlierFrame()), defaults);
  QelIDftGDT_var fromDefaults;
  ASSERT_EQ(QelIDrwMigrate_var(stored)->Migrate(QelIDftGDT::kIID,
                                                reinterpret_cast<void**>(fromDefaults.Out())),
            kQelOk);
  EXPECT_EQ(typesOf(fromDefaults), (std::vector{0}));
}

TEST_F(MigrationTest, UpgradeStampsTheCurrentVersion) {
  const QelIDftGDT_var frame = NewFrame({{10, {L"0.1"}}});
  EXPECT_EQ(QelIVurUpgrade_var(frame)->Upgrade(), kQelOk);
  int version = 0;
  QelIDftGDTModel_var(frame)->GetParameter(QelDftGDTParameter::Version, version);
  EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
}

TEST_F(MigrationTest, IsolationTellsLeadersOnADimensionApartFromTheVersionOn) {
  const QelISpecObject_var frame = NewAnnotation("ProbedFrame");
  const QelIDrwLeader_var onDimension = AddLeader(frame, 0, 0);
  const QelIDrwLeader_var onEdge = AddLeader(frame, 0, 20);
  onDimension->CreatePointAssoc(NewDimension({-10, 0}, {10, 0}).Get(), 0, 0);
  onEdge->CreatePointAssoc(AddSegment(view, {-10, 20}, {10, 20}).Get(), 0, 0);
  auto* probe = QelCast<IsolationProbe>(QelIAnnIsolate_var(frame).Get());
  ASSERT_TRUE(probe);
  EXPECT_EQ(probe->AttachmentOf(onDimension), 1);
  QelIDftGDTModel_var(frame)->SetParameter(QelDftGDTParameter::Version,
                                           QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
  EXPECT_EQ(probe->AttachmentOf(onDimension), 2);
  EXPECT_EQ(probe->AttachmentOf(onEdge), 1);
  EXPECT_EQ(probe->AttachmentOf(NewAnnotation(DfDrwLeader)), 0);
}

}  // namespace
