// The rep of a tolerance frame in a view, read through the frame's interfaces.

#include "QelDftGDT2DBagRep.h"

#include "platform/visu/QelI2DGeoVisu.h"
#include "tests/gdt/GDTModelFixture.h"
#include "tests/support/Recorder.h"

namespace {

using testing::SizeIs;

class FrameRepTest : public GDTModelFixture {
 protected:
  static QelRef<QelDftGDT2DBagRep> Build(const QelIDftGDT_var& frame) {
    const QelI2DGeoVisu_var visu = frame;
    QelRef<Qel2DRep> rep = visu ? visu->BuildRep() : nullptr;
    return QelRef<QelDftGDT2DBagRep>(QelCast<QelDftGDT2DBagRep>(rep.Get()));
  }
};

TEST_F(FrameRepTest, ACompositeFrameDraws) {
  const QelIDftGDT_var frame =
      NewFrame({{10, {L"0.1", L"A", L"B"}}, {10, {L"0.05", L"A"}}, {2, {L"0.01"}}});
  const QelRef<QelDftGDT2DBagRep> rep = Build(frame);
  ASSERT_TRUE(rep);
  const Recorder drawn(rep);
  EXPECT_THAT(drawn.Strings(), SizeIs(8));
  std::cout << drawn.Describe();
}

}  // namespace
