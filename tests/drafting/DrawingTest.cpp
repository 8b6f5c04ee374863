/*
 * Tests what a drawing shows and which sheet events it reports. Sheets, views, dittos and images
 * are drawn into a Recorder, whose strokes are compared with the expected ones; a Recorder holds
 * one drawing, so a change in the model is checked by making another. A small annotation type
 * named Tick serves both purposes: it draws a line that allows for the scale of its view or ditto,
 * and it logs sheet events while it is connected as a page manager.
 */
#include "platform/drafting/QelIDftDittoVisu.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelPixelImage.h"
#include "tests/support/Recorder.h"
#include "tests/support/ViewTest.h"

using testing::ElementsAre;

namespace {

// The reference itself may go unused. It is the call to Define, during static initialisation, that
// makes the type known by its name before a test runs.
[[maybe_unused]] const QelLateType& kTick = QelLateType::Define("Tick", "DrwAnnotation", "Tests");

// An annotation that draws 1 mm on the sheet at any scale, and notes what it hears of the sheets.
class TickExt : public QelExtIVisu,
                public virtual QelIDftDittoVisu,
                public virtual QelISheetPageManager {
  QEL_CLASS(TickExt, QelExtIVisu);

 public:
  // Dividing by the scale cancels that of the view: at scale 4 the line is 0.25 long and comes out
  // as 1 mm on the sheet.
  QelRef<Qel2DRep> BuildRep() override { return Line(QelIAnnEltInContext_var(this)->GetScale()); }
  // In a ditto the scale is read from the matrix, as the length of its first axis. For a placement
  // at scale 2 the line is 0.5 long.
  QelRef<Qel2DRep> BuildDittoRep(QelBaseUnknown*, const Qel3x3Matrix& matrix, int) override {
    return Line(matrix.GetComponents().first.Norm());
  }
  QelRef<Qel2DRep> BuildSolvedDittoRep(QelBaseUnknown*, const Qel3x3Matrix&, int) override {
    return {};
  }
  // The length already allows for the matrix in BuildDittoRep, so the rep is left as it is.
  QelResult ApplyDittoMatrix(QelBaseUnknown*, Qel2DRep*, const Qel3x3Matrix&, int) override {
    return kQelOk;
  }

  QelResult OnSheetAdded(const QelISheet_var&) override { return Note("added"); }
  QelResult OnSheetRemoving(const QelISheet_var&) override { return Note("removing"); }
  QelResult OnSheetActivated(const QelISheet_var&) override { return Note("activated"); }
  QelResult OnSheetRenamed(const QelISheet_var&) override { return Note("renamed"); }
  QelResult OnFormatChanged() override { return Note("format"); }
  QelResult OnSheetsReordered() override { return Note("reordered"); }
  QelResult OnSheetRemoved() override { return Note("removed"); }

  // Holds the events in order of arrival. The tests reach it by casting the interface handle back
  // to TickExt.
  std::vector<std::string> heard;

 private:
  static QelRef<Qel2DRep> Line(double scale) {
    return QelMake<Qel2DLineRep>(std::vector<QelMathPoint2D>{{0, 0}, {1 / scale, 0}},
                                 QelLineMode::Open);
  }
  // The sheets are counted while the event is delivered, which tells a call before the change from
  // one after it: deleting one of two sheets gives "removing 2" and then "removed 1". Without a
  // drawing the count is 0.
  QelResult Note(const std::string& event) {
    const QelIDrawing_var drawing = QelDftModelToolbox::FindDrawing(this);
    heard.push_back(event + " " + std::to_string(drawing ? drawing->GetSheets().Size() : 0));
    return kQelOk;
  }
};

QEL_BIND("Tick", QelI2DGeoVisu, TickExt);
QEL_BIND("Tick", QelIDftDittoVisu, TickExt);
QEL_BIND("Tick", QelISheetPageManager, TickExt);

using DrawingTest = ViewTest;

TEST_F(DrawingTest, SheetShowsItsViewsWhereTheyStandAndFollowsEveryChange) {
  // Scale 2, a quarter turn and the shift take a point (x, 0) of this view to (100, 50 + 2x), so
  // the segment ends at (100, 70).
  const QelIView_var turned = document.AddView({{100, 50}, 2, QelPIBY2});
  const QelIDrwGeometry_var edge = AddSegment(turned, {0, 0}, {10, 0}, kHiddenLine);
  // A detail is not shown on the sheet by itself; if it were, this segment would be a second
  // stroke.
  AddSegment(document.AddDetail(), {0, 0}, {500, 500});
  const Recorder drawn(document.Sheet());
  // This one is an assertion because a check below reads strokes[0].
  ASSERT_EQ(drawn.strokes.size(), 1u);
  EXPECT_TRUE(drawn.HasSegment({100, 50}, {100, 70}));
  EXPECT_EQ(drawn.strokes[0].attributes.GetLineType(), kQelDashedLine);

  // The centre (5, 0) lands at (100, 60) and the radius 1 becomes 2, hence x from 98 to 102 and y
  // from 58 to 62.
  edge->SetShape(QelDrwShape::Circle({5, 0}, 1));
  EXPECT_THAT(Recorder(document.Sheet()).Box(), IsBox(98, 102, 58, 62));
  QelDftModelToolbox::FindMakeup(turned)->SetPosition({0, 0});
  EXPECT_THAT(Recorder(document.Sheet()).Box(), IsBox(-2, 2, 8, 12));
  QelDeleteFeature(edge);
  EXPECT_TRUE(Recorder(document.Sheet()).IsEmpty());
}

TEST_F(DrawingTest, AnnotationsAreRedrawnForANewScaleAndLeaveWithTheirView) {
  EXPECT_TRUE(Recorder(document.Sheet()).IsEmpty());
  const QelISpecObject_var tick = NewAnnotation("Tick");
  EXPECT_TRUE(Recorder(document.Sheet()).HasSegment({0, 0}, {1, 0}));
  // If the line built for scale 1 were kept, it would now show as 4 mm.
  MakeUp()->SetScale(4);
  EXPECT_TRUE(Recorder(document.Sheet()).HasSegment({0, 0}, {1, 0}));

  const QelIView_var other = document.AddView({{0, 30}});
  // Adding the annotation to another view also takes it out of the first, which is then empty.
  other->GetDressUp()->AddAnnotation(tick);
  EXPECT_TRUE(Recorder(view).IsEmpty());
  const QelIDrwEltInView_var inView = tick;
  EXPECT_EQ(inView->GetView(), other);

  // The annotation goes with its view, but the handles outlive both. The one obtained earlier
  // answers with no view, a new conversion gives null, and the deleted view accepts no more
  // geometry.
  QelDeleteFeature(other);
  EXPECT_TRUE(tick->IsNull());
  EXPECT_TRUE(Recorder(document.Sheet()).IsEmpty());
  EXPECT_FALSE(inView->GetView());
  EXPECT_FALSE(QelIDrwEltInView_var(tick));
  EXPECT_FALSE(AddPoint(other, {0, 0}));
}

TEST_F(DrawingTest, ViewInSpaceHasARatioAndAMirrorInPlaceOfAMakeUp) {
  const QelIView_var inSpace = document.AddViewInSpace();
  inSpace->GetDressUp()->AddAnnotation(NewFeature("Tick"));
  EXPECT_FALSE(QelDftModelToolbox::FindMakeup(inSpace));
  const QelIDft3DViewContext_var context = inSpace;
  // Unlike the scale of a make-up, the ratio is not cancelled by the tick, which grows from 1 to
  // 3. The mirror then turns x into -x, hence (-3, 0).
  context->SetRatio(3);
  context->SetMirror(QelDftMirror::LeftToRight);
  EXPECT_TRUE(Recorder(inSpace).HasSegment({0, 0}, {-3, 0}));
}

TEST_F(DrawingTest, DittoShowsItsDetailAsItIsNowButNeverItself) {
  const QelIView_var detail = document.AddDetail();
  // The left factor acts first: (0, 5) is scaled to (0, 10) and then shifted to (10, 10). In the
  // other order the shift would be doubled to 20.
  const auto placement =
      QelMathTransformation2D::Scaling(2) * QelMathTransformation2D::Translation({10, 0});
  // An empty detail may be placed. The ditto follows its detail, so what is added afterwards
  // appears without touching the ditto.
  ASSERT_TRUE(QelIDrwGeometryFactory_var(view)->CreateDitto(detail, placement));
  EXPECT_TRUE(Recorder(view).IsEmpty());

  AddSegment(detail, {0, 0}, {0, 5});
  EXPECT_TRUE(Recorder(view).HasSegment({10, 0}, {10, 10}));
  const QelISpecObject_var tick = NewFeature("Tick");
  detail->GetDressUp()->AddAnnotation(tick);
  EXPECT_TRUE(Recorder(view).HasSegment({10, 0}, {11, 0}));
  QelDeleteFeature(tick);
  EXPECT_EQ(Recorder(view).strokes.size(), 1u);

  const QelIView_var outer = document.AddDetail();
  // A detail may stand inside another, but not where it would contain itself. Both outer and view
  // already show detail, so detail can show neither of them.
  EXPECT_TRUE(QelIDrwGeometryFactory_var(outer)->CreateDitto(detail, {}));
  EXPECT_FALSE(QelIDrwGeometryFactory_var(detail)->CreateDitto(outer, {}));
  EXPECT_FALSE(QelIDrwGeometryFactory_var(detail)->CreateDitto(view, {}));
  // Without its detail the ditto in the view has nothing left to draw.
  QelDeleteFeature(detail);
  EXPECT_TRUE(Recorder(view).IsEmpty());
}

TEST_F(DrawingTest, PageManagerHearsOfSheetsOnceWhileConnected) {
  const QelISheetPageManager_var manager = NewAnnotation("Tick");
  QelAnnModelToolbox::ConnectToSheet(manager);
  // Connecting twice must not double the events; each one is in the list once.
  QelAnnModelToolbox::ConnectToSheet(manager);
  const QelISheet_var second = document.AddSheet();
  // Positions count from 1, so 3 is out of range with two sheets. The refused move sends no event,
  // which is why "reordered" is heard a single time.
  EXPECT_EQ(document.Drawing()->MoveSheet(second, 3), kQelFail);
  document.Drawing()->MoveSheet(second, 1);
  EXPECT_THAT(document.Drawing()->GetSheets(), ElementsAre(second, document.Sheet()));
  QelDeleteFeature(second);
  QelAnnModelToolbox::DisconnectToSheet(manager);
  // This sheet comes after the disconnection and must not be heard.
  document.AddSheet();
  EXPECT_THAT(QelCast<TickExt>(manager.Get())->heard,
              ElementsAre("added 2", "reordered 2", "removing 2", "removed 1"));
}

TEST_F(DrawingTest, ClosingADocumentIsNoSheetEvent) {
  document.AddSheet()->GetMainView()->GetDressUp()->AddAnnotation(NewFeature("Tick"));
  // The list counts from 1, so this is the one Tick made above.
  const QelISheetPageManager_var manager = document.Document().ListFeatures("Tick")[1];
  QelAnnModelToolbox::ConnectToSheet(manager);
  document.Document().Close();
  // The handle still holds the manager, so its log can be read after the document has closed.
  EXPECT_THAT(QelCast<TickExt>(manager.Get())->heard, ElementsAre());
}

TEST_F(DrawingTest, ImagesDrawWhatTheyWereGiven) {
  const QelMathPoint2D stroke[] = {{0, 0}, {4, 3}};
  EXPECT_TRUE(Recorder(QelAnnImageStreamFactory::CreateVectorImage(document.Container(), stroke))
                  .HasSegment({0, 0}, {4, 3}));

  QelPixelImage pixels(3, 2);
  // This is the last column and row of the image, both counted from 0. The unequal sides would
  // reveal a swap of width and height.
  pixels.SetPixel(2, 1, {255, 0, 0});
  const QelI2DGeoVisu_var raster =
      QelAnnImageStreamFactory::CreateRasterImage(document.Container(), pixels);
  const QelPixelImage* shown = QelCast<Qel2DImagePixelRep>(raster->GiveRep().Get())->GetImage();
  EXPECT_EQ(shown->GetHeight(), 2);
  EXPECT_EQ(shown->GetPixel(2, 1), (QelColor{255, 0, 0}));
}

}  // namespace
