// Every public operation of every kind, called with the worst values its parameters can take, then
// once more on the deleted feature. A refused call changes no stored data, a call that succeeds
// leaves a drawing of finite coordinates, a call on the deleted feature is safe and, where the
// strict case runs, answers a failure.

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>

#include "QelDrwCSVTableGenerator.h"
#include "QelDrwTableServices.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftAnnotationFactory.h"
#include "platform/annotation/QelIDftArrow.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIProduct.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/math/QelMathConstants.h"
#include "platform/system/QelLog.h"
#include "tests/endurance/StoredData.h"
#include "tests/support/Recorder.h"
#include "tests/support/ViewTest.h"
#include "tests/sweep/Interfaces.h"

namespace {

constexpr double kTip[] = {10, 20};
constexpr double kPosition[] = {40, 60};

/// Where a kind is made: the factory of the fixture's view, in a document that also holds a
/// section view to call out and an assembly to list.
struct Scene {
  DraftingDocument& document;
  QelIView_var view;
  QelIView_var section;
  QelIProduct_var assembly;

  QelIAnnFactory_var Factory() const { return view; }

  /// Makes the view one that takes callouts, and the section one that it can call out.
  void DefineSection() const {
    view->SetViewType(QelViewType::Front);
    QelIDrwCalloutSpecEditor_var(section)->SetCuttingPlane({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    QelIDrwCalloutSpecEditor_var(section)->SetCalloutName(u"A");
  }
};

/// What a kind's target is given besides its interfaces.
using BindMore = void (*)(const Scene& scene, const QelBaseUnknown_var& target,
                          std::vector<sweep::Bound>& bound);

/// One kind, made in the scene.
struct Kind {
  const char* name;
  QelBaseUnknown_var (*make)(const Scene& scene);
  /// The target is the view's factory, which lives as long as the view.
  bool isView = false;
  BindMore bindMore = nullptr;
};

// The services of bills and tables, on the bill of the scene's assembly, its table and a file
// of separated values: what they give round a table is finite whenever they succeed.

bool AllFinite(const QelList<QelMathPoint2D>& points) {
  return std::ranges::all_of(points, [](QelMathPoint2D point) { return point.IsFinite(); });
}

struct TableServicesOnBill {
  const Scene& scene;
  QelIDftTable_var table;
  std::filesystem::path file;

  TableServicesOnBill(const Scene& scene, QelIDftTable_var table)
      : scene(scene),
        table(std::move(table)),
        file(std::filesystem::temp_directory_path() / FileName()) {
    std::ofstream(file, std::ios::binary) << "1,Shaft\n2,Bearing\n3,Nut\n";
  }
  ~TableServicesOnBill() { std::filesystem::remove(file); }
  /// One of each test, which runs on its own.
  static std::string FileName() {
    std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
    std::ranges::replace(name, '/', '-');
    return "glossmark-sweep-" + name + ".csv";
  }
  TableServicesOnBill(const TableServicesOnBill&) = delete;
  TableServicesOnBill& operator=(const TableServicesOnBill&) = delete;

  /// The services that take no element are called for the bill's table as the others are: not
  /// once it is gone.
  QelResult Bill() const { return QelLiving(table); }

  /// The bill of the scene's document, into the scene's view unless the block names one.
  void Fill(BOMData& block) const {
    block.document = scene.document.Container();
    if (!block.view) block.view = scene.view;
    block.positionChecks = 1;
  }
  QelResult InsertBOM(BOMData& block) {
    QEL_TRY(Bill());
    Fill(block);
    return QelDrwTableServices::InsertBOM(block);
  }
  QelResult ManageColumnWidth(BOMData& block) {
    Fill(block);
    return QelDrwTableServices::ManageColumnWidth(table.Get(), block);
  }
  QelResult ApplyStyle(BOMData& block) {
    Fill(block);
    block.table = table.Get();
    return QelDrwTableServices::ApplyStyle(block, table.Get());
  }
  QelResult GetListPointsAroundTable(const sweep::TableCorners& corners,
                                     const sweep::TableSizes& rows,
                                     const sweep::TableSizes& columns, bool cornersOnly) {
    QEL_TRY(Bill());
    QelList<QelMathPoint2D> points;
    const QelResult result = QelDrwTableServices::GetListPointsAroundTable(
        corners.points, rows.sizes, columns.sizes, cornersOnly, points);
    EXPECT_TRUE(QelFailed(result) || AllFinite(points)) << "points beyond the finite";
    return result;
  }
  QelResult GetNearestAnchorPoint(const sweep::TableCorners& corners, const sweep::TableSizes& rows,
                                  const sweep::TableSizes& columns,
                                  const sweep::TableDirections& directions,
                                  const sweep::TableSizes& lengths, bool cornersOnly, int index,
                                  QelMathPoint2D point) {
    QEL_TRY(Bill());
    QelMathPoint2D anchor, end;
    const QelResult result = QelDrwTableServices::GetNearestAnchorPoint(
        corners.points, rows.sizes, columns.sizes, directions.directions, lengths.sizes,
        cornersOnly, index, point, anchor, end);
    EXPECT_TRUE(QelFailed(result) || AllFinite({anchor, end})) << "anchor beyond the finite";
    return result;
  }
  QelResult CreateTableFromCSVFile(const QelMathPoint2D& position, const double& maxHeight) {
    QEL_TRY(Bill());
    QelIView_var view = scene.view;
    return QelDrwCSVTableGenerator::CreateTableFromCSVFile(view, position, maxHeight, file.string(),
                                                           nullptr);
  }
};

void BindTableServices(const Scene& scene, const QelBaseUnknown_var& target,
                       std::vector<sweep::Bound>& bound) {
  using S = TableServicesOnBill;
  const auto services = std::make_shared<S>(scene, QelIDftTable_var(target));
  for (const sweep::Row<S>& row :
       {sweep::RowOf<S, &S::InsertBOM>("InsertBOM"),
        sweep::RowOf<S, &S::ManageColumnWidth>("ManageColumnWidth"),
        sweep::RowOf<S, &S::ApplyStyle>("ApplyStyle"),
        sweep::RowOf<S, &S::GetListPointsAroundTable>("GetListPointsAroundTable"),
        sweep::RowOf<S, &S::GetNearestAnchorPoint>("GetNearestAnchorPoint"),
        sweep::RowOf<S, &S::CreateTableFromCSVFile>("CreateTableFromCSVFile")}) {
    bound.push_back({"QelDrwTableServices on the bill", row.name,
                     [services, row](sweep::Observer& observer, int number) {
                       return row.call(row.name, *services, observer, number);
                     }});
  }
}

template <class I>
QelBaseUnknown_var Made(QelResult result, const QelHandle<I>& made) {
  EXPECT_TRUE(QelSucceeded(result));
  return made;
}

const Kind kKinds[] = {
    {"Text",
     [](const Scene& scene) {
       const QelIAnnFactory_var factory = scene.Factory();
       QelIDftText_var text;
       return Made(factory->CreateDftTextFromString(kPosition, text.Out(), L"Note"), text);
     }},
    {"Balloon",
     [](const Scene& scene) {
       const QelIAnnFactory_var factory = scene.Factory();
       QelIDftBalloon_var balloon;
       return Made(factory->CreateDftBalloon(kTip, kPosition, u"12", balloon.Out()), balloon);
     }},
    {"Leader",
     [](const Scene& scene) {
       const QelIAnnFactory_var factory = scene.Factory();
       QelIDftBalloon_var balloon;
       QelIDftLeader_var leader;
       EXPECT_TRUE(QelSucceeded(factory->CreateDftBalloon(kTip, kPosition, u"3", balloon.Out())));
       return Made(QelIDftElementWithLeader_var(balloon)->GetLeader(1, leader.Out()), leader);
     }},
    {"Arrow",
     [](const Scene& scene) {
       const QelIAnnFactory_var factory = scene.Factory();
       QelIDftArrow_var arrow;
       return Made(factory->CreateDftArrow(kTip, kPosition, arrow.Out(), QelSymbolType::Automatic,
                                           QelSymbolType::Automatic, nullptr, nullptr),
                   arrow);
     }},
    {"CoordDimension",
     [](const Scene& scene) {
       const QelIAnnFactory_var factory = scene.Factory();
       const double point[] = {kTip[0], kTip[1], 0};
       QelIDftCoordDimension_var dimension;
       return Made(factory->CreateDftCoordDimension(point, factory.Get(), kPosition, false,
                                                    dimension.Out()),
                   dimension);
     }},
    {"DatumFeature",
     [](const Scene& scene) {
       const QelIAnnFactory_var factory = scene.Factory();
       QelIDftDatumFeature_var datum;
       return Made(factory->CreateDftDatumFeature(kTip, kPosition, datum.Out()), datum);
     }},
    {"DatumTarget",
     [](const Scene& scene) {
       const QelIAnnFactory_var factory = scene.Factory();
       QelIDftDatumTarget_var datum;
       return Made(factory->CreateDftDatumTarget(kTip, kPosition, datum.Out()), datum);
     }},
    {"ToleranceFrame",
     [](const Scene& scene) {
       const QelIAnnFactory_var factory = scene.Factory();
       QelIDftLeader_var leader;
       QelIDftGDT_var frame;
       return Made(factory->CreateDftGDT(static_cast<int>(QelSymbolType::FilledArrow), kTip,
                                         kPosition, leader.Out(), frame.Out()),
                   frame);
     }},
    {"EdgeIndicator",
     [](const Scene& scene) {
       const QelIAnnFactory_var factory = scene.Factory();
       QelIAnnIndicatorEdge_var edge;
       return Made(QelIAnnIndicatorEdgeFactory_var(factory)->CreateIndicatorEdge(kPosition, edge,
                                                                                 nullptr, nullptr),
                   edge);
     }},
    {"Roughness",
     [](const Scene& scene) {
       const QelIAnnFactory_var factory = scene.Factory();
       QelIDftRough_var rough;
       return Made(factory->CreateDftRough(kPosition, rough.Out()), rough);
     }},
    {"Welding",
     [](const Scene& scene) {
       const QelIAnnFactory_var factory = scene.Factory();
       QelIDftWelding_var welding;
       return Made(factory->CreateDftWelding(kPosition, welding.Out(), nullptr, nullptr), welding);
     }},
    {"Table",
     [](const Scene& scene) {
       QelIDftTable_var table;
       return Made(scene.Factory()->CreateTable(kPosition, 2, 3, 10, 30, table.Out(), nullptr),
                   table);
     }},
    {"BillOfMaterial",
     [](const Scene& scene) {
       QelIDftTable_var table;
       return Made(scene.Factory()->CreateBOMTable(kPosition, scene.assembly.Get(), table), table);
     },
     false, BindTableServices},
    {"SectionCallout",
     [](const Scene& scene) {
       scene.DefineSection();
       const double first[] = {0, -20}, second[] = {0, 20};
       QelIAnnCallout_var callout;
       return Made(
           scene.Factory()->CreateSectionCallout(scene.section.Get(), first, second, callout),
           callout);
     }},
    {"ProjectionCallout",
     [](const Scene& scene) {
       scene.DefineSection();
       const double first[] = {0, 20}, second[] = {0, -20};
       QelIAnnCallout_var callout;
       return Made(
           scene.Factory()->CreateProjectionCallout(scene.section.Get(), first, second, callout),
           callout);
     }},
    {"ViewFactory",
     [](const Scene& scene) {
       scene.DefineSection();
       return QelBaseUnknown_var(scene.view);
     },
     true},
};

/// The creations of the view's factory that need something to work on, given it, so that their
/// other values are met: the section to call out, the assembly to list, a table to fill and a text
/// to copy.
struct FactoryWithSubjects {
  static constexpr double kOtherEnd[] = {0, -50};

  const Scene& scene;
  /// Held, as the other rows hold their interfaces, so that it is still called once the view is
  /// gone.
  QelIAnnFactory_var factory;
  QelIDftTable_var table;
  QelIDftText_var model;
  /// The application's own factory of the view, held as `factory` is.
  QelIDftAnnotationFactory_var viewFactory;

  // Each end in turn, while the other stands on the trace apart from it.
  QelResult CreateSectionCalloutFrom(const double* first, QelIAnnCallout_var& callout) {
    return factory->CreateSectionCallout(scene.section.Get(), first, kOtherEnd, callout);
  }
  QelResult CreateSectionCalloutTo(const double* second, QelIAnnCallout_var& callout) {
    return factory->CreateSectionCallout(scene.section.Get(), kOtherEnd, second, callout);
  }
  QelResult CreateProjectionCalloutFrom(const double* first, QelIAnnCallout_var& callout) {
    return factory->CreateProjectionCallout(scene.section.Get(), first, kOtherEnd, callout);
  }
  QelResult CreateProjectionCalloutTo(const double* second, QelIAnnCallout_var& callout) {
    return factory->CreateProjectionCallout(scene.section.Get(), kOtherEnd, second, callout);
  }
  QelResult CreateMultiPlaneSectionCallout(QelIAnnCallout_var& callout) {
    return factory->CreateMultiPlaneSectionCallout(scene.section.Get(), callout);
  }
  QelResult CreateUnplacedProjectionCallout(QelIAnnCallout_var& callout) {
    return factory->CreateUnplacedProjectionCallout(scene.section.Get(), callout);
  }
  QelResult CreateBOMTable(const double* position, QelHandle<QelIDftTable>& made) {
    return factory->CreateBOMTable(position, scene.assembly.Get(), made);
  }
  QelResult InsertTableCells(int rows, int columns, QelIDftStringList* head,
                             QelIDftStringList* body, QelIUnknownList* parameters,
                             const float* rowHeight, const float* columnWidth) {
    return factory->InsertTableCells(table.Get(), rows, columns, head, body, parameters, rowHeight,
                                     columnWidth);
  }
  QelResult RefillDftTable(int columns, QelIDftStringList* strings) {
    if (!viewFactory) return kQelNoInterface;
    return viewFactory->RefillDftTable(table.Get(), columns, strings, nullptr);
  }
  QelResult CreateAttachedText(const double* position, QelIDrwText** text) {
    return factory->CreateAttachedText(text, model.Get(), scene.view.Get(), position);
  }
  QelHandle<QelIDrwText> CreateTextFromModel(const double* position) {
    return factory->CreateTextFromModel(model, position, nullptr);
  }
  QelResult CreateDftCoordDimension(const double* point, const double* position, bool inSpace,
                                    QelIDftCoordDimension** dimension) {
    return factory->CreateDftCoordDimension(point, scene.view.Get(), position, inSpace, dimension);
  }
};

/// Binds the creations above to the scene, under the name of the factory's interface.
void BindSubjects(const Scene& scene, std::vector<sweep::Bound>& bound) {
  using S = FactoryWithSubjects;
  const auto subjects = std::make_shared<S>(S{scene, scene.Factory(), {}, {}, scene.view});
  EXPECT_TRUE(QelSucceeded(
      scene.Factory()->CreateTable(kPosition, 2, 3, 10, 30, subjects->table.Out(), nullptr)));
  EXPECT_TRUE(QelSucceeded(
      scene.Factory()->CreateDftTextFromString(kPosition, subjects->model.Out(), L"Model")));
  for (const sweep::Row<S>& row :
       {sweep::RowOf<S, &S::CreateSectionCalloutFrom>("CreateSectionCallout, first end"),
        sweep::RowOf<S, &S::CreateSectionCalloutTo>("CreateSectionCallout, second end"),
        sweep::RowOf<S, &S::CreateProjectionCalloutFrom>("CreateProjectionCallout, first end"),
        sweep::RowOf<S, &S::CreateProjectionCalloutTo>("CreateProjectionCallout, second end"),
        sweep::RowOf<S, &S::CreateMultiPlaneSectionCallout>("CreateMultiPlaneSectionCallout"),
        sweep::RowOf<S, &S::CreateUnplacedProjectionCallout>("CreateUnplacedProjectionCallout"),
        sweep::RowOf<S, &S::CreateBOMTable>("CreateBOMTable"),
        sweep::RowOf<S, &S::InsertTableCells>("InsertTableCells"),
        sweep::RowOf<S, &S::RefillDftTable>("RefillDftTable"),
        sweep::RowOf<S, &S::CreateAttachedText>("CreateAttachedText"),
        sweep::RowOf<S, &S::CreateTextFromModel>("CreateTextFromModel"),
        sweep::RowOf<S, &S::CreateDftCoordDimension>("CreateDftCoordDimension")}) {
    bound.push_back({"QelIAnnFactory on its subjects", row.name,
                     [subjects, row](sweep::Observer& observer, int number) {
                       return row.call(row.name, *subjects, observer, number);
                     }});
  }
}

bool IsFinite(const Recorder& drawn) {
  const auto finite = [](QelMathPoint2D point) { return point.IsFinite(); };
  for (const auto* contours : {&drawn.strokes, &drawn.fills, &drawn.masks}) {
    for (const Recorder::Contour& contour : *contours) {
      if (!std::ranges::all_of(contour.points, finite)) return false;
    }
  }
  return std::ranges::all_of(drawn.arcs,
                             [&](const Recorder::Arc& arc) { return finite(arc.At(arc.start)); }) &&
         std::ranges::all_of(drawn.texts, [&](const Recorder::Text& text) {
           return finite(text.start) && finite(text.end) && finite({text.up.x, text.up.y});
         });
}

/// The features of the document that are not among `before`.
std::vector<QelISpecObject_var> MadeSince(const DraftingDocument& document,
                                          const QelListValQelISpecObject_var& before) {
  std::vector<QelISpecObject_var> made;
  for (const QelISpecObject_var& feature : document.Document().ListFeatures()) {
    const auto same = [&](const QelISpecObject_var& old) { return old->IsEqual(feature.Get()); };
    if (!feature->IsNull() && std::ranges::none_of(before, same)) made.push_back(feature);
  }
  return made;
}

// A refused call keeps every stored attribute and makes nothing; one that succeeds is drawn in
// finite coordinates, and so is what it made.
class Live : public sweep::Observer {
 public:
  Live(const DraftingDocument& document, QelBaseUnknown_var target)
      : document_(document), target_(std::move(target)) {}

  /// Whether the call succeeded, or had no result to say.
  bool Succeeded() const { return succeeded_; }

  void Before(const std::string&) override {
    // A stale target brings itself up to date as the call reads it: that is not the call's change.
    if (const QelISpecObject_var feature = target_; feature && !feature->IsUpToDate()) {
      QelIgnoreResult(feature->Update());
    }
    before_ = DescribeStoredData(target_);
    features_ = document_.Document().ListFeatures();
  }

  void After(const std::string& label, sweep::Outcome outcome) override {
    succeeded_ = !outcome || QelSucceeded(*outcome);
    const std::vector<QelISpecObject_var> made = MadeSince(document_, features_);
    if (!succeeded_) {
      EXPECT_EQ(DescribeStoredData(target_), before_) << "refused, yet changed: " << label;
      EXPECT_TRUE(made.empty()) << "refused, yet made " << made.size() << ": " << label;
      return;
    }
    if (const QelISpecObject_var feature = target_) QelIgnoreResult(feature->Update());
    EXPECT_TRUE(IsFinite(Recorder(target_))) << "drawn beyond the finite: " << label;
    for (const QelISpecObject_var& feature : made) {
      EXPECT_TRUE(IsFinite(Recorder(feature))) << "made beyond the finite: " << label;
    }
  }

 private:
  const DraftingDocument& document_;
  QelBaseUnknown_var target_;
  std::string before_;
  QelListValQelISpecObject_var features_;
  bool succeeded_ = false;
};

// Nothing succeeds on a feature that is gone, and nothing is handed out; with `strict` off, only
// that each call is safe.
class Deleted : public sweep::Observer {
 public:
  explicit Deleted(bool strict) : strict_(strict) {}

  void Before(const std::string&) override {}
  void HandedOut(const std::string& label) override {
    EXPECT_FALSE(strict_) << "handed out something when deleted: " << label;
  }
  void After(const std::string& label, sweep::Outcome outcome) override {
    if (strict_ && outcome) {
      EXPECT_TRUE(QelFailed(*outcome)) << "answered success when deleted: " << label;
    }
  }

 private:
  bool strict_;
};

class HostileInputTest : public ViewTest, public testing::WithParamInterface<Kind> {
 protected:
  HostileInputTest() {
    QelIAsmBom_var(scene.assembly)->SetProperties({u"Number", u"Part Number"}, {3, 6});
    QelIgnoreResult(QelProductServices::SetProperty(
        QelProductServices::AddComponent(scene.assembly, u"Shaft"), u"Number", u"1"));
    QelIgnoreResult(QelProductServices::SetProperty(
        QelProductServices::AddComponent(scene.assembly, u"Bearing"), u"Number", u"2"));
    MakeHostileElements();
  }
  ~HostileInputTest() override {
    sweep::HostileElements() = {};
    sweep::DeletedFeatures() = {};
  }

  /// The elements that an element parameter takes, in the section, which no kind is drawn with.
  void MakeHostileElements() const {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const QelIDrwGeometryFactory_var geometry = scene.section;
    const QelIDrwGeometry_var deleted = geometry->CreateGeometry(QelDrwShape::Segment({}, {1, 0}));
    QelDeleteFeature(deleted);
    sweep::HostileElements() = {deleted,
                                document.Sheet(),
                                geometry->CreateGeometry(QelDrwShape::Point({kNaN, 0})),
                                geometry->CreateGeometry(QelDrwShape::Point({0, 0}, kNaN)),
                                geometry->CreateGeometry(QelDrwShape::Segment({}, {1e300, 0})),
                                geometry->CreateGeometry(QelDrwShape::Circle({}, 1e300))};
    const QelIAnnFactory_var factory = scene.section;
    sweep::DeletedFeatures() = {
        [factory] {
          QelIDftText_var text;
          EXPECT_TRUE(
              QelSucceeded(factory->CreateDftTextFromString(kPosition, text.Out(), L"Gone")));
          return QelBaseUnknown_var(text);
        },
        [factory] {
          QelIDftBalloon_var balloon;
          QelIDftLeader_var leader;
          EXPECT_TRUE(
              QelSucceeded(factory->CreateDftBalloon(kTip, kPosition, u"9", balloon.Out())));
          EXPECT_TRUE(
              QelSucceeded(QelIDftElementWithLeader_var(balloon)->GetLeader(1, leader.Out())));
          return QelBaseUnknown_var(leader);
        },
        [factory] {
          QelIDftTable_var table;
          EXPECT_TRUE(
              QelSucceeded(factory->CreateTable(kPosition, 2, 2, 10, 30, table.Out(), nullptr)));
          return QelBaseUnknown_var(table);
        },
        [&document = scene.document] { return QelBaseUnknown_var(document.AddView()); }};
  }

  /// Gives a new target of the kind, with its operations, in place of the one before; the view's
  /// factory stays, and only what it made goes.
  void Remake() {
    if (GetParam().isView && target) {
      for (const QelISpecObject_var& made : MadeSince(document, start)) {
        if (!made->IsNull()) QelDeleteFeature(made);
      }
      return;
    }
    if (target) QelDeleteFeature(target);
    target = GetParam().make(scene);
    ASSERT_TRUE(target);
    const std::size_t count = calls.size();
    calls = sweep::BindInterfaces(target);
    if (GetParam().isView) BindSubjects(scene, calls);
    if (GetParam().bindMore) GetParam().bindMore(scene, target, calls);
    ASSERT_TRUE(count == 0 || calls.size() == count);
    start = document.Document().ListFeatures();
  }

  Scene scene{document, view, document.AddView(),
              QelProductServices::CreateRoot(document.Container(), u"Assembly")};
  QelBaseUnknown_var target;
  std::vector<sweep::Bound> calls;
  /// The features there were once the target was made.
  QelListValQelISpecObject_var start;

  /// Calls every operation once on the deleted target, through what was held before.
  void CallDeleted(bool strict) {
    ASSERT_NO_FATAL_FAILURE(Remake());
    QelDeleteFeature(GetParam().isView ? QelBaseUnknown_var(view) : target);
    Deleted deleted(strict);
    for (const sweep::Bound& bound : calls) {
      SCOPED_TRACE(bound.interface);
      bound.call(deleted, 0);
    }
    TakeFailedChecks();
  }
};

TEST_P(HostileInputTest, RefusesWhatCannotBeDrawnAndStaysSafeOnceDeleted) {
  // Bad arguments fail checks, and rightly so.
  const QelLogRedirection silence([](std::string_view) {});
  ASSERT_NO_FATAL_FAILURE(Remake());
  ASSERT_FALSE(calls.empty());
  for (std::size_t operation = 0; operation < calls.size(); ++operation) {
    SCOPED_TRACE(calls[operation].interface);
    for (int number = 0;; ++number) {
      Live live(document, target);
      if (!calls[operation].call(live, number)) break;
      // What a hostile call changed, the next one does not meet.
      if (number > 0 && live.Succeeded()) {
        ASSERT_NO_FATAL_FAILURE(Remake());
      }
    }
  }
  CallDeleted(false);
}

TEST_P(HostileInputTest, AnswersNothingOnceDeleted) {
  const QelLogRedirection silence([](std::string_view) {});
  CallDeleted(true);
}

// A leader anchor reaches a kind as an object, which no value of the sweep makes: whatever index
// it is given for, one whose delta is no length, or whose mode has no name, is refused and stores
// nothing.
TEST_P(HostileInputTest, RefusesALeaderAnchorThatCannotBeStored) {
  // The texts of a callout report that they are asked for leaders as the scene is taken down.
  const QelLogRedirection silence([](std::string_view) {});
  target = GetParam().make(scene);
  const QelIAnnLeadersAnchor_var anchors = target;
  if (!anchors) return;
  using Mode = QelAnnLeaderAnchor::DeltaValueModeName;
  const QelMathDirection2D left(-1, 0);
  std::vector<std::pair<std::string, QelRef<QelAnnLeaderAnchor>>> hostile;
  for (const double delta : sweep::kHostileReals) {
    if (QelIsAdmissible(delta)) continue;
    hostile.emplace_back("delta " + sweep::Describe(delta),
                         QelMake<QelAnnLeaderAnchor>(delta, Mode::WithoutViewScale, left));
  }
  for (const long long code : sweep::kHostileIntegers) {
    const auto mode = static_cast<Mode>(code);
    if (QelAnnLeaderAnchor::IsNamed(mode)) continue;
    hostile.emplace_back("mode " + std::to_string(code),
                         QelMake<QelAnnLeaderAnchor>(2.0, mode, left));
  }
  for (const int index : {-1, 0, 1}) {
    for (const auto& [what, anchor] : hostile) {
      const std::string label = "SetLeaderAnchor " + std::to_string(index) + ", " + what;
      Live live(document, target);
      live.Before(label);
      const QelResult result = anchors->SetLeaderAnchor(index, anchor.Get());
      EXPECT_EQ(result, kQelInvalidArg) << label;
      live.After(label, result);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, HostileInputTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& info) { return info.param.name; });

}  // namespace
