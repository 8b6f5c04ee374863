#pragma once

#include "QelDrwSimpleTextDummyAdapter.h"

/// The text of a coordinate dimension: two or three lines that its build writes, "X = ", "Y = "
/// and "Z = " each followed by a value. It takes no links, does not wrap, fixes its line spacing
/// and character spacing, and keeps its anchor codes between 11 and 19.
class GLOSSMARK_API QelDrwCoordDimensionExt : public QelDrwSimpleTextDummyAdapter {
  GLOSSMARK_CLASS(QelDrwCoordDimensionExt, QelDrwSimpleTextDummyAdapter);

 public:
  /// One anchor, at the centre of the text box, of code 1. The lists lose what they held.
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override;

  /// Line 1 to 3 of the text. A line that is empty or missing is a range of no characters, beyond
  /// the end of the text. Writing through it replaces the whole text, until the next build.
  QelIDrwSubText_var GetSubText(int index) override;

  QelResult GetAnnotationTypeName(QelUnicodeString& name);

 protected:
  QelResult CheckTextProperty(QelDrwTextProperty property, int start, int end) override;
  QelResult CheckTextParameter(QelDrwTextParameter parameter) override;
  QelResult CheckString(const QelUnicodeString& text, int start, int end) override;
  QelResult CheckAnchorPointToSet(int& code) override;
  QelResult CheckStoredAnchorPoint(int& code) override;
};
