#pragma once

#include "platform/annotation/QelIDftAnnotation.h"

class QelIDftTextRange;

/// The late type of a tolerance frame.
inline constexpr char DfDftGDT[] = "DftGDT";

/// The tolerance characteristic of a row of a frame, as stored.
enum class QelDftGDTToleranceType : int {
  None = 0,
  Straightness = 1,
  Flatness = 2,
  Circularity = 3,
  Cylindricity = 4,
  LineProfile = 5,
  SurfaceProfile = 6,
  Angularity = 7,
  Perpendicularity = 8,
  Parallelism = 9,
  Position = 10,
  Concentricity = 11,
  Symmetry = 12,
  CircularRunout = 13,
  TotalRunout = 14,
};
inline constexpr int kQelDftGDTToleranceTypeCount = 15;

/// The public interface of a tolerance frame (feature control frame): rows of boxes, each row with
/// a tolerance characteristic, and a text above and one below the frame. Rows count from 1, boxes
/// from 0; row 0 addresses the upper text (box 0) and the lower text (box 1). A text range handed
/// out leaves with one reference, which the caller releases; the output is emptied first.
class QelIDftGDT : public virtual QelIDftAnnotation {
  QEL_INTERFACE(QelIDftGDT, QelIDftAnnotation);

 public:
  virtual QelResult GetNbRows(int* count) = 0;
  /// The row's number of boxes minus one: -1 for a row without boxes.
  virtual QelResult GetNbBoxes(int row, int* count) = 0;
  /// The row's tolerance characteristic, 0 to 14 (`QelDftGDTToleranceType`).
  virtual QelResult GetToleranceType(int row, int* type) = 0;
  /// Sets the characteristic of a row, appends a row after the last defined one, or removes a row
  /// that is left with neither symbol nor boxes.
  virtual QelResult SetToleranceType(int row, int type) = 0;
  virtual QelResult GetTextRange(int row, int box, QelIDftTextRange** range) = 0;
  /// Makes sure that the row has its box 0, and hands out that box's range.
  virtual QelResult AddRow(int row, QelIDftTextRange** range) = 0;
  /// Appends box `box` (the row's present number of boxes) when it does not exist yet, and hands
  /// out its range.
  virtual QelResult InsertBox(int row, int box, QelIDftTextRange** range) = 0;
  /// Keeps boxes 0 to box - 1 of the row.
  virtual QelResult TruncateRow(int row, int box) = 0;
  /// The anchor position, 1 to 9 by columns from the top left; 1 with `kQelFalse` when unset.
  virtual QelResult GetAnchorPosition(int* position) = 0;
  virtual QelResult SetAnchorPosition(int position) = 0;
};
using QelIDftGDT_var = QelHandle<QelIDftGDT>;
