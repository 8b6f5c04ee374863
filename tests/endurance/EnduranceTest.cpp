// Random calls through the public interfaces, with bad arguments mixed in. Nothing may crash, hang
// or leak; a refused call must leave the stored data alone; a moved rep must equal a fresh one.

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "QelAnnBuildStatusToolbox.h"
#include "QelDftTableToolBox.h"
#include "QelDrwCSVTableGenerator.h"
#include "QelIAnnBOMRepresentation.h"
#include "QelIAnnCalloutModel.h"
#include "QelIAnnFactory.h"
#include "QelIDftTableEditor.h"
#include "QelIDrwTableModel.h"

#include "host/DraftingDocument.h"
#include "platform/annotation/QelClipboard.h"
#include "platform/annotation/QelIAnnCalloutProperties.h"
#include "platform/annotation/QelIAnnCalloutTextEditor.h"
#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIAnnIndicators.h"
#include "platform/annotation/QelIAnnLeadersAnchor.h"
#include "platform/annotation/QelIDftArrow.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwBalloon.h"
#include "platform/annotation/QelIDrwDatum.h"
#include "platform/annotation/QelIDrwDefault.h"
#include "platform/annotation/QelIDrwGDT.h"
#include "platform/annotation/QelIDrwMigrate.h"
#include "platform/annotation/QelIDrwRough.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/annotation/QelIProduct.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwError.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/drafting/QelIDftStyle.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/drafting/QelIDrwSubscriber.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/feature/QelLateType.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/feature/QelSpecTransaction.h"
#include "platform/system/QelLog.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelILineicGraphicProperties.h"
#include "platform/visu/QelIVisProperties.h"
#include "tests/endurance/Dice.h"
#include "tests/endurance/StoredData.h"
#include "tests/support/Recorder.h"
#include "tests/support/TableAgreement.h"
#include "tests/support/Test.h"

namespace {

// The highest codes drawn on purpose. Dice::Index and Dice::Code swap in a bad integer one time in
// 25, so Symbol() gives 0 to 33 and now and then something like -2 or 1000.
constexpr int kLastSymbol = 33;
constexpr int kLastFrame = 22;
constexpr int kLastPosition = 8;
constexpr double kOrigin[] = {0, 0};
constexpr QelVisPropertyType kVisTypes[] = {QelVisPropertyType::Color, QelVisPropertyType::LineType,
                                            QelVisPropertyType::Width, QelVisPropertyType::Layer,
                                            QelVisPropertyType::Show,  QelVisPropertyType::Pick,
                                            QelVisPropertyType::All};
// Chooses the geometry that goes with a property type by the type's number: 6 to 8 take General,
// the rest Lines. The cast ties this to the numeric values of the enumerators, so renumbering them
// would shift the choice without a compile error.
constexpr QelVisGeometry kLinesOrNot(QelVisPropertyType type) {
  return static_cast<int>(type) >= 6 && static_cast<int>(type) <= 8 ? QelVisGeometry::General
                                                                    : QelVisGeometry::Lines;
}

// Lays a drawing out as one list in a fixed order: strokes, fills, masks, arcs, texts. Move
// compares two such lists point by point, so the order has to be the same for both. An arc counts
// by its start point alone, a text by its start and its end.
std::vector<QelMathPoint2D> PointsOf(const Recorder& drawn) {
  std::vector<QelMathPoint2D> points;
  for (const auto* contours : {&drawn.strokes, &drawn.fills, &drawn.masks}) {
    for (const Recorder::Contour& contour : *contours) {
      points.insert(points.end(), contour.points.begin(), contour.points.end());
    }
  }
  for (const Recorder::Arc& arc : drawn.arcs) points.push_back(arc.At(arc.start));
  for (const Recorder::Text& text : drawn.texts)
    points.insert(points.end(), {text.start, text.end});
  return points;
}

// Reps are placed in single precision, so only those of ordinary size can be compared.
bool IsOrdinary(const std::vector<QelMathPoint2D>& points) {
  // A NaN distance compares false, so a rep with such a coordinate is not ordinary, while an empty
  // list is. Near 1e4 neighbouring floats lie about 0.001 apart, well under the 0.05 that Move
  // tolerates; near 1e9 they lie 64 apart.
  return std::ranges::all_of(points,
                             [](QelMathPoint2D point) { return point.DistanceTo({}) < 1e4; });
}

// The late type of a feature, or what else it is.
std::string KindOf(const QelBaseUnknown_var& element) {
  // Written into the trace of each step, so it has to cope with a null target, with an element
  // that is no feature, and with a deleted one.
  if (!element) return "nothing";
  const QelISpecObject_var feature = element;
  const std::string kind = feature ? feature->GetType().ToUtf8() : "no feature";
  return element->IsNull() ? "deleted " + kind : kind;
}

/// One document's life.
class Episode {
 public:
  // Takes the seed alone: the initialisers of the other members build the document, its views,
  // geometry and parameters, and the choice of the standard is already the first draw from the
  // dice.
  explicit Episode(unsigned seed) : dice_(seed) {}

  void Run(int steps) {
    using Action = void (Episode::*)();
    // The action number in a trace is an index into this list, counted from 0, so 14 is EditTable.
    // Create has to stay first, because a missing target always leads to entry 0. Adding, removing
    // or reordering entries changes what a given seed does, as the draw is taken modulo the length
    // of the list.
    constexpr Action kActions[] = {&Episode::Create,
                                   &Episode::EditString,
                                   &Episode::EditRange,
                                   &Episode::EditSelection,
                                   &Episode::SetProperty,
                                   &Episode::SetTableEntry,
                                   &Episode::SetSetting,
                                   &Episode::Link,
                                   &Episode::AddLeader,
                                   &Episode::EditLeader,
                                   &Episode::EditArrow,
                                   &Episode::EditFrame,
                                   &Episode::EditIndicator,
                                   &Episode::EditDatum,
                                   &Episode::EditTable,
                                   &Episode::SplitTable,
                                   &Episode::ImportTable,
                                   &Episode::EditCells,
                                   &Episode::EditSelectedCells,
                                   &Episode::EditBill,
                                   &Episode::EditRoughness,
                                   &Episode::EditWelding,
                                   &Episode::EditEdgeIndicator,
                                   &Episode::CreateEarlier,
                                   &Episode::Renew,
                                   &Episode::EditCallout,
                                   &Episode::EditCalloutLook,
                                   &Episode::EditCalloutGeometry,
                                   &Episode::EditCalloutText,
                                   &Episode::Attach,
                                   &Episode::Restyle,
                                   &Episode::Place,
                                   &Episode::Move,
                                   &Episode::Copy,
                                   &Episode::UndoFrameChange,
                                   &Episode::ChangeSurroundings,
                                   &Episode::Delete,
                                   &Episode::Draw};
    // Stops after the first step that fails, so the trace of that step is the last one and no
    // later step runs on data already known to be wrong.
    for (int step = 0; step < steps && !testing::Test::HasFailure(); ++step) {
      // Null only while the list is empty, since Keep lets no null in; until something has been
      // kept, each step creates. The pick may be deleted, or of a kind that the drawn action does
      // not apply to, and then the step does little or nothing.
      target_ = dice_.Pick(elements_);
      // Counted in the list above.
      const int action = target_ ? dice_.Below(std::size(kActions)) : 0;
      SCOPED_TRACE(testing::Message()
                   << "step " << step << ", action " << action << " on " << KindOf(target_));
      (this->*kActions[action])();
    }
  }

 private:
  // Makes one of the calls on the target, if it answers `I`.
  template <class I, class... Calls>
  void TryOneOf(Calls... calls) {
    // The calls arrive as lambdas, so their arguments are drawn from the dice only when the chosen
    // one runs. A target that does not answer `I` returns before any draw, which lets one step
    // chain several of these for different interfaces.
    const QelHandle<I> target = target_;
    if (!target) return;
    const std::function<QelResult(I&)> choices[] = {calls...};
    const int choice = dice_.Below(sizeof...(calls));
    // A target that an earlier step left stale may bring itself up to date as the call reads it:
    // that is not the call's change.
    if (const QelISpecObject_var feature = target_; feature && !feature->IsUpToDate()) {
      feature->Update();
    }
    // Taken after the update and right before the call: whatever differs afterwards is the call's
    // own doing.
    const std::string before = DescribeStoredData(target_);
    // Read before the call, because the check below concerns a target that was already deleted
    // when the call began, not one that the call itself deletes.
    const bool deleted = target_->IsNull();
    const QelResult result = choices[choice](*target);
    // Every write and every read on a deleted feature fails.
    EXPECT_TRUE(!deleted || QelFailed(result))
        << typeid(I).name() << ", call " << choice << " on a deleted feature answers 0x" << std::hex
        << result << std::dec;
    // Only a refusal is compared. A call that succeeds may change the stored data as it likes, and
    // is then checked by its caller, as with CheckTable, or not at all.
    if (QelFailed(result)) {
      EXPECT_EQ(DescribeStoredData(target_), before) << typeid(I).name() << ", call " << choice;
    }
  }

  // An end that cannot be tied to an element still goes to its place, but keeps the link it had.
  template <class I, class Call>
  void Tie(Call call) {
    // Does not go through TryOneOf, which wants all stored data unchanged after a refusal. Here a
    // refused call may still have moved the end, so the list of components, where the link shows,
    // is the one thing compared.
    const QelHandle<I> line = target_;
    if (!line || dice_.OneIn(2)) return;
    const QelISpecObject_var feature = target_;
    const QelListValQelISpecObject_var before = feature->ListComponents();
    if (QelFailed(call(*line))) {
      EXPECT_TRUE(feature->ListComponents() == before) << "a refused element cost the link";
    }
  }

  void Keep(const QelBaseUnknown_var& element) {
    // The one place where the list grows, and nothing takes entries out of it. Null is dropped
    // here so that callers can pass on the result of a refused creation without a check. The same
    // element may be kept twice, which merely makes it a likelier target.
    if (element) elements_.push_back(element);
  }
  int Position() { return dice_.Index(kLastPosition); }
  QelSymbolType Symbol() { return dice_.Code<QelSymbolType>(kLastSymbol); }
  QelBaseUnknown* Element() {
    // One time in ten null; else one time in three an annotation, which is 30 percent of the
    // draws, and a piece of geometry in the other 60. The raw pointer stays good because the lists
    // go on holding their elements, deleted or not.
    if (dice_.OneIn(10)) return nullptr;
    return dice_.OneIn(3) ? dice_.Pick(elements_).Get() : dice_.Pick(geometry_).Get();
  }
  const wchar_t* Wide() {
    // The text lives in a member, so the pointer holds until the next call of Wide(), which
    // rewrites the buffer even when it answers null. One call must therefore not take two of these
    // as arguments.
    wide_ = dice_.String().ToWide();
    return dice_.OneIn(20) ? nullptr : wide_.c_str();
  }

  // Makes one annotation of a random kind in a random view. Results are not checked: a handle that
  // is still null after the call is dropped by Keep. Of the twelve numbers drawn, 11 goes to the
  // default case.
  void Create() {
    const QelIAnnFactory_var factory = dice_.Pick(views_);
    if (!factory) return;  // a deleted view
    // Declared ahead of the switch, because a case label must not jump past a variable that has a
    // constructor. Cases that need variables of their own open a block for the same reason.
    QelIDftText_var text;
    QelIDftBalloon_var balloon;
    QelIDftArrow_var arrow;
    QelIDftCoordDimension_var dimension;
    QelIDftGDT_var frame;
    QelIDftLeader_var leader;
    QelIDftDatumFeature_var feature;
    QelIDftDatumTarget_var target;
    QelIAnnIndicatorEdge_var edge;
    QelIDftRough_var rough;
    QelIDftTable_var table;
    QelIDftWelding_var welding;
    switch (dice_.Below(12)) {
      case 0:
        factory->CreateDftTextFromString(dice_.Point(), text.Out(), Wide());
        return Keep(text);
      case 1:
        factory->CreateDftBalloon(dice_.Point(), dice_.Point(), dice_.String(), balloon.Out());
        return Keep(balloon);
      case 2: {
        const double* tip = dice_.Point();
        // The two coordinates of the tip and a third random value go into one array. A null tip is
        // replaced by zeros just to fill it; the call below still gets null in that case.
        const double point[] = {tip ? tip[0] : 0, tip ? tip[1] : 0, dice_.Real(50)};
        // One time in three the view itself is passed as the element to measure.
        QelBaseUnknown* element = dice_.OneIn(3) ? factory.Get() : Element();
        factory->CreateDftCoordDimension(tip ? point : nullptr, element, dice_.Point(),
                                         dice_.OneIn(2), dimension.Out());
        return Keep(dimension);
      }
      case 3:
        // -2 asks for no leader.
        factory->CreateDftGDT(dice_.OneIn(4) ? -2 : static_cast<int>(Symbol()), dice_.Point(),
                              dice_.Point(), leader.Out(), frame.Out());
        Keep(leader);
        return Keep(frame);
      case 4:
        factory->CreateDftDatumFeature(dice_.Point(), dice_.Point(), feature.Out());
        return Keep(feature);
      case 5:
        factory->CreateDftDatumTarget(dice_.Point(), dice_.Point(), target.Out());
        return Keep(target);
      case 6:
        if (const QelIAnnIndicatorEdgeFactory_var edges = factory) {
          edges->CreateIndicatorEdge(dice_.Point(), edge, Element(), Element());
        }
        return Keep(edge);
      case 7:
        factory->CreateDftRough(dice_.Point(), rough.Out());
        // Out of range as well.
        if (rough) rough->SetType(dice_.Below(5) - 1);
        // Together with the line above this gives types from -1 to 3 and lay modes from -1 to 8,
        // so the ends of both ranges are tried far more often than Dice::Index would try them.
        if (rough) rough->SetLayMode(dice_.Below(10) - 1);
        return Keep(rough);
      case 8: {
        const int rows = dice_.Index(4);
        const int columns = dice_.Index(4);
        const double* point = dice_.Point();
        if (dice_.OneIn(3)) {
          factory->CreateTable(point, rows, columns, dice_.Real(10), dice_.Real(30), table.Out(),
                               nullptr);
          return Keep(table);
        }
        // Mostly a string for each cell, as there must be.
        QelListValQelUnicodeString strings;
        // Nine times in ten the count matches the table: 3 rows and 2 columns get 6 strings. The
        // product is taken in 64 bits because both factors may be the largest or smallest int, and
        // is then held between 0 and 16, the count for the largest ordinary table of 4 by 4. One
        // time in ten it is any number up to 16, whatever the size.
        const int cells = dice_.OneIn(10)
                              ? dice_.Below(17)
                              : static_cast<int>(std::clamp(1LL * rows * columns, 0LL, 16LL));
        for (int cell = cells; cell > 0; --cell) strings.Append(dice_.String());
        // A null point is replaced by the origin here, as in EditBill, while CreateTable above is
        // also given null.
        factory->DuplicateTable(point ? point : kOrigin, rows, columns, strings, table);
        return Keep(table);
      }
      case 10:
        return CreateCallout(factory);
      case 9:
        factory->CreateDftWelding(dice_.Point(), welding.Out(), Element(), Element());
        if (welding) welding->SetSymbol(dice_.Index(34), dice_.Index(3), dice_.Index(3));
        return Keep(welding);
      default:
        factory->CreateDftArrow(dice_.Point(), dice_.Point(), arrow.Out(), Symbol(), Symbol(),
                                Element(), Element());
        return Keep(arrow);
    }
  }

  // An annotation of an earlier release, as a stored document brings it.
  void CreateEarlier() {
    const QelIView_var view = dice_.Pick(views_);
    if (!view) return;  // a deleted view
    if (dice_.OneIn(3)) {
      QelIDrwCoordDimension_var dimension;
      if (const QelIAnnFactory_var factory = view) {
        factory->CreateDrwCoordDimension(dice_.Point(), Element(), dice_.Point(), dimension,
                                         dice_.OneIn(2));
      }
      return Keep(dimension);
    }
    constexpr const char* kEarlierTypes[] = {DfDrwBalloon, DfDrwDatumFeature, DfDrwDatumTarget,
                                             DfDrwGDT, DfDrwRough};
    const QelIDrwDressUp_var annotations = view->GetDressUp();
    if (!annotations) return;  // a deleted view
    // Instanciated straight into the document's container and then added to the view's
    // annotations, without the factory that Create uses. Nothing but the type is set, so the later
    // steps meet a feature with no values of its own from here.
    const QelISpecObject_var earlier =
        QelOsmSUHandler(*QelLateType::Find(dice_.Pick(kEarlierTypes)))
            .Instanciate(document_.Container());
    annotations->AddAnnotation(earlier);
    Keep(earlier);
  }

  // Brings the target, or every annotation of a view, to the current release.
  void Renew() {
    // Checked like the other calls, and skipped when the target does not answer the interface; the
    // step then goes on to migrate in either case.
    TryOneOf<QelIVurUpgrade>([](QelIVurUpgrade& upgrade) { return upgrade.Upgrade(); });
    if (dice_.OneIn(4)) {
      // Works on a whole view, so it may migrate elements that are in the list under their earlier
      // form. What it makes is not kept, so no step picks the new elements from here.
      QelMigrateAnnotations(*dice_.Pick(views_));
      return;
    }
    const QelIDrwMigrate_var earlier = target_;
    QelIDrwAnnotation_var migrated;
    if (earlier && QelSucceeded(earlier->Migrate(QelIDrwAnnotation::kIID,
                                                 reinterpret_cast<void**>(migrated.Out())))) {
      Keep(migrated);
      // Half the time the earlier annotation goes once its successor exists; otherwise both stay
      // and are edited side by side. The deleted one remains in the list, where calls on it are
      // expected to fail.
      if (dice_.OneIn(2)) QelDeleteFeature(target_);
    }
  }

  // A callout of the section view, mostly on a view that takes one.
  void CreateCallout(const QelIAnnFactory_var& factory) {
    // Nine times in ten the section view, which has a cut to show; else any element, a null one or
    // a piece of plain geometry included.
    QelBaseUnknown* definition = dice_.OneIn(10) ? Element() : section_.Get();
    QelIAnnCallout_var callout;
    switch (dice_.Below(4)) {
      case 0:
        factory->CreateSectionCallout(definition, dice_.Point(), dice_.Point(), callout);
        break;
      case 1:
        factory->CreateMultiPlaneSectionCallout(definition, callout);
        break;
      case 2:
        factory->CreateUnplacedProjectionCallout(definition, callout);
        break;
      default:
        factory->CreateProjectionCallout(definition, dice_.Point(), dice_.Point(), callout);
    }
    Keep(callout);
  }

  // The section's cut: one plane, square to the views, aslant or parallel, or three steps.
  void Recut() {
    const QelIDrwCalloutSpecEditor_var cut = section_;
    if (!cut) return;
    const double x = dice_.Real(100);
    // The first plane has its normal along x, the second along (1, 0, -1), which is aslant, and
    // the third along z, with the drawn number as its height. An ordinary x lies between 0 and
    // 100, but it may also be infinite or NaN.
    const QelMathPlane planes[] = {{{x, 0, 0}, {0, 1, 0}, {0, 0, 1}},
                                   {{x, 0, 0}, {0, 1, 0}, {1, 0, 1}},
                                   {{0, 0, x}, {1, 0, 0}, {0, 1, 0}}};
    const QelMathPlane& plane = planes[dice_.Below(3)];
    if (dice_.OneIn(3)) {
      // Replaces the single plane by a profile through three points that lie in the plane chosen
      // above.
      return cut->SetCuttingProfile(
          plane, {{dice_.Real(50), 0}, {0, dice_.Real(50)}, {dice_.Real(50), dice_.Real(50)}});
    }
    cut->SetCuttingPlane(plane);
  }

  void EditCallout() {
    // The calls below, apart from the check of the target, go unchecked, since several of them
    // change the surroundings of the callout and not the callout itself. Nothing is updated here
    // either: the target may be left stale, which TryOneOf allows for.
    const QelIAnnCalloutModel_var model = target_;
    if (!model) return;
    switch (dice_.Below(6)) {
      case 0:
        // The cut belongs to the one section view of the episode, so this reaches each callout
        // defined by it, not just the target.
        return Recut();
      case 1:
        // The view may have been deleted, and its make-up with it.
        if (const QelIDftViewMakeUp_var makeup = QelDftModelToolbox::FindMakeup(views_[1])) {
          makeup->SetScale(dice_.OneIn(2) ? 0.5 : 2);
        }
        return;
      case 2:
        model->SetDefinition(dice_.OneIn(5) ? dice_.Pick(elements_) : QelBaseUnknown_var(section_));
        return;
      case 3:
        if (const QelIAnnIsolate_var isolate = target_) {
          isolate->Isolate(QelIAnnIsolate::ModeToIsolate::All);
        }
        return;
      case 4:
        // Red goes up to 300, so it exceeds 255 in some draws even without one of the bad
        // integers.
        model->SetGlobalColor(dice_.Index(300), dice_.Index(255), 0);
        return;
      default:
        if (const QelIDrwSubscriber_var subscriber = target_) {
          dice_.OneIn(2) ? subscriber->DoConnection() : subscriber->RemoveConnection();
        }
    }
  }

  // What moves the parts of a callout: the offsets of its ends and texts, free texts and the rule
  // that places them, datum marks, and a stepped cut of which two vertices fall together. An end
  // out of range as well.
  void EditCalloutGeometry() {
    const QelIAnnCalloutModel_var model = target_;
    if (!model) return;
    const auto end = static_cast<QelIAnnCalloutModel::Extremity>(dice_.Below(3));
    switch (dice_.Below(3)) {
      case 0:
        QelAnnBuildStatusToolbox::SetDatum(target_.Get(), dice_.OneIn(2));
        break;
      case 1:
        if (const QelIDrwCalloutSpecEditor_var cut = section_) {
          // Passed as the first two vertices, so that the first step of the cut has no length.
          const QelMathPoint2D twice{dice_.Real(50), dice_.Real(50)};
          cut->SetCuttingProfile({}, {twice, twice, {dice_.Real(50), dice_.Real(50)}});
        }
        break;
      default:
        using M = QelIAnnCalloutModel;
        TryOneOf<M>(
            [&](M& callout) { return callout.SetExtremityOffset(end, dice_.Real(20)); },
            [&](M& callout) { return callout.SetTextOffset(end, dice_.Real(20), dice_.Real(20)); },
            [&](M& callout) { return callout.SetTextFreePos(dice_.OneIn(2)); },
            [&](M& callout) { return callout.SetTextAttachMode(dice_.Below(5)); });
    }
    // Brings the callout up to date within the step, so that it is rebuilt from the changed
    // offsets or cut here and not in some later action.
    if (const QelISpecObject_var feature = target_) feature->Update();
  }

  // What the host does with a callout's texts through their stand-ins, which it may keep after
  // the texts are gone.
  void EditCalloutText() {
    const QelIAnnCallout_var callout = target_;
    QelBaseUnknown_var texts[2];
    // A callout that refuses to give its texts, as a deleted one must, ends the step.
    if (!callout || QelFailed(callout->GetTexts(texts[0], texts[1]))) return;
    const QelBaseUnknown_var& proxy = texts[dice_.Below(2)];
    if (dice_.OneIn(5)) Keep(proxy);
    const QelIDrwTextProperties_var look = proxy;
    switch (dice_.Below(4)) {
      case 0:
        look->SetFontSize(dice_.Real(10));
        break;
      case 1:
        if (const QelIAnnCalloutTextEditor_var editor = proxy) {
          editor->SetPosition({dice_.Real(100), dice_.Real(100)});
        }
        break;
      case 2:
        look->SetAnchorPoint(dice_.Index(30));
        break;
      default:
        look->SetFrameType(dice_.Code<QelDrwFrameType>(kLastFrame));
    }
    look->Refresh(dice_.Below(2));
  }

  // What the host changes of a callout's look, in range or not; a refused value still refreshes.
  void EditCalloutLook() {
    using P = QelIAnnCalloutProperties;
    // An ordinary draw lies between -2 and 10, so about one length in six is negative.
    TryOneOf<P>([&](P& look) { return look.SetExtLength(dice_.Real(12) - 2); },
                [&](P& look) { return look.SetArrowPos(dice_.Index(120)); },
                [&](P& look) { return look.SetRepType(dice_.Code<QelAnnCalloutRepType>(4)); },
                [&](P& look) {
                  return look.MoveExtremity(dice_.Index(1), {dice_.Real(100), dice_.Real(100)},
                                            dice_.Index(2));
                },
                [&](P& look) { return look.SetTextFreePos(dice_.OneIn(2)); },
                [&](P& look) { return look.SetOffsetForPlane(dice_.Real(10)); });
  }

  void EditString() {
    using I = QelIDrwText;
    // GetString is among the calls although it writes nothing: on a deleted text a read has to
    // fail just as a write does.
    TryOneOf<I>([&](I& text) { return text.SetString(dice_.String(), Position(), Position()); },
                [&](I& text) { return text.InsertSymbol("⌀", Position(), Position(), {}); },
                [&](I& text) { return text.SetEncodedString(dice_.String()); },
                [&](I& text) {
                  QelUnicodeString string;
                  return text.GetString(string, Position(), Position());
                });
  }

  void EditRange() {
    const QelIDftText_var text = target_;
    QelIDftTextRange_var range;
    if (!text || QelFailed(text->GetTextRange(range.Out(), Position(), Position()))) return;
    using I = QelIDftText;
    // The first four calls go to the range, but TryOneOf runs on the text that the range came
    // from. A refused edit of the range is thus compared on the stored data of the whole text.
    TryOneOf<I>([&](I&) { return range->InsertAfter(Wide()); },
                [&](I&) { return range->InsertBefore(Wide()); },
                [&](I&) { return range->SetString(Wide()); },
                [&](I&) { return range->InsertSymbol("<DIAMETER>", Position()); },
                [&](I& whole) { return whole.SetString(Wide()); });
  }

  void EditSelection() {
    using I = QelIDrwSubString;
    // One call per step: the edits work on whatever selection earlier steps have left, not on one
    // chosen here.
    TryOneOf<I>(
        [&](I& sub) {
          return sub.SetSubString(Position(), Position(), dice_.Code<QelDrwSubStringMode>(1));
        },
        [&](I& sub) { return sub.ResetSubString(); },
        [&](I& sub) { return sub.SetString(dice_.String()); },
        [&](I& sub) { return sub.SetSymbol(dice_.OneIn(4) ? "<NONE>" : "<SQUARE>"); });
  }

  void SetProperty() {
    WrapTable();
    using I = QelIDrwTextProperties;
    TryOneOf<I>(
        [&](I& look) { return look.SetBold(dice_.OneIn(2)); },
        [&](I& look) { return look.SetUnderline(dice_.OneIn(2)); },
        [&](I& look) { return look.SetSuperscript(dice_.OneIn(2)); },
        [&](I& look) { return look.SetFontSize(dice_.Real(10)); },
        [&](I& look) { return look.SetFontRatio(dice_.Real(2)); },
        [&](I& look) { return look.SetCharacterSpacing(dice_.Real(1)); },
        [&](I& look) { return look.SetJustification(dice_.Code<QelDrwJustification>(4)); },
        [&](I& look) { return look.SetFrameType(dice_.Code<QelDrwFrameType>(kLastFrame)); });
  }

  // A font or a colour joins the text's table even when the selection then refuses it.
  void SetTableEntry() {
    const QelIDrwTextProperties_var look = target_;
    if (!look) return;
    // Called directly, since a refusal may leave the new entry behind, and the comparison in
    // TryOneOf would count that as a change.
    dice_.OneIn(2) ? look->SetFontName(dice_.String())
                   : look->SetColor(dice_.Index(255), dice_.Index(255), 0, 255);
  }

  void SetSetting() {
    WrapTable();
    using I = QelIDrwTextProperties;
    TryOneOf<I>(
        [&](I& look) { return look.SetAnchorPoint(dice_.Index(30)); },
        [&](I& look) {
          return look.SetWrappingWidth(dice_.Code<QelDrwWrappingMode>(2), dice_.Real(40));
        },
        [&](I& look) { return look.SetMirroring(dice_.Code<QelDrwMirroringDefinition>(5)); },
        [&](I& look) { return look.SetBlanking(dice_.Index(2)); },
        [&](I& look) { return look.SetScaleMode(dice_.Index(1)); },
        [&](I& look) { return look.SetLineSpacing(dice_.Real(5)); },
        [&](I& look) { return look.SetFontSlant(dice_.Real(90)); },
        [&](I& look) { return look.SetFrameMargin(dice_.Real(3), dice_.Real(3)); },
        [&](I& look) { return look.SetFrameFill(dice_.Index(1)); },
        [&](I& look) { return look.SetTextBoxDisplay(dice_.Code<QelDftTextBoxDisplay>(4)); });
  }

  void Link() {
    // Null one time in ten. The list also holds deleted parameters and one of another document, so
    // a text is offered links that lead nowhere or out of its own document.
    const QelIUjoParm_var parameter = dice_.OneIn(10) ? nullptr : dice_.Pick(parameters_);
    using I = QelIDrwText;
    TryOneOf<I>([&](I& text) { return text.AddLink(Position(), parameter, {}); },
                [&](I& text) { return text.AddLink(0, Element(), dice_.String()); },
                [&](I& text) { return text.RemoveLink(parameter); },
                [&](I& text) {
                  const QelIDftBalloon_var balloon = &text;
                  // For a text that is no balloon nothing is called and the answer is a failure,
                  // which the check in TryOneOf accepts because the data is unchanged.
                  return balloon ? balloon->SetLinkedParameter(parameter.Get()) : kQelFail;
                });
  }

  void AddLeader() {
    // Declared outside the lambdas so that it outlives the chosen call. It is filled by AddLeader
    // and GetLeader, and stays null with the other calls.
    QelIDftLeader_var leader;
    using I = QelIDftElementWithLeader;
    TryOneOf<I>(
        [&](I& owner) {
          return owner.AddLeader(dice_.Index(3), dice_.Point(), leader.Out(), Symbol());
        },
        [&](I& owner) { return owner.GetLeader(dice_.Index(2), leader.Out()); },
        [&](I& owner) { return owner.RemoveLeader(dice_.Index(4)); },
        [&](I& owner) { return owner.SetAnchorDelta(dice_.Index(3), dice_.Real(10)); },
        [&](I& owner) { return owner.SetStandardBehavior(dice_.OneIn(2)); });
    // A leader from GetLeader may already be in the list. It is held there in its own right, so it
    // can still be picked after its owner has removed it.
    Keep(leader);
  }

  // What leaders and arrows have in common.
  template <class I>
  void EditLine() {
    // Points and gaps may be null or far outside the drawing, and the numbers go past the few
    // points that a line has. EditLeader and EditArrow call this first, and it does nothing for a
    // target that does not answer `I`.
    TryOneOf<I>([&](I& line) { return line.AddPoint(dice_.Index(3), dice_.Point()); },
                [&](I& line) { return line.SetPoint(dice_.Index(3), dice_.Point()); },
                [&](I& line) { return line.RemovePoint(dice_.Index(4)); },
                [&](I& line) { return line.AddGap(dice_.Point(), dice_.Point()); },
                [&](I& line) { return line.RemoveGap(dice_.Index(2)); });
  }

  void EditLeader() {
    EditLine<QelIDftLeader>();
    using I = QelIDftLeader;
    TryOneOf<I>(
        [&](I& leader) { return leader.SetSymbolType(Symbol()); },
        [&](I& leader) { return leader.SetAnchorPoint(Position()); },
        [&](I& leader) { return leader.SetAnchorSymbol(dice_.Code<QelLeaderAnchorSymbol>(11)); });
    // Comes last, after the checked calls, because a refused element may still move the end of the
    // leader.
    Tie<I>([&](I& leader) { return leader.SetPointedElement(Element()); });
  }

  void EditArrow() {
    EditLine<QelIDftArrow>();
    // Drawn once, so that the symbol and the link below concern the same end of the arrow. One
    // time in 25 it is no end at all.
    const auto end = dice_.Code<DftArrowExtremity>(1);
    using I = QelIDftArrow;
    TryOneOf<I>([&](I& arrow) { return arrow.SetSymbolType(Symbol(), end); });
    Tie<I>([&](I& arrow) { return arrow.SetPointedElement(Element(), dice_.Point(), end); });
  }

  void EditFrame() {
    constexpr int kLastType = 14;
    using I = QelIDftGDT;
    TryOneOf<I>(
        [&](I& frame) { return frame.SetToleranceType(dice_.Index(4), dice_.Index(kLastType)); },
        [&](I& frame) {
          // The pattern for the calls that hand out a range: if a range came back, its text is
          // written and that result is the answer, else the answer of the first call. TryOneOf so
          // judges the two calls as one. The range is local to the lambda and is released before
          // the data is compared.
          QelIDftTextRange_var range;
          const QelResult result = frame.AddRow(dice_.Index(4), range.Out());
          return range ? range->SetString(Wide()) : result;
        },
        [&](I& frame) {
          QelIDftTextRange_var range;
          const QelResult result = frame.InsertBox(dice_.Index(4), dice_.Index(6), range.Out());
          return range ? range->SetString(Wide()) : result;
        },
        [&](I& frame) {
          QelIDftTextRange_var range;
          const QelResult result = frame.GetTextRange(dice_.Index(4), dice_.Index(6), range.Out());
          return range ? range->InsertSymbol("<DIAMETER>", Position()) : result;
        },
        [&](I& frame) { return frame.TruncateRow(dice_.Index(4), dice_.Index(6)); },
        [&](I& frame) { return frame.SetAnchorPosition(dice_.Index(10)); });
  }

  void EditDatum() {
    // A target is a datum feature, a datum target or neither; the first is settled here, and
    // TryOneOf sorts out the other two.
    if (QelIDftDatumFeature_var(target_)) {
      using I = QelIDftDatumFeature;
      TryOneOf<I>([&](I& datum) { return datum.SetLabel(dice_.String()); },
                  [&](I& datum) { return datum.SetLabel(Wide()); },
                  [&](I& datum) {
                    const QelIDftElementWithLeader_var owner = &datum;
                    // Slides by -5 to 5, so in both directions along the leader.
                    return owner ? owner->SlideAlongLeader(dice_.Index(2), dice_.Real(10) - 5)
                                 : kQelFail;
                  });
      return;
    }
    using I = QelIDftDatumTarget;
    TryOneOf<I>(
        [&](I& datum) { return datum.SetTargetSize(dice_.String()); },
        [&](I& datum) { return datum.SetTargetReference(dice_.String()); },
        [&](I& datum) { return datum.SetSizeSpecifier(dice_.Index(3)); },
        [&](I& datum) { return datum.SetMovable(dice_.OneIn(2)); },
        [&](I& datum) {
          QelIDftTextRange_var range;
          const QelResult result = dice_.OneIn(2) ? datum.GetSizeTextRange(range.Out())
                                                  : datum.GetReferenceTextRange(range.Out());
          return range ? range->SetString(Wide()) : result;
        },
        [&](I& datum) {
          // The anchor is made before it is known whether the datum takes one. If it does not, the
          // handle releases it and the lambda answers with a failure, having changed nothing.
          const auto anchor = QelMake<QelAnnLeaderAnchor>(
              dice_.Real(10), QelAnnLeaderAnchor::DeltaValueModeName::WithoutViewScale,
              QelMathDirection2D(1, 0));
          const QelIAnnLeadersAnchor_var anchors = &datum;
          return anchors ? anchors->SetLeaderAnchor(dice_.Index(3), anchor.Get()) : kQelFail;
        });
  }

  // Adds indicators to the rows of a frame, and edits those that it has.
  void EditIndicator() {
    constexpr std::string_view kTypes[] = {
        DfAnnIntersectionPlaneIndicator, DfAnnOrientationPlaneIndicator,
        DfAnnCollectionPlaneIndicator, DfAnnDirectionFeatureIndicator, DfAnnInlineIndication};
    constexpr const char16_t* kTags[] = {u"<PARALLEL>", u"<ANGULAR>", u"<SYMMETRY>", u"", u"<X>"};
    const QelIAnnIndicatorSet_var set = target_;
    if (!set) return;
    // Filled by whichever call is chosen. The indicator found or added is edited at once and not
    // kept, so a later step reaches it through its frame.
    QelBaseUnknown_var part;
    // Most frames have one row.
    const int row = dice_.OneIn(3) ? dice_.Index(4) : 1;
    // Rows run from 0 to 4 here in one draw of three, and are 1 in the others; a row that the
    // frame lacks is one of the refusals to be tried.
    TryOneOf<QelIAnnIndicatorSet>(
        [&](QelIAnnIndicatorSet& indicators) {
          return indicators.AddAdjacentIndicator(row, dice_.Pick(kTypes), part);
        },
        [&](QelIAnnIndicatorSet& indicators) { return indicators.AddInlineIndication(row, part); },
        [&](QelIAnnIndicatorSet& indicators) {
          return indicators.GetAdjacentIndicator(row, dice_.Index(3), part);
        });
    // Null after a refusal, and then neither branch runs. The two kinds answer different
    // interfaces: an adjacent indicator has a symbol as well as a caption, an inline indication is
    // given just the caption.
    if (const QelIAnnAdjacentIndicator_var indicator = part) {
      dice_.OneIn(2) ? indicator->SetSymbol(dice_.Pick(kTags))
                     : indicator->SetCaption(dice_.String());
      if (dice_.OneIn(4)) indicator->RemoveCaption();
    } else if (const QelIAnnInlineIndication_var indication = part) {
      indication->SetCaption(dice_.String());
    }
  }

  // A table that an edit reached, refused or not, agrees with itself afterwards.
  void CheckTable(const QelBaseUnknown_var& element) {
    const QelIDftTable_var table = element;
    // Elements that are no table and deleted tables are passed over, so callers can hand in any
    // element, null included.
    if (!table || element->IsNull()) return;
    EXPECT_THAT(TableDisagreements(table), testing::IsEmpty());
  }

  // The first edit of a table wraps its texts, refused or not: that happens here, before.
  void WrapTable() {
    // Has to run before TryOneOf describes the table. Otherwise a refused first edit would seem to
    // have changed the data, although only the wrapping did.
    if (const QelIDrwTableModel_var model = target_) model->ApplyWrapping();
  }

  void EditTable() {
    using I = QelIDrwTableModel;
    // Any element of the list: a table or not, deleted, or the target itself, so that rows are
    // also copied from a table into itself.
    QelBaseUnknown* other = dice_.Pick(elements_).Get();
    QelBaseUnknown_var lower;
    TryOneOf<I>([&](I& model) { return model.MoveRow(dice_.Index(4), dice_.Index(4)); },
                [&](I& model) { return model.MoveColumn(dice_.Index(4), dice_.Index(4)); },
                [&](I& model) { return model.ImportRow(other, dice_.Index(4), dice_.Index(4)); },
                [&](I& model) {
                  return model.CopyRows(other, dice_.Index(4), dice_.Index(4), dice_.Index(2));
                },
                [&](I& model) { return model.SplitTable(dice_.Index(4), lower); },
                [&](I& model) { return model.SetBlanking(dice_.Index(3)); },
                [&](I& model) { return model.ApplyWrapping(); });
    Keep(lower);
    // Needed before the second group of calls only; the first has ApplyWrapping among its own
    // choices, where it is tried on a table as it stands.
    WrapTable();
    using T = QelIDftTable;
    TryOneOf<T>([&](T& table) { return table.Invert(dice_.Index(3)); },
                [&](T& table) {
                  return table.MergeCells(dice_.Index(4), dice_.Index(4), dice_.Index(2),
                                          dice_.Index(2));
                },
                [&](T& table) { return table.InsertRows(nullptr, dice_.Index(4), dice_.Index(2)); },
                [&](T& table) { return table.RemoveRow(dice_.Index(4)); },
                [&](T& table) {
                  return table.SetCellBorder(dice_.Index(4), dice_.Index(4), dice_.Index(63));
                });
    // The source of copied rows and the lower part of a split are checked as well, as both may
    // have been touched. The lower part is null unless the split was chosen and made one.
    for (const QelBaseUnknown_var& table : {target_, QelBaseUnknown_var(other), lower}) {
      CheckTable(table);
    }
  }

  void SplitTable() {
    if (!QelIDftTable_var(target_)) return;
    // One way of splitting per step: by height, by number of rows, or, with neither criterion set,
    // by the rows selected in the editor. The options that follow are added to each of them.
    QelAnnSplitOptions options;
    switch (dice_.Below(3)) {
      case 0:
        options.ActivateMaxHeightCriteria(dice_.Real(40));
        break;
      case 1:
        options.ActivateMaxNumberOfRowsCriteria(dice_.Index(4));
        break;
      default:
        if (const QelIDftTableEditor_var editor = target_) editor->SelectRows(dice_.Index(4), 0);
    }
    options.SetNumberOfHeaderRowsToRepeat(dice_.Index(2));
    options.SetNumberOfFooterRowsToRepeat(dice_.Index(1));
    options.SetNewTableOffset(dice_.Below(2), dice_.Real(10));
    options.SetInvertedMode(dice_.OneIn(4));
    QelListValQelBaseUnknown_var pieces;
    QelDftTableToolBox::Split(target_.Get(), options, pieces);
    for (const QelBaseUnknown_var& piece : pieces) Keep(piece);
    // Checked after the pieces have been kept, whether the split took place or not; if it was
    // refused, the list of pieces may be empty and the table must still agree with itself.
    CheckTable(target_);
    for (const QelBaseUnknown_var& piece : pieces) CheckTable(piece);
  }

  /// A few records of random fields, some quoted, into one of the views.
  void ImportTable() {
    // The process number in the name keeps test runs that go on at the same time from overwriting
    // each other's file.
    const auto path = std::filesystem::temp_directory_path() /
                      ("glossmark-endurance-" + std::to_string(getpid()) + ".csv");
    {
      // The block closes the file, and so writes it out, before the generator reads it. Binary
      // mode keeps "\n" and "\r\n" as they are on platforms that would translate them.
      std::ofstream file(path, std::ios::binary);
      constexpr const char* kPieces[] = {"a", "\"b,c\"", "\"d\"\"e\"", ",", "\n", "\r\n", "\""};
      // Writes 1 to 12 pieces, as the count runs down to 0 inclusive. A single quote mark among
      // them may open a field that is never closed, and records may differ in their number of
      // fields.
      for (int piece = dice_.Below(12); piece >= 0; --piece) file << dice_.Pick(kPieces);
    }
    // Possibly a deleted view. The table that comes of it is not kept, so it is not a target of
    // later steps.
    QelIView_var view = dice_.Pick(views_);
    QelDrwCSVTableGenerator::CreateTableFromCSVFile(view, {dice_.Real(100), dice_.Real(100)},
                                                    dice_.Real(30), path.string(), nullptr);
    std::filesystem::remove(path);
    QelDrwError::TakeShownErrors();
  }

  // Not `SetNbRows` nor `SetNbColumns`: they set the stored counts alone, and leave a table whose
  // cells disagree with them. The table's own tests cover what it refuses then.
  void EditCells() {
    WrapTable();
    using T = QelIDftTable;
    // Drawn for the whole step and used by the calls that take a height, a width or a margin; the
    // others leave it unused.
    const float size = static_cast<float>(dice_.Real(30));
    TryOneOf<T>(
        [&](T& table) {
          return table.SetCellAlignment(dice_.Index(4), dice_.Index(4), Position());
        },
        [&](T& table) { return table.UnmergeCells(dice_.Index(4), dice_.Index(4)); },
        [&](T& table) {
          return table.ClearCells(dice_.Index(4), dice_.Index(4), dice_.Index(2), dice_.Index(2));
        },
        [&](T& table) { return table.SetCellName(dice_.Index(4), dice_.Index(4), dice_.String()); },
        [&](T& table) { return table.SetAnchorPoint(dice_.Index(10)); },
        [&](T& table) { return table.SetRowHeight(size, dice_.Index(4), dice_.Index(2)); },
        [&](T& table) { return table.SetColumnWidth(size, dice_.Index(4), dice_.Index(2)); },
        [&](T& table) {
          // Two strings whatever the number of columns, and one below whatever the number of rows,
          // so a table of four columns is given too few and a table of one too many.
          return table.AddRow(dice_.Index(4), {dice_.String(), dice_.String()});
        },
        [&](T& table) { return table.AddColumn(dice_.Index(4), {dice_.String()}); },
        [&](T& table) { return table.RemoveColumn(dice_.Index(4)); },
        [&](T& table) { return table.SetMargins(size, static_cast<float>(dice_.Real(3))); },
        [&](T& table) { return table.InsertColumns(nullptr, dice_.Index(4), dice_.Index(2)); },
        [&](T& table) { return table.SetNextTable(QelIDftTable_var(dice_.Pick(elements_)).Get()); },
        [&](T& table) {
          return table.SetCellFrameContent(dice_.Index(4), dice_.Index(4), Element());
        });
    CheckTable(target_);
  }

  // Now and then the title table of a new assembly's bill, then one of the edits that a bill's
  // framework makes on the tables that show it. These tables are elements like the others, which
  // the other steps edit too.
  void EditBill() {
    // The first call in an episode always creates, since there is no bill to edit yet. Later on
    // one call in four adds another.
    if (bills_.empty() || dice_.OneIn(4)) {
      const QelIProduct_var root = QelProductServices::CreateRoot(document_.Container(), u"A");
      QelIAsmBom_var(root)->SetProperties({u"Number", u"Part Number"}, {3, 6});
      // Adds up to three components, so a bill without any is tried as well. Their names are
      // random strings, often empty.
      for (int part = dice_.Below(4); part > 0; --part)
        QelProductServices::AddComponent(root, dice_.String());
      QelIDftTable_var table;
      const QelIAnnFactory_var factory = dice_.Pick(views_);
      const double* point = dice_.Point();
      if (factory) factory->CreateBOMTable(point ? point : kOrigin, root.Get(), table);
      // Held twice: here for the edits of a bill's framework, and by Keep for the ordinary steps,
      // which may delete it. A deleted bill goes on being picked here too.
      if (table) bills_.push_back(table);
      Keep(table);
      return;
    }
    // The bill's table becomes the step's target.
    target_ = dice_.Pick(bills_);
    using B = QelIAnnBOMRepresentation;
    // The trace of the step was written before the target changed, so it names the element that
    // Run picked and not this table.
    TryOneOf<B>([&](B& bill) { return bill.InsertItem(dice_.Index(4)); },
                [&](B& bill) { return bill.RemoveItem(dice_.Index(4)); },
                [&](B& bill) { return bill.MoveItem(dice_.Index(4), dice_.Index(4)); },
                [&](B& bill) { return bill.ShiftItemIDs(dice_.Offset(1)); },
                [&](B& bill) { return bill.SynchronizeColumns(); },
                [&](B& bill) { return bill.ApplyColumnWidths(); });
    CheckTable(target_);
    TakeFailedChecks();
  }

  void EditSelectedCells() {
    using E = QelIDftTableEditor;
    const QelIDftTableEditor_var editor = target_;
    if (!editor) return;
    WrapTable();
    // Half of the selections are blocks of cells, a quarter rows and a quarter columns. Selecting
    // is not checked; it happens before TryOneOf describes the table, so it cannot be taken for a
    // change made by the edit.
    if (dice_.OneIn(2)) {
      editor->SelectCells(dice_.Index(4), dice_.Index(4), dice_.Index(4), dice_.Index(4));
    } else {
      dice_.OneIn(2) ? editor->SelectRows(dice_.Index(4), dice_.Index(4))
                     : editor->SelectColumns(dice_.Index(4), dice_.Index(4));
    }
    TryOneOf<E>([&](E& cells) { return cells.InsertRows(); },
                [&](E& cells) { return cells.InsertColumns(); },
                [&](E& cells) { return cells.RemoveRows(); },
                [&](E& cells) { return cells.RemoveColumns(); },
                [&](E& cells) { return cells.SetRowsHeight(dice_.Real(20)); },
                [&](E& cells) { return cells.SetColumnsWidth(dice_.Real(40)); },
                [&](E& cells) { return cells.Invert(dice_.Index(3)); },
                [&](E& cells) { return cells.ClearContents(); },
                [&](E& cells) { return cells.MergeCells(); },
                [&](E& cells) { return cells.UnmergeCells(); },
                [&](E& cells) { return cells.SetFocus(dice_.Index(4), dice_.Index(4)); });
    CheckTable(target_);
    // Works on what the edit has left of the selection, which may name rows or columns that are
    // gone by now.
    RecolorSelectedCells();
  }

  // A table's selection takes a colour, a width or a display property; so do its lines alone.
  void RecolorSelectedCells() {
    using V = QelIVisProperties;
    // All three values are always filled in; the type drawn below says which of them is meant, and
    // the call has to cope with those that it does not need.
    const QelVisPropertiesValues values{.color = QelColor{dice_.Index(255), 0, dice_.Index(255)},
                                        .width = dice_.Index(4),
                                        .shown = !dice_.OneIn(4)};
    const auto type = dice_.Pick(kVisTypes);
    const auto sub = dice_.Code<QelVisSubElement>(4);
    TryOneOf<V>(
        [&](V& look) { return look.SetPropertiesAtt(values, type, kLinesOrNot(type), sub); });
    // These two calls go around TryOneOf, so neither their results nor the stored data are
    // compared.
    if (const QelILineicGraphicProperties_var lines = target_) {
      lines->SetColor(dice_.Index(255), 0, 0);
      lines->SetThickness(dice_.Index(4));
    }
  }

  void EditRoughness() {
    using R = QelIDftRough;
    TryOneOf<R>([&](R& rough) { return rough.SetType(dice_.Index(3)); },
                [&](R& rough) { return rough.SetLayMode(dice_.Index(8)); },
                [&](R& rough) { return rough.SetAllAround(dice_.OneIn(2)); },
                [&](R& rough) { return rough.SetSpecificationLine(dice_.OneIn(2)); },
                [&](R& rough) { return rough.SetInverted(dice_.OneIn(2)); },
                [&](R& rough) {
                  QelIDftTextRange_var range;
                  const QelResult result = dice_.OneIn(4)
                                               ? rough.GetLayRange(range.Out())
                                               : rough.GetText(dice_.Index(9), range.Out());
                  return range ? range->SetString(Wide()) : result;
                });
  }

  // Sides, positions and numbers out of range as well.
  void EditWelding() {
    using W = QelIDftWelding;
    // A symbol number, a side and a position are drawn independently, so most triples are
    // plausible one by one but need not fit together.
    TryOneOf<W>(
        [&](W& weld) { return weld.SetSymbol(dice_.Index(34), dice_.Index(3), dice_.Index(3)); },
        [&](W& weld) { return weld.SetContour(dice_.Index(6), dice_.Index(3), dice_.Index(3)); },
        [&](W& weld) { return weld.SetFinish(dice_.Index(12), dice_.Index(3)); },
        [&](W& weld) { return weld.SetSideSwap(dice_.Index(2)); },
        [&](W& weld) { return weld.SetIdentificationLine(dice_.Index(2)); },
        [&](W& weld) { return weld.SetForcedTail(dice_.Index(2)); },
        [&](W& weld) { return weld.SetStaggered(dice_.OneIn(2)); },
        [&](W& weld) { return weld.MakeSymmetric(dice_.Index(1)); },
        [&](W& weld) {
          QelIDftTextRange_var range;
          const QelResult result = weld.GetTextRange(dice_.Index(16), range.Out());
          return range ? range->SetString(Wide()) : result;
        });
  }

  void EditEdgeIndicator() {
    using I = QelIAnnIndicatorEdge;
    // With a single call there is nothing to choose; TryOneOf is used for its checks on deleted
    // targets and on refusals.
    TryOneOf<I>([&](I& edge) {
      QelIDftTextRange_var range;
      const QelResult result = edge.GetTextRange(dice_.Index(6), range);
      if (!range) return result;
      return dice_.OneIn(3) ? range->InsertSymbol("<DIAMETER>", Position())
                            : range->SetString(Wide());
    });
  }

  void Attach() {
    using I = QelIDrwAnnotation;
    // The element may be null, deleted, another annotation or the target itself, so ties that
    // would run in a circle are tried too.
    TryOneOf<I>([&](I& annotation) { return annotation.SetAssociativePosition(Element()); },
                [&](I& annotation) { return annotation.SetAssociativeOrientation(Element()); });
    const QelIAnnIsolate_var isolate = target_;
    // Comes after the ties, so that there may be something to cut loose.
    if (isolate && dice_.OneIn(4)) isolate->Isolate(dice_.Code<QelIAnnIsolate::ModeToIsolate>(1));
  }

  void Restyle() {
    // Stays null if the element picked has no style to give, or refuses; the target is then asked
    // to apply a null style.
    QelIDftStyle_var style;
    if (const QelIDftElementWithStyle_var model = dice_.Pick(elements_))
      model->CreateStyle(style.Out());
    if (const QelIDftElementWithStyle_var element = target_) {
      element->ApplyStyle(style.Get(), DftApplyMode::Overwrite, DftApplyContext::Modification);
    }
    const QelIDrwDefault_var model = target_;
    // Kept rare, at one step in ten. It stores the look of the target, odd values included, and
    // creations in later steps may meet it.
    if (model && dice_.OneIn(10)) model->StoreAsDefault("DrwDressUp");
  }

  void Place() {
    using I = QelIDftAnnotation;
    // The vector and the position may be null, and the angle may be infinite or NaN. The results
    // are checked for refusals alone; where a moved annotation is drawn is the business of the
    // step after this.
    TryOneOf<I>([&](I& annotation) { return annotation.SetPosition(dice_.Point()); },
                [&](I& annotation) { return annotation.Move(dice_.Point()); },
                [&](I& annotation) { return annotation.SetOrientation(dice_.Real(360)); },
                [&](I& annotation) {
                  return annotation.SetOrientationReference(dice_.Code<DftOrientationReference>(3));
                });
  }

  void Move() {
    const QelIDrwAnnotationComponent_var annotation = target_;
    const QelI2DGeoVisu_var display = target_;
    // A coordinate dimension that lost its leader refuses to build, and keeps the rep it had.
    // The annotations of earlier releases have no display.
    if (!annotation || !display || QelFailed(annotation->Build())) return;
    // Asked before the move as well: a rep at 1e30 has lost its digits already, and a move that
    // brings it back near the origin does not restore them.
    const bool wasOrdinary = IsOrdinary(PointsOf(Recorder(annotation)));
    annotation->Move(dice_.Real(20), dice_.Real(20));
    // Has to be recorded before the rep is marked stale, as the next recording builds a new one
    // and the moved rep is then gone.
    const Recorder moved(annotation);
    // Forces `rebuilt` to come from the stored data instead of from the rep that was just shifted.
    display->SetRepNotUpToDate();
    const Recorder rebuilt(annotation);
    const auto shifted = PointsOf(moved), fresh = PointsOf(rebuilt);
    // Skips the comparison when either side is too far out for single precision, as after a move
    // by 1e9. The comparison also fails when the two lists differ in length, so a part that is
    // drawn in one rep and not in the other is found.
    if (!wasOrdinary || !IsOrdinary(shifted) || !IsOrdinary(fresh)) return;
    EXPECT_TRUE(
        std::ranges::equal(shifted, fresh, [](auto a, auto b) { return a.DistanceTo(b) < 0.05; }))
        << "a moved rep differs from a fresh one:\n"
        << moved.Describe() << "against\n"
        << rebuilt.Describe() << DescribeStoredData(target_);
  }

  void Copy() {
    // A text made after the model of any target, be it a table or a leader; a null result is
    // dropped by Keep.
    if (dice_.OneIn(3)) {
      const QelIAnnFactory_var factory = dice_.Pick(views_);
      if (factory) Keep(factory->CreateTextFromModel(target_, dice_.Point(), nullptr));
      return;
    }
    // The second element may be the same as the first, so a selection can hold one element twice.
    const QelListValQelBaseUnknown_var selected{target_, dice_.Pick(elements_)};
    dice_.OneIn(4) ? clipboard_.Cut(selected) : clipboard_.Copy(selected);
    // The view may be another one than that of the originals, or a deleted one. After a cut the
    // originals stay in the list of elements, and later steps go on calling them.
    for (const QelBaseUnknown_var& copy : clipboard_.Paste(dice_.Pick(views_).Get())) Keep(copy);
  }

  void UndoFrameChange() {
    const QelIDrwTextProperties_var look = target_;
    if (!look) return;
    // Opened before the change, which it has to cover for Undo to take it back. With the redo the
    // step ends on the new frame, without it on the old one.
    QelSpecTransaction transaction(document_.Document());
    look->SetFrameType(dice_.Code<QelDrwFrameType>(kLastFrame));
    transaction.Undo();
    if (dice_.OneIn(2)) transaction.Redo();
  }

  void ChangeSurroundings() {
    // The pick may be the string parameter, which is offered a number all the same, or a parameter
    // that has been deleted while texts are still linked to it.
    dice_.Pick(parameters_)->Valuate(dice_.Real(1000));
    // Turns whatever was picked into a segment, the point and the circle included, so elements
    // tied to them find geometry of another kind. The ends may coincide or lie at infinity.
    dice_.Pick(geometry_)->SetShape(QelDrwShape::Segment({dice_.Real(100), dice_.Real(100)},
                                                         {dice_.Real(100), dice_.Real(100)}));
    // Left out half the time, so that dependent elements stay stale and later calls meet them in
    // that state; this is why TryOneOf updates its target first.
    if (dice_.OneIn(2)) document_.Update();
  }

  // What is deleted stays in its list, and goes on being called.
  void Delete() {
    // Half of these steps delete the target, and the others leave it alone and may delete what it
    // rests on.
    if (dice_.OneIn(2)) return QelDeleteFeature(target_);
    if (dice_.OneIn(10)) QelDeleteFeature(dice_.Pick(parameters_));
    if (dice_.OneIn(10)) QelDeleteFeature(dice_.Pick(geometry_));
    // Very rare, because little can be created or pasted in a deleted view. Of 250 steps about 7
    // are deletions, so a view is lost in roughly one episode of 30.
    if (dice_.OneIn(100)) QelDeleteFeature(dice_.Pick(views_));
    if (dice_.OneIn(50)) QelDeleteFeature(section_);
  }

  void Draw() {
    // Without any expectation: the step is there to run the update and the drawing of odd data to
    // the end. The sheet is recorded too, so that more than the target gets drawn.
    if (const QelISpecObject_var feature = target_) feature->Update();
    const Recorder element(target_), sheet(document_.Sheet());
  }

  // Members are initialised in the order of their declaration, and those below depend on it: the
  // document draws its standard from the dice, the views need the document, and the geometry, the
  // parameters and the section need views or documents.
  Dice dice_;
  DraftingDocument document_{dice_.Pick(std::array{DftStandardName_ISO, DftStandardName_ANSI,
                                                   DftStandardName_ASME, DftStandardName_JIS})};
  // Present for the sake of one parameter, so that links across documents are tried.
  DraftingDocument otherDocument_;
  std::vector<QelIDftTable_var> bills_;
  // Some steps use fixed places in this list: the geometry lies in the first two views, and
  // EditCallout changes the scale of the second. New views are best added at the end.
  std::vector<QelIView_var> views_{document_.AddView(), document_.AddView({{50, 20}, 2, 0.5}),
                                   document_.AddDetail(), document_.AddViewInSpace()};
  std::vector<QelIDrwGeometry_var> geometry_{
      AddPoint(views_[0], {5, 5}), AddSegment(views_[0], {0, 0}, {50, 10}),
      AddCircle(views_[0], {40, 40}, 10), AddSegment(views_[1], {10, 0}, {10, 30})};
  // A length, an angle, a string and a number, so links meet values with a unit, without one, and
  // text.
  std::vector<QelIUjoParm_var> parameters_{document_.Parameters()->CreateLength("Length", 12.5),
                                           document_.Parameters()->CreateAngle("Angle", 30),
                                           document_.Parameters()->CreateString("Part", "Shaft"),
                                           otherDocument_.Parameters()->CreateReal("Mass", 2)};
  // Added after the views and not listed among them, so annotations are not created in it; it
  // serves as the definition of callouts. The loop makes all the listed views front views first.
  // The starting plane has its normal along x and goes through the origin.
  QelIView_var section_ = [this] {
    for (const QelIView_var& view : views_) view->SetViewType(QelViewType::Front);
    const QelIView_var section = document_.AddView();
    QelIDrwCalloutSpecEditor_var(section)->SetCuttingPlane({{0, 0, 0}, {0, 1, 0}, {0, 0, 1}});
    QelIDrwCalloutSpecEditor_var(section)->SetCalloutName(u"A");
    return section;
  }();
  QelClipboard clipboard_;
  // Holds everything kept during the episode, deleted elements included, and so keeps the raw
  // pointers from Element() good.
  std::vector<QelBaseUnknown_var> elements_;
  QelBaseUnknown_var target_;
  std::wstring wide_;
};

unsigned NumberFromEnvironment(const char* name, unsigned fallback) {
  // A variable that is set but does not begin with a number reads as 0, not as the fallback: a
  // seed of "abc" starts at seed 0.
  const char* value = std::getenv(name);
  return value ? static_cast<unsigned>(std::atoi(value)) : fallback;
}

// GLOSSMARK_ENDURANCE_SECONDS makes the run longer, and GLOSSMARK_ENDURANCE_SEED picks its start.
TEST(Endurance, RandomCallsLeaveEverythingSound) {
  // A short run makes 12 episodes of 250 steps, 3000 steps in all, each episode with a document of
  // its own.
  constexpr unsigned kShortRunEpisodes = 12;
  constexpr int kSteps = 250;
  const std::chrono::seconds duration(NumberFromEnvironment("GLOSSMARK_ENDURANCE_SECONDS", 0));
  // Without the variable the duration is 0, so the end has passed at once and the number of
  // episodes alone decides. The time is looked at between episodes, so a run may last a little
  // longer than asked.
  const auto end = std::chrono::steady_clock::now() + duration;
  const unsigned first = NumberFromEnvironment("GLOSSMARK_ENDURANCE_SEED", 1);
  // Bad arguments fail checks, and rightly so.
  const QelLogRedirection silence([](std::string_view) {});

  for (unsigned seed = first; !HasFailure(); ++seed) {
    // Both conditions have to hold, so a very short duration still gets the 12 episodes. The
    // difference of unsigned numbers stays right when the seed wraps around: from 4294967290, ten
    // steps on, the seed is 4 and the difference is 10.
    if (seed - first >= kShortRunEpisodes && std::chrono::steady_clock::now() >= end) break;
    // Flushed before the episode starts, so the seed is on the screen even if the process crashes
    // or hangs. Setting GLOSSMARK_ENDURANCE_SEED to the last seed shown then makes that episode
    // the first.
    std::cout << "seed " << seed << std::endl;
    Episode(seed).Run(kSteps);
  }
}

}  // namespace
