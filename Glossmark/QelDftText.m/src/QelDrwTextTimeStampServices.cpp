/*
 * Keeps one integer for each link of a text in a single attribute, at the position of the link.
 * `UpdateTimeStamp` finds the time of the linked document and leaves the writing to
 * `SetTimeStamp`, while `GetExternalLinksInfos` reads the list back beside the links. There is no
 * state outside the attribute, so whoever adds or removes a link must do the same with its stamp.
 */
#include "QelDrwTextTimeStampServices.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

QelAttrKey StampsKey() { return QelKeySetDraftCatalog::GetKeyDrwTextOSTRELTimeStamp(); }

bool HasStamp(const QelISpecAttrAccess& text, int index) {
  return text.GetIntegers(StampsKey()).HasPosition(index);
}

}  // namespace

QelResult QelDrwTextTimeStampServices::GetTimeStamp(const QelISpecAttrAccess_var& text, int index,
                                                    int& value) {
  QEL_REQUIRE_POINTER(text);
  if (!QEL_CHECK(HasStamp(*text, index))) return kQelInvalidArg;
  value = text->GetInteger(StampsKey(), index);
  return kQelOk;
}

QelResult QelDrwTextTimeStampServices::SetTimeStamp(const QelISpecAttrAccess_var& text, int index,
                                                    int value) {
  QEL_REQUIRE_POINTER(text);
  QEL_REQUIRE(index >= 1);
  // The index is not used when appending: with two stamps, index 5 fills position 3. New links
  // therefore have to be stamped in their order.
  if (!HasStamp(*text, index)) return text->SetInteger(StampsKey(), value);
  // An equal value is not written again, which spares the attribute a needless change.
  if (text->GetInteger(StampsKey(), index) != value) {
    return text->SetInteger(StampsKey(), value, index);
  }
  return kQelOk;
}

QelResult QelDrwTextTimeStampServices::RemoveTimeStamp(const QelISpecAttrAccess_var& text,
                                                       int index) {
  return text ? text->RemoveElement(StampsKey(), index) : kQelFail;
}

QelResult QelDrwTextTimeStampServices::UpdateTimeStamp(const QelISpecAttrAccess_var& text,
                                                       QelAttrKey linkKey, int index, bool) {
  QEL_REQUIRE_POINTER(linkKey && text);
  QEL_REQUIRE(index >= 1);
  // The first stamp of a text fills the list for all its links. With three links and index 2,
  // three times -1 is stored and then the second replaced; otherwise the stamp of link 2 would
  // land at position 1.
  if (!text->HasValue(StampsKey())) {
    for (int count = text->GetListSize(linkKey); count > 0; --count) {
      QEL_TRY(text->SetInteger(StampsKey(), kNoTimeStamp));
    }
  }
  if (QelSpecLinkServices::IsLinkExternal(text, linkKey, index) != kQelOk) {
    return SetTimeStamp(text, index, kNoTimeStamp);
  }

  const auto sequence = QelSpecGetPointedObjectSequence(text, linkKey, index);
  // When the link gives no sequence, a stamp from an earlier refresh is kept rather than
  // overwritten.
  if (!sequence) return HasStamp(*text, index) ? kQelOk : SetTimeStamp(text, index, kNoTimeStamp);
  const std::optional<QelDocId> document = QelCreateDocIdFromNameB(*sequence);
  QEL_REQUIRE_HANDLE(document);
  const std::optional<QelTime> time = QelDfsTimeServices::GetTimeStampFromDocID(*document);
  // Stored documents hold stamps of 32 bits.
  return SetTimeStamp(text, index, time ? static_cast<int>(time->Gettime_t()) : kNoTimeStamp);
}

QelResult QelDrwTextTimeStampServices::GetExternalLinksInfos(const QelISpecAttrAccess_var& text,
                                                             QelDrwTextExternalLinksInfos* infos) {
  if (!infos || !QelAnswers<QelISpecObject>(text)) return kQelFail;
  const QelAttrKey linkKey = QelKeySetDraftCatalog::GetKeyDrwTextVariableList();
  const QelRawCollint& stamps = text->GetIntegers(StampsKey());
  // Stamps and links are matched by position alone, so lists of different length cannot be paired.
  if (stamps.Size() != text->GetListSize(linkKey)) return kQelFail;
  for (int index = 1; index <= stamps.Size(); ++index) {
    // Leaves out the links with `kNoTimeStamp`. A link with a stamp but no sequence is still
    // appended, with an empty document.
    if (stamps[index] < 0) continue;
    const auto sequence = QelSpecGetPointedObjectSequence(text, linkKey, index);
    infos->AppendLink(sequence ? QelCreateDocIdFromNameB(*sequence) : std::nullopt,
                      QelTime(stamps[index]));
  }
  return kQelOk;
}
