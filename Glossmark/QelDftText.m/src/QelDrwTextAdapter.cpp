// The life of a text feature: its update, its build and its moves.

#include "QelDrwTextAdapter.h"

#include <functional>

#include "QelDftKindDescription.h"
#include "QelDftTextKindMove.h"
#include "QelDrwAnchorCode.h"
#include "QelDrwLeaderPlacement.h"
#include "QelDrwScaleMode.h"
#include "QelDrwTextModify.h"
#include "QelDrwTextSpan.h"
#include "QelIAnnApplicativeTextModel.h"

#include "platform/annotation/QelAnnotationKinds.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwTextModelObservable.h"
#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/drafting/QelIView.h"
#include "platform/visu/QelIModelEvents.h"

namespace {

using ClassValues = QelDftKindDescription::ClassValues;
using Expansion = QelDftKindDescription::Expansion;

/// `kQelClassValue` with the value that a kind supplies, `kQelNotImplemented` where it supplies
/// none.
template <class Value>
QelResult Supply(const std::optional<Value>& supplied, Value& value) {
  // `value` is left untouched when the kind supplies nothing.
  if (!supplied) return kQelNotImplemented;
  value = *supplied;
  return kQelClassValue;
}

/// The same for one form of a supplied value.
template <class Supplied, class Form, class Value>
QelResult Supply(const std::optional<Supplied>& supplied, Form form, Value& value) {
  if (!supplied) return kQelNotImplemented;
  // `std::invoke` takes a data member or a member function alike, so `form` may be either.
  value = std::invoke(form, *supplied);
  return kQelClassValue;
}

// The angle, in degrees, that a text keeps to the element that orients it.
constexpr double kAlongElement = 0;

// `Unknown` is kept for a text without father, `Other` for a father that is none of those listed.
// `GetOwnerType` relies on the difference: it stores `Other` for good but asks again after
// `Unknown`.
QelDrwTextOwnerType TypeOfFather(const QelISpecObject_var& father) {
  using enum QelDrwTextOwnerType;
  if (!father) return Unknown;
  // No father answers two of these; the cells of tables, the most numerous texts, are asked first.
  if (QelAnswers<QelIDftTable>(father)) return Table;
  if (QelAnswers<QelI2DDitto>(father)) return Ditto;
  if (QelAnswers<QelI2DDetail>(father)) return Detail;
  if (QelAnswers<QelIDrwDressUp>(father)) return DressUp;
  return QelAnswers<QelIDrwCallout>(father) ? Callout : Other;
}

void UpdateOrientedLeaders(const QelIDrwEltWithLeader_var& owner) {
  // Leaders count from 1. An empty owner ends the loop at once, as it is tested before the count
  // is asked.
  for (int i = 1; owner && i <= owner->GetNbLeader(); ++i) {
    const QelIDrwLeader_var leader = owner->GetLeader(i);
    const QelIDrwAssociativeOrientation_var orientation =
        leader ? leader->GetOrientAssoc() : nullptr;
    if (!orientation) continue;
    if (orientation->GetOrientationType() == QelDrwOrientationType::Offset) {
      // The offset is renewed before the leader's update, which would otherwise run with the one
      // from before the move.
      RenewOffset(*leader, *orientation);
    }
    QelGoOn(QelISpecObject_var(leader)->Update(), "each leader follows the move on its own");
  }
}

QelResult Obsolete(const char* message) {
  QEL_REPORT(message);
  return kQelNotImplemented;
}

}  // namespace

QelResult QelDrwTextAdapter::ChangeComponentState(
    ComponentState from, ComponentState to, const QelSysChangeComponentStateContext* context) {
  // Drops the parsed runs, so the next request parses the stored string again.
  ClearTextGroups();
  return QelDrwAnnotationComponentExt::ChangeComponentState(from, to, context);
}

void QelDrwTextAdapter::Reset() {
  QelDrwAnnotationComponentExt::Reset();
  // Comes after the base's reset, so that the runs are parsed from the string as it then stands.
  RefreshTextGroups();
}

QelResult QelDrwTextAdapter::Update(const QelBaseUnknown_var& context) {
  const auto updated = [](QelResult step) {
    QelGoOn(step, "an update answers success: each step brings the text as far as it can");
  };
  QelListValQelBaseUnknown_var linked;
  if (QelSucceeded(GetLinkedObjects(linked)) && !linked.IsEmpty()) {
    for (const QelBaseUnknown_var& object : linked) {
      // A handle can be set while the object behind it is gone; such a link is removed. The list
      // is local, so the removal does not disturb the loop.
      if (object && object->IsNull()) updated(RemoveLink(object));
    }
    // Comes after the removals, so that no field takes its value from an object that is gone.
    updated(UpdateSemanticLinkFrom(nullptr));
  }
  updated(QelDrwAnnotationComponentExt::Update(context));
  return kQelOk;
}

QelResult QelDrwTextAdapter::Build() { return BuildAndRedraw(); }

void QelDrwTextAdapter::Move(double dx, double dy) {
  // Leaders that cannot move hold the text too: nothing is changed or announced.
  if (!AreLeadersMovable()) return;
  QelMathPoint2D position;
  GetPosition(position.x, position.y);
  SetPosition(position.x + dx, position.y + dy);
  // Read back, so that the steps below use the position as stored, even if it differs from the one
  // asked for.
  GetPosition(position.x, position.y);

  QelIDrwAssociativeOrientation_var orientation;
  QelGoOn(GetAssociativeOrientation(orientation), "a link that cannot be read is taken for none");
  // An oriented text may turn when it moves, so its reference is renewed and a general
  // modification is sent. Without orientation the new position is enough for the display.
  if (orientation) {
    ManageOrientableImpact(orientation->SetReference(position, kAlongElement));
    QelDfsVisuEventsToolbox::DispatchModify(this);
  } else {
    QelDfsVisuEventsToolbox::DispatchNotification(this, QelDrwTextModify(this, position));
  }
  QelGoOn(RefreshGunRep(), "a move answers nothing: the display follows at its next build");
  // Comes last, since the leaders are updated against the text's new position.
  UpdateOrientedLeaders(QelOwnLeaders(this));
}

QelResult QelDrwTextAdapter::EquivMove(const QelMathTransformation2D& transformation) {
  // A refused transformation returns here, before the scale or the position is touched.
  QEL_TRY(CheckEquivMove(transformation));
  QEL_TRY(QelKeepDittoScale(this));
  return QelDrwAnnotationComponentExt::EquivMove(transformation);
}

QelResult QelDrwTextAdapter::UpdateAfterUndoRedo() {
  // An undo changes the stored string beneath the parsed runs. They go first, so that an observer
  // that reads the text when notified gets the restored string.
  ClearTextGroups();
  const auto refreshed = [](QelResult step) {
    QelGoOn(step, "the refresh after an undo or redo answers a failure in any case");
  };
  if (const QelIDrwTextModelObservable_var observable = this) {
    refreshed(observable->NotifyContentReset());
  }
  refreshed(RefreshGunRep());
  return kQelFail;
}

QelResult QelDrwTextAdapter::RefreshGunRep() {
  const QelIDrwSubString_var selection = this;
  if (!selection) return kQelFail;
  int start = 0, end = 0;
  const QelResult read = selection->GetSubString(start, end, QelDrwSubStringMode::Positions);
  // A start below 1 is no selection, and the answer is then that of the read, which can be a
  // success. Otherwise a selection from 3 to 7 is cleared and set from 3 to 7 again.
  if (QelFailed(read) || start < 1) return read;
  QEL_TRY(selection->ResetSubString());
  return selection->SetSubString(start, end, QelDrwSubStringMode::Positions);
}

QelResult QelDrwTextAdapter::GetOwnerType(QelDrwTextOwnerType& type, QelBaseUnknown_var* owner) {
  QEL_TRY(QelLiving(this));
  // The father is classified once. A text that had none is classified again at the next call, so
  // it can still gain an owner type later.
  if (fatherType_ == QelDrwTextOwnerType::Unknown) fatherType_ = TypeOfFather(GetFather());
  type = fatherType_;
  if (type == QelDrwTextOwnerType::Unknown) return kQelFail;
  if (owner) *owner = GetFather();
  return kQelOk;
}

QelResult QelDrwTextAdapter::SolveApplicativeKeys(const QelBaseUnknown_var& sheet) {
  const QelIAnnApplicativeTextModel_var model = this;
  if (!model) return kQelFalse;
  // After a failure the keys that were solved stay in the runs, where the display finds them.
  const QelResult solved = model->SolveKeys(&GetTextGroups(), sheet);
  // `kQelFalse` means that nothing was solved, so the string is not encoded and stored again.
  return QelFailed(solved) || solved == kQelFalse ? solved : WriteBack();
}

QelResult QelDrwTextAdapter::UpdateValuesAppKey(const QelBaseUnknown_var& sheet) {
  QEL_TRY(QelLiving(this));
  const QelResult result = SolveApplicativeKeys(sheet);
  // A failure or `kQelFalse` is passed on without a notification to the display.
  if (result == kQelOk) QelDfsVisuEventsToolbox::DispatchModify(this);
  return result;
}

QelResult QelDrwTextAdapter::CheckAnchorPointToSet(int& code) {
  return QelOkIf(IsTextAnchorCode(code));
}

QelResult QelDrwTextAdapter::CheckStoredAnchorPoint(int& code) {
  // Goes through the virtual check, so a kind's own rule for setting a code also applies here when
  // the kind calls this answer.
  return CheckAnchorPointToSet(code);
}

// No string property has a class value unless a kind overrides this.
QelResult QelDrwTextAdapter::GetClassProperty(QelDrwTextProperty, QelUnicodeString&) {
  return kQelNotImplemented;
}

QelResult QelDrwTextAdapter::GetClassProperty(QelDrwTextProperty property, double& value) {
  const ClassValues& supplied = QelDftKindDescription::Of(*this).text.classValues;
  if (property != QelDrwTextProperty::Expansion) return kQelNotImplemented;
  return Supply(supplied.expansion, &Expansion::value, value);
}

QelResult QelDrwTextAdapter::GetClassProperty(QelDrwTextProperty property, int& value) {
  const ClassValues& supplied = QelDftKindDescription::Of(*this).text.classValues;
  // The same expansion as in the overload above, but as its code: the type of `value` chooses the
  // form.
  if (property == QelDrwTextProperty::Expansion) {
    return Supply(supplied.expansion, &Expansion::Code, value);
  }
  if (property == QelDrwTextProperty::Justification) return Supply(supplied.justification, value);
  return kQelNotImplemented;
}

QelResult QelDrwTextAdapter::GetClassTextParameter(QelDrwTextParameter parameter, double& value) {
  const ClassValues& supplied = QelDftKindDescription::Of(*this).text.classValues;
  switch (parameter) {
    case QelDrwTextParameter::CharacterExpansion:
      return Supply(supplied.expansion, &Expansion::value, value);
    case QelDrwTextParameter::LineSpacing: {
      if (!supplied.lineSpacing) return kQelNotImplemented;
      double size = 0;
      // Filled by the read but not used: a text of mixed sizes is spaced by the one size that the
      // read gives.
      int uniform = 0;
      // A size that cannot be read counts as none.
      if (QelFailed(GetTextProperty(QelDrwTextProperty::Size, kWholeText.start, kWholeText.end,
                                    size, uniform))) {
        size = 0;
      }
      // With a size of 5, 0.5 per size and a base of 1 the spacing is 3.5; without a readable size
      // it is the base alone, 1.
      value = size * supplied.lineSpacing->perSize + supplied.lineSpacing->base;
      return kQelClassValue;
    }
    default:
      return kQelNotImplemented;
  }
}

QelResult QelDrwTextAdapter::GetClassTextParameter(QelDrwTextParameter parameter, int& value) {
  const ClassValues& supplied = QelDftKindDescription::Of(*this).text.classValues;
  // A parameter other than the two below gets `kQelNotImplemented`, with `value` untouched.
  if (parameter == QelDrwTextParameter::AutoFlip) return Supply(supplied.autoFlip, value);
  if (parameter == QelDrwTextParameter::LineSpacingMode) {
    return Supply(supplied.lineSpacingMode, value);
  }
  return kQelNotImplemented;
}

// The stand-alone text overrides this one with a real answer.
QelResult QelDrwTextAdapter::GetAssociatedObjectTypeName(QelUnicodeString&) {
  return Obsolete("Shouldn't use QelIDrwText::GetAssociatedObjectTypeName");
}

QelResult QelDrwTextAdapter::InsertObject(const QelBaseUnknown_var&) {
  return Obsolete("Shouldn't use QelIDrwText::InsertObject");
}

// The caller's list is left as it is, not emptied.
QelResult QelDrwTextAdapter::GetListOfInsertedObject(QelListValQelBaseUnknown_var&) {
  return Obsolete("Shouldn't use QelIDrwText::GetListOfInsertedObject");
}

QelResult QelDrwTextAdapter::RemoveInsertedObject(const QelBaseUnknown_var&) {
  return Obsolete("Shouldn't use QelIDrwText::RemoveInsertedObject");
}

QelResult QelDrwTextAdapter::CleanAppText() {
  return Obsolete("Shouldn't use QelIDrwPrivateText::CleanAppText");
}
