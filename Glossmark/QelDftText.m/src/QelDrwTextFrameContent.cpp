// What a text shows inside its frame.

#include "QelDrwTextFrameContentServer.h"
#include "QelIAnnFrameContent.h"

#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

using Keys = QelKeySetDraftCatalog;

// Whether the content is the text or holds it, and so would show the text inside itself.
bool WouldShowItself(const QelISpecObject_var& text, const QelBaseUnknown_var& content) {
  // The walk starts at the text itself and climbs from father to father. It stops with a holder
  // when it meets the content, and with null when the fathers run out.
  QelISpecObject_var holder = text;
  while (holder && holder != content) holder = holder->GetFather();
  return static_cast<bool>(holder);
}

// Null when no content is stored.
QelAttrKey StorageInUse(const QelISpecAttrAccess& access) {
  // The object list is asked first, so it wins if both attributes have a value.
  for (const QelAttrKey key :
       {Keys::GetKeyDrwTextObjectList(), Keys::GetKeyDrwTextFrameContent()}) {
    if (access.HasValue(key)) return key;
  }
  return nullptr;
}

}  // namespace

QelResult QelDrwTextFrameContentServer::SetFrameContent(const QelIAnnFrameContent_var& content) {
  QEL_TRY(QelLiving(this));
  if (content && WouldShowItself(this, content)) return kQelFail;
  // The stored attributes are not touched. While a content is held here it hides the stored one,
  // and an empty handle lets the stored one show again.
  transientFrameContent_ = QelBaseUnknown_var(content);
  return kQelOk;
}

QelResult QelDrwTextFrameContentServer::StoreFrameContent(const QelIAnnFrameContent_var& content,
                                                          Storage storage) {
  const QelISpecAttrAccess_var access = this;
  QEL_REQUIRE_HANDLE(access);
  // The checks come before the attributes are unset, so a refused content leaves the stored one in
  // place.
  if (content && (!QelAnswers<QelISpecObject>(content) || WouldShowItself(this, content))) {
    return kQelInvalidArg;
  }
  const QelAttrKey objectList = Keys::GetKeyDrwTextObjectList();
  const QelAttrKey frameContent = Keys::GetKeyDrwTextFrameContent();
  // Both attributes are cleared whichever storage is asked for, so a content moved from one to the
  // other does not remain in both.
  QEL_TRY(access->Unset(objectList));
  QEL_TRY(access->Unset(frameContent));
  if (!content) return kQelOk;
  // A content held for the session would go on hiding the one about to be stored.
  transientFrameContent_ = {};
  if (storage == Storage::ObjectList) QEL_TRY(access->SetSpecObject(objectList, content));
  if (storage == Storage::FrameContent) QEL_TRY(access->SetSpecObject(frameContent, content));
  return kQelOk;
}

QelDrwTextFrameContentServer::Presence QelDrwTextFrameContentServer::HasFrameContent() {
  const QelISpecAttrAccess_var access = this;
  if (!QEL_CHECK_HANDLE(access)) return Presence::None;
  if (transientFrameContent_) return Presence::Transient;
  return StorageInUse(*access) ? Presence::Stored : Presence::None;
}

QelResult QelDrwTextFrameContentServer::GetFrameContent(QelIAnnFrameContent_var& content) {
  QEL_TRY(QelLiving(this));
  content = transientFrameContent_.Get();
  if (content) return kQelOk;
  const QelISpecAttrAccess_var access = this;
  QEL_REQUIRE_HANDLE(access);
  const QelAttrKey storage = StorageInUse(*access);
  if (!storage) return kQelFail;
  const QelBaseUnknown_var stored = access->GetSpecObject(storage, 1);
  // The fathers may have changed since the content was stored, so the test is made again on
  // reading.
  if (stored && !WouldShowItself(this, stored)) content = stored;
  return QelOkIf(content);
}
