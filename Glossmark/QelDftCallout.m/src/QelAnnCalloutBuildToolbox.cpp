/*
 * Reads, computes and stores the 2D geometry of a callout, kept as lists of doubles in the
 * callout's properties. UpdateDescription drives the display part: from the stored vertices it
 * computes the extremity lines, then the arrows on those lines, then the text positions, and
 * writes once all three steps have succeeded. The profile part turns the callout's definition into
 * a cutting plane, and that plane into a line of the view along which the two ends are measured.
 * Vertices must be stored before the description is updated.
 */
#include "QelAnnCalloutBuildToolbox.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "GlossmarkLimits.h"
#include "QelAnnCalloutStore.h"
#include "QelAnnCalloutToolbox.h"
#include "QelDftCalloutData.h"
#include "QelIAnnCallout.h"
#include "QelIAnnCalloutModel.h"

#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDftGenView.h"
#include "platform/drafting/QelIDrawing.h"
#include "platform/drafting/QelIDrwCalloutSpec.h"
#include "platform/drafting/QelIDrwEltInView.h"
#include "platform/drafting/QelIView.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/math/QelMathConstants.h"
#include "platform/math/QelMathTransformation2D.h"
#include "platform/system/QelCheck.h"

namespace {

using Model = QelIAnnCalloutModel;
namespace Geometry = QelAnnCalloutGeometry;

constexpr double kLengthTolerance = GetDrwTolerance(QelDrwTolerance::Length);
constexpr double kAngleTolerance = GetDrwTolerance(QelDrwTolerance::Angle);
constexpr double kOffsetBound = GetDrwTolerance(QelDrwTolerance::MaxMagnitude);
constexpr double kSmallestScale = GetDrwTolerance(QelDrwTolerance::MinRatio);
constexpr double kLargestScale = GetDrwTolerance(QelDrwTolerance::MaxRatio);
/// The part of the length tolerance below which an extremity line is refused.
constexpr double kShortestExtremityDivisor = 7.0;
constexpr double kDefaultFontSize = 3.5;
// The factory attaches the two texts under these same names, so a change here must be made there
// too.
constexpr char kTextKeys[2][20] = {"FirstExtremityText", "SecondExtremityText"};

/// An extremity line and its arrow.
struct End {
  QelMathLine2D extremity;
  QelMathLine2D arrow;
};

// A null profile answers false, so a caller may pass on what GetProfile left for a callout without
// definition.
bool IsOfType(const CalloutDefinition* profile, int type) {
  return profile && profile->GetType() == type;
}

/// Whether two normals are parallel, within the angular tolerance.
bool AreParallel(const QelMathVector& first, const QelMathVector& second) {
  const double angle = first.AngleTo(second);
  // Opposite normals, at an angle of pi, belong to parallel planes just as equal ones do.
  return angle <= kAngleTolerance || angle >= QelPI - kAngleTolerance;
}

// The list must hold start x, start y, end x and end y. A missing or unreadable property arrives
// as an empty list and fails the same size test.
QelResult ReadLine(const QelIProperty& properties, std::string_view name, QelMathLine2D& line) {
  const std::vector<double> values = QelReadCalloutDoubles(properties, name);
  QEL_REQUIRE(values.size() == Geometry::kLineSize);
  line = QelMathLine2D({values[0], values[1]}, {values[2], values[3]});
  return kQelOk;
}

QelResult ReadLines(QelBaseUnknown* callout, std::span<const std::string_view, 2> names,
                    QelMathLine2D& first, QelMathLine2D& second) {
  if (!QEL_CHECK_POINTER(callout)) return kQelInvalidArg;
  const QelIProperty_var properties = callout;
  QEL_REQUIRE_HANDLE(properties);
  QEL_TRY(ReadLine(*properties, names[0], first));
  return ReadLine(*properties, names[1], second);
}

void WriteLine(QelIProperty& properties, std::string_view name, const QelMathLine2D& line) {
  const QelMathPoint2D start = line.GetOrigin();
  const QelMathPoint2D end = line.EvalPoint(1);
  const std::array values{start.x, start.y, end.x, end.y};
  QelGoOn(QelWriteCalloutDoubles(properties, name, values),
          "the lines are drawn again from the vertices at each build");
}

int VersionOf(QelBaseUnknown* callout) {
  return QelDrwAnnComponentServices::GetVersionNumber(callout);
}

/// Whether the callout places its texts the new way; `kQelUnexpected` without properties.
QelResult UsesNewPosition(QelBaseUnknown* callout, bool& uses) {
  uses = false;
  const QelIProperty_var properties = callout;
  QEL_REQUIRE_HANDLE(properties);
  const QelIAnnCallout_var asCallout = callout;
  uses = QelAnnCalloutToolbox::IsNewPosBehaviorActivated(asCallout.Get());
  return kQelOk;
}

// The extremity lines: each lies on the outward direction of its end segment, shifted by its
// offset. An end segment too short to give a direction is refused, as too few vertices are.
QelResult ComputeExtremities(Model& model, std::span<const QelMathPoint2D> vertices, double scale,
                             std::array<End, 2>& ends) {
  // Two vertices are the least that give each tip a neighbour; with exactly two, both ends share
  // the one segment.
  if (!QEL_CHECK(vertices.size() >= 2)) return kQelFail;
  double length = 5.0;
  std::array<double, 2> offsets{};
  if (!QEL_CHECK(QelSucceeded(model.GetExtLength(length)))) return kQelFail;
  if (!QEL_CHECK(QelSucceeded(model.GetExtremityOffsets(offsets[0], offsets[1])))) return kQelFail;
  // The property holds a display length: 5 at a view scale of 0.5 becomes 10 in the view.
  length /= scale;
  const std::array<QelMathPoint2D, 2> tips{vertices.front(), vertices.back()};
  const std::array<QelMathPoint2D, 2> inner{vertices[1], vertices[vertices.size() - 2]};
  for (std::size_t i = 0; i < 2; ++i) {
    if (!QEL_CHECK(tips[i].DistanceTo(inner[i]) >= kLengthTolerance)) return kQelFail;
    if (!QEL_CHECK(length >= kLengthTolerance / kShortestExtremityDivisor &&
                   std::abs(offsets[i]) < kOffsetBound)) {
      return kQelFail;
    }
    // Outward runs from the inner vertex to the tip. For vertices (0,0) and (100,0), no offset and
    // a length of 10, the first line goes from (0,0) to (-10,0) and the second from (100,0) to
    // (110,0). A positive offset moves the start away from the cutting line, a negative one back
    // over it.
    const QelMathDirection2D outward(tips[i] - inner[i]);
    const QelMathPoint2D start = tips[i] + outward * offsets[i];
    ends[i].extremity = QelMathLine2D(start, start + outward * length);
  }
  return kQelOk;
}

// The arrows: across each extremity line at "ArrowPos" percent of it from its outer end, both on
// the same side of the cutting line.
QelResult ComputeArrows(Model& model, double scale, std::array<End, 2>& ends) {
  double length = 20.0;
  unsigned int percent = 50;
  bool tail = false;
  if (!QEL_CHECK(QelSucceeded(model.GetArrowTailLength(length)))) return kQelFail;
  if (!QEL_CHECK(QelSucceeded(model.GetArrowPos(percent)))) return kQelFail;
  if (!QEL_CHECK(QelSucceeded(model.GetArrowAttachMode(tail)))) return kQelFail;
  length /= scale;
  if (!QEL_CHECK(length > kLengthTolerance && percent <= 100)) return kQelFail;
  // The arrow points the same way in both modes; the mode picks the end that touches the extremity
  // line. With tail set, the arrow comes from the other side and ends on the line; otherwise it
  // starts on the line and runs away from it.
  const double side = tail ? 1.0 : -1.0;
  for (std::size_t i = 0; i < 2; ++i) {
    const QelMathVector2D d = ends[i].extremity.GetDirection();
    // On a straight cutting line the two outward directions oppose each other, so the quarter
    // turns must do so too. Directions (-1,0) and (1,0) both give (0,1); one common turn would put
    // the arrows on opposite sides.
    const QelMathVector2D across = i == 0 ? QelMathVector2D{d.y, -d.x} : QelMathVector2D{-d.y, d.x};
    // Parameter 1 is the outer end, hence the complement: 25 percent on the line from (0,0) to
    // (-10,0) is parameter 0.75, the point (-7.5,0).
    const QelMathPoint2D touching = ends[i].extremity.EvalPoint(1.0 - percent / 100.0);
    const QelMathPoint2D free = touching + across * (side * length);
    ends[i].arrow = tail ? QelMathLine2D(free, touching) : QelMathLine2D(touching, free);
  }
  return kQelOk;
}

// Places one text by its attach mode: 1 past the outer end of the extremity line, 2 past the free
// end of the arrow, 3 beside the arrow's middle, 0 beside one of the arrow's ends. The distance is
// half the text box plus a share of the font size. The position is left alone on failure.
QelResult ComputeTextPosition(const QelIDrwText_var& text, const End& end, unsigned int mode,
                              int version, QelMathPoint2D& position) {
  if (!QEL_CHECK(text && mode <= 3)) return kQelInvalidArg;
  std::array<QelMathPoint2D, 4> box;
  text->GetTextBox(box[0], box[1], box[2], box[3]);
  // Half the side between the first and fourth corners. With a side of 5 and a font size of 3.5,
  // modes 1 to 3 move the text by 0.3 * 3.5 + 2.5 = 3.55.
  const double h = box[0].DistanceTo(box[3]) / 2;
  double z = kDefaultFontSize;
  const QelIDrwTextProperties_var properties = text;
  QEL_REQUIRE_HANDLE(properties);
  QEL_REQUIRE(QelSucceeded(properties->GetFontSize(z)));
  const QelMathVector2D alongExtremity = end.extremity.GetDirection();
  const QelMathVector2D alongArrow = end.arrow.GetDirection();
  if (mode == 1) {
    position = end.extremity.EvalPoint(1) + alongExtremity * (0.3 * z + h);
  } else if (mode == 3) {
    position = end.arrow.EvalPoint(0.5) + alongExtremity * (0.3 * z + h);
  } else {
    // Finds the free end from the geometry alone: an arrow that starts off the extremity line ends
    // on it, and the other way round.
    const bool startsOff = end.extremity.DistanceTo(end.arrow.GetOrigin()) > kLengthTolerance;
    const QelMathPoint2D base = startsOff ? end.arrow.GetOrigin() : end.arrow.EvalPoint(1);
    if (mode == 2) {
      // The text goes away from the extremity line in both cases. An arrow that starts off the
      // line points back to it, so its sign is turned.
      position = base + alongArrow * ((startsOff ? -1.0 : 1.0) * (0.3 * z + h));
    } else {
      // Below that version the base is the arrow's end, from it on the free end. The two differ
      // only for an arrow that runs towards the extremity line.
      const QelMathPoint2D from =
          version >= kFirstCalloutVersionWithTextBesideArrow ? base : end.arrow.EvalPoint(1);
      position = from + alongExtremity * (0.4 * z + h);
    }
  }
  return kQelOk;
}

QelResult ComputeTextPositions(QelBaseUnknown* callout, Model& model,
                               const std::array<QelIDrwText_var, 2>& texts,
                               const std::array<End, 2>& ends,
                               std::array<QelMathPoint2D, 2>& positions) {
  bool free = false;
  QEL_REQUIRE(QelSucceeded(model.GetTextFreePos(free)));
  if (free) {
    for (std::size_t i = 0; i < 2; ++i) {
      double u = 0;
      double v = 0;
      if (!QEL_CHECK(QelSucceeded(model.GetTextOffset(Model::Extremity(i), u, v)))) return kQelFail;
      // SheetToCalloutPosition inverts this, so the two must change together. With the arrow's
      // middle at (-7.5,-20), directions (-1,0) and (0,-1) and offsets 3 and 4, the text goes to
      // (-10.5,-24).
      positions[i] = ends[i].arrow.EvalPoint(0.5) + ends[i].extremity.GetDirection() * u +
                     ends[i].arrow.GetDirection() * v;
    }
    return kQelOk;
  }
  unsigned int mode = 0;
  if (!QEL_CHECK(QelSucceeded(model.GetTextAttachMode(mode)))) return kQelFail;
  const int version = VersionOf(callout);
  for (std::size_t i = 0; i < 2; ++i) {
    if (QelFailed(ComputeTextPosition(texts[i], ends[i], mode, version, positions[i]))) {
      return kQelFail;
    }
  }
  return kQelOk;
}

QelResult StoreDescription(QelBaseUnknown* callout, const std::array<End, 2>& ends,
                           const std::array<QelMathPoint2D, 2>& positions) {
  const QelIProperty_var properties = callout;
  if (!QEL_CHECK_HANDLE(properties)) return kQelFail;
  for (std::size_t i = 0; i < 2; ++i) {
    WriteLine(*properties, Geometry::kExtremities[i], ends[i].extremity);
    WriteLine(*properties, Geometry::kArrows[i], ends[i].arrow);
  }
  std::array<QelIDrwText_var, 2> texts;
  if (QelFailed(QelAnnCalloutBuildToolbox::GetExtremititiesTexts(callout, texts[0], texts[1]))) {
    return kQelFail;
  }
  for (std::size_t i = 0; i < 2; ++i) texts[i]->SetPosition(positions[i].x, positions[i].y);
  return kQelOk;
}

// The point of the line nearest to the given one. The direction must have length 1: from (0,0) to
// the line through (3,4) along (1,0), the dot product is -3 and the foot is (0,4).
QelMathPoint2D Foot(QelMathPoint2D point, QelMathPoint2D origin, QelMathVector2D direction) {
  return origin + direction * direction.Dot(point - origin);
}

}  // namespace

// Gives all the values or none: a missing property, one that is not a sequence, and a sequence
// with an item that is not a double all come back empty. Callers that need a fixed count therefore
// test the size.
std::vector<double> QelReadCalloutDoubles(const QelIProperty& properties, std::string_view name) {
  std::vector<double> values;
  const CORBAAny* stored = properties.GetProperty(name);
  const CORBAAnySequence* items = stored ? stored->As<CORBAAnySequence>() : nullptr;
  if (!items) return values;
  values.reserve(items->size());
  for (const CORBAAny& item : *items) {
    double value = 0;
    if (!item.Extract(value)) return {};
    values.push_back(value);
  }
  return values;
}

QelResult QelWriteCalloutDoubles(QelIProperty& properties, std::string_view name,
                                 std::span<const double> values) {
  CORBAAnySequence items;
  items.reserve(values.size());
  for (const double value : values) items.emplace_back(value);
  return properties.SetProperty(name, CORBAAny(std::move(items)));
}

QelResult QelAnnCalloutBuildToolbox::GetCalloutViewScale(QelBaseUnknown* callout, double& scale) {
  scale = 1.0;
  const QelIDrwEltInView_var element = callout;
  QEL_REQUIRE_HANDLE(element);
  const QelIDftViewMakeUp_var makeUp = QelDftModelToolbox::FindMakeup(element->GetView());
  QEL_REQUIRE_HANDLE(makeUp);
  const double value = makeUp->GetScale();
  // A scale that is not a number fails too, since both comparisons are then false.
  QEL_REQUIRE(value > kSmallestScale && value < kLargestScale);
  scale = value;
  return kQelOk;
}

QelResult QelAnnCalloutBuildToolbox::GetCalloutViewSupport(QelBaseUnknown* callout,
                                                           QelMathPlane& plane) {
  const QelIDrwEltInView_var element = callout;
  QEL_REQUIRE_HANDLE(element);
  const QelISketch_var sketch = element->GetView();
  QEL_REQUIRE_HANDLE(sketch);
  QelMathPoint origin;
  QelMathVector first;
  QelMathVector second;
  QEL_REQUIRE(QelSucceeded(sketch->GetAbsolutePosition(origin, first, second)));
  // The unit axes hold the place until SetVectors takes the sketch's directions. The caller's
  // plane is replaced only once that has succeeded.
  QelMathPlane found(origin, {1, 0, 0}, {0, 1, 0});
  QEL_REQUIRE(QelSucceeded(found.SetVectors(first, second)));
  plane = found;
  return kQelOk;
}

QelResult QelAnnCalloutBuildToolbox::GetExtremititiesTexts(QelBaseUnknown* callout,
                                                           QelIDrwText_var& first,
                                                           QelIDrwText_var& second) {
  first = {};
  second = {};
  if (!QEL_CHECK_POINTER(callout)) return kQelInvalidArg;
  const QelISpecAttrAccess_var attributes = callout;
  QEL_REQUIRE_HANDLE(attributes);
  std::array<QelIDrwText_var, 2> texts;
  for (std::size_t i = 0; i < 2; ++i) {
    const QelAttrKey key = attributes->GetAttrKey(kTextKeys[i]);
    QEL_REQUIRE_HANDLE(key);
    const QelISpecObject_var value = attributes->GetSpecObject(key);
    QEL_REQUIRE_HANDLE(value);
    texts[i] = value;
  }
  // An attribute may hold a feature that is not a text, which leaves its handle empty. The outputs
  // are set only when both are texts.
  QEL_REQUIRE(texts[0] && texts[1]);
  first = texts[0];
  second = texts[1];
  return kQelOk;
}

// The cross product of the two normals gives the direction of the line, and the cutting plane's
// origin projected onto the view gives a point for it. A plane that is not square to the view also
// gets the callout's stored offset, across the line. Both results are written at the end, so a
// failure leaves them alone.
QelResult QelAnnCalloutBuildToolbox::GetMonoPlaneCalloutProfileDefinition(
    QelBaseUnknown* callout, const QelMathPlane& viewPlane, const CalloutDefinition* profile,
    QelMathPoint2D& origin, QelMathDirection2D& direction) {
  const QelIAnnCalloutModel_var model = callout;
  QEL_REQUIRE_HANDLE(model);
  if (!QEL_CHECK(IsOfType(profile, InfinitePlaneCalloutDefinition::Type))) return kQelInvalidArg;
  QelMathPlane cut;
  if (!QEL_CHECK(QelSucceeded(profile->GetPlane(cut)))) return kQelFail;
  const QelMathVector viewNormal = viewPlane.GetNormal();
  const QelMathVector cutNormal = cut.GetNormal();
  if (AreParallel(viewNormal, cutNormal)) return kQelFalse;

  // This direction lies in both planes: a view normal (0,0,1) and a cutting normal (1,0,0) give
  // (0,1,0).
  QelMathVector along = viewNormal.Cross(cutNormal);
  along = along.Dot(along) == 0 ? QelMathVector{1, 0, 0} : along.Normalized();
  const QelMathPoint2D start = viewPlane.Project(cut.GetOrigin());
  const QelMathPoint2D end = viewPlane.Project(cut.GetOrigin() + along);
  const QelMathDirection2D found(end - start);
  bool newPosition = false;
  QEL_TRY(UsesNewPosition(callout, newPosition));
  // The new way slides the origin along the line to the foot of the projected model origin, so it
  // does not depend on where the cutting plane has its own origin. The line stays the same, but
  // the factory counts the parameters of the ends from this point.
  QelMathPoint2D foundOrigin =
      newPosition ? Foot(viewPlane.Project(QelMathPoint{}), start, found) : start;
  // Judged on a fresh profile and view taken from the callout, not on the arguments. The offset
  // runs across the line, so it does not shift the parameters of the ends.
  if (!IsPerpendicular(callout)) {
    double offset = 0;
    QelGoOn(model->GetStoredOffsetForPlane(offset), "an unread offset for the plane is none");
    foundOrigin += found.Perpendicular() * offset;
  }
  origin = foundOrigin;
  direction = found;
  return kQelOk;
}

QelResult QelAnnCalloutBuildToolbox::GetProfile(QelBaseUnknown* callout,
                                                std::unique_ptr<CalloutDefinition>& profile) {
  if (!QEL_CHECK(callout && !profile)) return kQelInvalidArg;
  const QelIAnnCalloutModel_var model = callout;
  QEL_REQUIRE_HANDLE(model);
  QelBaseUnknown_var definition;
  const QelResult found = model->GetDefinition(definition);
  // Passed on before the failure test because it counts as a success: after testing QelSucceeded
  // alone, a caller may still hold a null profile.
  if (found == kQelFalse) return found;
  const QelIDrwCalloutSpec_var spec = definition;
  if (QelFailed(found) || !spec) return kQelFail;
  std::unique_ptr<CalloutDefinition> created;
  if (QelFailed(spec->CreateProfile(created)) || !created) return kQelFail;
  profile = std::move(created);
  return kQelOk;
}

bool QelAnnCalloutBuildToolbox::IsPerpendicular(QelBaseUnknown* callout) {
  std::unique_ptr<CalloutDefinition> profile;
  if (!QEL_CHECK(QelSucceeded(GetProfile(callout, profile)))) return true;
  if (!IsOfType(profile.get(), InfinitePlaneCalloutDefinition::Type)) return true;
  QelMathPlane cut;
  QelMathPlane view;
  if (!QEL_CHECK(QelSucceeded(profile->GetPlane(cut)))) return true;
  if (QelFailed(GetCalloutViewSupport(callout, view))) return true;
  // The normals of square planes stand at pi/2 to each other, whichever way each one points.
  return std::abs(view.GetNormal().AngleTo(cut.GetNormal()) - QelPIBY2) <= kAngleTolerance;
}

bool QelAnnCalloutBuildToolbox::IsViewTypeValidForCalloutCreation(QelBaseUnknown* view) {
  const QelIView_var asView = view;
  if (!asView) return false;
  const QelISheet_var sheet = asView->GetSheet();
  if (!sheet || sheet->IsDetailSheet()) return false;
  const int type = static_cast<int>(asView->GetViewType());
  // Types 12 to 15 are refused although 16 passes.
  return (type >= 1 && type <= 11) || type == 16;
}

// Succeeds without adding anything when nothing readable is stored; ComputeExtremities later
// refuses fewer than two vertices.
QelResult QelAnnCalloutBuildToolbox::ReadCuttingLineVertices(
    QelBaseUnknown* callout, std::vector<QelMathPoint2D>& vertices) {
  if (!QEL_CHECK_POINTER(callout)) return kQelInvalidArg;
  const QelIProperty_var properties = callout;
  QEL_REQUIRE_HANDLE(properties);
  const std::vector<double> values = QelReadCalloutDoubles(*properties, Geometry::kPoints);
  // A vertex takes two values, so the cap is twice the vertex limit; values stored past it are
  // ignored.
  const std::size_t end = std::min(values.size(), 2 * std::size_t{kMaxCalloutVertices});
  vertices.reserve(vertices.size() + end / 2);
  // Testing i + 1 drops an odd last value: five values give two vertices.
  for (std::size_t i = 0; i + 1 < end; i += 2) {
    vertices.push_back({values[i], values[i + 1]});
  }
  return kQelOk;
}

QelResult QelAnnCalloutBuildToolbox::WriteCuttingLineVertices(
    QelBaseUnknown* callout, const std::vector<QelMathPoint2D>& vertices) {
  if (!QEL_CHECK_POINTER(callout)) return kQelInvalidArg;
  if (!QEL_CHECK(vertices.size() >= 2)) return kQelInvalidArg;
  const QelIProperty_var properties = callout;
  QEL_REQUIRE_HANDLE(properties);
  std::vector<double> values;
  values.reserve(2 * vertices.size());
  for (const QelMathPoint2D& vertex : vertices) {
    values.push_back(vertex.x);
    values.push_back(vertex.y);
  }
  return QelWriteCalloutDoubles(*properties, Geometry::kPoints, values);
}

QelResult QelAnnCalloutBuildToolbox::ReadExtremities(QelBaseUnknown* callout, QelMathLine2D& first,
                                                     QelMathLine2D& second) {
  return ReadLines(callout, Geometry::kExtremities, first, second);
}

QelResult QelAnnCalloutBuildToolbox::ReadArrows(QelBaseUnknown* callout, QelMathLine2D& first,
                                                QelMathLine2D& second) {
  return ReadLines(callout, Geometry::kArrows, first, second);
}

QelResult QelAnnCalloutBuildToolbox::ReadExtremitiesParam(QelBaseUnknown* callout, double& first,
                                                          double& second) {
  const QelIProperty_var properties = callout;
  QEL_REQUIRE_HANDLE(properties);
  const std::vector<double> values =
      QelReadCalloutDoubles(*properties, Geometry::kExtremitiesParam);
  QEL_REQUIRE(values.size() == Geometry::kParamSize);
  first = values[0];
  second = values[1];
  return kQelOk;
}

QelResult QelAnnCalloutBuildToolbox::WriteExtremitiesParam(QelBaseUnknown* callout, double first,
                                                           double second) {
  if (!QEL_CHECK(std::abs(first - second) > kLengthTolerance)) return kQelInvalidArg;
  const QelIProperty_var properties = callout;
  const QelISpecObject_var feature = callout;
  // Both handles are tested before anything is stored, so parameters never change on a callout
  // that cannot then be marked stale.
  QEL_REQUIRE_HANDLE(properties);
  QEL_REQUIRE_HANDLE(feature);
  const std::array values{first, second};
  QEL_TRY(QelWriteCalloutDoubles(*properties, Geometry::kExtremitiesParam, values));
  feature->SetUpToDate(false);
  return kQelOk;
}

QelResult QelAnnCalloutBuildToolbox::SheetToCalloutPosition(QelBaseUnknown* callout,
                                                            QelMathPoint2D sheetPosition,
                                                            int extremity,
                                                            QelMathPoint2D& position) {
  position = {};
  if (!QEL_CHECK(callout && extremity >= 0 && extremity < 2)) return kQelInvalidArg;
  const QelIAnnCalloutModel_var model = callout;
  QEL_REQUIRE_HANDLE(model);
  double scale = 1.0;
  QEL_REQUIRE(QelSucceeded(GetCalloutViewScale(callout, scale)) && scale > kSmallestScale);
  std::array<End, 2> ends;
  QEL_REQUIRE(QelSucceeded(ReadExtremities(callout, ends[0].extremity, ends[1].extremity)));
  QEL_REQUIRE(QelSucceeded(ReadArrows(callout, ends[0].arrow, ends[1].arrow)));
  const End& end = ends[static_cast<std::size_t>(extremity)];
  // The frame in which ComputeTextPositions applies free offsets, taken from the stored lines, so
  // the description must be up to date. In the example given there, the point (-10.5,-24) comes
  // back as (3,4).
  const QelMathFrame2D local{end.arrow.EvalPoint(0.5), end.extremity.GetDirection(),
                             end.arrow.GetDirection()};
  const auto toLocal = QelMathTransformation2D::BetweenFrames(local);
  QEL_REQUIRE(toLocal.has_value());
  position = toLocal->Apply(sheetPosition);
  return kQelOk;
}

QelResult QelAnnCalloutBuildToolbox::UpdateDescription(QelBaseUnknown* callout) {
  if (!QEL_CHECK_POINTER(callout)) return kQelInvalidArg;
  const QelIAnnCalloutModel_var model = callout;
  QEL_REQUIRE_HANDLE(model);
  double scale = 1.0;
  QEL_REQUIRE(QelSucceeded(GetCalloutViewScale(callout, scale)) && scale > kSmallestScale);
  std::vector<QelMathPoint2D> vertices;
  QEL_REQUIRE(QelSucceeded(ReadCuttingLineVertices(callout, vertices)));
  // Looked up early because placing a text by its attach mode needs its box and font size, and so
  // that a callout without texts fails before anything is stored.
  std::array<QelIDrwText_var, 2> texts;
  if (QelFailed(GetExtremititiesTexts(callout, texts[0], texts[1]))) return kQelFail;

  std::array<End, 2> ends;
  std::array<QelMathPoint2D, 2> positions;
  // Each step reads what the one before put into the ends: arrows need the extremity lines, texts
  // need both. Nothing is stored until the last has succeeded, so a failed computation leaves the
  // previous description in place.
  QEL_TRY_OR_FAIL(ComputeExtremities(*model, vertices, scale, ends));
  QEL_TRY_OR_FAIL(ComputeArrows(*model, scale, ends));
  QEL_TRY(ComputeTextPositions(callout, *model, texts, ends, positions));
  return StoreDescription(callout, ends, positions);
}
