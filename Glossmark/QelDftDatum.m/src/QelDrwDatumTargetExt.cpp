#include "QelDrwDatumTargetExt.h"

#include "QelDftDatumTargetTextRange.h"

#include "platform/feature/QelKeySetDraftCatalog.h"

namespace {

/// From 0; negative when there is none.
int LineFeedIn(const QelUnicodeString& text) {
  const std::size_t found = text.View().find(u'\n');
  return found == std::u16string_view::npos ? -1 : static_cast<int>(found);
}

/// Positions from 1. A range that ends in 0 inserts; one that starts in 0 replaces everything.
bool StaysOnOneSide(int start, int end, int lineFeed) {
  if (end == 0) return true;
  if (start == 0) return false;
  if (start <= lineFeed) return end <= lineFeed;
  // The line feed itself, at lineFeed + 1, is never replaced.
  if (start == lineFeed + 1) return false;
  return end > lineFeed;
}

}  // namespace

QelIDrwSubText_var QelDrwDatumTargetExt::GetSubText(int index) {
  if (!QEL_CHECK(index >= 1 && index <= Kind().subTextCount)) return nullptr;
  const QelISpecAttrAccess_var attributes = this;
  if (!QEL_CHECK_HANDLE(attributes)) return nullptr;
  const auto range = QelMake<QelDftDatumTargetTextRange>(
      attributes, QelKeySetDraftCatalog::GetKeyDrwTextRTFString(), index);
  if (!QEL_CHECK(range)) return nullptr;
  QelIDrwSubText_var handle = range.Get();
  QEL_CHECK_HANDLE(handle);
  return handle;
}

QelResult QelDrwDatumTargetExt::CheckString(const QelUnicodeString& text, int start, int end) {
  const std::optional<QelUnicodeString> current = PlainText();
  if (!current) return kQelFail;
  const int lineFeed = LineFeedIn(*current);
  const bool bringsLineFeed = LineFeedIn(text) >= 0;
  const bool replacesAll = start == 0 && end == 1;
  if (current->IsEmpty() || replacesAll) {
    if (!bringsLineFeed) return kQelFail;
    if (replacesAll) return kQelOk;
  } else if (lineFeed < 0 || bringsLineFeed) {
    return kQelFail;
  }
  return QelOkIf(StaysOnOneSide(start, end, lineFeed));
}

// The moves are a class of their own.
GLOSSMARK_BIND_TEXT_KIND_WITHOUT_MOVES(DfDftDatumTarget, QelDrwDatumTargetExt);
