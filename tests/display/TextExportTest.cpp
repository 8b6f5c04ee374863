/*
 * Checks that a text layout leaves the display unchanged when it is written as a flat rep, as a
 * stream of boxes or as VRML. The fixture keeps one layout and one set of options; Write sends the
 * layout to those options, whose text and group records pile up over several writes in a test.
 */
#include <sstream>

#include "QelDrwComplexTextRep.h"

#include "platform/visu/QelRepProtocols.h"
#include "platform/visu/QelVrml2Options.h"
#include "tests/display/DisplayFixture.h"
#include "tests/support/Test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

/// Keeps where each group lies.
class GroupRecorder : public QelVrml2Options {
 public:
  bool OpenGroupNode(const Qel4x4Matrix* matrix, const QelRep* rep) override {
    // A refused group is not counted, so depth returns to 0 only if each group that was opened is
    // also closed.
    if (refuses) return false;
    ++depth;
    // A group may come without a matrix; only placed ones leave an origin.
    if (matrix) origins.push_back({matrix->origin.x, matrix->origin.y});
    return QelVrml2Options::OpenGroupNode(matrix, rep);
  }
  void CloseGroupNode() override { --depth; }

  bool refuses = false;
  int depth = 0;
  std::vector<QelMathPoint2D> origins;
};

class TextExport : public DisplayFixture {
 protected:
  TextExport() {
    const QelIDrwText_var text = NewText(u"A longer line\nShort");
    text->SetTextProperty(QelDrwTextProperty::Justification, 0, 0, 3);
    // "A longer line" has 13 characters and the line break is the 14th, so 15 to 19 is "Short".
    text->SetTextProperty(QelDrwTextProperty::Underline, 15, 19, 1);
    text->SetTextProperty(QelDrwTextProperty::Color, 15, 19, static_cast<int>(0xFF0000FF));
    // The reference keeps the layout alive after the local text handle is gone.
    layout = RepOf(text)->GetComplexTextRep();
  }

  QelVrml2Outcome Write() { return QelProtocolVrml2Maker_var(layout)->Make(&options); }

  QelRef<QelDrwComplexTextRep> layout;
  GroupRecorder options;
};

TEST_F(TextExport, TheFlatCopyAndTheStreamPlaceEverythingAsTheDisplayDoes) {
  const Recorder drawn(layout);
  const QelRef<Qel2DRep> flat = QelProtocolAlternateRepProvider_var(layout)->BuildAternateRep();
  EXPECT_STREQ(flat->IsA(), "Qel2DCustomRep");
  EXPECT_EQ(Recorder(flat).Describe(), drawn.Describe());

  std::stringstream geometry;
  std::stringstream attributes;
  QelProtocolDmuStream_var(layout)->Stream(geometry, attributes);
  std::vector<Qel2DBoundingBox> boxes;
  // A record is five numbers, the kind and then the four limits of a box. The loop ends when a
  // whole record can no longer be read.
  for (double kind, left, right, bottom, top; geometry >> kind >> left >> right >> bottom >> top;) {
    boxes.emplace_back(left, right, bottom, top);
  }
  for (const Qel2DBoundingBox& box : {drawn.FindText(u"Short").box, drawn.strokes.at(0).Box()}) {
    EXPECT_THAT(boxes, testing::Contains(IsBox(box.XMin(), box.XMax(), box.YMin(), box.YMax())));
  }
}

TEST_F(TextExport, InVrmlEachShiftedLineIsAGroupWithItsOwnColours) {
  EXPECT_EQ(Write(), QelVrml2Outcome::Written);
  const QelMathPoint2D start = Recorder(layout).FindText(u"Short").start;
  // Justification shifts only the shorter line, so there is a single placed group, at the start of
  // "Short".
  EXPECT_THAT(options.origins, testing::ElementsAre(IsAt(start.x, start.y)));
  EXPECT_EQ(options.depth, 0);
  EXPECT_THAT(options.GetText(), HasSubstr("emissiveColor 0 0 0"));
  EXPECT_THAT(options.GetText(), HasSubstr("emissiveColor 1 0 0"));
}

TEST_F(TextExport, InVrmlAnImposedColourLastsForTheText) {
  QelGraphicAttributeSet blue;
  blue.SetColorRGBA({0, 0, 255});
  layout->SetGraphicAttributeSet(blue);
  layout->SetImposesColor(true);
  Write();
  EXPECT_THAT(options.GetText(), HasSubstr("emissiveColor 0 0 1"));
  // The red of "Short" gives way to the imposed blue.
  EXPECT_THAT(options.GetText(), Not(HasSubstr("emissiveColor 1 0 0")));
  // The imposed colour must not leak into whatever is written next.
  EXPECT_FALSE(options.GetInheritanceMode());
}

TEST_F(TextExport, ARefusedOrHiddenTextWritesNoVrml) {
  options.refuses = true;
  // A refusal by the options still counts as written; only a hidden layout reports that there was
  // nothing to write.
  EXPECT_EQ(Write(), QelVrml2Outcome::Written);
  options.refuses = false;
  QelGraphicAttributeSet hidden;
  hidden.SetHidden(true);
  layout->SetGraphicAttributeSet(hidden);
  EXPECT_EQ(Write(), QelVrml2Outcome::NothingToWrite);
  EXPECT_EQ(options.depth, 0);
  EXPECT_THAT(options.GetText(), Not(HasSubstr("Shape")));
}

}  // namespace
