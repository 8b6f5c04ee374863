/*
 * Computes what applicative fields display. SolveValue serves the numbered values, SolveKey the
 * named ones about sheets, which it finds by going from the text to its view, sheet and drawing.
 * No state is kept, so an answer holds for the moment of the call.
 */
#include "QelAnnAppTextToolbox.h"

#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelIDrawing.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/system/QelLogin.h"
#include "platform/system/QelTime.h"

namespace {

constexpr int kLoginName = 0;
// Of the values from 1 on.
constexpr const char* kTimeFormats[] = {"%H:%M", "%d/%m/%Y", "%d/%m", "%m/%y", "%Y"};

constexpr std::u16string_view kSheetCountKey = u"nbSheet";
constexpr std::u16string_view kSheetNumberKey = u"numSheet";

QelISheet_var SheetOf(const QelIDrwEltInView_var& element) {
  const QelIView_var view = element ? element->GetView() : nullptr;
  return view ? view->GetSheet() : nullptr;
}

}  // namespace

bool QelAnnAppTextToolbox::IsValueIndex(int index) {
  // Index 0 has no format, so the formats start at 1 and the size itself is the last valid index:
  // five formats allow 0 to 5.
  return index >= kLoginName && index <= std::ssize(kTimeFormats);
}

QelResult QelAnnAppTextToolbox::SolveValue(int index, QelUnicodeString& value) {
  QEL_REQUIRE(IsValueIndex(index));
  if (index != kLoginName) {
    value = QelTime().ConvertToString(kTimeFormats[index - 1]);
    return kQelOk;
  }
  const std::optional<QelUnicodeString> name = QelGetLoginName();
  // Without a login name the value is emptied and the call fails.
  value = name.value_or(QelUnicodeString());
  return QelOkIf(name);
}

bool QelAnnAppTextToolbox::IsSheetKey(const QelUnicodeString& key) {
  return key.View() == kSheetCountKey || key.View() == kSheetNumberKey;
}

QelResult QelAnnAppTextToolbox::SolveKey(const QelIDrwText_var& text, const QelUnicodeString& key,
                                         QelUnicodeString& value,
                                         const QelBaseUnknown_var& skipSheet) {
  const QelISheet_var sheet = SheetOf(text);
  const QelIDrawing_var drawing = sheet ? sheet->GetDrawing() : nullptr;
  QEL_REQUIRE_HANDLE(drawing);
  if (!IsSheetKey(key)) return kQelFail;
  const QelList<QelISheet_var> sheets = drawing->GetSheets();
  const bool counts = key.View() == kSheetCountKey;
  const int number = counts ? sheets.Size() : sheets.Locate(sheet);
  // Skipping lowers the count, but the position only if the skipped sheet comes earlier. On sheet
  // 3 of 5, skipping sheet 2 gives count 4 and number 2; skipping sheet 4 leaves the number at 3.
  const bool skips = skipSheet && (counts || sheets.Locate(skipSheet) < number);
  value = QelUnicodeString::FromNumber(skips ? number - 1 : number);
  return kQelOk;
}
