#pragma once

#include "QelAnnCalloutBuildToolbox.h"
#include "QelIAnnCalloutModel.h"
#include "QelIAnnFactory.h"

#include "platform/drafting/QelIDftGenView.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "tests/support/FailedChecks.h"
#include "tests/support/ViewTest.h"

/// A front view whose plane is the xy plane of the model, and a section view beside it, cut by the
/// plane x = 0, which crosses the front view along its y axis. The section is named "A".
class CalloutLinkFixture : public ViewTest {
 protected:
  static constexpr double kBelow[] = {0, -50};
  static constexpr double kAbove[] = {0, 50};

  explicit CalloutLinkFixture(std::string_view standard = DftStandardName_ISO)
      : ViewTest(standard) {
    view->SetViewType(QelViewType::Front);
    QelIDrwCalloutSpecEditor_var(section)->SetCuttingPlane(CuttingPlaneAt(0));
    QelIDrwCalloutSpecEditor_var(section)->SetCalloutName(u"A");
  }

  /// The plane x = `x`, square to the front view.
  static QelMathPlane CuttingPlaneAt(double x) { return {{x, 0, 0}, {0, 1, 0}, {0, 0, 1}}; }

  QelIAnnCallout_var NewSectionCallout(const double first[2] = kBelow,
                                       const double second[2] = kAbove) const {
    QelIAnnCallout_var callout;
    EXPECT_EQ(factory->CreateSectionCallout(section.Get(), first, second, callout), kQelOk);
    return callout;
  }

  int CalloutsOf(const QelIView_var& definition) const {
    return QelIDrwCalloutSpecEditor_var(definition)->ListCallouts().Size();
  }

  static std::vector<QelMathPoint2D> PointsOf(const QelBaseUnknown_var& callout) {
    std::vector<QelMathPoint2D> points;
    QelAnnCalloutBuildToolbox::ReadCuttingLineVertices(callout.Get(), points);
    return points;
  }

  static bool IsAlive(const QelBaseUnknown_var& object) { return object && !object->IsNull(); }

  /// The failed checks so far that contain `text`, after those that every build of a callout's
  /// text makes.
  static int TakeChecks(std::string_view text = "") {
    TakeFailedChecks(kTextBuildCheck);
    return TakeFailedChecks(text);
  }
  void TearDown() override { TakeFailedChecks(kTextBuildCheck); }

  static constexpr std::string_view kTextBuildCheck = "Shouldn't use QelIDrwEltWithLeader::";

  QelIAnnFactory_var factory = view;
  QelIView_var section = document.AddView();
};
