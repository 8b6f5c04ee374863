/*
 * Checks that a description bound to a late type changes what the shared extensions answer, that
 * the change reaches subtypes and that it ends with its holder. A plain text kind is defined with
 * those extensions bound to it but no description. AnswersOf builds a feature of a given type,
 * puts it through each interface and gathers the results in one Answers value. The tests look at
 * that value without a description, while QelDftKindBinding holds the balloon's, and after the
 * holder is gone. The last test leaves the plain kind aside and looks at earlier type names.
 */
#include "QelDftBalloonKind.h"
#include "QelDftKindAnnEditor.h"
#include "QelDftKindAnnEltWithFrame.h"
#include "QelDftKindDefault.h"
#include "QelDftKindLeadersAnchor.h"
#include "QelDftKindTextProperties.h"
#include "QelDftTextKindAnnIsolate.h"
#include "QelDftTextKindElementWithStyle.h"
#include "QelDftTextKindSubString.h"
#include "QelDrwTextSpan.h"

#include "platform/feature/QelLateType.h"
#include "platform/system/QelBuffer.h"
#include "tests/support/TextFixture.h"

namespace {

// A kind built on a text that has the shared extensions and no facts of its own, unless a test
// binds a description to it. Its subtype inherits whatever it has.
constexpr char kPlainKind[] = "TestPlainKind";
constexpr char kPlainSubKind[] = "TestPlainSubKind";
// The references exist for the effect of Define, hence maybe_unused. Statics of one file are
// initialized from top to bottom, so the parent type is defined before the subtype that names it.
[[maybe_unused]] const QelLateType& kPlainType =
    QelLateType::Define(kPlainKind, DfDrwText, kQelDraftCatalog);
[[maybe_unused]] const QelLateType& kPlainSubType =
    QelLateType::Define(kPlainSubKind, kPlainKind, kQelDraftCatalog);

// The shared extensions, with their hooks in the open.
class KindStyle : public QelDftTextKindElementWithStyle {
  QEL_CLASS(KindStyle, QelDftTextKindElementWithStyle);

 public:
  using QelDftTextKindElementWithStyle::GetDefaultAnchorCode;
  using QelDftTextKindElementWithStyle::GetStylePath;
  using QelDftTextKindElementWithStyle::GetStyleType;
};

class KindIsolate : public QelDftTextKindAnnIsolate {
  QEL_CLASS(KindIsolate, QelDftTextKindAnnIsolate);

 public:
  using QelDftTextKindAnnIsolate::GetIsolateType;
};

class KindTextProperties : public QelDftKindTextProperties {
  QEL_CLASS(KindTextProperties, QelDftKindTextProperties);

 public:
  using QelDftKindTextProperties::IsFrameTypeAllowed;

 protected:
  QelResult AfterColorChange(unsigned, unsigned, unsigned, unsigned) override { return kQelOk; }
  QelResult AfterFrameChange() override { return kQelOk; }
};

// The extensions are bound to the parent alone; the subtype has to get them by inheritance.
// KindStyle, KindIsolate and KindTextProperties stand here in place of their bases, since
// AnswersOf casts to them to call hooks that the bases keep closed.
QEL_BIND(kPlainKind, QelIDrwAnnotationEditor, QelDftKindAnnEditor);
QEL_BIND(kPlainKind, QelIAnnElementWithFrame, QelDftKindAnnEltWithFrame);
QEL_BIND(kPlainKind, QelIAnnLeadersAnchor, QelDftKindLeadersAnchor);
QEL_BIND(kPlainKind, QelIDrwDefault, QelDftKindDefault);
QEL_BIND(kPlainKind, QelIDrwSubString, QelDftTextKindSubString);
QEL_BIND(kPlainKind, QelIDftElementWithStyle, KindStyle);
QEL_BIND(kPlainKind, QelIAnnIsolate, KindIsolate);
QEL_BIND(kPlainKind, QelIDrwTextProperties, KindTextProperties);

/// Every answer that a description can change, on one feature.
struct Answers {
  bool fill, margin;
  QelResult zones;
  int zoneCount;
  QelResult fillSet, marginSet;
  QelResult anchors;
  int anchorCount;
  QelResult isolateType;
  QelDrwAnnotationType type;
  QelResult styleType;
  std::string styleName;
  int anchorCode;
  QelResult displayUnitPath;
  QelResult frameTypes;
  int frameTypeCount;
  bool takesSquare, takesCircle, takesCircleInSelection;
  QelResult kerning;
  int boldOutsideSelection;
  QelResult previousType;

  // Member by member, so one comparison shows that no answer has shifted. It relies on AnswersOf
  // starting from a zeroed value: a call that fails without writing its out parameter leaves 0 and
  // not a leftover.
  bool operator==(const Answers&) const = default;
};

class KindDescriptionTest : public TextFixture {
 protected:
  // The feature must answer QelIDrwDefault through this adapter or a class derived from it, as the
  // result of the cast is dereferenced directly.
  static QelDrwAnnotationDefaultAdapter& DefaultOf(const QelBaseUnknown_var& feature) {
    return *QelCast<QelDrwAnnotationDefaultAdapter>(QelIDrwDefault_var(feature).Get());
  }

  // Meant for kPlainKind and types that inherit its bindings, where the casts to the Kind classes
  // find their extension. Each call starts on a new feature, so bold or kerning set in one round
  // cannot reach the next.
  Answers AnswersOf(std::string_view lateType) const {
    const QelIDrwText_var text = NewFeature(lateType);
    text->SetString("123", kReplacedText.start, kReplacedText.end);
    Answers answers{};

    const QelIDrwAnnotationEditor_var editor = text;
    answers.fill = editor->IsFrameFillAuthorized();
    answers.margin = editor->IsFrameMarginAuthorized();
    QelRawCollint zones;
    answers.zones = editor->GetAuthorizedApplicationZones(nullptr, zones);
    answers.zoneCount = zones.Size();
    const QelIAnnElementWithFrame_var frame = text;
    answers.fillSet = frame->SetFrameFill(1);
    answers.marginSet = frame->SetFrameMargin(1, 1);
    const QelIAnnLeadersAnchor_var anchors = text;
    answers.anchors = anchors->GetNbLeaderAnchors(answers.anchorCount);

    auto* isolate = QelCast<KindIsolate>(QelIAnnIsolate_var(text).Get());
    answers.isolateType = isolate->GetIsolateType(answers.type);
    auto* style = QelCast<KindStyle>(QelIDftElementWithStyle_var(text).Get());
    QelUnicodeString styleName;
    answers.styleType = style->GetStyleType(styleName);
    answers.styleName = styleName.ToUtf8();
    style->GetDefaultAnchorCode(answers.anchorCode);
    std::string_view path;
    answers.displayUnitPath = style->GetStylePath("DisplayUnit", path);

    const QelIDrwTextProperties_var properties = text;
    QelBuffer<QelDrwFrameType> types;
    answers.frameTypes = properties->GetSupportedFrameTypes(answers.frameTypeCount, types.Out());
    auto* look = QelCast<KindTextProperties>(properties.Get());
    answers.takesSquare = look->IsFrameTypeAllowed(QelDrwFrameType::Rectangle, false);
    answers.takesCircle = look->IsFrameTypeAllowed(QelDrwFrameType::Circle, false);
    answers.takesCircleInSelection = look->IsFrameTypeAllowed(QelDrwFrameType::Circle, true);

    const QelIDrwSubString_var selection = text;
    // Only the middle one of the three characters is selected. Bold goes through the selection but
    // is read back at character 1, which tells a selection that limits the change from one that is
    // widened to the whole text.
    selection->SetSubString(2, 2, QelDrwSubStringMode::Positions);
    answers.kerning = selection->SetParameter(QelDrwTextProperty::Kerning, 1);
    selection->SetParameter(QelDrwTextProperty::Bold, 1);
    int uniform = 0;
    text->GetTextProperty(QelDrwTextProperty::Bold, 1, 1, answers.boldOutsideSelection, uniform);

    QelUnicodeString previous;
    answers.previousType = DefaultOf(text).GetPreviousLateType(previous);
    return answers;
  }
};

TEST_F(KindDescriptionTest, AKindWithoutFactsAnswersAsTheBases) {
  const Answers answers = AnswersOf(kPlainKind);
  EXPECT_FALSE(answers.fill);
  EXPECT_FALSE(answers.margin);
  EXPECT_EQ(answers.zones, kQelOk);
  EXPECT_EQ(answers.zoneCount, 1);
  // Not implemented means that the kind does not allow the setting at all; a kind that allows it
  // gets further and can fail for another reason, as the balloon's fill does below.
  EXPECT_EQ(answers.fillSet, kQelNotImplemented);
  EXPECT_EQ(answers.marginSet, kQelNotImplemented);
  EXPECT_EQ(answers.anchors, kQelNotImplemented);
  EXPECT_EQ(answers.isolateType, kQelFail);
  EXPECT_EQ(answers.styleType, kQelFail);
  EXPECT_EQ(answers.anchorCode, 0);
  EXPECT_EQ(answers.displayUnitPath, kQelFail);
  // The result is the same with the balloon's facts, so the count is what tells the two apart: -1
  // here, 3 there.
  EXPECT_EQ(answers.frameTypes, kQelClassValue);
  EXPECT_EQ(answers.frameTypeCount, -1);
  EXPECT_TRUE(answers.takesSquare);
  EXPECT_FALSE(answers.takesCircleInSelection);
  EXPECT_EQ(answers.kerning, kQelOk);
  EXPECT_EQ(answers.boldOutsideSelection, 0);
  EXPECT_EQ(answers.previousType, kQelFail);
}

TEST_F(KindDescriptionTest, TheBalloonsFactsGoToTheKindAndToTheTypesThatInheritIt) {
  // The holder has to live through both rounds. It names only the parent, so the second round
  // passes only if the subtype is given its parent's description.
  const QelDftKindBinding bound(kPlainKind, kBalloonKind);
  for (const std::string_view lateType : {kPlainKind, kPlainSubKind}) {
    const Answers answers = AnswersOf(lateType);
    EXPECT_TRUE(answers.fill);
    EXPECT_FALSE(answers.margin);
    EXPECT_EQ(answers.zoneCount, 0);
    EXPECT_EQ(answers.fillSet, kQelFail);  // Allowed, but the feature has no frame.
    EXPECT_EQ(answers.marginSet, kQelNotImplemented);
    EXPECT_EQ(answers.anchors, kQelOk);
    EXPECT_EQ(answers.anchorCount, 1);
    EXPECT_EQ(answers.isolateType, kQelOk);
    EXPECT_EQ(answers.type, QelDrwAnnotationType::Balloon);
    EXPECT_EQ(answers.styleName, "Balloon");
    EXPECT_EQ(answers.anchorCode, static_cast<int>(QelDrwAnchorType::WithFrame));
    EXPECT_EQ(answers.displayUnitPath, kQelFail);
    EXPECT_EQ(answers.frameTypes, kQelClassValue);
    EXPECT_EQ(answers.frameTypeCount, 3);
    EXPECT_FALSE(answers.takesSquare);
    EXPECT_TRUE(answers.takesCircle);
    EXPECT_FALSE(answers.takesCircleInSelection);
    EXPECT_EQ(answers.kerning, kQelFail);
    // Bold was set on character 2 and still shows on character 1: with these facts the text
    // changes as a whole.
    EXPECT_EQ(answers.boldOutsideSelection, 1);
  }
}

TEST_F(KindDescriptionTest, ABindingLastsAsLongAsItsHolder) {
  // Taken before the binding, as the reference. The holder in the block is destroyed at the
  // closing brace, before the second reading.
  const Answers plain = AnswersOf(kPlainKind);
  { const QelDftKindBinding bound(kPlainKind, kBalloonKind); }
  EXPECT_EQ(AnswersOf(kPlainKind), plain);
}

TEST_F(KindDescriptionTest, TheCatalogNamesTheEarlierTypesOfThreeKinds) {
  EXPECT_EQ(QelEarlierLateType("DftBalloon"), "DrwBalloon");
  EXPECT_EQ(QelEarlierLateType("DftDatumFeature"), "DrwDatumFeature");
  EXPECT_EQ(QelEarlierLateType("DftDatumTarget"), "DrwDatumTarget");
  EXPECT_EQ(QelEarlierLateType(DfDrwText), "");

  // The balloon's default answers for any feature that it is reached on.
  const QelRegistration reached =
      QelRegistration::Make<QelIDrwDefault, QelDftKindDefault>("DftDatumTarget");
  QelUnicodeString previous;
  EXPECT_EQ(DefaultOf(NewFeature("DftDatumTarget")).GetPreviousLateType(previous), kQelOk);
  EXPECT_EQ(previous.ToUtf8(), "DrwDatumTarget");
}

}  // namespace
