#include "QelDftGDTTextRange.h"

#include "QelDftGDTAttributes.h"

QelDftGDTTextRange::QelDftGDTTextRange(QelISpecAttrAccess_var owner, QelAttrKey key, int index,
                                       int row, int box)
    : row_(row), box_(box) {
  owner_ = std::move(owner);
  key_ = key;
  index_ = index;
  Init();
}

bool QelDftGDTTextRange::IsBoxWhereTaken() const {
  int index = 0;
  return QelDftGDTAttributes::ComputeStringIndex(*owner_, row_, box_, index) == kQelOk &&
         index == index_;
}

QelResult QelDftGDTTextRange::SetEncodedString(const QelUnicodeString& encoded, encodingMode mode) {
  if (!owner_ || !key_ || index_ < 0) return kQelFail;
  if (index_ > (key_->IsList() ? owner_->GetListSize(key_) : 0)) return kQelFail;
  if (row_ >= 1 && !IsBoxWhereTaken()) return kQelFail;
  // A range that was just emptied keeps a box's stored runs, unless the whole text is replaced.
  if (start_ == 1 && end_ == 0 && row_ >= 1 && mode != encodingMode::WholeText) return kQelOk;
  const QelResult written =
      key_->IsList() ? owner_->SetString(key_, encoded, index_) : owner_->SetString(key_, encoded);
  return QelOkIf(QelSucceeded(written));
}
