/*
 * Builds tolerance frames through their public interfaces and reads back their rows, texts and
 * display rep for the tests. A test describes its rows, gets a frame with them, may size and place
 * it, and then builds a rep to inspect. Rows are numbered from 1 and boxes from 0, while row 0
 * holds the texts above and below the frame. Sizing has to follow the setting of texts and come
 * before the rep is built, since the expected coordinates rest on the text height.
 */
#pragma once

#include "QelDftGDT2DBagRep.h"
#include "QelIDftGDTModel.h"

#include "platform/annotation/QelIDftGDT.h"
#include "platform/annotation/QelIDftTextProperties.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "tests/support/Recorder.h"
#include "tests/support/ViewTest.h"

/// Frames at text height 5, so that a row is 10 high, drawn by their own display.
class FrameRepFixture : public ViewTest {
 protected:
  static constexpr double kHeight = 5;
  static constexpr double kRow = 2 * kHeight;

  explicit FrameRepFixture(std::string_view standard = DftStandardName_ISO) : ViewTest(standard) {}

  /// A row's characteristic and the texts of its boxes.
  struct RowSpec {
    int type;
    std::vector<std::wstring> texts;
  };

  QelIDftGDT_var NewFrame(const std::vector<RowSpec>& rows = {}) const {
    QelIDftGDT_var frame = NewAnnotation(DfDftGDT);
    // The version is set before the first row, so every row is added to a frame of the current
    // version.
    QelIDftGDTModel_var(frame)->SetParameter(
        QelDftGDTParameter::Version, QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion());
    for (int row = 1; row <= static_cast<int>(rows.size()); ++row) {
      const RowSpec& spec = rows[static_cast<std::size_t>(row - 1)];
      // The type is set while the row still has no box. For {10, {L"0.1", L"A"}} as first row the
      // calls are SetToleranceType(1, 10), AddRow(1) for box 0 and InsertBox(1, 1) for box 1.
      EXPECT_EQ(frame->SetToleranceType(row, spec.type), kQelOk);
      for (int box = 0; box < static_cast<int>(spec.texts.size()); ++box) {
        QelIDftTextRange_var range;
        EXPECT_EQ(
            box == 0 ? frame->AddRow(row, range.Out()) : frame->InsertBox(row, box, range.Out()),
            kQelOk);
        if (range) range->SetString(spec.texts[static_cast<std::size_t>(box)].c_str());
      }
    }
    return frame;
  }

  static int RowsOf(const QelIDftGDT_var& frame) {
    int count = 0;
    frame->GetNbRows(&count);
    return count;
  }

  // Gives the number of the last box, not a count: a row of two boxes gives 1.
  static int BoxesOf(const QelIDftGDT_var& frame, int row) {
    int last = -1;
    frame->GetNbBoxes(row, &last);
    return last;
  }

  static std::wstring TextOf(const QelIDftGDT_var& frame, int row, int box) {
    QelIDftTextRange_var range;
    // The marker tells a box that does not exist from one whose text is empty.
    if (QelFailed(frame->GetTextRange(row, box, range.Out())) || !range) return L"<none>";
    wchar_t* text = nullptr;
    range->GetString(&text);
    std::wstring result = text ? text : L"";
    // The caller owns the string that GetString hands out, so it is copied and then freed.
    std::free(text);
    return result;
  }

  QelIDftGDT_var NewSizedFrame(const std::vector<RowSpec>& rows,
                               const std::wstring& upper = {}) const {
    QelIDftGDT_var frame = NewFrame(rows);
    // The upper text goes in before the sizes are set, so that it gets the height too.
    if (!upper.empty()) SetText(frame, 0, 0, upper);
    ForEachRange(frame, [](QelIDftTextRange& range) {
      QelIDftTextProperties_var properties;
      range.GetTextProperties(properties.Out());
      if (properties) properties->SetFontSize(kHeight);
    });
    return frame;
  }

  static void SetText(const QelIDftGDT_var& frame, int row, int box, const std::wstring& text) {
    QelIDftTextRange_var range;
    frame->GetTextRange(row, box, range.Out());
    if (range) range->SetString(text.c_str());
  }

  /// Puts the frame where its layout coordinates are those of the sheet: the body's top, at half a
  /// row above the origin for each row of the first group, lies on the position.
  static void PlaceAtOrigin(const QelIDftGDT_var& frame, int firstGroupRows = 1) {
    // One row gives y = 5 and a group of two gives y = 10, the tops that the layout itself works
    // out.
    const double position[] = {0, firstGroupRows * kRow / 2};
    frame->SetPosition(position);
  }

  static QelRef<QelDftGDT2DBagRep> Build(const QelBaseUnknown_var& frame) {
    const QelI2DGeoVisu_var visu = frame;
    QelRef<Qel2DRep> rep = visu ? visu->BuildRep() : nullptr;
    return QelRef<QelDftGDT2DBagRep>(QelCast<QelDftGDT2DBagRep>(rep.Get()));
  }

 private:
  template <class Visit>
  static void ForEachRange(const QelIDftGDT_var& frame, Visit visit) {
    const auto each = [&](int row, int box) {
      QelIDftTextRange_var range;
      if (QelSucceeded(frame->GetTextRange(row, box, range.Out())) && range) visit(*range);
    };
    each(0, 0);
    each(0, 1);
    for (int row = 1; row <= RowsOf(frame); ++row) {
      for (int box = 0; box <= BoxesOf(frame, row); ++box) each(row, box);
    }
  }
};
