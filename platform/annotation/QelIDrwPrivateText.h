#pragma once

#include "platform/annotation/QelAnnotationCodes.h"
#include "platform/annotation/QelDrwTextProperty.h"
#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/math/QelMath2D.h"

class QelDrwTextExternalLinksInfos;
// The runs of a text are the implementation's; the platform only passes them on.
class QelDrwTextGroup;
class QelListPtrQelDrwTextGroup;

/// The kind of object that holds a text.
enum class QelDrwTextOwnerType : int {
  Unknown = 0,
  DressUp = 1,
  Table = 2,
  Callout = 3,
  Ditto = 4,
  Detail = 5,
  Other = 6,
};

/// The operations on a text that editors, displays and other annotations share. Positions are as
/// in `QelIDrwText`.
class QelIDrwPrivateText : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIDrwPrivateText, QelBaseUnknown);

 public:
  virtual QelResult SetEncodedString(const QelUnicodeString& encoded) = 0;
  virtual QelResult GetEncodedString(QelUnicodeString& encoded) = 0;
  /// Replaces a range by a copy of the run.
  virtual QelResult InsertTextGroup(const QelDrwTextGroup* run, int start, int end) = 0;
  /// The text's own runs, valid until its next edit. Their fonts and colours are those of the
  /// shared header group until another text is read.
  virtual QelResult GetListOfGroup(QelListPtrQelDrwTextGroup*& runs) = 0;
  virtual QelResult UpdateAfterUndoRedo() = 0;
  /// Sets the current sub-string anew, so that its display follows the runs.
  virtual QelResult RefreshGunRep() = 0;
  /// Rewrites the fields linked to an object or, without one, all fields.
  virtual QelResult UpdateSemanticLinkFrom(const QelBaseUnknown_var& object) = 0;
  /// Drops the links that no field shows any more.
  virtual QelResult CleanVariables() = 0;
  /// Drops the cached runs.
  virtual QelResult CleanListOfGroup() = 0;
  /// Puts a parameter in the place of a linked one, given itself or by its index.
  virtual QelResult SwapVariable(const QelBaseUnknown_var& replacement,
                                 const QelBaseUnknown_var& replaced, int& variableIndex) = 0;
  /// The mirroring and the angle with which the text is shown. Angles are in radians.
  virtual QelResult ComputeMirrorMode(bool autoFlip, QelDrwMirrorCode mirroring, float angle,
                                      DftOrientationReference reference, float referenceAngle,
                                      QelDrwMirrorCode& shownMirroring, float& shownAngle) = 0;
  /// `owner` may be null.
  virtual QelResult GetOwnerType(QelDrwTextOwnerType& type, QelBaseUnknown_var* owner) = 0;
  /// Follows the changes and the deletion of the object at `index` of a list attribute.
  virtual QelResult AddSubscriptionTo(QelISpecAttrAccess* access, QelAttrKey key, int index) = 0;
  virtual QelResult RemoveSubscriptionTo(QelISpecAttrAccess* access, QelAttrKey key, int index) = 0;
  /// The number of callbacks held on linked objects.
  virtual int IsConnected() = 0;
  virtual QelResult GetExternalLinksInfos(QelDrwTextExternalLinksInfos* infos) = 0;
  virtual QelResult GetVersion(int& version) = 0;
  /// Only the current version is accepted.
  virtual QelResult SetVersion(int version) = 0;
  /// Turns the fields of one linked object, or with 0 all fields, into plain text.
  virtual QelResult Isolate(int variableIndex) = 0;
  /// Replaces a range by a symbol of the standard.
  virtual QelResult SetSymbol(const QelUnicodeString& name, int start, int end) = 0;
  /// The corners of the frame, or of the text without one, in view coordinates.
  virtual QelResult GetFrameBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                                QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight) = 0;
  /// Obsolete.
  virtual QelResult CleanAppText() = 0;
  /// Solves the applicative keys for a sheet; without one, for the text's own.
  virtual QelResult UpdateValuesAppKey(const QelBaseUnknown_var& sheet) = 0;
  /// Multiplies a numeric property of every run.
  virtual QelResult ApplyScale(QelDrwTextProperty property, double factor) = 0;
};
using QelIDrwPrivateText_var = QelHandle<QelIDrwPrivateText>;
