/*
 * Duplicates a selection into copies of its own and later duplicates those into a target view.
 * Copying asks each selected object for permission, widens the selection by what must go along,
 * and replaces the held contents only once the new copies are complete. Cutting is the same copy
 * followed by removal of the originals. Pasting leaves the contents in place, so it can be
 * repeated. Both directions share one copying step, which gives up the whole set when one copy
 * fails to update.
 */
#include "platform/annotation/QelClipboard.h"

#include <unordered_set>

#include "platform/annotation/QelICutAndPastable.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwElement.h"

namespace {

using Objects = QelListValQelBaseUnknown_var;

void DeleteAll(const Objects& objects) {
  for (const QelBaseUnknown_var& object : objects) QelDeleteFeature(object);
}

// An object without the permission interface goes along. One that refuses, or fails to answer, is
// left out silently instead of failing the copy.
bool GoesAlong(const QelICCPable_var& object) {
  bool allowed = true;
  return !object || (QelSucceeded(object->IsCCPable(nullptr, allowed)) && allowed);
}

/// The selection and what must be copied with it, each object once.
QelResult Extract(const Objects& selected, Objects& extracted) {
  // `Copy` has already turned away any selected object that does not answer this interface, so the
  // handle is used untested.
  for (const QelICutAndPastable_var object : selected) {
    QEL_TRY(object->BoundaryExtract(extracted, selected, nullptr));
  }
  std::unordered_set<const QelBaseUnknown*> seen;
  // Null is tested first because `GetImpl` is called on the object. Two handles to one
  // implementation count as one object, and the first stays.
  std::erase_if(extracted.Items(), [&](const QelBaseUnknown_var& object) {
    return object.IsNull() || !GoesAlong(object) || !seen.insert(object->GetImpl()).second;
  });
  return kQelOk;
}

/// Fatherless copies that point at nothing but each other; none when one of them fails.
Objects CopyInto(const QelISpecObject_var& neighbour, const Objects& sources,
                 const QelFormat* format) {
  QelBaseUnknown_Associations associations;
  Objects copies;
  for (const auto& copy : QelCopyFeatures(sources, neighbour->GetFeatContainer(), &associations)) {
    if (copy) copies.Append(copy);
  }
  // Links are updated only once the whole set exists, since each `Update` is handed all the
  // copies.
  for (const QelICutAndPastable_var copy : copies) {
    if (copy && QelFailed(copy->Update(associations, format, copies))) {
      DeleteAll(copies);
      return {};
    }
  }
  return copies;
}

}  // namespace

QelResult QelClipboard::Copy(const Objects& selected) {
  refusal_.Clear();
  const auto accepts = [this](const QelBaseUnknown_var& object) { return Accepts(object.Get()); };
  if (!std::ranges::all_of(selected, accepts)) return kQelFail;
  Objects extracted;
  QEL_TRY(Extract(selected, extracted));
  // An empty selection extracts nothing, so it is not indexed here.
  Objects copies = extracted.IsEmpty() ? Objects() : CopyInto(selected[1], extracted, nullptr);
  if (copies.IsEmpty()) return kQelFail;
  // The old contents go only now, so a failed copy leaves them ready to paste.
  Clear();
  contents_ = std::move(copies);
  return kQelOk;
}

QelResult QelClipboard::Cut(const Objects& selected) {
  QEL_TRY(Copy(selected));
  // Every object goes that can; the first failure is the answer. One that the selection names
  // twice, or that went along with another, is gone already and answers nothing.
  QelResult result = kQelOk;
  for (const QelICutAndPastable_var object : selected) {
    if (object) result = QelFirstFailure(result, object->Remove());
  }
  return result;
}

Objects QelClipboard::Paste(QelBaseUnknown* target) const {
  const QelISpecObject_var view = QelDftModelToolbox::FindView(target);
  if (view.IsNull()) return {};
  const QelFormat format{view->IsSubTypeOf(DfViewNalt) ? u"QelDrwNaltCont" : u"QelDrwCont"};
  Objects copies = CopyInto(view, contents_, &format);
  for (const QelIDrwElement_var copy : copies) {
    if (copy) copy->AdjustForPaste(view);
  }
  return copies;
}

void QelClipboard::Clear() { DeleteAll(std::exchange(contents_, {})); }

bool QelClipboard::Accepts(QelBaseUnknown* object) {
  if (!QelAnswers<QelICutAndPastable>(object) || object->IsNull()) return false;
  const QelICCPable_var guard = object;
  bool allowed = true;
  return !guard || (QelSucceeded(guard->IsCCPableAlone(nullptr, allowed, refusal_)) && allowed);
}
