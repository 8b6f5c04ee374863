#pragma once

#include "platform/annotation/QelIDftAnnotation.h"
#include "platform/system/QelUnicodeString.h"

class QelIDftTextProperties;
class QelIDftTextRange;

/// The late type of a welding symbol, and the startup that new ones are made from.
inline constexpr char DfDrwWelding[] = "DrwWelding";

/// The public interface of a welding symbol: a reference line with up to three weld symbols, their
/// contours and a finish on each of its two sides, the texts around them and a tail.
///
/// Sides are 1 and 2, positions 1 to 3; any other gives `kQelInvalidArg` and changes nothing.
/// Symbols count from 0 ("NoWelding") to 34, contours from 0 to 5, finishes from 0 to 11; a name
/// that is not known stands for 0, a number that is not known reads as "NoWelding". Texts count
/// from 1: 1 and 2 the size and length of side 1, 3 the reference text at the tail, 4 and 5 the
/// size and length of side 2, 6 to 15 further texts of both sides. An output is written only on
/// success; a range or properties handed out leave with one reference.
class QelIDftWelding : public virtual QelIDftAnnotation {
  QEL_INTERFACE(QelIDftWelding, QelIDftAnnotation);

 public:
  /// Symbol 21 ("SpotJIS") is kept on both sides of the line at once.
  virtual QelResult SetSymbol(int symbol, int side, int position) = 0;
  virtual QelResult SetSymbolName(QelUnicodeString name, int side, int position) = 0;
  virtual QelResult GetSymbol(int* symbol, int side, int position) = 0;
  /// "NoWelding" also when the read fails.
  virtual QelResult GetSymbolName(QelUnicodeString& name, int side, int position) = 0;
  virtual QelResult SetContour(int contour, int side, int position) = 0;
  virtual QelResult SetContourName(QelUnicodeString name, int side, int position) = 0;
  virtual QelResult GetContour(int* contour, int side, int position) = 0;
  virtual QelResult GetContourName(QelUnicodeString& name, int side, int position) = 0;
  virtual QelResult SetFinish(int finish, int side) = 0;
  virtual QelResult SetFinishName(QelUnicodeString name, int side) = 0;
  virtual QelResult GetFinish(int* finish, int side) = 0;
  virtual QelResult GetFinishName(QelUnicodeString& name, int side) = 0;
  /// 0 draws side 1 above the reference line, any other value side 2. Values are 0 to 255.
  virtual QelResult SetSideSwap(int swap) = 0;
  virtual QelResult GetSideSwap(int* swap) = 0;
  /// The side of the dashed identification line: 0 up, 1 down. Values are 0 to 255.
  virtual QelResult SetIdentificationLine(int side) = 0;
  virtual QelResult GetIdentificationLine(int* side) = 0;
  /// Mode 0 copies the filled side's first symbol, its contour, size and length onto the other
  /// side; other modes are refused.
  virtual QelResult MakeSymmetric(int mode) = 0;
  /// 0 symmetric, 1 the same symbol with other sizes, 2 other symbols, 3 unknown.
  virtual QelResult GetSymmetry(int* state) = 0;
  virtual QelResult GetTextRange(int index, QelIDftTextRange** range) = 0;
  virtual QelResult GetTextProperties(QelIDftTextProperties** properties) = 0;
  /// Not provided.
  virtual QelResult ReservedOperation(int first, int second) = 0;
  /// 1 draws the tail even without a reference text. Values are 0 to 255.
  virtual QelResult SetForcedTail(int forced) = 0;
  virtual QelResult GetForcedTail(int* forced) = 0;
  /// Whether the welds of the two sides are staggered.
  virtual QelResult SetStaggered(bool staggered) = 0;
  virtual bool IsStaggered() = 0;
};
using QelIDftWelding_var = QelHandle<QelIDftWelding>;
