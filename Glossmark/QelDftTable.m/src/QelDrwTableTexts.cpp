/*
 * Finds the text of a displayed cell through its stored position, and measures a text along one
 * edge of its box, which holds for a turned text as well.
 */
#include "QelDrwTableTexts.h"

#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMath2D.h"

QelIDrwText_var QelDrwTableTexts::Text(int row, int column) const {
  const QelISpecObject_var text = attributes_.GetSpecObject(
      QelKeySetDraftCatalog::GetKeyDrwTableCellList(), shape_.StoredIndex(row, column));
  if (!QEL_CHECK_POINTER_MSG(text, "NULL handler")) return nullptr;
  return text;
}

float QelDrwTableTexts::Width(QelIDrwText& text) {
  QelMathPoint2D corners[4];
  text.GetTextBox(corners[0], corners[1], corners[2], corners[3]);
  return static_cast<float>(corners[0].DistanceTo(corners[1]));
}
