/*
 * Makes balloons with a fixed tip and centre for the tests and reads back their leaders, positions
 * and versions. New balloons go through the factory member, which starts on the fixture's own
 * view; a test that assigns another view to it sends the balloons that follow there.
 */
#pragma once

#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwBalloon.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/knowledge/QelIInstance.h"
#include "platform/system/QelScopedValue.h"
#include "tests/support/Recorder.h"
#include "tests/support/TextFixture.h"

class BalloonFixture : public TextFixture {
 protected:
  /* Tip and centre are 30 and 40 apart in x and y, so the distance is 50 and the midpoint (25,
     40). */
  static constexpr double kTip[] = {10, 20};
  static constexpr double kCenter[] = {40, 60};

  QelIDftBalloon_var NewBalloon(const QelUnicodeString& string = "12") const {
    QelIDftBalloon_var balloon;
    EXPECT_EQ(factory->CreateDftBalloon(kTip, kCenter, string, balloon.Out()), kQelOk);
    return balloon;
  }

  static QelIDrwLeader_var LeaderOf(const QelIDrwEltWithLeader_var& owner, int index = 1) {
    return owner->GetLeader(index);
  }

  /* The owner may be a balloon or another leader. */
  static QelIDrwLeader_var AddLeader(const QelIDftElementWithLeader_var& owner, double x,
                                     double y) {
    const double tip[] = {x, y};
    QelIDftLeader_var leader;
    EXPECT_EQ(owner->AddLeader(0, tip, leader.Out(), QelSymbolType::Automatic), kQelOk);
    return leader;
  }

  static QelMathPoint2D PositionOf(const QelIDrwAnnotation_var& annotation) {
    QelMathPoint2D position;
    annotation->GetPosition(position.x, position.y);
    return position;
  }

  static int VersionOf(const QelIDrwPrivateText_var& text) {
    int version = 0;
    text->GetVersion(version);
    return version;
  }

  int FeatureCount() const { return document.Document().ListFeatures().Size(); }

  /* Initialised after the base class, whose constructor must therefore have set the view. */
  QelIAnnFactory_var factory = view;
};
