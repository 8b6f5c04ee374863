#pragma once

#include <vector>

#include "Glossmark.h"

#include "platform/feature/QelISpecObject.h"
#include "platform/math/QelMath2D.h"

class CalloutDefinition;

/// The build of a callout: the vertices of its cutting line from the profile of its definition,
/// then its extremities, arrows and text positions. A geometry that cannot be computed sets the
/// build error status; the build still succeeds and ends with a modify event.
class GLOSSMARK_API QelAnnCalloutBuildAdapter : public virtual QelIBuild {
  GLOSSMARK_CLASS(QelAnnCalloutBuildAdapter, QelBaseUnknown);

 public:
  QelResult Build() override;

 protected:
  /// Computes the vertices and stores them; a computation that answers other than 0 stores
  /// nothing and is returned as it is.
  virtual QelResult BuildCuttingLine(const CalloutDefinition* profile);
  virtual QelResult ComputeCuttingLineVertices(const CalloutDefinition* profile,
                                               std::vector<QelMathPoint2D>& vertices) = 0;

 private:
  /// `BuildCuttingLine` on a new profile of the definition; the answer of `GetProfile` when it
  /// gives none.
  QelResult RebuildCuttingLine();
};

/// The vertices of a section or projection callout: two on the line of its cutting plane.
class GLOSSMARK_API QelEAnnMonoPlaneCalloutBuild : public QelAnnCalloutBuildAdapter {
  GLOSSMARK_CLASS(QelEAnnMonoPlaneCalloutBuild, QelAnnCalloutBuildAdapter);

 protected:
  QelResult ComputeCuttingLineVertices(const CalloutDefinition* profile,
                                       std::vector<QelMathPoint2D>& vertices) override;
};

/// The vertices of a multi-plane section callout: the profile's, projected onto the view.
class GLOSSMARK_API QelEAnnMultiPlaneCalloutBuild : public QelAnnCalloutBuildAdapter {
  GLOSSMARK_CLASS(QelEAnnMultiPlaneCalloutBuild, QelAnnCalloutBuildAdapter);

 public:
  /// Also serves a mono-plane callout whose definition has several planes.
  static QelResult ComputeMultiPlaneVertices(QelBaseUnknown* callout,
                                             const CalloutDefinition* profile,
                                             std::vector<QelMathPoint2D>& vertices);

 protected:
  QelResult ComputeCuttingLineVertices(const CalloutDefinition* profile,
                                       std::vector<QelMathPoint2D>& vertices) override;
};
