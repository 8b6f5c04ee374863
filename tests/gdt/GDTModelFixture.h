/*
 * Builds tolerance frames from short row descriptions and reads back their texts, counts and raw
 * attributes for the tests that derive from it. NewFrame fills a frame through its public
 * interface, while Attributes and Word go to the stored values beneath it. The readers start from
 * marker values, so a call that writes nothing shows up in the comparison.
 */
#pragma once

#include <string>

#include "QelIDftGDTModel.h"

#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "tests/support/ViewTest.h"

/// A view with tolerance frames made from the startup, and helpers to fill and read their boxes.
class GDTModelFixture : public ViewTest {
 protected:
  QelIDftGDT_var NewFrame() const { return NewAnnotation("DftGDT"); }

  /// A frame with one row per entry: its characteristic and the texts of its boxes.
  struct RowSpec {
    int type;
    std::vector<std::wstring> texts;
  };
  QelIDftGDT_var NewFrame(const std::vector<RowSpec>& rows) const {
    QelIDftGDT_var frame = NewFrame();
    for (std::size_t r = 0; r < rows.size(); ++r) {
      // Rows count from 1 and boxes from 0, because row 0 addresses texts outside the rows, such
      // as the one above the frame.
      const int row = static_cast<int>(r) + 1;
      EXPECT_EQ(frame->SetToleranceType(row, rows[r].type), kQelOk);
      for (std::size_t b = 0; b < rows[r].texts.size(); ++b) {
        QelIDftTextRange_var range;
        // AddRow creates the row together with its first box; later texts are inserted at their
        // own index. An entry without texts therefore sets a type but adds no row.
        if (b == 0) {
          EXPECT_EQ(frame->AddRow(row, range.Out()), kQelOk);
        } else {
          EXPECT_EQ(frame->InsertBox(row, static_cast<int>(b), range.Out()), kQelOk);
        }
        if (range) range->SetString(rows[r].texts[b].c_str());
      }
    }
    return frame;
  }

  static std::wstring TextOf(const QelIDftGDT_var& frame, int row, int box) {
    QelIDftTextRange_var range;
    // The marker keeps a box that cannot be reached apart from one whose text is empty.
    if (QelFailed(frame->GetTextRange(row, box, range.Out())) || !range) return L"<none>";
    wchar_t* text = nullptr;
    range->GetString(&text);
    std::wstring result = text ? text : L"";
    // The caller owns the buffer from GetString, so it is freed once its text has been copied.
    std::free(text);
    return result;
  }

  static int BoxesOf(const QelIDftGDT_var& frame, int row) {
    int count = -99;
    frame->GetNbBoxes(row, &count);
    return count;
  }

  static int RowsOf(const QelIDftGDT_var& frame) {
    int count = -1;
    frame->GetNbRows(&count);
    return count;
  }

  static QelISpecAttrAccess_var Attributes(const QelBaseUnknown_var& frame) { return frame; }

  static int Word(const QelBaseUnknown_var& frame, QelAttrKey key) {
    return Attributes(frame)->GetInteger(key);
  }
};
