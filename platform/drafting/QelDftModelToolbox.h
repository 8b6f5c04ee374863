#pragma once

// Ways about a drawing. Each operation takes any part of a feature, or none.

#include "platform/drafting/QelIDrawing.h"

struct QEL_API QelDftModelToolbox {
  /// Runs the feature's own `LifeCycleObject::remove`.
  static void DeleteSpec(const QelBaseUnknown_var& feature) { QelDeleteFeature(feature); }
  /// Deletes several at once, views among them. The observers of a sheet's views hear of each view
  /// before any goes, and after all are gone.
  static void DeleteSpecs(const QelListValQelBaseUnknown_var& features);
  /// Empty for a detail and for a view in space.
  static QelIDftViewMakeUp_var FindMakeup(const QelIView_var& view);
  /// The element itself when it is a view, else the nearest view among its fathers.
  static QelIView_var FindView(const QelBaseUnknown_var& element);
  /// The drawing of the document that a feature, or a container, belongs to.
  static QelIDrawing_var FindDrawing(const QelBaseUnknown_var& element);
};

struct QEL_API QelAnnModelToolbox {
  /// Sends the events of the drawing's sheets to the element's `QelISheetPageManager`, once however
  /// often it is called.
  static QelResult ConnectToSheet(const QelBaseUnknown_var& element);
  static QelResult DisconnectToSheet(const QelBaseUnknown_var& element);
  /// Has the element built when the scale, the angle or the mirroring of its view changes.
  static QelResult ConnectViewPositioning(const QelBaseUnknown_var& element);
  /// Tells the display that the component leaves it.
  static void DispatchDelete(const QelBaseUnknown_var& component);
  /// A component's model events stop reaching its father, until `ActivateComponent` connects them
  /// to the father it then has.
  static void DeactivateComponent(const QelBaseUnknown_var& component);
  static void ActivateComponent(const QelBaseUnknown_var& component);
};

struct QEL_API QelAnnViewContAccessTool {
  /// The container that holds the drawing of a feature's document.
  static QelIContainer_var GetDrwCont(const QelBaseUnknown_var& element);
  /// Empty without a standard.
  static std::string_view GetDrwStandardName(const QelBaseUnknown_var& element);
  /// Where a point of a broken view would lie if the view were whole. Fails for no view.
  static QelResult ComputeCoordsInUnbreakView(const QelBaseUnknown_var& view,
                                              const QelMathPoint2D& shown, QelMathPoint2D& whole);
};
