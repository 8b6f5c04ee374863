// The end of a frame's leader when it has no symbol of its own: none on a dimension, which the
// leader meets at its extension line, and the standard's elsewhere.

#include "QelDrwLeaderRep.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwLeader.h"
#include "platform/drafting/QelDrwShape.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "tests/gdt/FrameRepFixture.h"

namespace {

class LeaderSymbolTest : public FrameRepFixture,
                         public testing::WithParamInterface<std::string_view> {
 protected:
  LeaderSymbolTest() : FrameRepFixture(GetParam()) {}

  /// Whether the leader of a new frame, tied to `element`, is drawn with an end symbol.
  bool EndsWithSymbol(const QelBaseUnknown_var& element) const {
    const double point[] = {0, 0}, position[] = {20, 20};
    QelIDftLeader_var leader;
    QelIDftGDT_var frame;
    EXPECT_EQ(
        QelIAnnFactory_var(view)->CreateDftGDT(-1, point, position, leader.Out(), frame.Out()),
        kQelOk);
    EXPECT_EQ(QelIDrwLeader_var(leader)->CreatePointAssoc(element.Get(), 0, 0), kQelOk);
    const QelRef<QelDftGDT2DBagRep> rep = Build(frame);
    for (const QelRef<Qel2DRep>& child : rep->GetChildren()) {
      const auto* drawn = QelCast<QelDrwLeaderRep>(child.Get());
      if (!drawn) continue;
      return std::ranges::any_of(drawn->GetItems(), [](const Qel2DCustomRep::Item& item) {
        using Kind = Qel2DGraphicPrimitive::Kind;
        const Kind kind = item.primitive->GetKind();
        return kind == Kind::ArrowSymbol || kind == Kind::Symbol;
      });
    }
    ADD_FAILURE() << "no leader drawn";
    return false;
  }
};

TEST_P(LeaderSymbolTest, ALeaderOnADimensionEndsWithoutSymbol) {
  const QelISpecObject_var dimension =
      QelOsmSUHandler(DfDrwDimension, kQelDraftCatalog).Instanciate(document.Container());
  QelIDrwGeometry_var(dimension)->SetShape({QelDrwShape::Kind::Segment, {-10, 0}, {10, 0}});
  view->AddGeometry(dimension);
  EXPECT_FALSE(EndsWithSymbol(dimension));

  const QelIDrwGeometry_var edge = AddSegment(view, {-10, -5}, {10, -5});
  EXPECT_TRUE(EndsWithSymbol(edge));
}

INSTANTIATE_TEST_SUITE_P(, LeaderSymbolTest,
                         testing::Values(DftStandardName_ISO, DftStandardName_ANSI,
                                         DftStandardName_ASME, DftStandardName_JIS));

}  // namespace
