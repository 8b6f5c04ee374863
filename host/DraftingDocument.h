#pragma once

#include "platform/drafting/QelDftStandard.h"
#include "platform/drafting/QelIDrawing.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/feature/QelDocument.h"
#include "platform/knowledge/QelIUjoParmFactory.h"
#include "platform/visu/QelGraphicAttributeSet.h"

/// Where a view stands on its sheet. The angle is in radians.
struct ViewPlacement {
  QelMathPoint2D position{};
  double scale = 1;
  double angle = 0;
};

struct LineLook {
  int lineType = kQelSolidLine;
  int thickness = kQelThinLine;
};

constexpr LineLook kOutline{.thickness = kQelBoldLine};
constexpr LineLook kHiddenLine{.lineType = kQelDashedLine};
constexpr LineLook kCenterLine{.lineType = kQelChainLine};

/// An open document that holds a drawing with a first sheet. It is closed with this object.
class DraftingDocument {
 public:
  /// The sheet is an A3 on its side unless another format is given.
  explicit DraftingDocument(std::string_view standard = DftStandardName_ISO, double width = 420,
                            double height = 297);
  /// Without a standard, annotations draw nothing.
  explicit DraftingDocument(QelRef<QelDftStandard> standard, double width = 420,
                            double height = 297);
  ~DraftingDocument();
  DraftingDocument(const DraftingDocument&) = delete;
  DraftingDocument& operator=(const DraftingDocument&) = delete;

  QelDocument& Document() const { return *document_; }
  QelIContainer_var Container() const { return document_->GetContainer(); }
  QelIUjoParmFactory_var Parameters() const { return Container(); }
  /// The document's own, which may be changed.
  QelDftStandard& Standard() const { return *standard_; }
  const QelIDrawing_var& Drawing() const { return drawing_; }
  /// The first sheet.
  const QelISheet_var& Sheet() const { return sheet_; }

  /// Of the format of the first.
  QelISheet_var AddSheet();
  // These add to the first sheet.
  QelIView_var AddView(const ViewPlacement& placement = {});
  QelIView_var AddDetail() { return AddViewOfType(DfDrwDetail); }
  QelIView_var AddViewInSpace() { return AddViewOfType(DfViewNalt); }
  QelIView_var AddViewRoot() { return AddViewOfType(DfDifViewRoot); }

  /// Updates every annotation and arrow that is out of date, so that it follows its links. Answers
  /// the first failure, after the others are updated.
  QelResult Update();

 private:
  QelIView_var AddViewOfType(std::string_view lateType);

  QelRef<QelDocument> document_ = QelMake<QelDocument>();
  QelRef<QelDftStandard> standard_;
  QelIDrawing_var drawing_;
  QelISheet_var sheet_;
};

QelIDrwGeometry_var AddPoint(const QelIView_var& view, QelMathPoint2D point);
QelIDrwGeometry_var AddSegment(const QelIView_var& view, QelMathPoint2D start, QelMathPoint2D end,
                               LineLook look = {});
QelIDrwGeometry_var AddCircle(const QelIView_var& view, QelMathPoint2D center, double radius,
                              LineLook look = {});
/// The sides of a closed outline, from the first corner on.
std::vector<QelIDrwGeometry_var> AddPolygon(const QelIView_var& view,
                                            const std::vector<QelMathPoint2D>& corners,
                                            LineLook look = {});
