#pragma once

#include "Glossmark.h"
#include "QelIAnnCallout.h"

#include "platform/drafting/QelDrwGenericFactory.h"
#include "platform/math/QelMath2D.h"

/// Which definitions a callout factory takes.
enum class QelAnnCalloutDefinitions : int { NotMultiPlane, MultiPlane, Any };

/// What tells one callout factory from another: a row of the table below.
struct QelAnnCalloutFactoryRow {
  std::string_view startup;
  std::string_view styleType;
  QelAnnCalloutDefinitions definitions;
  /// Whether the caller's two points give the ends; else the startup's stay.
  bool placesEnds;
  /// The text attach mode under JIS; ISO, ASME and ANSI take 1.
  int jisTextAttachMode;
};

inline constexpr QelAnnCalloutFactoryRow kSectionCalloutFactory{
    "AnnSectionCallout", "SectionCallout", QelAnnCalloutDefinitions::NotMultiPlane, true, 2};
inline constexpr QelAnnCalloutFactoryRow kMultiPlaneSectionCalloutFactory{
    "AnnMultiPlaneSectionCallout", "SectionCallout", QelAnnCalloutDefinitions::MultiPlane, false,
    2};
inline constexpr QelAnnCalloutFactoryRow kProjectionCalloutFactory{
    "AnnProjectionCallout", "ProjectionCallout", QelAnnCalloutDefinitions::NotMultiPlane, true, 3};
inline constexpr QelAnnCalloutFactoryRow kUnplacedProjectionCalloutFactory{
    "AnnProjectionCallout", "ProjectionCallout", QelAnnCalloutDefinitions::Any, false, 3};

/// Creates a callout in the view that is its context, for one call: the startup of its row with
/// its two texts, linked to the definition, styled, placed by the standard and built. A failure
/// leaves no feature behind.
class GLOSSMARK_API QelAnnCalloutFactory : public QelDrwGenericFactory {
 public:
  QelAnnCalloutFactory(QelBaseUnknown* view, const QelAnnCalloutFactoryRow& row)
      : QelDrwGenericFactory(view), row_(row) {}

  /// `definition` answers `QelIDrwCalloutSpec`; the points, x and y each, are refused when null.
  /// The output is emptied first.
  QelResult CreateCallout(QelBaseUnknown* definition, const double first[2], const double second[2],
                          QelIAnnCallout_var& callout);
  /// The same with both points at the origin, for the rows that ignore them.
  QelResult CreateUnplacedCallout(QelBaseUnknown* definition, QelIAnnCallout_var& callout);

 protected:
  QelResult ApplyStyle(const QelISpecObject_var& feature) override;
  QelResult Aggregate(const QelISpecObject_var& feature) override;
  Startup GetInitSUH() const override;

 private:
  /// Stamps, marks and aggregates the new feature, and gives it its texts.
  QelResult Prepare(const QelISpecObject_var& feature);
  /// Links it to the definition, and places its ends.
  QelResult Link(const QelISpecObject_var& feature, QelBaseUnknown* definition,
                 QelMathPoint2D first, QelMathPoint2D second) const;
  /// Activates, styles and builds it; fails when the build reports an error.
  QelResult Finish(const QelISpecObject_var& feature);
  bool IsDefinitionValid(QelBaseUnknown* definition) const;
  QelResult SetDefinitionParameters(const QelISpecObject_var& callout, QelMathPoint2D first,
                                    QelMathPoint2D second) const;
  QelResult ApplyTextPositioningMode(const QelISpecObject_var& callout) const;

  const QelAnnCalloutFactoryRow& row_;
};
