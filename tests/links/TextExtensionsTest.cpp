/*
 * Checks what a drafting text answers through its further interfaces: frame content, defaults,
 * rule attributes, activity, frame editing, the knowledge engine and version upgrade. The fixture
 * makes one text in the fixture's view and a second view that can serve as its content. Each test
 * queries the interface it needs from that text or from another, changes something through it, and
 * looks for the effect in the displayed string, the links or the recorded drawing.
 */
#include "QelIAnnFrameContent.h"
#include "QelIAnnFrameContentManager.h"

#include "platform/annotation/QelEDrwAnnotationEditor.h"
#include "platform/annotation/QelExtIAnnElementWithFrame.h"
#include "platform/annotation/QelIDrwDefault.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelFeatureInterfaces.h"
#include "platform/system/QelScopedValue.h"
#include "tests/links/LinkFixture.h"
#include "tests/support/Recorder.h"

namespace {

using Presence = QelIAnnFrameContentManager::Presence;
using Storage = QelIAnnFrameContentManager::Storage;

class TextExtensionsTest : public LinkFixture {
 protected:
  // Gives a null handle when the text has no content, since the status of the call is dropped.
  QelIAnnFrameContent_var Content() const {
    QelIAnnFrameContent_var content;
    contents->GetFrameContent(content);
    return content;
  }

  QelIDrwText_var text = NewText("Note", {12, 0});
  // Queried from the text, so it has to be declared after it.
  QelIAnnFrameContentManager_var contents = text;
  QelIView_var stored = document.AddView();
};

// The text can hold a transient and a stored content at once. The transient one is answered first,
// and storing ends it.
TEST_F(TextExtensionsTest, ATransientContentWinsUntilTheNextStore) {
  const QelIView_var transient = document.AddView();
  EXPECT_EQ(contents->HasFrameContent(), Presence::None);
  contents->SetFrameContent(transient);
  EXPECT_EQ(contents->StoreFrameContent(stored, Storage::FrameContent), kQelOk);
  EXPECT_EQ(contents->HasFrameContent(), Presence::Stored);

  contents->SetFrameContent(transient);
  EXPECT_EQ(Content(), transient);
  // Deleting the transient view must uncover the stored one instead of leaving the text without
  // content.
  QelDeleteFeature(transient);
  EXPECT_EQ(Content(), stored);

  EXPECT_EQ(contents->StoreFrameContent(stored, Storage{2}), kQelOk);
  EXPECT_EQ(contents->HasFrameContent(), Presence::None);
}

// The two ways to set a content refuse the text's own view with different results, and neither
// refusal may disturb what is stored.
TEST_F(TextExtensionsTest, TheOwnViewIsRefusedAsContent) {
  contents->StoreFrameContent(stored, Storage::ObjectList);
  EXPECT_EQ(contents->SetFrameContent(view), kQelFail);
  EXPECT_EQ(contents->StoreFrameContent(view, Storage::ObjectList), kQelInvalidArg);
  EXPECT_EQ(Content(), stored);

  // The rule also holds afterwards: once the text belongs to the stored view, that view is its own
  // and no longer counts as content.
  stored->GetDressUp()->AddAnnotation(text);
  EXPECT_FALSE(Content()) << "the text has moved into its content";
}

TEST_F(TextExtensionsTest, TheDefaultKeepsNeitherStringNorLinksNorContent) {
  Append(text, pad.length);
  contents->StoreFrameContent(stored, Storage::FrameContent);
  // A property that the default does keep, to show that the new text comes from it.
  text->SetTextProperty(QelDrwTextProperty::Size, 0, 0, 7.0);
  const QelIDrwDefault_var defaults = text;
  defaults->StoreAsDefault("DrwDressUp");

  const QelIDrwText_var made = defaults->CreateFromDefault({}, document.Container());
  ASSERT_TRUE(made);
  view->GetDressUp()->AddAnnotation(made);
  EXPECT_EQ(StringOf(made), "");
  EXPECT_THAT(DefinitionsOf(made), ElementsAre());
  EXPECT_EQ(QelIAnnFrameContentManager_var(made)->HasFrameContent(), Presence::None);
  double size = 0;
  int uniform = 0;
  made->GetTextProperty(QelDrwTextProperty::Size, 0, 0, size, uniform);
  EXPECT_EQ(size, 7);
  // Making the default must not strip the text it was made from.
  EXPECT_THAT(LinksOf(text), ElementsAre(pad.length));
}

TEST_F(TextExtensionsTest, RulesSeeItsAttributes) {
  const QelIInstance_var instance = text;
  // Dereferences the value unchecked, so it suits attributes that exist; the unknown name below is
  // looked up directly. Names are case-sensitive.
  const auto valueOf = [&](const char* name) { return instance->GetValue(name)->AsString(); };
  EXPECT_EQ(valueOf("TextString"), "Note");
  EXPECT_EQ(valueOf("X"), "12");
  EXPECT_EQ(valueOf("HavingAttrLink"), "false");
  EXPECT_EQ(valueOf("TextDisplayAtt"), "DftShowValue");
  EXPECT_FALSE(instance->GetValue("textstring"));

  // The instance was obtained before this link, so its answers must follow the text as it changes.
  Append(text, pad.length);
  EXPECT_EQ(valueOf("HavingAttrLink"), "true");
  text->SetTextBoxDisplay(QelDftTextBoxDisplay::Box);
  EXPECT_EQ(valueOf("TextDisplayAtt"), "DftShowGlobalBox");
  text->SetTextBoxDisplay(QelDftTextBoxDisplay::Hidden);
  EXPECT_EQ(valueOf("TextDisplayAtt"), "DftNoshowValue");
}

// The text follows its activity on its own account and, for a while, through a field as well.
// Removing the field must end the second relation without the first.
TEST_F(TextExtensionsTest, AFieldOfTheOwnActivityLeavesTheActivityFollowed) {
  EXPECT_FALSE(QelIInstance_var(text)->GetValue("Activity"));
  const QelIUjoParm_var activity = document.Parameters()->CreateBoolean("Activity", true);
  QelISpecAttrAccess_var(text)->SetSpecObject(Keys::GetKeyDrwAnnotationComponentInactivationFlag(),
                                              activity);
  // Connects the text once the activity is in place, before the field adds its own link to the
  // same parameter.
  QelIDrwSubscriber_var(text)->DoConnection();
  Append(text, text, "Activity");
  EXPECT_THAT(LinksOf(text), ElementsAre(activity));
  EXPECT_EQ(text->RemoveLink(activity), kQelOk);
  EXPECT_FALSE(Recorder(text).texts.empty());
  // Switched off, the text must draw nothing, which shows that it still follows the parameter.
  activity->Valuate(0.0);
  EXPECT_TRUE(Recorder(text).texts.empty());
}

TEST_F(TextExtensionsTest, ItsFrameMayBeFilledAndGivenMargins) {
  const QelIDrwAnnotationEditor_var editor = text;
  EXPECT_TRUE(editor->IsFrameFillAuthorized() && editor->IsFrameMarginAuthorized());
  const QelIAnnElementWithFrame_var framed = text;
  // Any other result will do, since this asks whether the operation is implemented and not what it
  // makes of the values.
  EXPECT_NE(framed->SetFrameFill(1), kQelNotImplemented);
  EXPECT_NE(framed->SetFrameMargin(2, 1), kQelNotImplemented);
  EXPECT_TRUE(QelAnswers<QelICatalogEnable>(text));
}

TEST_F(TextExtensionsTest, ItListensToTheKnowledgeEngine) {
  const QelIDrwText_var other = NewText("A");
  const QelIInstance_var instance = other;
  Append(text, other, "TextString");
  // Listening is separate from the link: the link supplies the value, and the advice tells the
  // text when the other has changed or gone.
  instance->AddInstanceListener(text);

  other->SetString("B", 0, 1);
  instance->AdviseModification();
  EXPECT_EQ(StringOf(text), "NoteB ");
  // The other text still exists here, so the advice alone must make the link go.
  instance->AdviseRemoved();
  EXPECT_THAT(LinksOf(text), ElementsAre());
}

TEST_F(TextExtensionsTest, AnUpgradeStampsTheCurrentVersion) {
  QelIDrwPrivateText_var older;
  {
    // Holds for the enclosing block, so the text is made under version 9 while the upgrade runs
    // under the current one again.
    const QelScopedValue old(QelDrwAnnotVersioningToolbox::Current().annotation, 9);
    older = NewText("Old");
  }
  EXPECT_EQ(QelIVurUpgrade_var(older)->Upgrade(), kQelOk);
  int version = 0;
  older->GetVersion(version);
  EXPECT_EQ(version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
}

}  // namespace
