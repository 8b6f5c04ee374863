#pragma once

#include "platform/object/QelObject.h"

enum class QelSymbolType : int;

enum class DftArrowExtremity : int { Tail = 0, Head = 1 };

/// The public interface of an arrow: a polyline from the head, point 1, to the tail, with a symbol
/// at each end. Gaps are as in `QelIDrwLeader`; buffers are for the caller to `free`.
class QelIDftArrow : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDftArrow, QelBaseUnknown);

 public:
  virtual QelResult GetSymbolType(QelSymbolType* type, DftArrowExtremity extremity) = 0;
  virtual QelResult SetSymbolType(QelSymbolType type, DftArrowExtremity extremity) = 0;

  virtual QelResult GetNbPoints(int* count) = 0;
  virtual QelResult AddPoint(int after, const double point[2]) = 0;
  /// 0 removes every point.
  virtual QelResult RemovePoint(int index) = 0;
  virtual QelResult SetPoint(int index, const double point[2]) = 0;
  /// x and y of each point.
  virtual QelResult GetPoints(double** coordinates, int* count) = 0;
  virtual QelResult GetPoint(int index, double point[2]) = 0;

  /// Ties an end to the point of the element that is nearest to `point`.
  virtual QelResult SetPointedElement(QelBaseUnknown* element, const double point[2],
                                      DftArrowExtremity extremity) = 0;
  virtual QelResult GetPointedElement(QelBaseUnknown** element, DftArrowExtremity extremity) = 0;

  virtual QelResult AddGap(const double first[2], const double second[2]) = 0;
  /// 0 removes every gap.
  virtual QelResult RemoveGap(int index) = 0;
  virtual QelResult GetNbGaps(int* count) = 0;
  virtual QelResult GetGaps(double** values, int* count) = 0;

  /// Whether the symbols grow with the scale of the view.
  virtual QelResult GetScaleOnExtremities(bool& scaled) = 0;
  virtual QelResult SetScaleOnExtremities(bool scaled) = 0;
};
using QelIDftArrow_var = QelHandle<QelIDftArrow>;
