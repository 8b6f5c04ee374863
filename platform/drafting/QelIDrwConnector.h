#pragma once

// What a view shows of a part in space: connectors, which tie elements of the view to cells of the
// part, and the cells themselves.

#include <optional>

#include "platform/drafting/QelIDrwLinkTarget.h"
#include "platform/math/QelMathAxis.h"

/// A cell of a part: a vertex or an edge. Cells are plain objects, made for whoever asks.
class QEL_API QelCell : public QelBaseUnknown {
  QEL_CLASS(QelCell, QelBaseUnknown);
};

class QEL_API QelVertex : public QelCell {
  QEL_CLASS(QelVertex, QelCell);

 public:
  explicit QelVertex(std::optional<QelMathPoint> point = std::nullopt) : point_(point) {}
  /// In the coordinates of the part; none for a vertex that lost its geometry.
  std::optional<QelMathPoint> GetPoint() const { return point_; }

 private:
  std::optional<QelMathPoint> point_;
};

class QEL_API QelEdge : public QelCell {
  QEL_CLASS(QelEdge, QelCell);

 public:
  QelEdge(const QelMathPoint& start, const QelMathPoint& end) : start_(start), end_(end) {}
  const QelMathPoint& GetStart() const { return start_; }
  const QelMathPoint& GetEnd() const { return end_; }

 private:
  QelMathPoint start_;
  QelMathPoint end_;
};

/// The kinds of connector that `QelCntrUtilities::GetCntrType` tells apart.
enum class QelCntrType : int {
  None = 0,
  /// On an element drawn in the view itself.
  Drawn = 1,
  /// On a cell of a part that the view is generated from.
  Generated = 3,
};

/// A connector as a feature of the view. It answers `QelIDrwLinkTarget` with its cells as the view
/// shows them, `QelIConnector`, and `QelI2DAssocSelection`.
class QelIDrwConnector : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwConnector, QelBaseUnknown);

 public:
  virtual QelCntrType GetType() = 0;
};
using QelIDrwConnector_var = QelHandle<QelIDrwConnector>;

/// What a connector designates.
class QelIConnector : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIConnector, QelBaseUnknown);

 public:
  /// The cells, made anew at each call.
  virtual QelListValQelBaseUnknown_var ListElements() = 0;
  /// Where the part stands in the model; none when it stands at its own origin.
  virtual std::optional<QelMathTransformation3D> GetContext() = 0;
};
using QelIConnector_var = QelHandle<QelIConnector>;

struct QEL_API QelCntrUtilities {
  /// `None` for anything that is no connector.
  static QelCntrType GetCntrType(const QelBaseUnknown_var& connector);
  /// The placement of the part that the connector reaches, when there is one.
  static std::optional<QelMathTransformation3D> GiveContext(const QelIConnector_var& connector);
};

struct QEL_API QelCntrTopoUtilities {
  /// The cells that the feature of a connector designates; none for any other feature, or a
  /// connector whose part is gone.
  static QelListValQelBaseUnknown_var GetTopology(const QelBaseUnknown_var& connector);
};

// What the user may point at when placing an annotation.

/// A selection of an element in space, through the view that shows it.
class QelI2DAssocSelection : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelI2DAssocSelection, QelBaseUnknown);

 public:
  virtual QelBaseUnknown_var Get3DElement() = 0;
};
using QelI2DAssocSelection_var = QelHandle<QelI2DAssocSelection>;

/// Marks an element that is drawn in a view by its own means.
class QelIDrawItem : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrawItem, QelBaseUnknown);
};

/// Marks an element that annotations may mark up in place.
class QelIDrwMarkupable : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwMarkupable, QelBaseUnknown);
};

/// Marks a point, segment or circle of the drawing, which lies in the plane of its view.
class IDMPoint2D : public virtual QelBaseUnknown {
  QEL_INTERFACE(IDMPoint2D, QelBaseUnknown);
};

/// An element that lies in a plane of the model: it turns its local coordinates, and a depth along
/// the normal of the plane, into a point of the model.
class QelIDrwLocalPointConverter : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIDrwLocalPointConverter, QelBaseUnknown,
                         "0601196F-14A9-4FF1-99FF-BB88268CE738");

 public:
  virtual QelResult ConvertTo3D(double x, double y, double depth, QelMathPoint& point) = 0;
};
using QelIDrwLocalPointConverter_var = QelHandle<QelIDrwLocalPointConverter>;
