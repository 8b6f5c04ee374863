// Parts in space as generated views show them: connectors on their cells, the axis system and link
// of a view, breaks, and sketch geometry in the plane of a view.

#include "platform/drafting/DrawingModel.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDftGenView.h"
#include "platform/drafting/QelIDrwGeometry.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/visu/Qel2DCustomRep.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "platform/visu/QelIModelEvents.h"
#include "platform/visu/QelVisuToolboxes.h"

namespace {

constexpr char kConnectorType[] = "DrwConnector";
constexpr char kLinkType[] = "DrwViewLink";
constexpr char kSketchType[] = "DrwSketchGeometry";

// Of views: origin and three axes; the link object; the break; the generation state.
const QelAttrKey kAxis = QelISpecAttrKey::Intern("AxisSystem", kQelRealListAttr);
const QelAttrKey kLink = QelISpecAttrKey::Intern("ViewLink", kQelChildAttr);
const QelAttrKey kBreakAt = QelISpecAttrKey::Intern("BreakAt", kQelRealAttr);
const QelAttrKey kBreakLength = QelISpecAttrKey::Intern("BreakLength", kQelRealAttr);
const QelAttrKey kGenerationState = QelISpecAttrKey::Intern("GenerationState", kQelIntegerAttr);
// Of links and connectors: three rows and a translation.
const QelAttrKey kPlacement = QelISpecAttrKey::Intern("Placement", kQelRealListAttr);
// Of links: the object of the model that the view is generated from.
const QelAttrKey kModelObject = QelISpecAttrKey::Intern("ModelObject", kQelReferenceAttr);
// Of connectors.
const QelAttrKey kCntrType = QelISpecAttrKey::Intern("ConnectorType", kQelIntegerAttr);
const QelAttrKey kIsEdge = QelISpecAttrKey::Intern("IsEdge", kQelBooleanAttr);
const QelAttrKey kCellPoints = QelISpecAttrKey::Intern("CellPoints", kQelRealListAttr);

[[maybe_unused]] const QelLateType* const kTypes[] = {
    &QelLateType::Extend(kViewBaseType,
                         {{kAxis}, {kLink}, {kBreakAt}, {kBreakLength}, {kGenerationState}}),
    &QelLateType::Define(kLinkType, "", kQelDraftCatalog, {{kPlacement}, {kModelObject}}),
    &QelLateType::Define(kConnectorType, "", kQelDraftCatalog,
                         {{kCntrType}, {kPlacement}, {kIsEdge}, {kCellPoints}}),
    &QelLateType::Define(kSketchType, DfDrwGeometry, kQelDraftCatalog),
};

QelRawColldouble ToDoubles(const QelMathTransformation3D& t) {
  QelRawColldouble values;
  for (const QelMathVector& v : {t.GetRow(0), t.GetRow(1), t.GetRow(2), t.GetTranslation()}) {
    values.Append(v.x);
    values.Append(v.y);
    values.Append(v.z);
  }
  return values;
}

QelMathVector VectorAt(const QelRawColldouble& values, int number) {
  return {values[3 * number - 2], values[3 * number - 1], values[3 * number]};
}

std::optional<QelMathTransformation3D> ToTransformation(const QelRawColldouble& values) {
  constexpr int kSize = 12;
  if (values.Size() != kSize) return std::nullopt;
  return QelMathTransformation3D(VectorAt(values, 1), VectorAt(values, 2), VectorAt(values, 3),
                                 VectorAt(values, 4));
}

/// What a view needs to show a point of the model.
struct Projection {
  QelMathTransformation3D toAxis;
  double breakAt = 0;
  double breakLength = 0;

  QelMathPoint2D Apply(const QelMathPoint& model) const {
    const QelMathPoint local = toAxis.Apply(model);
    QelMathPoint2D shown{local.x, local.y};
    if (breakLength > 0 && shown.x > breakAt) shown.x = std::max(breakAt, shown.x - breakLength);
    return shown;
  }
};

QelMathAxis AxisOf(const QelISpecAttrAccess& view) {
  const QelRawColldouble values = view.GetDoubles(kAxis);
  if (values.Size() != 12) return QelMathOIJK;
  return {QelMathPoint{} + VectorAt(values, 1), VectorAt(values, 2), VectorAt(values, 3),
          VectorAt(values, 4)};
}

std::optional<QelMathTransformation3D> LinkPlacementOf(const QelISpecAttrAccess& view) {
  const QelISpecAttrAccess_var link = view.GetSpecObject(kLink);
  return link ? ToTransformation(link->GetDoubles(kPlacement)) : std::nullopt;
}

// The view shows the model as its link object sees it, in the view's axis system.
Projection ProjectionOf(const QelBaseUnknown_var& element) {
  const QelISpecAttrAccess_var view = QelDftModelToolbox::FindView(element);
  if (!view) return {};
  QelMathTransformation3D toAxis = QelMathTransformation3D::BetweenAxes(QelMathOIJK, AxisOf(*view))
                                       .Inverse()
                                       .value_or(QelMathTransformation3D());
  if (const auto link = LinkPlacementOf(*view)) {
    if (const auto inverse = link->Inverse()) toAxis = *inverse * toAxis;
  }
  return {toAxis, view->GetDouble(kBreakAt), view->GetDouble(kBreakLength)};
}

class AxisSystem : public virtual QelIMf3DAxisSystem {
  QEL_CLASS(AxisSystem, QelBaseUnknown);

 public:
  explicit AxisSystem(const QelMathAxis& axis) : axis_(axis) {}
  QelMathAxis GetAxis() override { return axis_; }

 private:
  QelMathAxis axis_;
};

class ConnectorExt : public FeatureExtension,
                     public virtual QelIDrwConnector,
                     public virtual QelIConnector,
                     public virtual QelI2DAssocSelection,
                     public virtual QelIDrwLinkTarget {
  QEL_CLASS(ConnectorExt, FeatureExtension);

 public:
  QelCntrType GetType() override { return QelCntrType{Attributes().GetInteger(kCntrType)}; }

  QelListValQelBaseUnknown_var ListElements() override {
    const std::vector<QelMathPoint> points = Points();
    QelListValQelBaseUnknown_var cells;
    if (Attributes().GetBoolean(kIsEdge)) {
      if (points.size() == 2) cells.Append(QelMake<QelEdge>(points[0], points[1]));
      return cells;
    }
    for (const QelMathPoint& point : points) cells.Append(QelMake<QelVertex>(point));
    return cells;
  }
  std::optional<QelMathTransformation3D> GetContext() override {
    return ToTransformation(Attributes().GetDoubles(kPlacement));
  }

  QelBaseUnknown_var Get3DElement() override {
    const QelListValQelBaseUnknown_var cells = ListElements();
    return cells.IsEmpty() ? nullptr : cells[1];
  }

  QelDrwShape GetShape() override {
    const Projection projection = ProjectionOf(this);
    const QelMathTransformation3D placement = GetContext().value_or(QelMathTransformation3D());
    std::vector<QelMathPoint2D> shown;
    for (const QelMathPoint& point : Points()) {
      shown.push_back(projection.Apply(placement.Apply(point)));
    }
    if (shown.empty()) return QelDrwShape::Point({});
    if (Attributes().GetBoolean(kIsEdge) && shown.size() == 2) {
      return QelDrwShape::Segment(shown[0], shown[1]);
    }
    return QelDrwShape::Point(shown[0]);
  }

 private:
  std::vector<QelMathPoint> Points() const {
    const QelRawColldouble values = Attributes().GetDoubles(kCellPoints);
    std::vector<QelMathPoint> points;
    for (int number = 1; 3 * number <= values.Size(); ++number) {
      points.push_back(QelMathPoint{} + VectorAt(values, number));
    }
    return points;
  }
};

/// Draws the edges of a part; its vertices are seen through them.
class ConnectorVisu : public QelExtIVisu {
  QEL_CLASS(ConnectorVisu, QelExtIVisu);

 public:
  QelRef<Qel2DRep> BuildRep() override {
    constexpr auto kAttributes = QelDftVisuToolbox::AttributesOf(QelDftVisuObjectType::Geometry);
    const QelDrwShape shape = QelIDrwLinkTarget_var(this)->GetShape();
    const auto rep = QelMake<Qel2DCustomRep>();
    if (shape.kind == QelDrwShape::Kind::Segment) {
      rep->Add<Qel2DLineGP>(kAttributes, shape.origin, shape.end);
    }
    rep->FitBoundingElement();
    return rep;
  }
};

class GenViewExt : public FeatureExtension,
                   public virtual QelIDftView,
                   public virtual QelIDftGenView,
                   public virtual QelIDftGenViewLinksAnalyzer,
                   public virtual QelIDftAxisSysteme,
                   public virtual QelISketch {
  QEL_CLASS(GenViewExt, FeatureExtension);

 public:
  QelIDftGenView_var GetGenView() override { return this; }
  QelBaseUnknown_var GetGeneratedView() override { return GetImpl(); }

  QelBaseUnknown_var GetLinkObject() override { return Attributes().GetSpecObject(kLink); }
  QelIMf3DAxisSystem_var GetAxisSystem() override {
    return QelMake<AxisSystem>(AxisOf(Attributes()));
  }

  QelResult GetAbsolutePosition(QelMathPoint& origin, QelMathVector& first,
                                QelMathVector& second) override {
    const QelMathAxis axis = AxisOf(Attributes());
    origin = axis.origin;
    first = axis.first;
    second = axis.second;
    return kQelOk;
  }

  void SetContext(std::unique_ptr<QelDftGenContext> context) override {
    context_ = std::move(context);
  }
  std::unique_ptr<QelDftGenContext> TakeContext() override { return std::move(context_); }
  QelResult GetTransformation(const QelBaseUnknown_var& link, int mode,
                              std::optional<QelMathTransformation3D>& transformation) override {
    constexpr int kPlacementInModel = 1;
    const QelBaseUnknown_var own = GetLinkObject();
    if (!context_ || mode != kPlacementInModel || !own || !own->IsEqual(link.Get())) {
      return kQelFail;
    }
    transformation = LinkPlacementOf(Attributes());
    return QelOkIf(transformation.has_value());
  }

  void SetAxis(const QelMathAxis& axis) override {
    QelRawColldouble values;
    for (const QelMathVector& v :
         {axis.origin - QelMathPoint{}, axis.first, axis.second, axis.third}) {
      values.Append(v.x);
      values.Append(v.y);
      values.Append(v.z);
    }
    QelIgnoreResult(Attributes().SetDoubles(kAxis, std::move(values)));
    AnnounceViewPlane(this);
    Redraw();
  }

  void SetLinkTransformation(const std::optional<QelMathTransformation3D>& placement) override {
    if (!placement) {
      QelIgnoreResult(Attributes().Unset(kLink));
    } else {
      const QelISpecAttrAccess_var link = NewLink();
      QelIgnoreResult(link->SetDoubles(kPlacement, ToDoubles(*placement)));
      QelIgnoreResult(Attributes().SetSpecObject(kLink, link));
    }
    Redraw();
  }

  void GenerateFrom(const QelBaseUnknown_var& model) override {
    QelISpecAttrAccess_var link = Attributes().GetSpecObject(kLink);
    if (!link) {
      link = NewLink();
      QelIgnoreResult(link->SetDoubles(kPlacement, ToDoubles(QelMathTransformation3D())));
      QelIgnoreResult(Attributes().SetSpecObject(kLink, link));
    }
    QelIgnoreResult(link->SetSpecObject(kModelObject, model));
    SetGenerationState(0);
    Redraw();
  }

  void SetGenerationState(int state) override {
    QelIgnoreResult(Attributes().SetInteger(kGenerationState, state));
  }

  void SetBreak(double x, double length) override {
    QelIgnoreResult(Attributes().SetDouble(kBreakAt, x));
    QelIgnoreResult(Attributes().SetDouble(kBreakLength, std::max(length, 0.0)));
    Redraw();
  }

  QelIDrwConnector_var ShowVertices(std::span<const QelMathPoint> vertices,
                                    const QelMathTransformation3D& placement) override {
    return NewConnector(std::vector(vertices.begin(), vertices.end()), false, placement);
  }
  QelIDrwConnector_var ShowEdge(const QelMathPoint& start, const QelMathPoint& end,
                                const QelMathTransformation3D& placement) override {
    return NewConnector({start, end}, true, placement);
  }

  QelBaseUnknown_var CreateSketchGeometry(const QelDrwShape& shape) override {
    const QelIDrwGeometry_var geometry =
        QelOsmSUHandler(*QelLateType::Find(kSketchType)).Instanciate(ContainerOf(GetImpl()));
    if (!geometry) return nullptr;
    geometry->SetShape(shape);
    QelIgnoreResult(QelIView_var(this)->AddGeometry(geometry));
    return geometry;
  }

 private:
  QelIDrwConnector_var NewConnector(const std::vector<QelMathPoint>& points, bool edge,
                                    const QelMathTransformation3D& placement) {
    const QelISpecAttrAccess_var connector =
        QelOsmSUHandler(*QelLateType::Find(kConnectorType)).Instanciate(ContainerOf(GetImpl()));
    if (!connector) return nullptr;
    QelIgnoreResult(connector->SetInteger(kCntrType, static_cast<int>(QelCntrType::Generated)));
    QelIgnoreResult(connector->SetBoolean(kIsEdge, edge));
    QelIgnoreResult(connector->SetDoubles(kPlacement, ToDoubles(placement)));
    QelRawColldouble values;
    for (const QelMathPoint& p : points) {
      values.Append(p.x);
      values.Append(p.y);
      values.Append(p.z);
    }
    QelIgnoreResult(connector->SetDoubles(kCellPoints, std::move(values)));
    QelIgnoreResult(QelIView_var(this)->AddGeometry(connector));
    return connector;
  }

  QelISpecAttrAccess_var NewLink() const {
    return QelOsmSUHandler(*QelLateType::Find(kLinkType)).Instanciate(ContainerOf(GetImpl()));
  }

  // What the view shows has moved: the elements and what follows them.
  void Redraw() {
    const QelIView_var view = this;
    for (const QelISpecObject_var& element : ListContents(*view)) {
      if (const QelI2DGeoVisu_var visu = element) visu->SetRepNotUpToDate();
      if (QelAnswers<QelIDrwConnector>(element))
        QelDfsVisuEventsToolbox::DispatchModify(element.Get());
    }
    QelDfsVisuEventsToolbox::DispatchModify(view.Get());
  }

  std::unique_ptr<QelDftGenContext> context_;
};

/// The element of the model that a view's link stands for.
class LinkExt : public FeatureExtension, public virtual QelIDftModelElement {
  QEL_CLASS(LinkExt, FeatureExtension);

 public:
  QelISpecObject_var GetModelObject() override { return Attributes().GetSpecObject(kModelObject); }
};

/// Sketch geometry lies in the plane of its view, at a depth along the view's third axis.
class SketchExt : public virtual QelIDrwLocalPointConverter, public virtual QelIDrwMarkupable {
  QEL_CLASS(SketchExt, QelBaseUnknown);

 public:
  QelResult ConvertTo3D(double x, double y, double depth, QelMathPoint& point) override {
    const QelISpecAttrAccess_var view = QelDftModelToolbox::FindView(this);
    if (!view) return kQelFail;
    const QelMathAxis axis = AxisOf(*view);
    point = axis.origin + axis.first * x + axis.second * y + axis.third * depth;
    return kQelOk;
  }
};

class Marker : public virtual IDMPoint2D, public virtual QelIDrawItem {
  QEL_CLASS(Marker, QelBaseUnknown);
};

}  // namespace

QEL_IMPLEMENTS(AxisSystem, QelIMf3DAxisSystem);
QEL_BIND(kConnectorType, QelIDrwConnector, ConnectorExt);
QEL_BIND(kConnectorType, QelIConnector, ConnectorExt);
QEL_BIND(kConnectorType, QelI2DAssocSelection, ConnectorExt);
QEL_BIND(kConnectorType, QelIDrwLinkTarget, ConnectorExt);
QEL_BIND(kConnectorType, QelI2DGeoVisu, ConnectorVisu);
QEL_BIND(kViewBaseType, QelIDftView, GenViewExt);
QEL_BIND(kViewBaseType, QelIDftGenView, GenViewExt);
QEL_BIND(kViewBaseType, QelIDftGenViewLinksAnalyzer, GenViewExt);
QEL_BIND(kViewBaseType, QelIDftAxisSysteme, GenViewExt);
QEL_BIND(kViewBaseType, QelISketch, GenViewExt);
QEL_BIND(kLinkType, QelIDftModelElement, LinkExt);
QEL_BIND(kSketchType, QelIDrwLocalPointConverter, SketchExt);
QEL_BIND(kSketchType, QelIDrwMarkupable, SketchExt);
QEL_BIND(DfDrwGeometry, IDMPoint2D, Marker);
QEL_BIND(DfDrwDitto, QelIDrawItem, Marker);

int GenerationStateOf(QelIView& view) {
  const QelISpecAttrAccess_var attributes = &view;
  return attributes ? attributes->GetInteger(kGenerationState) : 0;
}

QelCntrType QelCntrUtilities::GetCntrType(const QelBaseUnknown_var& connector) {
  const QelIDrwConnector_var asConnector = connector;
  return asConnector ? asConnector->GetType() : QelCntrType::None;
}

std::optional<QelMathTransformation3D> QelCntrUtilities::GiveContext(
    const QelIConnector_var& connector) {
  return connector ? connector->GetContext() : std::nullopt;
}

QelListValQelBaseUnknown_var QelCntrTopoUtilities::GetTopology(
    const QelBaseUnknown_var& connector) {
  const QelIConnector_var cells = connector;
  return cells ? cells->ListElements() : QelListValQelBaseUnknown_var();
}

QelResult QelAnnViewContAccessTool::ComputeCoordsInUnbreakView(const QelBaseUnknown_var& view,
                                                               const QelMathPoint2D& shown,
                                                               QelMathPoint2D& whole) {
  const QelISpecAttrAccess_var attributes = view;
  if (!attributes || !QelAnswers<QelIView>(view)) return kQelFail;
  whole = shown;
  const double at = attributes->GetDouble(kBreakAt);
  const double length = attributes->GetDouble(kBreakLength);
  if (length > 0 && shown.x > at) whole.x += length;
  return kQelOk;
}
