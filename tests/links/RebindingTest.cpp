/*
 * Checks how the links of a drafting text are moved to other objects: by swapping one parameter,
 * by replacing a linked feature, by copying links or whole texts, and by repeating a model text
 * over a selection. Most tests build a text on the fixture's pad, rebind it, then valuate
 * parameters of the old and new blocks. The displayed string tells which parameter each field
 * follows, while the definitions, stamps and callback counts tell whether the bookkeeping behind
 * the fields has kept pace.
 */
#include "QelDftTextFactoryImpl.h"

#include "platform/drafting/QelTextFactory.h"
#include "tests/links/LinkFixture.h"

namespace {

class RebindingTest : public LinkFixture {
 protected:
  /// Its first entry names no object, so that entries and variables differ in their numbers.
  QelIDrwText_var NewOffsetText(const Block& block) const {
    return NewLinkedText({QelParmDictionary::GetVolatileFactory()->CreateString("Note", "v"),
                          block.length, block.width});
  }

  // The list is taken by value and moved into the list object, so a caller can pass one it still
  // needs, as the loop over the selections does. The resulting texts arrive in made.
  QelResult Instantiate(const QelBaseUnknown_var& model, QelListValQelBaseUnknown_var objects) {
    const double position[] = {10, 80};
    return QelDftTextFactoryImpl(view).InstantiateWithParameters(
        model.Get(), position, QelMake<QelIUnknownListImpl>(std::move(objects)).Get(), made.Out());
  }

  // Its measures 2 and 3 differ from the pad's 40 and 25, so a displayed value tells which block a
  // field follows.
  Block second{document, "Pad.2", 2, 3};
  QelIUnknownList_var made;
};

// The first argument is the new parameter and the second the one it replaces. With a null second
// argument, as in the later call, the index chooses the field.
TEST_F(RebindingTest, ASwapMovesOnlyTheFieldsOfItsParameter) {
  const QelIDrwText_var text = NewOffsetText(pad);
  const QelIDrwPrivateText_var links = text;
  int index = 0;
  EXPECT_EQ(links->SwapVariable(second.length, pad.length, index), kQelFalse);
  EXPECT_EQ(index, 1);
  // The field has left this parameter, so its new value 99 must not show up in the string.
  pad.length->Valuate(99);
  EXPECT_EQ(StringOf(text), "v 2mm 25mm ");

  // The index is still 1 from the first swap, so the field that showed 2mm goes to the width,
  // which the next field already follows. Both fields then share variable 1, and the text is left
  // with two callbacks instead of four.
  EXPECT_EQ(links->SwapVariable(pad.width, nullptr, index), kQelOk) << "merges two links";
  pad.width->Valuate(26);
  EXPECT_EQ(StringOf(text), "v 26mm 26mm ");
  EXPECT_THAT(DefinitionsOf(text), ElementsAre(";;", ";;1"));
  EXPECT_EQ(CallbacksOf(text), 2);

  // No field follows the second block's length any more, so there is nothing to replace. The next
  // call fails otherwise: it offers a feature where a parameter is needed, which also records one
  // failed check.
  EXPECT_EQ(links->SwapVariable(second.width, second.length, index = 0), kQelInvalidArg);
  EXPECT_EQ(links->SwapVariable(second.feature, pad.width, index), kQelUnexpected);
  EXPECT_EQ(TakeFailedChecks(), 1);
}

// The first and third fields name an attribute of a feature, while the middle one links straight
// to the length parameter. Replacing the feature concerns the first and third alone.
TEST_F(RebindingTest, AttributeLinksGoToAnotherInstanceAllOrNone) {
  const QelIDrwText_var text = NewText("");
  Append(text, pad.feature, "Length");
  Append(text, pad.length);
  Append(text, pad.feature, "Width");

  const Block lacking(document, "Pad.3", 5, 6);
  // Length could still be found on this block but Width cannot, so the replacement must leave both
  // attribute links where they were.
  QelDeleteFeature(lacking.width);
  EXPECT_EQ(text->ReplaceLinkedObject(lacking.feature), kQelFalse);
  EXPECT_EQ(TakeFailedChecks(), 1);
  EXPECT_THAT(LinksOf(text), ElementsAre(pad.length, pad.width));

  EXPECT_EQ(text->ReplaceLinkedObject(second.feature), kQelOk);
  EXPECT_EQ(StringOf(text), "2mm 40mm 3mm ");
  // The pad's length was shared by the first two fields. It stays variable 1 for the direct link,
  // and the second block's length and width become variables 2 and 3.
  EXPECT_THAT(DefinitionsOf(text), ElementsAre("Pad;Length;2", ";;1", "Pad;Width;3"));
  pad.length->Valuate(41);
  pad.width->Valuate(26);
  second.width->Valuate(4);
  EXPECT_EQ(StringOf(text), "2mm 41mm 4mm ");
  // Three linked parameters with two callbacks each.
  EXPECT_EQ(CallbacksOf(text), 6);
}

// A link finds its counterpart by name among the candidates: both twins are called Pad.1 like the
// source's block, whereas Pad.2 is passed over.
TEST_F(RebindingTest, ACopyBindsItsLinksToTheirNamesakes) {
  const QelIDrwText_var source = NewOffsetText(pad);
  const Block twin(document, "Pad.1", 7, 8), halfTwin(document, "Pad.1", 5, 6);
  QelDeleteFeature(halfTwin.length);
  // The second case offers a bare parameter, so the length finds no match and its field turns
  // blank. In the third, two widths bear the wanted name: the field shows XXXXXX and keeps a
  // variable number, but has no callbacks, which leaves the two of the length. An empty list
  // blanks even the entry that names no object.
  const struct {
    QelListValQelBaseUnknown_var candidates;
    const char* shown;
    QelListValQelUnicodeString definitions;
    int variables, callbacks;
  } cases[] = {
      {{second.feature, twin.feature}, "v 7mm 8mm ", {";;", ";;1", ";;2"}, 2, 4},
      {{halfTwin.width}, "v  6mm ", {";;", ";;", ";;1"}, 1, 2},
      {{twin.feature, halfTwin.feature}, "v 7mm XXXXXX ", {";;", ";;1", ";;2"}, 2, 2},
      {{}, "   ", {";;", ";;", ";;"}, 0, 0},
  };
  for (const auto& [candidates, shown, definitions, variables, callbacks] : cases) {
    SCOPED_TRACE(shown);
    // The copy starts with a link of its own, which must be gone after the copying.
    const QelIDrwText_var copy = NewLinkedText({second.width});
    EXPECT_EQ(copy->CopyLinks(source.Get(), &candidates, false), kQelOk);
    QelIDrwPrivateText_var(copy)->UpdateSemanticLinkFrom(nullptr);
    EXPECT_EQ(StringOf(copy), shown);
    EXPECT_EQ(DefinitionsOf(copy), definitions);
    EXPECT_EQ(StampsOf(copy).Size(), variables);
    EXPECT_EQ(CallbacksOf(copy), callbacks);
  }
}

TEST_F(RebindingTest, ATextCopiedForOtherFeaturesShowsTheirValues) {
  const QelIDrwText_var source = NewLinkedText({pad.length, pad.width});
  const Block twin(document, "Pad.1", 7, 8);
  // A null among the targets must do no harm to the matching.
  const QelListValQelISpecObject_var targets{nullptr, twin.feature};
  const QelIDrwText_var copy = QelDrwTextAnnFactory(view).CreateTextCopy(source, nullptr, &targets);
  pad.length->Valuate(41);
  twin.width->Valuate(9);
  EXPECT_EQ(StringOf(copy), "7mm 9mm ");
  EXPECT_EQ(StringOf(source), "41mm 25mm ");
}

// A link straight to a parameter names no type, so the first request fails and must leave the
// caller's string as it was.
TEST_F(RebindingTest, TheAssociatedTypeIsTheMostDerivedThatALinkNames) {
  const QelITypeDictionary_var types = QelGlobalFunctions::GetTypeDictionary();
  types->DefineType("DraftedPad", "Drafted pad", types->FindType("Pad"));
  const Block drafted(document, "Pad.3", 5, 6, "DraftedPad");
  const QelIDrwText_var text = NewLinkedText({pad.length});
  QelUnicodeString name = "kept";
  EXPECT_EQ(text->GetAssociatedObjectTypeName(name), kQelFail);
  EXPECT_EQ(name, u"kept");

  // The derived type stands in the middle, so taking the first or the last link would give the
  // wrong answer.
  for (const auto& feature : {pad.feature, drafted.feature, second.feature})
    Append(text, feature, "Width");
  EXPECT_EQ(text->GetAssociatedObjectTypeName(name), kQelOk);
  EXPECT_EQ(name, u"DraftedPad");
}

TEST_F(RebindingTest, ACopyTakesTheSettingsWhenAsked) {
  const QelIDrwText_var source = NewText("Note"), copy = NewText("");
  const QelIDrwAnnFrame_var frame = QelTextFactory::CreateFrame(document.Container());
  frame->SetFrameType(QelDrwFrameType::Circle);
  source->SetGlobalFrame(frame);
  source->SetOrientation(30);
  source->SetWrapping(QelDrwWrappingMode::Fixed, 45);

  EXPECT_EQ(copy->CopyLinks(source.Get(), nullptr, true), kQelOk);
  double width = 0;
  copy->GetWrappingWidth(width);
  EXPECT_EQ(width, 45);
  EXPECT_EQ(copy->GetOrientation(), 30);
  EXPECT_EQ(copy->GetGlobalFrame()->GetFrameType(), QelDrwFrameType::Circle);
  // The copy has a circular frame too, but the source must still hold the very frame it was given.
  EXPECT_EQ(source->GetGlobalFrame(), frame);
}

// Each selected pad gives one text. The third pad is reached twice, directly and through the body,
// yet counts once. The body also holds the one selected hole, which serves both texts.
TEST_F(RebindingTest, AModelIsRepeatedForEachLikeFeature) {
  const Block third(document, "Pad.3", 5, 6);
  const Block hole(document, "Hole.1", 8, 9, "Hole"), otherHole(document, "Hole.2", 1, 1, "Hole");
  const QelISpecObject_var body = QelUjo_CreateBody(document.Container(), "Body");
  for (const Block* block : {&third, &otherHole}) QelUjo_Append(body, block->feature);
  const QelIDrwText_var model = NewOffsetText(pad);
  Append(model, hole.length);

  ASSERT_EQ(Instantiate(model, {second.feature, body, third.feature}), kQelOk);
  ASSERT_EQ(made->Count(), 2);
  const QelIDrwText_var first = made->Item(0), next = made->Item(1);
  third.width->Valuate(7);
  EXPECT_EQ(StringOf(model), "v 40mm 25mm 8mm ");
  EXPECT_EQ(StringOf(first), "v 2mm 3mm 1mm ");
  EXPECT_EQ(StringOf(next), "v 5mm 7mm 1mm ");

  QelMathPoint2D lowerLeft, lowerRight, upperLeft, upperRight, position;
  first->GetTextBox(lowerLeft, lowerRight, upperLeft, upperRight);
  first->GetPosition(position.x, position.y);
  EXPECT_THAT(position, IsAt(10, 80));
  next->GetPosition(position.x, position.y);
  // The second text is placed at the lower left corner of the first, so the repeated texts run
  // down the sheet from the given position.
  EXPECT_THAT(position, IsAt(lowerLeft.x, lowerLeft.y));
  EXPECT_LT(position.y, 80);
}

TEST_F(RebindingTest, NothingIsRepeatedWithoutAMatchForEveryLink) {
  const Block hole(document, "Hole.1", 8, 9, "Hole"), otherHole(document, "Hole.2", 1, 1, "Hole");
  const QelIDrwText_var model = NewLinkedText({pad.length, hole.length});
  // The first two selections hold no hole for the second link. The last holds two pads and two
  // holes, the model's own among them, and yields no text either.
  const QelListValQelBaseUnknown_var selections[] = {
      {}, {second.feature}, {pad.feature, second.feature, hole.feature, otherHole.feature}};
  for (const auto& selection : selections) {
    EXPECT_EQ(Instantiate(model, selection), kQelFail);
    EXPECT_EQ(made->Count(), 0);
  }
  // A model that is no text leaves no list at all, unlike the selections above, which leave an
  // empty one. The single text counted afterwards is the model itself.
  EXPECT_EQ(Instantiate(pad.feature, {second.feature}), kQelFail);
  EXPECT_FALSE(made);
  EXPECT_EQ(document.Document().ListFeatures("DrwText").Size(), 1);
}

}  // namespace
