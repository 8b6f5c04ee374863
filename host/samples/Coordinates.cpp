// Coordinate dimensions: a plate whose holes are dimensioned from its corner, and which was moved
// after they were placed; and a part in space with one point given by three values.

#include "QelIAnnFactory.h"

#include "host/samples/SampleDrawing.h"
#include "platform/annotation/QelIDftCoordDimension.h"
#include "platform/drafting/QelIDftGenView.h"

namespace {

using Point = QelMathPoint2D;
using Vector = QelMathVector2D;

constexpr double kPlateWidth = 160;
constexpr double kPlateHeight = 90;
constexpr double kHoleRadius = 5;
constexpr double kCentreMark = 7.5;

/// The holes, from the lower left corner of the plate, with where each dimension stands from it.
struct Hole {
  Point centre;
  Vector toText;
};
constexpr Hole kHoles[] = {
    {{20, 20}, {8, -40}},   {{20, 70}, {-36, 22}}, {{80, 45}, {0, 72}},
    {{140, 20}, {30, -40}}, {{140, 70}, {36, 28}},
};
/// The plate was drawn there first, and moved onto the origin of its view afterwards.
constexpr Vector kFirstPlace{-30, -18};

/// The elements of the plate, which move together.
struct Plate {
  std::vector<QelIDrwGeometry_var> elements;
  std::vector<QelIDrwGeometry_var> centres;

  void Move(Vector by) const {
    for (const auto& element : elements) {
      QelDrwShape shape = element->GetShape();
      shape.origin = shape.origin + by;
      shape.end = shape.end + by;
      element->SetShape(shape);
    }
  }
};

Plate DrawPlate(const QelIView_var& view, Vector at) {
  Plate plate;
  const auto add = [&](const QelIDrwGeometry_var& element) {
    plate.elements.push_back(element);
    return element;
  };
  const std::vector<Point> corners{Point{0, 0} + at, Point{kPlateWidth, 0} + at,
                                   Point{kPlateWidth, kPlateHeight} + at,
                                   Point{0, kPlateHeight} + at};
  for (const auto& side : AddPolygon(view, corners, kOutline)) add(side);
  for (const Hole& hole : kHoles) {
    const Point centre = hole.centre + at;
    add(AddCircle(view, centre, kHoleRadius, kOutline));
    add(AddSegment(view, centre + Vector{-kCentreMark, 0}, centre + Vector{kCentreMark, 0},
                   kCenterLine));
    add(AddSegment(view, centre + Vector{0, -kCentreMark}, centre + Vector{0, kCentreMark},
                   kCenterLine));
    plate.centres.push_back(add(AddPoint(view, centre)));
  }
  return plate;
}

/// Two short axes of the view's axis system, with their names, at its origin.
void DrawOrigin(const QelIView_var& view) {
  constexpr double kAxis = 12;
  AddSegment(view, {-3, 0}, {kAxis, 0});
  AddSegment(view, {0, -3}, {0, kAxis});
  AddText(view, {kAxis + 1, 3}, "X");
  AddText(view, {1, kAxis + 4}, "Y");
}

void DrawHoles(SampleDrawing& drawing) {
  const QelIView_var view = drawing.AddView({.position = {48, 112}});
  const Plate plate = DrawPlate(view, kFirstPlace);
  const QelIAnnFactory_var factory = view;
  for (std::size_t i = 0; i < std::size(kHoles); ++i) {
    const Point centre = kHoles[i].centre + kFirstPlace;
    const double point[] = {centre.x, centre.y};
    const Point text = kHoles[i].centre + kHoles[i].toText;
    const double position[] = {text.x, text.y};
    QelIDftCoordDimension_var dimension;
    SAMPLE_STEP(factory->CreateDftCoordDimension(point, plate.centres[i].Get(), position, false,
                                                 dimension.Out()));
  }
  plate.Move(-kFirstPlace);
  drawing.AddCaption({128, 80},
                     "Plate 160 x 90, dimensioned from its lower left corner, then moved there");
}

// An angle block, seen from the front: x of the model to the right, z upwards.
void DrawPart(SampleDrawing& drawing) {
  const QelIView_var view = drawing.AddView({.position = {250, 150}});
  const QelIDftGenView_var generation = view;
  generation->SetAxis(QelMathAxis::FromTwoAxes({}, {1, 0, 0}, {0, 0, 1}));
  const auto placement = QelMathTransformation3D::Translation({40, 0, 10});

  const std::vector<QelMathPoint> front{{0, -20, 0},   {70, -20, 0},  {70, -20, 15},
                                        {25, -20, 15}, {25, -20, 50}, {0, -20, 50}};
  for (std::size_t i = 0; i < front.size(); ++i) {
    generation->ShowEdge(front[i], front[(i + 1) % front.size()], placement);
  }
  const QelMathPoint corner = front[4];
  const QelIDrwConnector_var vertex = generation->ShowVertices(std::span(&corner, 1), placement);
  const QelMathPoint shown = placement.Apply(corner);
  const double point[] = {shown.x, shown.z, -shown.y};
  const double position[] = {shown.x + 45, shown.z + 28};
  QelIDftCoordDimension_var dimension;
  SAMPLE_STEP(QelIAnnFactory_var(view)->CreateDftCoordDimension(point, vertex.Get(), position, true,
                                                                dimension.Out()));
  DrawOrigin(view);
  drawing.AddCaption({310, 80}, "Angle block in space: a corner of its front face");
}

SampleSheet DrawCoordinates() {
  SampleDrawing drawing;
  drawing.AddBorder();
  drawing.AddHeading({18, 270}, kPaperA3.width - 18, "COORDINATE DIMENSIONS");
  DrawHoles(drawing);
  DrawPart(drawing);
  return drawing.Finish();
}

const Sample kSample("coordinates", DrawCoordinates);

}  // namespace
