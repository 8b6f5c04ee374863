#pragma once

#include "QelDrwAnnotationComponentExt.h"

#include "platform/annotation/QelIDrwGDT.h"

class QelIDftGDT;

/// The main extension of a tolerance frame: an annotation component whose rep moves without a new
/// layout, whose box and leader anchors come from a frame laid out for the asking, and which also
/// answers the earlier interface of frames, through the frame's current interfaces.
class GLOSSMARK_API QelDrwGDTExt : public QelDrwAnnotationComponentExt, public virtual QelIDrwGDT {
  GLOSSMARK_CLASS(QelDrwGDTExt, QelDrwAnnotationComponentExt);

 public:
  QelResult Build() override;
  using QelDrwAnnotation::Move;
  using QelDrwAnnotationComponentExt::GetType;
  /// Moves the position, the associative position and the leaders' orientations, and tells the
  /// display, which shifts the rep as it is.
  void Move(double dx, double dy) override;
  /// Four (0, 0) corners when the frame cannot be laid out.
  void GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight, QelMathPoint2D& upperLeft,
                  QelMathPoint2D& upperRight) override;
  QelResult SetTextBoxDisplay(QelDftTextBoxDisplay display) override;
  QelResult GetTextBoxDisplay(QelDftTextBoxDisplay& display) override;

  /// The leader takes the frame's colour; one without graphic properties is not added.
  void AddLeader(const QelIDrwLeader_var& leader) override;
  /// In view coordinates, in the order of the anchor indices; each code is 1.
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override;
  /// From 1; an index above the count gives the last point.
  QelMathPoint2D GetLeaderAnchorPoint(int index) override;
  QelResult GetAnchorDeltasAndVectors(QelRawColldouble& deltas,
                                      QelList<QelMathDirection2D>& vectors) override;

  // The earlier interface.
  int GetNbRow() override;
  int GetNbBox(int row) override;
  void SetType(int row, int type) override;
  /// A row without characteristic that is given nothing is removed.
  void SetValue(int row, QelDrwGDTValueType type, const QelUnicodeString& value,
                QelDrwGDTModifier modifier) override;
  /// Writes the box after the last, up to box 3, which is rewritten once the row has four.
  void AppendBox(int row, const QelUnicodeString& value, QelDrwGDTModifier modifier) override;
  void SetString(int row, int box, const QelUnicodeString& value,
                 QelDrwGDTModifier modifier) override;
  void Truncate(int row, int box) override;
  int GetType(int row) override;
  void GetValue(int row, QelDrwGDTValueType& type, QelUnicodeString& value,
                QelDrwGDTModifier& modifier) override;
  void GetString(int row, int box, QelUnicodeString& value, QelDrwGDTModifier& modifier) override;
  void GetAnchor(int& h, int& v) override;
  void SetAnchor(int h, int v) override;

 private:
  enum class NewBox { AsRow, Appended };
  void WriteBox(int row, int box, const QelUnicodeString& text, NewBox creation);
  QelUnicodeString ReadBox(int row, int box);
};
