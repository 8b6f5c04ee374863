#pragma once

// The small features that stand at the right end of the rows of a tolerance frame: adjacent
// indicators (a symbol in a box between two shapes, with an optional caption) and inline
// indications (a caption). The library implements the indicators and their models; the platform
// keeps them in the frame, row by row.

#include <string_view>

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/object/QelObject.h"

inline constexpr char DfAnnAdjacentIndicator[] = "AnnAdjacentIndicator";
inline constexpr char DfAnnIntersectionPlaneIndicator[] = "AnnIntersectionPlaneIndicator";
inline constexpr char DfAnnOrientationPlaneIndicator[] = "AnnOrientationPlaneIndicator";
inline constexpr char DfAnnCollectionPlaneIndicator[] = "AnnCollectionPlaneIndicator";
inline constexpr char DfAnnDirectionFeatureIndicator[] = "AnnDirectionFeatureIndicator";
inline constexpr char DfAnnInlineIndication[] = "AnnInlineIndication";

/// The kind of an adjacent indicator, as its type code; the codes are bits.
enum class QelAnnAdjacentIndicatorType : int {
  IntersectionPlane = 1,
  OrientationPlane = 2,
  CollectionPlane = 4,
  DirectionFeature = 8,
};

/// An adjacent indicator: the shapes of its kind around a symbol, and an optional caption.
class QelIAnnAdjacentIndicator : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnAdjacentIndicator, QelBaseUnknown);

 public:
  virtual QelResult GetCaption(QelUnicodeString& caption) = 0;
  /// Also shows the caption.
  virtual QelResult SetCaption(const QelUnicodeString& caption) = 0;
  /// The output must arrive empty and leaves with one reference. Also shows the caption.
  virtual QelResult GetCaptionTextRange(QelIDftTextRange** range) = 0;
  virtual QelResult GetType(QelAnnAdjacentIndicatorType* type) = 0;
  /// A symbol tag such as "<PARALLEL>", empty for none.
  virtual QelResult GetSymbol(QelUnicodeString& tag) = 0;
  virtual QelResult SetSymbol(const QelUnicodeString& tag) = 0;
  virtual QelResult GetHasCaption(QelBoolean* shown) = 0;
  virtual QelResult RemoveCaption() = 0;
  virtual QelResult AddCaption() = 0;
};
using QelIAnnAdjacentIndicator_var = QelHandle<QelIAnnAdjacentIndicator>;

/// An inline indication: a caption at the end of a row.
class QelIAnnInlineIndication : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnInlineIndication, QelBaseUnknown);

 public:
  virtual QelResult GetCaption(QelUnicodeString& caption) = 0;
  virtual QelResult SetCaption(const QelUnicodeString& caption) = 0;
  /// The output must arrive empty and leaves with one reference.
  virtual QelResult GetCaptionTextRange(QelIDftTextRange** range) = 0;
  /// An indication always shows its caption: nothing to do.
  virtual QelResult AddCaption() = 0;
};
using QelIAnnInlineIndication_var = QelHandle<QelIAnnInlineIndication>;

/// The stored data of an inline indication.
class QelIAnnInlineIndicationModel : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnInlineIndicationModel, QelBaseUnknown);

 public:
  /// The caption's rich text; empty without attributes.
  virtual QelUnicodeString GetCaption() = 0;
  virtual QelResult SetCaption(const QelUnicodeString& caption) = 0;
  /// A new range over the whole caption, or none.
  virtual QelIDftTextRange_var GetCaptionTextRange() = 0;
};
using QelIAnnInlineIndicationModel_var = QelHandle<QelIAnnInlineIndicationModel>;

/// The stored data of an adjacent indicator.
class QelIAnnAdjacentIndicatorModel : public virtual QelIAnnInlineIndicationModel {
  QEL_INTERFACE(QelIAnnAdjacentIndicatorModel, QelIAnnInlineIndicationModel);

 public:
  /// The index of the symbol tag, from 1; 0 for none and -1 without attributes.
  virtual int GetSymbol() = 0;
  virtual QelResult SetSymbol(int index) = 0;
  /// 0 without attributes.
  virtual QelBoolean GetHasCaption() = 0;
  virtual QelResult SetHasCaption(QelBoolean shown) = 0;
};
using QelIAnnAdjacentIndicatorModel_var = QelHandle<QelIAnnAdjacentIndicatorModel>;

/// The indicators of a tolerance frame, row by row; rows count from 1, as those of the frame, and
/// indicators from 1 within a row. A feature handed out is one of the frame's parts.
class QelIAnnIndicatorSet : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnIndicatorSet, QelBaseUnknown);

 public:
  /// That of the frame.
  virtual QelResult GetNbRows(int* count) = 0;
  /// `kQelInvalidArg` for a row that the frame does not have.
  virtual QelResult GetNbAdjacentIndicators(int row, int* count) = 0;
  virtual QelResult GetAdjacentIndicator(int row, int index, QelBaseUnknown_var& indicator) = 0;
  /// Empty, with `kQelFalse`, for a row without indication.
  virtual QelResult GetInlineIndication(int row, QelBaseUnknown_var& indication) = 0;

  /// Appends to a row an indicator of one of the four late types of adjacent indicators.
  virtual QelResult AddAdjacentIndicator(int row, std::string_view lateType,
                                         QelBaseUnknown_var& indicator) = 0;
  /// Gives a row its inline indication; a row that has one keeps it.
  virtual QelResult AddInlineIndication(int row, QelBaseUnknown_var& indication) = 0;
};
using QelIAnnIndicatorSet_var = QelHandle<QelIAnnIndicatorSet>;

struct QEL_API QelAnnIndicatorServices {
  /// Appends the caption ranges of every indicator and indication of the frame, row by row. Each
  /// holds one reference. Answers `kQelFail` for an object without indicator set.
  static QelResult RetrieveTextRanges(const QelBaseUnknown_var& frame,
                                      QelList<QelIDftTextRange_var>& ranges);
};
