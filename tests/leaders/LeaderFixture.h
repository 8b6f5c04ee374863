#pragma once

#include <vector>

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelIAnnIsolate.h"
#include "platform/drafting/QelIDrwAssociativePosition.h"
#include "platform/system/QelBuffer.h"
#include "tests/support/TextFixture.h"

using Points = std::vector<QelMathPoint2D>;
using Values = std::vector<double>;
using DraftKeys = QelKeySetDraftCatalog;
using IsolationMode = QelIAnnIsolate::ModeToIsolate;

/// A point as the public interfaces take it.
struct XY {
  double coordinates[2];

  operator const double*() const { return coordinates; }
};

/// The version that every "LabelFrame", a label that is a tolerance frame, reports.
extern int labelFrameVersion;

/// Leaders on labels: annotations whose anchor point 1 is their position and points left, and whose
/// anchor point 2 lies 20 further and points right. Their deltas start at 0.
class LeaderFixture : public TextFixture {
 protected:
  QelIDrwAnnotationComponent_var NewLabel(QelMathPoint2D position,
                                          std::string_view lateType = "Label") const;
  static QelIDrwLeader_var AddLeader(const QelIDftElementWithLeader_var& carrier,
                                     const Points& points, int anchor = 0);

  static void Reshape(const QelIDrwGeometry_var& segment, QelMathPoint2D start,
                      QelMathPoint2D end) {
    segment->SetShape(QelDrwShape::Segment(start, end));
  }
  static void Build(const QelISpecObject_var& feature) { feature->Build(); }
  static Points PointsOf(const QelIDrwLeader_var& leader) { return leader->GetPoints().Items(); }
  static Values GapsOf(const QelIDrwLeader_var& leader);
  static double DeltaOf(const QelIDftElementWithLeader_var& label, int anchor);
  int CountOf(std::string_view lateType) const {
    return document.Container()->ListMembers(lateType).Size();
  }

  QelIDrwAnnotationComponent_var label = NewLabel({50, 30});
};
