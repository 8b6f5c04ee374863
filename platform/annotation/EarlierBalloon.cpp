// The balloon of earlier releases: one sub-text, whose string lies in a knowledge parameter, and
// one look for all of it.

#include "platform/annotation/EarlierTextProperties.h"
#include "platform/annotation/QelDrwAnnotationComponent.h"
#include "platform/annotation/QelDrwEarlierFactories.h"
#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/drafting/QelTextFactory.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelLateType.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "platform/knowledge/QelIUjoRelation.h"
#include "platform/visu/QelColor.h"
#include "platform/visu/QelSymbolType.h"

namespace {

// Lets one feature act as balloon, as its only sub-text and as its text properties, all three
// working on the same attributes. The text lies in a string parameter that the balloon owns,
// unless a linked parameter is set, which then takes precedence. Every edit of characters reads
// the shown text, changes it and goes through SetString, which makes a new own parameter and drops
// the link. Style and frame exist once for the whole balloon. The factory places a new balloon,
// gives it its text and a leader to the tip, and deletes it again if the leader or the context
// fails.
const QelAttrKey kOwnParameter = QelISpecAttrKey::Intern("SubTextParameter", kQelChildAttr);
// A reference, where the own parameter is a child: the balloon shows this parameter but does not
// own it.
const QelAttrKey kLinkedParameter = QelISpecAttrKey::Intern("LinkedParameter", kQelReferenceAttr);
const QelAttrKey kRelation = QelISpecAttrKey::Intern("SubTextRelation", kQelReferenceAttr);
const QelAttrKey kAnchor = QelISpecAttrKey::Intern("SimpleAnchor", kQelIntegerAttr);
const QelAttrKey kJustification = QelISpecAttrKey::Intern("SimpleJustification", kQelIntegerAttr);
const QelAttrKey kSpacingMode = QelISpecAttrKey::Intern("SimpleLineSpacingMode", kQelIntegerAttr);
const QelAttrKey kSpacing = QelISpecAttrKey::Intern("SimpleLineSpacing", kQelRealAttr);
const QelAttrKey kMirroring = QelISpecAttrKey::Intern("SimpleMirroring", kQelIntegerAttr);
const QelAttrKey kFontSize = QelISpecAttrKey::Intern("SimpleFontSize", kQelRealAttr);
const QelAttrKey kColor = QelISpecAttrKey::Intern("SimpleColor", kQelIntegerAttr);

constexpr int kMiddleCenter = 5;
constexpr double kUsualFontSize = 3.5;

// Its initialiser adds the attributes and their defaults to the balloon type: anchor middle
// centre, centred lines, a font size of 3.5 and black. The keys and constants it uses must stand
// above it.
[[maybe_unused]] const QelLateType& kType = QelLateType::Extend(
    DfDrwBalloon, {{kOwnParameter},
                   {kLinkedParameter},
                   {kRelation},
                   {kAnchor, kMiddleCenter},
                   {kJustification, static_cast<int>(QelDrwJustification::Center)},
                   {kSpacingMode},
                   {kSpacing},
                   {kMirroring},
                   {kFontSize, kUsualFontSize},
                   {kColor, static_cast<int>(kQelBlack.ToWord())}});

class EarlierSubText : public virtual QelIDrwSubText {
  QEL_CLASS(EarlierSubText, QelBaseUnknown);

 public:
  QelUnicodeString GetString() override {
    const QelIUjoParm_var parameter = GetParameter();
    // Without any parameter the text is empty, so the length is 0.
    return parameter ? parameter->Show() : QelUnicodeString();
  }
  void SetString(const QelUnicodeString& text) override {
    const QelIUjoParmFactory_var factory = QelISpecObject_var(this)->GetFeatContainer();
    // Without a parameter factory nothing changes, and an existing link stays too.
    if (!factory) return;
    QelIgnoreResult(
        Attributes()->SetSpecObject(kOwnParameter, factory->CreateString(u"Text", text)));
    // The link has to go, since GetParameter prefers it and the new text would otherwise stay
    // hidden.
    SetParameter(nullptr);
  }
  QelIUjoParm_var GetParameter() override {
    const QelIUjoParm_var linked = Attributes()->GetSpecObject(kLinkedParameter);
    // The linked parameter wins; the own one shows only while there is no link.
    return linked ? linked : QelIUjoParm_var(Attributes()->GetSpecObject(kOwnParameter));
  }
  // Null removes the link, and the text of the own parameter shows again.
  void SetParameter(const QelIUjoParm_var& parameter) override {
    QelIgnoreResult(Attributes()->SetSpecObject(kLinkedParameter, parameter));
  }
  QelIUjoRelation_var GetRelation() override { return Attributes()->GetSpecObject(kRelation); }
  void SetRelation(const QelIUjoRelation_var& relation) override {
    QelIgnoreResult(Attributes()->SetSpecObject(kRelation, relation));
  }
  QelIDrwTextStyle_var GetStyle() override { return Balloon()->GetGlobalTextStyle(); }
  // There is no look for a part of the text, so this changes the style of the whole balloon, and
  // SetFrame does the same for the frame.
  void SetStyle(const QelIDrwTextStyle_var& style) override {
    Balloon()->SetGlobalTextStyle(style);
  }
  QelIDrwAnnFrame_var GetFrame() override { return Balloon()->GetGlobalFrame(); }
  void SetFrame(const QelIDrwAnnFrame_var& frame) override { Balloon()->SetGlobalFrame(frame); }
  int GetLength() override { return GetString().GetLengthInChar(); }
  /// The string is read from the parameter each time.
  void Refresh() override {}

 private:
  // These conversions ask the feature for another of its interfaces, which works because all the
  // classes here are bound to the same type.
  QelISpecAttrAccess_var Attributes() { return this; }
  QelIDrwBalloon_var Balloon() { return this; }
};

class EarlierBalloon : public QelDrwAnnotationComponent, public virtual QelIDrwBalloon {
  QEL_CLASS(EarlierBalloon, QelDrwAnnotationComponent);

 public:
  QelResult SetString(const QelUnicodeString& text) override {
    SubText()->SetString(text);
    // The result tells whether the balloon still exists, not whether the text was stored.
    return QelOkIf(!IsNull());
  }
  QelResult SetLinkedParameter(QelBaseUnknown* parameter) override {
    if (parameter && !QelAnswers<QelIUjoParm>(parameter)) return kQelInvalidArg;
    // The order matters: SetString clears the link, so it has to run before the new one is set. It
    // also leaves an empty own parameter, without which GetSubText(1) would give null. With a null
    // parameter the balloon simply ends up empty.
    QEL_TRY(SetString({}));
    SubText()->SetParameter(parameter);
    return kQelOk;
  }
  QelResult GetLinkedParameter(QelIUjoParm** parameter) override {
    if (!parameter) return kQelInvalidArg;
    *parameter = QelIUjoParm_var(Attributes().GetSpecObject(kLinkedParameter)).Detach();
    return *parameter ? kQelOk : kQelFalse;
  }

  void InsertCharacters(const QelUnicodeString& characters, const int* position) override {
    // Positions count from 1. Into "abc", "X" at 2 gives "aXbc"; a null position means 4, one past
    // the end, and appends.
    Replace(position ? *position : SubText()->GetLength() + 1, 0, characters);
  }
  void RemoveCharacters(int start, int end) override {
    // Both ends are included: 2 to 3 taken from "abcd" leaves "ad". A start below 1 or an end
    // before the start does nothing.
    if (start >= 1 && end >= start) Replace(start, end - start + 1, {});
  }
  int GetSimpleAnchor() override { return Attributes().GetInteger(kAnchor); }
  void SetSimpleAnchor(int code) override {
    QelIgnoreResult(Attributes().SetInteger(kAnchor, code));
  }
  int GetSimpleJustification() override { return Attributes().GetInteger(kJustification); }
  void SetSimpleJustification(int code) override {
    QelIgnoreResult(Attributes().SetInteger(kJustification, code));
  }
  // The range is ignored: style and frame apply to the whole text, and removing the frame of a
  // part removes the only one.
  void SetSubTextStyle(int, int, const QelIDrwTextStyle_var& style) override {
    SetGlobalTextStyle(style);
  }
  void SetSubTextFrame(int, int, const QelIDrwAnnFrame_var& frame) override {
    SetGlobalFrame(frame);
  }
  void RemoveSubTextFrame(int, int) override { SetGlobalFrame(nullptr); }
  int GetSimpleLineSpacingMode() override { return Attributes().GetInteger(kSpacingMode); }
  void SetSimpleLineSpacingMode(int mode) override {
    QelIgnoreResult(Attributes().SetInteger(kSpacingMode, mode));
  }
  double GetSimpleLineSpacing() override { return Attributes().GetDouble(kSpacing); }
  void SetSimpleLineSpacing(double spacing) override {
    QelIgnoreResult(Attributes().SetDouble(kSpacing, spacing));
  }
  /// The one sub-text is in no list.
  QelISpecAttribute_var GetSubTextList() override { return nullptr; }
  QelIDrwSubText_var GetSubText(int index) override {
    // Index 1 is the only one, and it answers only once an own parameter has been written, which
    // setting a string or a link does.
    return index == 1 && Attributes().HasValue(kOwnParameter) ? SubText() : nullptr;
  }
  int GetSimpleMirroring() override { return Attributes().GetInteger(kMirroring); }
  void SetSimpleMirroring(int code) override {
    QelIgnoreResult(Attributes().SetInteger(kMirroring, code));
  }

 private:
  QelIDrwSubText_var SubText() { return this; }

  // Works on the text as shown, which may come from a linked parameter. Since the outcome is
  // stored by SetString, editing a linked balloon turns its text into an own string and ends the
  // link; the linked parameter itself is not changed.
  void Replace(int position, int count, const QelUnicodeString& characters) {
    QelUnicodeString text = SubText()->GetString();
    // Turns the position counted from 1 into an offset from 0; anything below 1 is taken as the
    // start.
    text.Replace(std::max(position, 1) - 1, count, characters.View());
    QelIgnoreResult(SetString(text));
  }
};

class EarlierBalloonProperties : public EarlierTextProperties<kFontSize, kColor> {
  QEL_CLASS(EarlierBalloonProperties, QelDrwExtITextProperties);

 public:
  QelResult GetJustification(QelDrwJustification& justification) override {
    justification = QelDrwJustification{Attributes()->GetInteger(kJustification)};
    return kQelOk;
  }
  QelResult GetAnchorPoint(int& code) override {
    code = Attributes()->GetInteger(kAnchor);
    return kQelOk;
  }
  QelResult GetFrameType(QelDrwFrameType& type) override {
    const QelIDrwAnnFrame_var frame = QelIDrwBalloon_var(this)->GetGlobalFrame();
    // A balloon without a frame reports the type None instead of failing.
    type = frame ? frame->GetFrameType() : QelDrwFrameType::None;
    return kQelOk;
  }
};

}  // namespace

QEL_BIND(DfDrwBalloon, QelIDrwBalloon, EarlierBalloon);
QEL_BIND(DfDrwBalloon, QelIDrwSimpleText, EarlierBalloon);
QEL_BIND(DfDrwBalloon, QelIDrwSubText, EarlierSubText);
QEL_BIND(DfDrwBalloon, QelIDrwTextProperties, EarlierBalloonProperties);

QelIDrwBalloon_var QelDrwBalloonFactory::CreateBalloon(double tipX, double tipY, double x, double y,
                                                       const QelUnicodeString& string) {
  // Tested before anything is made, so a coordinate out of range leaves nothing to delete.
  if (!QelAreAdmissible(tipX, tipY, x, y)) return nullptr;
  QelISpecObject_var feature;
  bool fromDefault = false;
  if (QelFailed(GetInstance(feature, fromDefault))) return nullptr;
  const QelIDrwBalloon_var balloon = feature;
  balloon->SetPosition(x, y);
  QelIgnoreResult(balloon->SetString(string));

  const double tip[] = {tipX, tipY};
  // A leader that the new instance may already have gives way to the one that points to the tip.
  QelIDrwEltWithLeader_var(feature)->RemoveLeader(0);
  const QelResult added =
      QelIDftElementWithLeader_var(feature)->AddLeader(0, tip, nullptr, QelSymbolType::Automatic);
  // The balloon enters its context only after its leader was added. If either step fails, the
  // feature is deleted, so the caller gets a complete balloon or null.
  if (QelSucceeded(added) && QelSucceeded(SetInContext(feature))) return balloon;
  QelDeleteFeature(feature);
  return nullptr;
}

QelResult QelDrwBalloonFactory::ApplyStyle(const QelISpecObject_var& feature) {
  const QelIDrwAnnFrame_var frame = QelTextFactory::CreateFrame(GetContextContainer());
  if (!frame) return kQelFail;
  // The type is set while the frame is still apart, so if that fails the balloon keeps the frame
  // it had.
  QEL_TRY(frame->SetFrameType(QelDrwFrameType::Circle));
  QelIDrwBalloon_var(feature)->SetGlobalFrame(frame);
  return kQelOk;
}

QelResult QelDrwBalloonFactory::Aggregate(const QelISpecObject_var& feature) {
  const QelIView_var view = GetContext();
  // Without a view, or with a view that has no dress-up, there is nowhere to add the balloon and
  // the result is a failure.
  const QelIDrwDressUp_var dressUp = view ? view->GetDressUp() : nullptr;
  return dressUp ? dressUp->AddAnnotation(feature) : kQelFail;
}

QelDrwGenericFactory::Startup QelDrwBalloonFactory::GetInitSUH() const {
  return {DfDrwBalloon, kQelDraftCatalog};
}
