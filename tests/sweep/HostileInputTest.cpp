// Every public operation of every kind, called with the worst values its parameters can take, then
// once more on the deleted feature. A refused call changes no stored data, a call that succeeds
// leaves a drawing of finite coordinates, a call on the deleted feature is safe and, where the
// strict case runs, answers a failure.

#include <cmath>

#include "QelIAnnFactory.h"

#include "platform/annotation/QelIAnnIndicatorEdge.h"
#include "platform/annotation/QelIDftArrow.h"
#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDftRough.h"
#include "platform/annotation/QelIDftText.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/system/QelLog.h"
#include "tests/endurance/StoredData.h"
#include "tests/support/Recorder.h"
#include "tests/support/ViewTest.h"
#include "tests/sweep/Interfaces.h"

namespace {

constexpr double kTip[] = {10, 20};
constexpr double kPosition[] = {40, 60};

/// One kind, made through the factory of the fixture's view.
struct Kind {
  const char* name;
  QelBaseUnknown_var (*make)(const QelIAnnFactory_var& factory);
};

template <class I>
QelBaseUnknown_var Made(QelResult result, const QelHandle<I>& made) {
  EXPECT_TRUE(QelSucceeded(result));
  return made;
}

const Kind kKinds[] = {
    {"Text",
     [](const QelIAnnFactory_var& factory) {
       QelIDftText_var text;
       return Made(factory->CreateDftTextFromString(kPosition, text.Out(), L"Note"), text);
     }},
    {"Balloon",
     [](const QelIAnnFactory_var& factory) {
       QelIDftBalloon_var balloon;
       return Made(factory->CreateDftBalloon(kTip, kPosition, u"12", balloon.Out()), balloon);
     }},
    {"Leader",
     [](const QelIAnnFactory_var& factory) {
       QelIDftBalloon_var balloon;
       QelIDftLeader_var leader;
       EXPECT_TRUE(QelSucceeded(factory->CreateDftBalloon(kTip, kPosition, u"3", balloon.Out())));
       return Made(QelIDftElementWithLeader_var(balloon)->GetLeader(1, leader.Out()), leader);
     }},
    {"Arrow",
     [](const QelIAnnFactory_var& factory) {
       QelIDftArrow_var arrow;
       return Made(factory->CreateDftArrow(kTip, kPosition, arrow.Out(), QelSymbolType::Automatic,
                                           QelSymbolType::Automatic, nullptr, nullptr),
                   arrow);
     }},
    {"CoordDimension",
     [](const QelIAnnFactory_var& factory) {
       const double point[] = {kTip[0], kTip[1], 0};
       QelIDftCoordDimension_var dimension;
       return Made(factory->CreateDftCoordDimension(point, factory.Get(), kPosition, false,
                                                    dimension.Out()),
                   dimension);
     }},
    {"DatumFeature",
     [](const QelIAnnFactory_var& factory) {
       QelIDftDatumFeature_var datum;
       return Made(factory->CreateDftDatumFeature(kTip, kPosition, datum.Out()), datum);
     }},
    {"DatumTarget",
     [](const QelIAnnFactory_var& factory) {
       QelIDftDatumTarget_var datum;
       return Made(factory->CreateDftDatumTarget(kTip, kPosition, datum.Out()), datum);
     }},
    {"ToleranceFrame",
     [](const QelIAnnFactory_var& factory) {
       constexpr int kPosition = 6;
       QelIDftLeader_var leader;
       QelIDftGDT_var frame;
       return Made(factory->CreateDftGDT(kPosition, kTip, ::kPosition, leader.Out(), frame.Out()),
                   frame);
     }},
    {"EdgeIndicator",
     [](const QelIAnnFactory_var& factory) {
       QelIAnnIndicatorEdge_var edge;
       return Made(QelIAnnIndicatorEdgeFactory_var(factory)->CreateIndicatorEdge(kPosition, edge,
                                                                                 nullptr, nullptr),
                   edge);
     }},
    {"Roughness",
     [](const QelIAnnFactory_var& factory) {
       QelIDftRough_var rough;
       return Made(factory->CreateDftRough(kPosition, rough.Out()), rough);
     }},
    {"Welding",
     [](const QelIAnnFactory_var& factory) {
       QelIDftWelding_var welding;
       return Made(factory->CreateDftWelding(kPosition, welding.Out(), nullptr, nullptr), welding);
     }},
};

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

// A refused call keeps every stored attribute; one that succeeds is drawn in finite coordinates.
class Live : public sweep::Observer {
 public:
  explicit Live(QelBaseUnknown_var target) : target_(std::move(target)) {}

  /// Whether the call succeeded, or had no result to say.
  bool Succeeded() const { return succeeded_; }

  void Before(const std::string&) override {
    // A stale target brings itself up to date as the call reads it: that is not the call's change.
    if (const QelISpecObject_var feature = target_; feature && !feature->IsUpToDate()) {
      QelIgnoreResult(feature->Update());
    }
    before_ = DescribeStoredData(target_);
  }

  void After(const std::string& label, sweep::Outcome outcome) override {
    succeeded_ = !outcome || QelSucceeded(*outcome);
    if (!succeeded_) {
      EXPECT_EQ(DescribeStoredData(target_), before_) << "refused, yet changed: " << label;
      return;
    }
    if (const QelISpecObject_var feature = target_) QelIgnoreResult(feature->Update());
    EXPECT_TRUE(IsFinite(Recorder(target_))) << "drawn beyond the finite: " << label;
  }

 private:
  QelBaseUnknown_var target_;
  std::string before_;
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
  /// Gives a new target of the kind, with its operations, in place of the one before.
  void Remake() {
    if (target) QelDeleteFeature(target);
    target = GetParam().make(view);
    ASSERT_TRUE(target);
    const std::size_t count = calls.size();
    calls = sweep::BindInterfaces(target);
    ASSERT_TRUE(count == 0 || calls.size() == count);
  }

  QelBaseUnknown_var target;
  std::vector<sweep::Bound> calls;

  /// Calls every operation once on the deleted target, through what was held before.
  void CallDeleted(bool strict) {
    ASSERT_NO_FATAL_FAILURE(Remake());
    QelDeleteFeature(target);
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
      Live live(target);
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

INSTANTIATE_TEST_SUITE_P(EveryKind, HostileInputTest, testing::ValuesIn(kKinds),
                         [](const testing::TestParamInfo<Kind>& info) { return info.param.name; });

}  // namespace
