/*
 * Builds a drawing document through the platform's factories and draws simple line geometry into
 * its views. Construction makes the drawing and then a first sheet, on which the rest depends:
 * further sheets join the drawing, while views go on the first sheet. The free functions need only
 * a view and end in AddGeometry, which creates the shape before it sets the line look. Update then
 * refreshes annotations and arrows.
 */
#include "host/DraftingDocument.h"

#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/system/QelCheck.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

QelIDrwGeometry_var AddGeometry(const QelIView_var& view, const QelDrwShape& shape, LineLook look) {
  // Null when the view offers no geometry factory. The Add functions hand that null on, and
  // AddPolygon then stores one for each side.
  const QelIDrwGeometryFactory_var factory = view;
  if (!factory) return nullptr;
  QelIDrwGeometry_var geometry = factory->CreateGeometry(shape);
  if (const QelIVisProperties_var properties = geometry) {
    QEL_CHECK(QelSucceeded(
        properties->SetPropertiesAtt({.lineType = look.lineType, .width = look.thickness},
                                     QelVisPropertyType::All, QelVisGeometry::Lines)));
  }
  return geometry;
}

}  // namespace

DraftingDocument::DraftingDocument(std::string_view standard, double width, double height)
    : DraftingDocument(QelMake<QelDftStandard>(standard), width, height) {}

DraftingDocument::DraftingDocument(QelRef<QelDftStandard> standard, double width, double height)
    : standard_(std::move(standard)) {
  // Members are initialized before the body runs, document_ first, so Container() already has a
  // document to ask.
  const QelIDrwFactory_var factory = Container();
  drawing_ = factory->CreateDrawing(standard_);
  sheet_ = factory->CreateSheet(width, height);
  QEL_CHECK(QelSucceeded(drawing_->AddSheet(sheet_)));
}

DraftingDocument::~DraftingDocument() { document_->Close(); }

QelISheet_var DraftingDocument::AddSheet() {
  QelISheet_var sheet = QelIDrwFactory_var(Container())
                            ->CreateSheet(sheet_->GetFormatWidth(), sheet_->GetFormatHeight());
  // sheet_ still names the first sheet, so views added afterwards keep landing there.
  QEL_CHECK(QelSucceeded(drawing_->AddSheet(sheet)));
  return sheet;
}

QelIView_var DraftingDocument::AddViewOfType(std::string_view lateType) {
  QelIView_var view = QelIDrwFactory_var(Container())->CreateView(lateType);
  QEL_CHECK(QelSucceeded(sheet_->AddView(view)));
  return view;
}

QelIView_var DraftingDocument::AddView(const ViewPlacement& placement) {
  QelIView_var view = AddViewOfType(DfView);
  const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(view);
  makeUp->SetPosition(placement.position);
  makeUp->SetScale(placement.scale);
  makeUp->SetAngle(placement.angle);
  return view;
}

QelResult DraftingDocument::Update() {
  // Every feature is brought up to date that can be; the first failure is the answer.
  QelResult result = kQelOk;
  for (const std::string_view lateType : {"DrwAnnotation", "DftArrow"}) {
    for (const QelISpecObject_var& feature : Container()->ListMembers(lateType)) {
      // The update runs before the test, so earlier failures never skip it. If the second and
      // fourth features fail, the second's result is returned.
      if (const QelResult updated = feature->Update(); QelFailed(updated) && QelSucceeded(result)) {
        result = updated;
      }
    }
  }
  return result;
}

QelIDrwGeometry_var AddPoint(const QelIView_var& view, QelMathPoint2D point) {
  return AddGeometry(view, QelDrwShape::Point(point), {});
}

QelIDrwGeometry_var AddSegment(const QelIView_var& view, QelMathPoint2D start, QelMathPoint2D end,
                               LineLook look) {
  return AddGeometry(view, QelDrwShape::Segment(start, end), look);
}

QelIDrwGeometry_var AddCircle(const QelIView_var& view, QelMathPoint2D center, double radius,
                              LineLook look) {
  return AddGeometry(view, QelDrwShape::Circle(center, radius), look);
}

std::vector<QelIDrwGeometry_var> AddPolygon(const QelIView_var& view,
                                            const std::vector<QelMathPoint2D>& corners,
                                            LineLook look) {
  std::vector<QelIDrwGeometry_var> sides;
  for (std::size_t i = 0; i < corners.size(); ++i) {
    // The remainder closes the outline: with 4 corners, i = 3 joins corner 3 to (3 + 1) % 4 = 0.
    // No corners give no sides, and two give the same line drawn both ways.
    sides.push_back(AddSegment(view, corners[i], corners[(i + 1) % corners.size()], look));
  }
  return sides;
}
