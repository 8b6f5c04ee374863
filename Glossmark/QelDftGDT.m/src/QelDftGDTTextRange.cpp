#include "QelDftGDTTextRange.h"

#include "QelDftGDTAttributes.h"

namespace {

/// The strings of the boxes after a box that comes or goes move along the list.
struct BoxStandsAt {
  int row;
  int box;

  bool operator()(const QelISpecAttrAccess& owner, int index) const {
    int at = 0;
    return QelDftGDTAttributes::ComputeStringIndex(owner, row, box, at) == kQelOk && at == index;
  }
};

}  // namespace

QelDftGDTTextRange::QelDftGDTTextRange(QelISpecAttrAccess_var owner, QelAttrKey key, int index,
                                       int row, int box)
    : row_(row) {
  owner_ = std::move(owner);
  key_ = key;
  index_ = index;
  if (row >= 1) place_ = BoxStandsAt{row, box};
  Init();
}

QelResult QelDftGDTTextRange::SetEncodedString(const QelUnicodeString& encoded, encodingMode mode) {
  if (!owner_ || !key_ || index_ < 0) return kQelFail;
  if (index_ > (key_->IsList() ? owner_->GetListSize(key_) : 0)) return kQelFail;
  // A range that was just emptied keeps a box's stored runs, unless the whole text is replaced.
  if (start_ == 1 && end_ == 0 && row_ >= 1 && mode != encodingMode::WholeText) return kQelOk;
  const QelResult written =
      key_->IsList() ? owner_->SetString(key_, encoded, index_) : owner_->SetString(key_, encoded);
  return QelOkIf(QelSucceeded(written));
}
