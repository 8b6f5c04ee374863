// Points, segments, circles and dittos.

#include "platform/drafting/DrawingModel.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/drafting/QelIDftDittoVisu.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/visu/Qel2DBagRep.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

// The attribute keys below are shared by the extensions and the factory. A shape keeps its kind
// and four numbers, a ditto a reference to its detail and six numbers.
const QelAttrKey kShapeKind = QelISpecAttrKey::Intern("ShapeKind", kQelIntegerAttr);
// The two points of a shape; the two axes and the origin of a ditto.
const QelAttrKey kCoordinates = QelISpecAttrKey::Intern("Coordinates", kQelRealListAttr);
const QelAttrKey kDetail = QelISpecAttrKey::Intern("Detail", kQelReferenceAttr);

const QelLateType& kGeometry =
    QelLateType::Define(DfDrwGeometry, "", kQelDraftCatalog, {{kShapeKind}, {kCoordinates}});
const QelLateType& kDitto =
    QelLateType::Define(DfDrwDitto, "", kQelDraftCatalog, {{kDetail}, {kCoordinates}});

// Counted from 1.
QelMathPoint2D StoredPoint(const QelISpecAttrAccess& attributes, int number) {
  // The list is counted from 1 as well, so point n sits at values 2n-1 and 2n: point 3, the origin
  // of a ditto, is read from values 5 and 6.
  return {attributes.GetDouble(kCoordinates, 2 * number - 1),
          attributes.GetDouble(kCoordinates, 2 * number)};
}

class GeometryExt : public FeatureExtension, public virtual QelIDrwGeometry {
  QEL_CLASS(GeometryExt, FeatureExtension);

 public:
  QelDrwShape GetShape() override {
    // The integer is cast straight back to the kind, so the numeric values of `QelDrwShape::Kind`
    // belong to the stored data. Renumbering them would turn stored segments into something else.
    return {QelDrwShape::Kind{Attributes().GetInteger(kShapeKind)}, StoredPoint(Attributes(), 1),
            StoredPoint(Attributes(), 2)};
  }
  void SetShape(const QelDrwShape& shape) override {
    QelIgnoreResult(Attributes().SetInteger(kShapeKind, static_cast<int>(shape.kind)));
    // Written in the order that `StoredPoint` reads: values 1 and 2 are the origin, 3 and 4 the
    // end.
    QelIgnoreResult(Attributes().SetDoubles(
        kCoordinates, {shape.origin.x, shape.origin.y, shape.end.x, shape.end.y}));
    // Sent last, so that a listener that reads the shape back finds the new kind together with the
    // new points.
    QelDfsVisuEventsToolbox::DispatchModify(this);
  }
};

class GeometryVisu : public QelExtIVisu {
  QEL_CLASS(GeometryVisu, QelExtIVisu);

 public:
  QelRef<Qel2DRep> BuildRep() override {
    constexpr double kPointSize = 1.5;
    constexpr auto kAttributes = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Geometry);
    const QelDrwShape shape = QelIDrwGeometry_var(this)->GetShape();
    const auto rep = QelMake<Qel2DCustomRep>();
    // A kind outside these three adds no primitive, and the representation is then returned empty.
    switch (shape.kind) {
      case QelDrwShape::Kind::Point:
        rep->Add<Qel2DSymbolGP>(kAttributes, shape.origin, kPointSize, QelSymbolType::Plus);
        break;
      case QelDrwShape::Kind::Segment:
        rep->Add<Qel2DLineGP>(kAttributes, shape.origin, shape.end);
        break;
      case QelDrwShape::Kind::Circle:
        // The origin is the centre and the shape's length is passed as the radius, so a circle
        // needs no stored value beyond the two points.
        rep->Add<Qel2DArcCircleGP>(kAttributes, shape.origin, shape.Length());
        break;
    }
    rep->FitBoundingElement();
    return rep;
  }
};

// A placed occurrence of a detail. It holds no copy of the detail's contents, just the reference
// and the placement, and as a link target it offers a single directed point.
class DittoExt : public FeatureExtension,
                 public virtual QelI2DDitto,
                 public virtual QelIDrwLinkTarget {
  QEL_CLASS(DittoExt, FeatureExtension);

 public:
  QelIView_var GetDetail() override { return Attributes().GetSpecObject(kDetail); }

  QelMathTransformation2D GetTransformation() override {
    const auto row = [this](int number) { return StoredPoint(Attributes(), number).AsVector(); };
    // Rows 1 and 2 are the axes, row 3 the translation. An unmoved ditto is therefore stored as 1,
    // 0, 0, 1, 0, 0.
    return {row(1), row(2), row(3)};
  }
  void SetTransformation(const QelMathTransformation2D& transformation) override {
    const QelMathVector2D u = transformation.GetFirstAxis();
    const QelMathVector2D v = transformation.GetSecondAxis();
    const QelMathVector2D origin = transformation.GetTranslation();
    QelIgnoreResult(
        Attributes().SetDoubles(kCoordinates, {u.x, u.y, v.x, v.y, origin.x, origin.y}));
    // The leaders are built after the new coordinates are stored, so they can read the new
    // placement, and before the display is told. One that fails to build does not keep the others
    // from their turn.
    for (const QelISpecObject_var& leader : Feature()->ListComponents()) {
      QelIgnoreResult(leader->Build());
    }
    QelDfsVisuEventsToolbox::DispatchModify(this);
  }

  QelDrwShape GetShape() override {
    const QelMathTransformation2D placement = GetTransformation();
    // The placement is applied to the ditto's local origin, and the first axis gives the
    // direction. With first axis (0, 1) and translation (10, 5) the result is a point at (10, 5)
    // that looks along positive y.
    return QelDrwShape::Point(placement.Apply(QelMathPoint2D{}), placement.GetFirstAxis().Angle());
  }
};

class DittoVisu : public QelExtIVisu {
  QEL_CLASS(DittoVisu, QelExtIVisu);

 public:
  QelRef<Qel2DRep> BuildRep() override {
    const auto bag = QelMake<Qel2DBagRep>();
    QelIgnoreResult(bag->AddChild(BuildDetailRep()));
    // Leaders go into the outer bag, beside the detail. In the inner bag the ditto's matrix would
    // move them a second time.
    for (const QelISpecObject_var& leader : QelISpecObject_var(this)->ListComponents()) {
      AddRepOf(leader, *bag);
    }
    return bag;
  }

 private:
  QelRef<Qel2DRep> BuildDetailRep() {
    const QelI2DDitto_var ditto = this;
    const QelIView_var detail = ditto->GetDetail();
    if (!detail) return {};

    QelMathTransformation2D toSheet = ditto->GetTransformation();
    const auto bag = QelMake<Qel2DBagRep>();
    // The bag takes the ditto's placement alone, so this must precede the multiplication below,
    // which is meant for `BuildDittoRep`.
    bag->SetMatrix(toSheet);
    // Inside a detail or a view in space there is no make-up, and `toSheet` stays the ditto's own
    // placement.
    if (const auto makeUp = QelDftModelToolbox::FindMakeup(QelDftModelToolbox::FindView(this))) {
      toSheet *= makeUp->GetTransformation();
    }
    const int level = QelDrwAnnotVersioningToolbox::Current().component;
    for (const QelISpecObject_var& element : ListContents(*detail)) {
      // Elements that can draw themselves for a ditto get the full transformation and the
      // versioning level; the others contribute their ordinary representation.
      if (const QelIDftDittoVisu_var visu = element) {
        QelIgnoreResult(bag->AddChild(visu->BuildDittoRep(GetImpl(), toSheet, level)));
      } else {
        AddRepOf(element, *bag);
      }
    }
    return bag;
  }
};

// Whether `view` is the detail itself or appears in it through dittos.
bool Shows(QelIView& detail, const QelIView& view) {
  // Searches depth first. The recursion relies on no detail containing itself, which `CreateDitto`
  // upholds by asking here before it makes a ditto.
  return detail.IsEqual(&view) ||
         std::ranges::any_of(detail.ListGeometry(), [&](const QelI2DDitto_var& ditto) {
           // Geometry that is no ditto arrives here as a null pointer and counts as not showing
           // the view.
           const QelIView_var inner = ditto ? ditto->GetDetail() : nullptr;
           return inner && Shows(*inner, view);
         });
}

class GeometryFactory : public virtual QelIDrwGeometryFactory {
  QEL_CLASS(GeometryFactory, QelBaseUnknown);

 public:
  QelIDrwGeometry_var CreateGeometry(const QelDrwShape& shape) override {
    const QelIDrwGeometry_var geometry = QelOsmSUHandler(kGeometry).Instanciate(ContainerOf(this));
    if (!geometry) return nullptr;
    // The shape is set before the view receives the geometry, so the view is never handed one
    // without a shape.
    geometry->SetShape(shape);
    QelIgnoreResult(QelIView_var(this)->AddGeometry(geometry));
    return geometry;
  }

  QelI2DDitto_var CreateDitto(const QelIView_var& detail,
                              const QelMathTransformation2D& transformation) override {
    const QelIView_var view = this;
    // Refuses a view that is no detail, and a ditto that would close a circle. If A shows B and B
    // shows C, a ditto of A in C is turned down, since drawing it would never end.
    if (!QelAnswers<QelI2DDetail>(detail) || Shows(*detail, *view)) return nullptr;
    const QelI2DDitto_var ditto = QelOsmSUHandler(kDitto).Instanciate(ContainerOf(this));
    if (!ditto) return nullptr;
    QelIgnoreResult(QelISpecAttrAccess_var(ditto)->SetSpecObject(kDetail, detail));
    ditto->SetTransformation(transformation);
    // The ditto is the receiving side: changes to the detail reach it, as a component's reach its
    // father.
    QelDfsVisuEventsToolbox::Connect(ditto.Get(), detail.Get());
    QelIgnoreResult(view->AddGeometry(ditto));
    return ditto;
  }
};

}  // namespace

QEL_BIND(DfDrwGeometry, QelIDrwGeometry, GeometryExt);
QEL_BIND(DfDrwGeometry, QelI2DGeoVisu, GeometryVisu);
QEL_BIND(DfDrwDitto, QelI2DDitto, DittoExt);
QEL_BIND(DfDrwDitto, QelIDrwLinkTarget, DittoExt);
QEL_BIND(DfDrwDitto, QelI2DGeoVisu, DittoVisu);
// Bound to the base type of views, so the factory's `this` converts to the view that receives the
// new geometry.
QEL_BIND(kViewBaseType, QelIDrwGeometryFactory, GeometryFactory);
