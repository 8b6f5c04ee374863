/*
 * Checks links from a text in one document to parameters of another. The fixture's text mixes two
 * such links with a local one, and the tests change, rebind, break or isolate them and then
 * compare the string with the objects still linked. A local parameter shows its new value at once,
 * while an external one waits for an update of the document. Link lists count from 1 and leave out
 * the local link, so links[2] belongs to the third field.
 */
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/feature/QelIExternalLink.h"
#include "platform/visu/QelIDrwPrintable.h"
#include "tests/links/LinkFixture.h"

namespace {

/// A text that shows two parameters of a part, around one of its own document.
class ExternalLinkTest : public LinkFixture {
 protected:
  ExternalLinkTest() {
    part.Document().SetTimeStamp(QelTime(1000));
    text = NewLinkedText({remote.length, pad.length, remote.width});
    EXPECT_EQ(QelIExternalLinks_var(text)->GetExternalLinks(links), kQelFail);
  }

  // Stays null when the link yields no object, which is how a broken link is recognised.
  static QelBaseUnknown_var TargetOf(const QelIExternalLink_var& link) {
    QelBaseUnknown_var target;
    link->GetPointedObject(target.Out());
    return target;
  }

  DraftingDocument part;
  // Needs the document declared above it, since the block creates its feature and parameters
  // there.
  Block remote{part, "Pad.1", 1, 2};
  QelIDrwText_var text;
  QelListValQelBaseUnknown_var links;
};

TEST_F(ExternalLinkTest, TheyAreListedAndStampedButNotFollowed) {
  ASSERT_EQ(links.Size(), 2);
  EXPECT_EQ(TargetOf(links[2]), remote.width);
  QelBaseUnknown_var holder;
  EXPECT_EQ(QelIExternalLink_var(links[1])->GetPointingView(holder.Out()), kQelOk);
  EXPECT_EQ(holder, view);
  const QelLinkType* type = nullptr;
  EXPECT_EQ(QelIExternalLinkType_var(links[1])->GetLinkType(type), kQelOk);
  EXPECT_EQ(type, QelLinkTypeServices::GetDownstream());

  remote.length->Valuate(5);
  part.Document().SetTimeStamp(QelTime(2000));
  // The part has changed, but the string and the stamps keep the state at insertion until the
  // update. The local link in the middle has -1 in place of a stamp.
  EXPECT_EQ(StringOf(text), "1mm 40mm 2mm ");
  EXPECT_THAT(StampsOf(text), ElementsAre(1000, -1, 1000));
  document.Update();
  EXPECT_EQ(StringOf(text), "5mm 40mm 2mm ");

  QelDrwTextExternalLinksInfos infos;
  EXPECT_EQ(QelIDrwPrivateText_var(text)->GetExternalLinksInfos(&infos), kQelOk);
  ASSERT_EQ(infos.Links().size(), 2u);
  // This container counts from 0, so index 1 is the second external link, the one to the width.
  EXPECT_EQ(infos.Links()[1].document, part.Document().GetId());
  EXPECT_EQ(infos.Links()[1].time, QelTime(2000));
}

TEST_F(ExternalLinkTest, OneIsReboundAndBothAreBrokenInEitherOrder) {
  const DraftingDocument revised, unrelated;
  const Block newer(revised, "Pad.1", 11, 12);
  const QelDocId revisedId = revised.Document().GetId(), unrelatedId = unrelated.Document().GetId();
  for (const int first : {1, 2}) {
    text = NewLinkedText({remote.length, pad.length, remote.width});
    // The list still holds links of an earlier text, so it is emptied for indexes 1 and 2 to mean
    // those of the new one.
    links.RemoveAll();
    QelIExternalLinks_var(text)->GetExternalLinks(links);
    // A rebind looks for the counterpart in the given document. This one has no "Pad.1" and is
    // refused, while the revised one has it with a width of 12.
    EXPECT_EQ(QelIExternalLinkValuate_var(links[2])->Rebind(&unrelatedId), kQelFail);
    EXPECT_EQ(QelIExternalLinkValuate_var(links[2])->Rebind(&revisedId), kQelOk);
    document.Update();
    EXPECT_EQ(StringOf(text), "1mm 40mm 12mm ");

    EXPECT_EQ(QelIBreak_var(links[first])->Break(), kQelOk);
    EXPECT_EQ(QelIBreak_var(links[first])->Break(), kQelFail);
    EXPECT_FALSE(TargetOf(links[first]));
    // With indexes 1 and 2, 3 - first is the other link. It must keep its target: the rebound
    // width if the first was broken, the old length if the second was.
    EXPECT_EQ(TargetOf(links[3 - first]), first == 1 ? newer.width : remote.length);
    EXPECT_EQ(QelIBreak_var(links[3 - first])->Break(), kQelOk);
    EXPECT_THAT(LinksOf(text), ElementsAre(pad.length));
    EXPECT_EQ(StringOf(text), "1mm 40mm 12mm ");
  }
}

TEST_F(ExternalLinkTest, ALinkReboundIntoTheOwnDocumentIsFollowed) {
  const QelDocId own = document.Document().GetId();
  EXPECT_EQ(QelIExternalLinkValuate_var(links[2])->Rebind(&own), kQelOk);
  // No update is needed now: the rebound width is local and goes to 26mm at once, while the first
  // field keeps its external 1mm.
  pad.width->Valuate(26);
  EXPECT_EQ(StringOf(text), "1mm 40mm 26mm ");
}

TEST_F(ExternalLinkTest, ALinkReboundOntoALinkedParameterIsALinkOfItsOwn) {
  const QelDocId own = document.Document().GetId();
  Append(text, pad.width);
  for (const QelIExternalLinkValuate_var link : links) ASSERT_EQ(link->Rebind(&own), kQelOk);
  document.Update();
  ASSERT_EQ(StringOf(text), "40mm 40mm 25mm 25mm ");

  const QelIDrwText_var copy = NewText("");
  // A second "Pad.1" is created only after the rebinding above, so those lookups meet a single
  // block of that name. The copy takes its values, 7 and 8, from this candidate.
  const QelListValQelBaseUnknown_var candidates{Block(document, "Pad.1", 7, 8).feature};
  EXPECT_EQ(copy->CopyLinks(text.Get(), &candidates, false), kQelOk);
  EXPECT_EQ(StringOf(copy), "7mm 7mm 8mm 8mm ");

  // Removes "40mm ", the field of the rebound link. The other field of the same length must still
  // follow and show 41mm.
  ASSERT_EQ(text->SetString("", 1, 5), kQelOk);
  EXPECT_EQ(QelIDrwPrivateText_var(text)->CleanVariables(), kQelOk);
  pad.length->Valuate(41);
  EXPECT_EQ(StringOf(text), "41mm 25mm 25mm ");
  QelDeleteFeature(pad.width);
  EXPECT_THAT(LinksOf(text), ElementsAre(pad.length));
}

TEST_F(ExternalLinkTest, ALinkThatIsGoneBreaksNoOther) {
  text->RemoveLink(remote.length);
  // The link object outlives its link, so Break has to report failure and leave the remaining two
  // alone.
  EXPECT_EQ(QelIBreak_var(links[1])->Break(), kQelFail);
  EXPECT_THAT(LinksOf(text), ElementsAre(pad.length, remote.width));
  QelDeleteFeature(text);
  EXPECT_EQ(QelIBreak_var(links[2])->Break(), kQelFail);
}

TEST_F(ExternalLinkTest, IsolationCutsThemAndAnExportCutsAll) {
  QelIAnnIsolate_var(text)->Isolate(QelIAnnIsolate::ModeToIsolate::All);
  // Isolation spares the local link, which is cut only by the preparation for export below.
  EXPECT_THAT(LinksOf(text), ElementsAre(pad.length));
  const QelINaltPDFExportData_var exported = text;
  ASSERT_TRUE(exported);
  exported->PrepareForExport();
  EXPECT_THAT(LinksOf(text), ElementsAre());
  EXPECT_EQ(StringOf(text), "1mm 40mm 2mm ");
}

}  // namespace
