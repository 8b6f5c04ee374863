/*
 * Checks how a text stores, follows and loses links to parameters and attributes of its own
 * document. Tests insert fields, change or delete the targets, and compare the visible string with
 * the stored definitions, stamps and callbacks, which must stay in step. A definition has the form
 * path;attribute;index, where the index counts linked objects from 1, so fields of one object can
 * share a number. A connected text follows a parameter at once, and an unconnected one at the next
 * document update.
 */
#include "QelDftTextToolbox1.h"
#include "QelDrwModifyAttrLinkUpdate.h"

#include "platform/annotation/QelClipboard.h"
#include "platform/visu/QelIModelEvents.h"
#include "tests/links/LinkFixture.h"
#include "tests/support/Recorder.h"

namespace {

using ParameterLinkTest = LinkFixture;
using Toolbox = QelDftTextToolbox1;

// Two semicolons are needed before anything is split off: ";7" yields empty parts and -1. A
// missing index, or one too large for an int such as 99999999999, also gives -1 but keeps the
// prefix.
TEST(LinkDefinitionTest, SplitsIntoItsParts) {
  const struct {
    const char *definition, *path, *attribute, *prefix;
    int index;
  } cases[] = {
      {";;12", "", "", ";;", 12},     {"T;a;5", "T", "a", "T;a;", 5},
      {"T;a;", "T", "a", "T;a;", -1}, {"abc", "", "", "", -1},
      {";7", "", "", "", -1},         {";;99999999999", "", "", ";;", -1},
  };
  for (const auto& [definition, path, attribute, prefix, index] : cases) {
    SCOPED_TRACE(definition);
    EXPECT_EQ(Toolbox::GetDefinitionPath(definition), path);
    EXPECT_EQ(Toolbox::GetDefinitionAttribute(definition), attribute);
    EXPECT_EQ(Toolbox::GetDefinitionPrefix(definition), prefix);
    EXPECT_EQ(Toolbox::GetDefinitionIndex(definition), index);
  }
}

TEST_F(ParameterLinkTest, FieldsOfOneParameterShareTheirEntryAndSubscription) {
  const QelIDrwText_var text = NewText("L= or ");
  // Position 3 is the blank after "L=", so the field lands before it. The next call appends at the
  // end, after the ten characters of "L=40mm or ", hence positions 3 and 11.
  ASSERT_EQ(text->AddLink(3, pad.length, {}), kQelOk);
  ASSERT_EQ(text->AddLink(0, pad.length, {}), kQelOk);

  EXPECT_EQ(StringOf(text), "L=40mm or 40mm");
  EXPECT_THAT(DefinitionsOf(text), ElementsAre(";;1"));
  EXPECT_THAT(StampsOf(text), ElementsAre(-1));
  EXPECT_EQ(CallbacksOf(text), 2);
  QelRawCollint positions;
  EXPECT_EQ(text->GetLinkPositions(pad.length, positions), kQelOk);
  EXPECT_THAT(positions, ElementsAre(3, 11));
  // An object without a link gives kQelFalse, which is not an error code like kQelFail.
  EXPECT_EQ(text->GetLinkPositions(pad.width, positions), kQelFalse);
}

TEST_F(ParameterLinkTest, AChangeRewritesTheFieldAndIsAnnouncedOnce) {
  const QelIDrwText_var text = NewLinkedText({pad.length, pad.length});
  // Drawn once before the change, so the drawing checked later has to differ from one already
  // made.
  ASSERT_THAT(Recorder(text).Strings(), testing::Contains("40mm"));
  std::vector<std::string> news;
  AddCallback(view.Get(), text.Get(), QelNotificationDispatcher::GetConnexion(),
              [&](QelBaseUnknown&, const QelNotification& sent) { news.push_back(sent.IsA()); });

  pad.length->Valuate(12.5);
  EXPECT_EQ(StringOf(text), "12.5mm 12.5mm ");
  EXPECT_THAT(Recorder(text).Strings(), testing::Contains("12.5mm").Times(2));
  EXPECT_THAT(news, ElementsAre("QelDrwModifyAttrLinkUpdate"));
  // The callback holds a reference to a local list, while the view and the text belong to the
  // fixture and can send further notifications.
  RemoveCallbacksOn(view.Get(), text.Get(), QelNotificationDispatcher::GetConnexion());

  text->SetTextParameter(QelDrwTextParameter::UnitDisplay, 0);
  document.Update();
  EXPECT_EQ(StringOf(text), "12.5 12.5 ");
}

TEST_F(ParameterLinkTest, AValueOverTwoLinesIsStoredWithItsLineFeed) {
  const QelIDrwText_var text = NewText("ab");
  ASSERT_EQ(text->AddLink(1, document.Parameters()->CreateString("Note", "line1\nline2"), {}),
            kQelOk);
  EXPECT_EQ(StringOf(text), "line1\nline2ab");
  const QelIDrwText_var copy = NewText("");
  // The encoded form must carry the line feed inside the field, or the copy would not show both
  // lines.
  ASSERT_EQ(copy->SetEncodedString(StoredStringOf(text)), kQelOk);
  EXPECT_EQ(StringOf(copy), "line1\nline2ab");
}

TEST_F(ParameterLinkTest, ADeletedParameterLeavesPlainText) {
  for (const bool connected : {true, false}) {
    const Block block(document, "Pad.2", 7, 8);
    const QelIDrwText_var text = NewLinkedText({block.length, block.width});
    // Without callbacks the text learns of the deletion and of the new width only through the
    // update below. Both ways must end with the same string and links.
    if (!connected) QelIDrwSubscriber_var(text)->RemoveConnection();
    QelDeleteFeature(block.length);
    block.width->Valuate(9);
    if (!connected) document.Update();

    EXPECT_EQ(StringOf(text), "7mm 9mm ");
    EXPECT_THAT(LinksOf(text), ElementsAre(block.width));
    // The width was the second object, ";;2", and moves up to 1 once the length is gone.
    EXPECT_THAT(DefinitionsOf(text), ElementsAre(";;1"));
    EXPECT_EQ(CallbacksOf(text), connected ? 2 : 0);
  }
}

TEST_F(ParameterLinkTest, DeletingAnyOneFieldLeavesTheOthersLive) {
  const struct {
    int start, end;
    const char* shown;
    // Counts linked objects, not fields: the other text stays linked while either its string or
    // its X is still shown.
    int links;
  } cases[] = {{1, 2, "55 9mm ", 2}, {3, 4, "B 9mm ", 2}, {5, 8, "B 55 ", 1}};
  for (const auto& [start, end, shown, links] : cases) {
    SCOPED_TRACE(shown);
    const QelIDrwText_var other = NewText("A", {3, 0});
    // Each round ends with a length of 9, so it is set back for the string to start as "A 3 4mm ".
    pad.length->Valuate(4);
    const QelIDrwText_var text = NewText("");
    Append(text, other, "TextString");
    Append(text, other, "X");
    Append(text, pad.length);
    ASSERT_EQ(StringOf(text), "A 3 4mm ");
    ASSERT_THAT(DefinitionsOf(text), ElementsAre("DrwText;TextString;1", "DrwText;X;1", ";;2"));
    ASSERT_THAT(LinksOf(text), ElementsAre(other, pad.length));

    // In "A 3 4mm " the ranges 1-2, 3-4 and 5-8 each cover one field with its blank. Taking out
    // 3-4 leaves the string and the length, which then show "B 9mm ".
    ASSERT_EQ(text->SetString("", start, end), kQelOk);
    EXPECT_EQ(QelIDrwPrivateText_var(text)->CleanVariables(), kQelOk);
    other->SetString("B", 0, 1);
    other->SetPosition(55, 0);
    QelISpecObject_var(other)->Update();
    pad.length->Valuate(9);

    EXPECT_EQ(StringOf(text), shown);
    EXPECT_EQ(LinksOf(text).Size(), links);
    EXPECT_EQ(StampsOf(text).Size(), links);
    EXPECT_EQ(CallbacksOf(text), 2 * links);
  }
}

// Rings of one, two and three texts are built, where each quotes the next and the last quotes the
// first. A quote inside a closed ring keeps the value it had, since following it would lengthen
// the text at each update.
TEST_F(ParameterLinkTest, TextsThatQuoteThemselvesDoNotGrow) {
  for (const int count : {1, 2, 3}) {
    SCOPED_TRACE(count);
    std::vector<QelIDrwText_var> ring;
    for (int n = 0; n < count; ++n) ring.push_back(NewText("T"));
    for (int n = 0; n < count; ++n) Append(ring[n], ring[(n + 1) % count], "TextString");
    const QelIDrwText_var reader = NewText("");
    Append(reader, ring[0], "TextString");
    const Block block(document, "Pad.2", 7, 8);
    // An ordinary link in a ring text must stay live, which shows that only the quotes of the ring
    // stand still.
    Append(ring[0], block.length);

    block.length->Valuate(9);
    for (int round = 0; round < 3; ++round) document.Update();
    EXPECT_EQ(StringOf(ring[0]), "TT 9mm ");
    // The quote brings its own trailing blank and Append adds another, so there are two.
    EXPECT_EQ(StringOf(reader), "TT 9mm  ") << "it is outside the ring";
  }
}

TEST_F(ParameterLinkTest, AQuoteLivesAgainOnceItsRingIsOpened) {
  const QelIDrwText_var first = NewText("A");
  const QelIDrwText_var second = NewText("B");
  Append(first, second, "TextString");
  Append(second, first, "TextString");
  // A link to the position closes no ring, so it may stay when the quote is removed below.
  Append(second, first, "X");
  ASSERT_EQ(StringOf(second), "BAB  0 ");

  // In "BAB  0 " characters 2 to 5 are the quoted "AB " and the blank after it. What is left is
  // "B0 ", and the first text can follow it again to "AB0  ".
  ASSERT_EQ(second->SetString("", 2, 5), kQelOk);
  document.Update();
  EXPECT_EQ(StringOf(first), "AB0  ");
}

TEST_F(ParameterLinkTest, RemovingEveryLinkKeepsTheText) {
  const QelIDrwText_var text = NewLinkedText({pad.length, pad.width});
  // The links go to the parameters and not to the feature that holds them, so there is nothing to
  // remove. Isolate(3) likewise finds no third link in a text with two.
  EXPECT_EQ(text->RemoveLink(pad.feature), kQelFalse);
  EXPECT_EQ(QelIDrwPrivateText_var(text)->Isolate(3), kQelFalse);
  // A null object stands for all links. The shown values stay behind as plain text.
  EXPECT_EQ(text->RemoveLink(nullptr), kQelOk);
  pad.length->Valuate(1);

  EXPECT_EQ(StringOf(text), "40mm 25mm ");
  EXPECT_THAT(DefinitionsOf(text), ElementsAre());
  EXPECT_THAT(StampsOf(text), ElementsAre());
  EXPECT_EQ(CallbacksOf(text), 0);
}

TEST_F(ParameterLinkTest, ARefusedLinkChangesNothing) {
  const QelIDrwText_var text = NewLinkedText({pad.length});
  const QelUnicodeString stored = StoredStringOf(text);
  EXPECT_EQ(text->AddLink(-1, pad.width, {}), kQelInvalidArg);
  // The text is "40mm ", five characters long, so 7 lies beyond its end, while 2 below falls
  // within the field.
  EXPECT_EQ(text->AddLink(7, pad.width, {}), kQelInvalidArg);
  EXPECT_EQ(text->AddLink(2, pad.width, {}), kQelFail) << "inside a field";
  EXPECT_EQ(text->AddLink(0, nullptr, {}), kQelFail);
  EXPECT_EQ(text->AddLink(0, pad.feature, {}), kQelFail);
  EXPECT_EQ(text->AddLink(0, pad.feature, "Depth"), kQelFail);
  EXPECT_EQ(text->AddLink(0, pad.feature, "{EXPR}(x"), kQelFail);
  // An attribute can be asked of a feature but not of a parameter, which gives a code of its own.
  EXPECT_EQ(text->AddLink(0, pad.width, "Length"), kQelNoInterface);
  EXPECT_EQ(StoredStringOf(text), stored);
  EXPECT_THAT(DefinitionsOf(text), ElementsAre(";;1"));
}

TEST_F(ParameterLinkTest, EachSortOfTargetHasItsDefinition) {
  // The name contains an argument and a line feed, and the attribute "f()" below still finds this
  // parameter and shows its 6.
  QelUjo_Append(pad.feature, document.Parameters()->CreateReal("f(a1)\n", 6));
  const QelIDrwText_var text = NewText("");
  QelDrwLinkStatus status{};
  Append(text, pad.feature, "Width");
  Append(text, pad.feature, "f()");
  // The target is a type and not one object, so the field shows the placeholder "<Pad;Mass>" and
  // its definition has no index.
  Append(text, QelIInstance_var(pad.feature)->Type(), "Mass");
  text->GetLinkStatus(status);
  EXPECT_EQ(status, QelDrwLinkStatus::OnlyAttributes);
  // A parameter from the volatile factory leaves the text "once" with the bare definition ";;",
  // which has no index to follow.
  Append(text, QelParmDictionary::GetVolatileFactory()->CreateString("Note", "once"));
  text->GetLinkStatus(status);
  EXPECT_EQ(status, QelDrwLinkStatus::Mixed);
  document.Update();
  EXPECT_EQ(StringOf(text), "25mm 6 <Pad;Mass> once ");

  Append(text, pad.feature, "{EXPR}x*2");
  EXPECT_THAT(DefinitionsOf(text),
              ElementsAre("Pad;Width;1", "Pad;{EXPR}f();2", "Pad;Mass;", ";;", "Pad;{EXPR}x*2;3"));
  QelRawCollint positions;
  EXPECT_EQ(text->GetAttrLinkPositions(pad.feature, "f()", positions), kQelOk);
  // "25mm " takes up five characters, so the second field starts at 6.
  EXPECT_THAT(positions, ElementsAre(6));
  EXPECT_EQ(text->GetAttrLinkPositions(pad.feature, "Length", positions), kQelFalse);
}

TEST_F(ParameterLinkTest, TheScaleOfAViewShowsAsARatio) {
  const QelIUjoParm_var ofView = document.Parameters()->CreateReal("ViewScale", 0.5);
  const QelIUjoParm_var ofPart = document.Parameters()->CreateReal("ViewScale", 0.5);
  QelUjo_Append(MakeUp(), ofView);
  QelUjo_Append(pad.feature, ofPart);
  // The name and the value are the same for both, so it is the owner that decides between "1:2"
  // and "0.5".
  EXPECT_EQ(StringOf(NewLinkedText({ofView, ofPart})), "1:2 0.5 ");
}

TEST_F(ParameterLinkTest, ManyLinksAreAllFollowed) {
  QelListValQelBaseUnknown_var parameters;
  for (int n = 0; n < 70; ++n) parameters.Append(document.Parameters()->CreateReal("p", 0));
  const QelIDrwText_var text = NewLinkedText(parameters);
  const QelIDrwSubscriber_var subscriber = text;
  // The text was already connected when its links were added. Connecting again must not double the
  // callbacks: 70 parameters still give 140.
  subscriber->DoConnection();
  EXPECT_EQ(subscriber->IsConnected(), 140);
  subscriber->RemoveConnection();
  EXPECT_EQ(subscriber->IsConnected(), 0);
}

TEST_F(ParameterLinkTest, APastedTextIsLiveOnItsOwn) {
  const QelIDrwText_var original = NewLinkedText({pad.length});
  QelClipboard clipboard;
  ASSERT_EQ(clipboard.Copy({original}), kQelOk);
  const QelListValQelBaseUnknown_var pasted = clipboard.Paste(view.Get());
  ASSERT_EQ(pasted.Size(), 1);
  // Deleting the original first proves that the pasted text has a link and a subscription of its
  // own.
  QelDeleteFeature(original);
  pad.length->Valuate(41);
  EXPECT_EQ(StringOf(pasted[1]), "41mm ");
}

TEST_F(ParameterLinkTest, ConnectingMigratesOlderLinkData) {
  const QelISpecAttrAccess_var older = NewText("");
  QelIDrwText_var(older)->SetEncodedString(StoredStringOf(NewLinkedText({pad.length, pad.width})));
  // The objects go under the older key in the order of their fields, which become ";;1" and ";;2"
  // when the text connects.
  older->SetSpecObject(Keys::GetKeyDrwTextVariable(), pad.length);
  older->SetSpecObject(Keys::GetKeyDrwTextVariable(), pad.width);

  EXPECT_EQ(QelIDrwSubscriber_var(older)->DoConnection(), kQelOk);
  pad.width->Valuate(26);
  EXPECT_EQ(StringOf(older), "40mm 26mm ");
  EXPECT_THAT(DefinitionsOf(older), ElementsAre(";;1", ";;2"));
  EXPECT_THAT(StampsOf(older), ElementsAre(-1, -1));
  // The older key is emptied once its objects have been taken over, so they are not held in two
  // places.
  EXPECT_FALSE(older->HasValue(Keys::GetKeyDrwTextVariable()));
}

}  // namespace
