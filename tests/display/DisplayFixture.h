/*
 * Gives display tests the rep a text is drawn with and the classes of its children, and puts
 * frames and leaders on texts. The two adders end with Build, so a rep fetched afterwards is made
 * with the addition.
 */
#pragma once

#include "QelDrwCpxText2DBagRep.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/drafting/QelTextFactory.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "tests/support/Geometry.h"
#include "tests/support/Recorder.h"
#include "tests/support/TextFixture.h"

/// Texts, and the reps that show them.
class DisplayFixture : public TextFixture {
 protected:
  using TextFixture::TextFixture;

  static QelRef<QelDrwCpxText2DBagRep> RepOf(const QelI2DGeoVisu_var& text) {
    return QelCast<QelDrwCpxText2DBagRep>(text->GiveRep().Get());
  }

  /// The class of each child.
  static std::vector<std::string> KindsIn(const Qel2DBagRep& bag) {
    std::vector<std::string> kinds;
    for (const QelRef<Qel2DRep>& child : bag.GetChildren()) kinds.emplace_back(child->IsA());
    return kinds;
  }

  // The frame gets its type before the text takes it, and is returned so that a test can set more
  // on it.
  QelIDrwAnnFrame_var AddFrame(const QelIDrwText_var& text, QelDrwFrameType type) const {
    QelIDrwAnnFrame_var frame = QelTextFactory::CreateFrame(document.Container());
    frame->SetFrameType(type);
    text->SetGlobalFrame(frame);
    text->Build();
    return frame;
  }

  static void AddLeader(const QelIDrwText_var& text, QelMathPoint2D tip, int anchor = 0) {
    const double point[] = {tip.x, tip.y};
    // No leader is handed back, so a test that needs it has to ask the text.
    QelIDftElementWithLeader_var(text)->AddLeader(anchor, point, nullptr, QelSymbolType::None);
    text->Build();
  }
};
