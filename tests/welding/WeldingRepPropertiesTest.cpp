// The graphic properties that a built welding rep shows, part by part, and the
// symbols at the heads of its leaders.

#include "QelDftWeldingData.h"
#include "QelDrwLeaderRep.h"
#include "QelDrwWelding2DBagRep.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelSymbolType.h"
#include "tests/support/ViewTest.h"

namespace {

// The three colours differ, so a colour read back from a part tells which sub-element's setting
// reached it.
constexpr QelColor kRed{255, 0, 0};
constexpr QelColor kGreen{0, 160, 0};
constexpr QelColor kBlue{0, 0, 255};

class WeldingRepProperties : public ViewTest {
 protected:
  /// An asymmetric fillet with a leader, of the current version, its parts
  /// coloured apart.
  QelIDftWelding_var NewWelding(bool withSymbol = true) const {
    const QelIDftWelding_var welding = NewAnnotation(DfDrwWelding);
    const QelISpecAttrAccess_var attributes = welding;
    const QelAttrKey key = QelKeySetDraftCatalog::GetKeyDrwWeldingGlobalParameter();
    // The version is one bit field of a packed integer, so the current value is read first and
    // only the version's bits are replaced.
    attributes->SetInteger(
        key, kWeldingVersionBits.With(attributes->GetInteger(key),
                                      QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()));
    if (withSymbol) {
      EXPECT_EQ(welding->SetSymbolName(QelUnicodeString(u"Fillet"), 1, 1), kQelOk);
    }
    welding->SetIdentificationLine(1);
    const double tip[] = {-20, -15};
    EXPECT_EQ(
        QelIDftElementWithLeader_var(welding)->AddLeader(0, tip, nullptr, QelSymbolType::Automatic),
        kQelOk);
    const QelIVisProperties_var properties = welding;
    using enum QelVisSubElement;
    // The whole symbol is coloured first and the two sub-elements after it. Red is thus left for
    // the parts that take neither the green of the frame lines nor the blue of the texts.
    for (const auto& [sub, color] :
         {std::pair{Whole, kRed}, {FrameLines, kGreen}, {Texts, kBlue}}) {
      properties->SetPropertiesAtt({.color = color}, QelVisPropertyType::Color,
                                   QelVisGeometry::Lines, sub);
    }
    return welding;
  }
  static QelDrwWelding2DBagRep& RepOf(const QelIDftWelding_var& welding) {
    const QelRef<Qel2DRep> rep = QelI2DGeoVisu_var(welding)->GiveRep();
    auto* bag = QelCast<QelDrwWelding2DBagRep>(rep.Get());
    EXPECT_NE(bag, nullptr);
    return *bag;
  }
  // A child of another kind fails the cast and is skipped. The leaders keep the order of the bag's
  // children, and the pointers are borrowed from the bag.
  static std::vector<const QelDrwLeaderRep*> LeadersOf(const QelDrwWelding2DBagRep& bag) {
    std::vector<const QelDrwLeaderRep*> leaders;
    for (const QelRef<Qel2DRep>& child : bag.GetChildren()) {
      if (auto* leader = QelCast<QelDrwLeaderRep>(child.Get())) leaders.push_back(leader);
    }
    return leaders;
  }
  static std::vector<QelGraphicAttributeSet> AttributesOf(const Qel2DCustomRep& part) {
    std::vector<QelGraphicAttributeSet> attributes;
    for (const auto& item : part.GetItems()) attributes.push_back(item.attributes);
    return attributes;
  }
};

TEST_F(WeldingRepProperties, LinesTakeTheSymbolsLineColourAndTheIdentificationLineStaysDashed) {
  const QelIDftWelding_var welding = NewWelding();
  const QelDrwWelding2DBagRep& bag = RepOf(welding);
  const std::vector<QelGraphicAttributeSet> lines = AttributesOf(*bag.GetLineRep());
  // Two items are the least that can show one dashed line beside an undashed one. With an empty
  // list the colour loop below would check nothing.
  ASSERT_GE(lines.size(), 2U);
  int dashed = 0;
  for (const QelGraphicAttributeSet& line : lines) {
    EXPECT_EQ(line.GetColorRGBA().Opaque(), kGreen);
    if (line.GetLineType() == kQelDashedLine) ++dashed;
  }
  // NewWelding asks for an identification line, so exactly one item is dashed. A count of 0 would
  // mean that taking the symbol's colour lost the line type, and 2 that the dashes spread to
  // another line.
  EXPECT_EQ(dashed, 1);

  // The glyph keeps the colour of the texts that it was drawn with.
  ASSERT_NE(bag.GetSymbolRep(), nullptr);
  for (const QelGraphicAttributeSet& glyph : AttributesOf(*bag.GetSymbolRep())) {
    EXPECT_EQ(glyph.GetColorRGBA().Opaque(), kBlue);
  }
}

TEST_F(WeldingRepProperties, LeadersTakeTheValuesOfTheWholeSymbol) {
  // The frame lines and texts still have colours of their own here, so a leader that took either
  // would show green or blue instead of red.
  const QelIDftWelding_var welding = NewWelding(false);
  const std::vector<const QelDrwLeaderRep*> leaders = LeadersOf(RepOf(welding));
  ASSERT_EQ(leaders.size(), 1U);
  // Without this check a leader with no items would pass the loop unseen.
  ASSERT_FALSE(leaders[0]->GetItems().empty());
  for (const auto& item : leaders[0]->GetItems()) {
    EXPECT_EQ(item.attributes.GetColorRGBA().Opaque(), kRed);
  }
}

}  // namespace
