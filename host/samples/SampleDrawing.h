#pragma once

#include "host/DraftingDocument.h"
#include "host/samples/Sample.h"
#include "platform/annotation/QelIDftLeader.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/QelSymbolType.h"

/// The drawing behind a sample sheet, with what they all write on it. Its view has sheet
/// coordinates.
class SampleDrawing : public DraftingDocument {
 public:
  explicit SampleDrawing(PaperSize paper = kPaperA3,
                         std::string_view standard = DftStandardName_ISO);

  const QelIView_var& View() const { return view_; }

  void AddBorder();
  /// A title over a rule that runs from `start` to x = `right`.
  void AddHeading(QelMathPoint2D start, double right, const QelUnicodeString& title);
  /// Small lettering, centred below `top`.
  void AddCaption(QelMathPoint2D top, const QelUnicodeString& caption);

  /// Updates every annotation and draws the first sheet.
  SampleSheet Finish();

 private:
  PaperSize paper_;
  QelIView_var view_ = AddView();
};

/// The width of one of two panels side by side on a sheet of A3, within its margins.
inline constexpr double kPanelMargin = 18;
inline constexpr double kPanelWidth = (kPaperA3.width - 2 * kPanelMargin) / 2;

/// A panel of a sheet: drawn under `standard` from its top left corner `origin` into `sheet`.
using DrawPanel = void (*)(std::string_view standard, QelMathPoint2D origin,
                           const QelRef<Qel2DBagRep>& sheet);
/// A sheet of A3 with its border and `title`, and a panel under ISO beside one under `second`.
SampleSheet DrawIsoAndAsme(std::string_view title, DrawPanel panel,
                           std::string_view second = DftStandardName_ASME);

/// A text in the style of the standard, with its top left corner at `position`.
QelIDrwText_var AddText(const QelIView_var& view, QelMathPoint2D position,
                        const QelUnicodeString& string);

/// A further leader of an annotation or of a leader; anchor 0 is the nearest.
QelIDftLeader_var AddLeader(const QelBaseUnknown_var& owner, QelMathPoint2D tip,
                            QelSymbolType symbol = QelSymbolType::Automatic, int anchor = 0);

/// A point as the interfaces take it: `leader->SetPoint(1, Coordinates(tip))`.
class Coordinates {
 public:
  explicit Coordinates(QelMathPoint2D point) : values_{point.x, point.y} {}
  operator const double*() const { return values_; }

 private:
  double values_[2];
};
