#pragma once

#include <type_traits>

#include "QelDrwAnnotationComponentExt.h"
#include "QelDrwLinkSubscriptions.h"
#include "QelDrwTextFrameContentServer.h"
#include "QelDrwTextRunCache.h"

#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"

class Qel2DBoundingBox;
class QelDrwCpxText2DBagRep;
class QelDrwTextLinks;
class QelIValue;
class QelIDftAnnDataFromStd;

/// The base of the main extension of every annotation that is built on a rich text. The text lies
/// in attributes of the feature; a kind derives from this class and overrides the hooks in which
/// it differs from a plain text.
///
/// The source is spread by topic over the files QelDrwTextAdapter*.cpp.
class GLOSSMARK_API QelDrwTextAdapter : public QelDrwAnnotationComponentExt,
                                        public virtual QelIDrwText,
                                        public virtual QelIDrwPrivateText {
  GLOSSMARK_CLASS(QelDrwTextAdapter, QelDrwAnnotationComponentExt);

 public:
  // Life and moves.

  QelResult ChangeComponentState(ComponentState from, ComponentState to,
                                 const QelSysChangeComponentStateContext* context) override;
  void Reset() override;
  /// Brings the fields up to date first. Always answers 0.
  QelResult Update(const QelBaseUnknown_var& context = {}) override;
  QelResult Build() override;
  using QelDrwAnnotationComponentExt::Move;
  /// Has the display shift its rep, unless the angle depends on the position.
  void Move(double dx, double dy) override;
  QelResult EquivMove(const QelMathTransformation2D& transformation) override;
  /// Always answers `kQelFail`, which its callers ignore.
  QelResult UpdateAfterUndoRedo() override;
  QelResult RefreshGunRep() override;
  QelResult GetOwnerType(QelDrwTextOwnerType& type, QelBaseUnknown_var* owner) override;

  // The string and its runs.

  QelResult GetEncodedString(QelUnicodeString& encoded) override;
  QelResult SetEncodedString(const QelUnicodeString& encoded) override;
  QelResult GetString(QelUnicodeString& text, int start, int end) override;
  /// A reversed range appends.
  QelResult SetString(const QelUnicodeString& text, int start, int end) override;
  QelResult SetTextProperty(QelDrwTextProperty property, int start, int end,
                            const QelUnicodeString& value) override;
  QelResult SetTextProperty(QelDrwTextProperty property, int start, int end, double value) override;
  QelResult SetTextProperty(QelDrwTextProperty property, int start, int end, int value) override;
  QelResult GetTextProperty(QelDrwTextProperty property, int start, int end,
                            QelUnicodeString& value, int& uniform) override;
  QelResult GetTextProperty(QelDrwTextProperty property, int start, int end, double& value,
                            int& uniform) override;
  QelResult GetTextProperty(QelDrwTextProperty property, int start, int end, int& value,
                            int& uniform) override;
  QelResult ApplyScale(QelDrwTextProperty property, double factor) override;
  QelResult InsertSymbol(const QelUnicodeString& character, int start, int end,
                         const QelUnicodeString& fontName) override;
  QelResult SetSymbol(const QelUnicodeString& name, int start, int end) override;
  QelResult InsertTextGroup(const QelDrwTextGroup* run, int start, int end) override;
  QelResult GetListOfGroup(QelListPtrQelDrwTextGroup*& runs) override;
  QelResult CleanListOfGroup() override;
  QelResult UpdateValuesAppKey(const QelBaseUnknown_var& sheet) override;

  // Settings.

  QelResult SetTextDoubleParameter(QelDrwTextParameter parameter, double value) override;
  QelResult SetTextParameter(QelDrwTextParameter parameter, int value) override;
  QelResult GetTextDoubleParameter(QelDrwTextParameter parameter, double& value) override;
  QelResult GetTextParameter(QelDrwTextParameter parameter, int& value) override;
  QelResult GetVersion(int& version) override;
  QelResult SetVersion(int version) override;
  QelResult GetWrappingMode(QelDrwWrappingMode& mode) override;
  QelResult GetWrappingWidth(double& width) override;
  QelResult SetWrapping(QelDrwWrappingMode mode, double width) override;
  QelResult SetAnchorPoint(int code) override;
  QelResult GetAnchorPoint(int& code) override;
  QelResult SetTextBoxDisplay(QelDftTextBoxDisplay display) override;
  QelResult GetTextBoxDisplay(QelDftTextBoxDisplay& display) override;

  // Geometry.

  void GetTextBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight, QelMathPoint2D& upperLeft,
                  QelMathPoint2D& upperRight) override;
  QelResult GetFrameBox(QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                        QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight) override;
  void GetLeaderAnchorPoints(QelList<QelMathPoint2D>& points, QelRawCollint& codes) override;
  QelResult ComputeMirrorMode(bool autoFlip, QelDrwMirrorCode mirroring, float angle,
                              DftOrientationReference reference, float referenceAngle,
                              QelDrwMirrorCode& shownMirroring, float& shownAngle) override;

  // Links.

  QelResult AddLink(int position, const QelBaseUnknown_var& object,
                    const QelUnicodeString& attribute) override;
  QelResult GetLinkedObjects(QelListValQelBaseUnknown_var& objects) override;
  QelResult GetLinkedSpecObjects(QelListValQelISpecObject_var& features) override;
  QelResult GetLinkPositions(const QelBaseUnknown_var& object, QelRawCollint& positions) override;
  QelResult Isolate(int variableIndex) override;
  QelResult RemoveLink(const QelBaseUnknown_var& object) override;
  QelResult CopyLinks(QelIDrwText* source, const QelListValQelBaseUnknown_var* candidates,
                      bool copyProperties) override;
  QelResult GetLinkCount(int& count) override;
  QelResult GetLinkDefinitions(QelListValQelUnicodeString& paths,
                               QelListValQelUnicodeString& attributes) override;
  QelResult GetAttrLinkPositions(const QelBaseUnknown_var& object,
                                 const QelUnicodeString& attribute,
                                 QelRawCollint& positions) override;
  QelResult ReplaceLinkedObject(const QelBaseUnknown_var& instance) override;
  QelResult GetDefinitionCount(int& count) override;
  QelResult GetLinkStatus(QelDrwLinkStatus& status) override;
  QelResult UpdateSemanticLinkFrom(const QelBaseUnknown_var& object) override;
  QelResult CleanVariables() override;
  QelResult SwapVariable(const QelBaseUnknown_var& replacement, const QelBaseUnknown_var& replaced,
                         int& variableIndex) override;
  QelResult AddSubscriptionTo(QelISpecAttrAccess* access, QelAttrKey key, int index) override;
  QelResult RemoveSubscriptionTo(QelISpecAttrAccess* access, QelAttrKey key, int index) override;
  int IsConnected() override;
  QelResult GetExternalLinksInfos(QelDrwTextExternalLinksInfos* infos) override;

  // Obsolete: each logs a check and answers `kQelNotImplemented`.

  QelResult GetAssociatedObjectTypeName(QelUnicodeString& name) override;
  QelResult InsertObject(const QelBaseUnknown_var& object) override;
  QelResult GetListOfInsertedObject(QelListValQelBaseUnknown_var& objects) override;
  QelResult RemoveInsertedObject(const QelBaseUnknown_var& object) override;
  QelResult CleanAppText() override;

 protected:
  using Runs = QelListPtrQelDrwTextGroup;

  /// What a range is wanted for.
  enum class RangeUse : int {
    SetString = 0,
    GetString = 1,
    SetProperty = 2,
    AddLink = 3,
    GetProperty = 4,
  };

  enum class BoxMode : int {
    /// The text on unwrapped lines, without a placement.
    Unwrapped = 0,
    Displayed = 1,
    /// The extent of the points that leaders attach to.
    LeaderPoints = 2,
  };

  /// Measures the text in the coordinates of its rep; `placement` leads from there to the view.
  /// `box` stays as it is when there is nothing to measure.
  virtual void ComputeTextBox(Qel2DBoundingBox& box, BoxMode mode,
                              QelMathTransformation2D& placement);
  /// A length in the view, whatever its scale.
  double GetAnchorDelta(const QelAnnLeaderAnchor& anchor) override;

  // The hooks of a kind. A negative answer refuses. Every kind answers the pure ones; the others
  // have the answers of a plain text.

  /// `kQelOk` for a property of the runs, `kQelClassValue` for one that `GetClassProperty` gives
  /// and nobody can write. After any other success it can be written but not read.
  virtual QelResult CheckTextProperty(QelDrwTextProperty property, int start, int end) = 0;
  /// `kQelClassValue` for a parameter that `GetClassTextParameter` gives and nobody can write.
  virtual QelResult CheckTextParameter(QelDrwTextParameter parameter) = 0;
  /// Anything but `kQelOk` refuses.
  virtual QelResult CheckLinkTarget(const QelBaseUnknown_var& object,
                                    const QelUnicodeString& attribute) = 0;
  /// These five give the class values of the kind's description, and `kQelNotImplemented` for a
  /// value that it does not supply.
  virtual QelResult GetClassProperty(QelDrwTextProperty property, QelUnicodeString& value);
  virtual QelResult GetClassProperty(QelDrwTextProperty property, double& value);
  virtual QelResult GetClassProperty(QelDrwTextProperty property, int& value);
  virtual QelResult GetClassTextParameter(QelDrwTextParameter parameter, double& value);
  virtual QelResult GetClassTextParameter(QelDrwTextParameter parameter, int& value);
  virtual QelResult CheckString(const QelUnicodeString& text, int start, int end) = 0;
  /// Both may change the code. The adapter's own answer, which a kind may call, refuses a code
  /// that is no point of a text's boxes.
  virtual QelResult CheckAnchorPointToSet(int& code) = 0;
  virtual QelResult CheckStoredAnchorPoint(int& code) = 0;
  /// By default it refuses a range that would cut a field.
  virtual QelResult CheckRange(int start, int end, RangeUse use);
  /// After a success other than `kQelOk` the wrapping can be read but not changed.
  virtual QelResult CanChangeWrapping() = 0;
  virtual bool SupportsLinks() = 0;

  // The runs, which always mirror the stored string. A reference lasts as long as the adapter.

  /// With the shared header group holding their fonts and colours.
  Runs& GetTextGroups();
  /// For who needs neither: the header group may belong to another text.
  const Runs& PeekTextGroups();
  /// Parses the stored string anew, which discards what was not written back.
  Runs& RefreshTextGroups();
  void ClearTextGroups() { runCache_.Clear(); }

  /// The path of every edit: calls `edit(runs)` and writes the runs back, or has an open
  /// `QelDrwTextWriteBatch` write them. An edit may give a result code; a failure discards what it
  /// did to the runs, and is the answer.
  template <class Edit>
  QelResult EditRuns(Edit edit) {
    if constexpr (std::is_void_v<std::invoke_result_t<Edit, Runs&>>) {
      edit(GetTextGroups());
      return WriteBackOrDefer();
    } else {
      // A failure discards the runs, and with them what a batch has kept in them.
      QEL_TRY(StoreWhatIsDeferred());
      if (const QelResult result = edit(GetTextGroups()); QelFailed(result)) {
        ClearTextGroups();
        return result;
      }
      return WriteBack();
    }
  }
  QelResult WriteBackOrDefer();
  QelResult StoreWhatIsDeferred();
  friend class QelDrwTextWriteBatch;
  /// Renumbers and encodes the runs as they are now, and stores them with `SetRTFString`.
  QelResult WriteBack();
  /// Writes the attribute only when that changes it.
  QelResult SetRTFString(const QelUnicodeString& encoded);

  /// Has the applicative model solve the keys; `kQelFalse` when there is nothing to solve.
  QelResult SolveApplicativeKeys(const QelBaseUnknown_var& sheet);

  /// Empty, after a failed check, when the text has none.
  QelHandle<QelIDftAnnDataFromStd> RequireStandard();
  /// The text laid out as it is drawn, without its leaders: its layout, of which a measure asks.
  QelRef<QelDrwCpxText2DBagRep> BuildTextBoxRep(BoxMode mode,
                                                const QelIDftAnnDataFromStd& standard);

 private:
  const QelUnicodeString& StoredString() const;
  QelDrwTextRunCache::Shared SharedStoredString() const;
  /// The same as `GetTextGroups`, with the stored string already read.
  Runs& GetTextGroups(const QelUnicodeString& stored);
  template <class Value>
  QelResult ReadProperty(QelDrwTextProperty property, int start, int end, Value& value,
                         int& uniform);
  template <class Value>
  QelResult WriteProperty(QelDrwTextProperty property, int start, int end, const Value& value);
  QelResult CheckPropertyWrite(QelDrwTextProperty property, int start, int end);
  QelResult CheckParameterWrite(QelDrwTextParameter parameter);
  QelResult WrapAtOwnWidth();
  void ComputeCorners(BoxMode mode, QelMathPoint2D& lowerLeft, QelMathPoint2D& lowerRight,
                      QelMathPoint2D& upperLeft, QelMathPoint2D& upperRight);

  // Links. Lists of entries are in ascending order.

  /// What the fields of one entry are to show.
  struct FieldValue {
    int entry;
    QelUnicodeString text;
  };
  struct SourceLink;

  /// With or without unit, as this text is set.
  QelUnicodeString GetValueText(const QelHandle<QelIValue>& value);
  /// A knowledge type gives a placeholder, and fails all the same.
  QelResult GetLinkValueText(const QelBaseUnknown_var& object, const QelUnicodeString& attribute,
                             QelUnicodeString& text);
  QelResult RefreshLinkValues(QelDrwTextLinks& links, const QelRawCollint& variables);
  QelResult ShowValues(const std::vector<FieldValue>& values);
  /// Has the fields of one variable show `text` as fields of another, or of the same.
  QelResult MoveFields(QelDrwTextLinks& links, int from, int to, const QelUnicodeString& text);
  QelResult BindToNamesakes(QelDrwTextLinks& links, const std::vector<SourceLink>& copied,
                            const QelListValQelBaseUnknown_var* candidates);
  /// The entries must have no field any more.
  QelResult RemoveDefinitions(QelDrwTextLinks& links, const QelRawCollint& entries);
  QelResult RemoveVariablesOwnedBy(QelDrwTextLinks& links, const QelRawCollint& entries);
  QelResult ResetLinks(QelDrwTextLinks& links, const QelListValQelUnicodeString& definitions);
  void Subscribe(const QelDrwTextLinks& links, int variable);
  void Unsubscribe(const QelDrwTextLinks& links, int variable);
  QelResult SetSubscription(QelISpecAttrAccess* access, QelAttrKey key, int index, bool wanted);

  QelDrwTextRunCache runCache_;
  /// Found at the first request and kept for good, wherever the text goes afterwards.
  QelDrwTextOwnerType fatherType_ = QelDrwTextOwnerType::Unknown;
  QelDrwLinkSubscriptions subscriptions_;
};

/// Binds a subclass of `QelDrwTextAdapter` to every interface that the adapter serves but the
/// moves.
#define GLOSSMARK_BIND_TEXT_ROUTES(lateType, Class)          \
  QEL_BIND_TIE(lateType, QelIDrwAnnotation, Class);          \
  QEL_BIND_TIE(lateType, QelIDrwAnnotationComponent, Class); \
  QEL_BIND_TIE(lateType, QelIDrwText, Class);                \
  QEL_BIND_TIE(lateType, QelIDrwPrivateText, Class);         \
  QEL_BIND_TIE(lateType, QelIDrwEltWithLeader, Class);       \
  QEL_BIND_TIE(lateType, QelIAnnEltWith3DLeader, Class);     \
  QEL_BIND_TIE(lateType, QelISpecObject, Class);             \
  QEL_BIND_TIE(lateType, LifeCycleObject, Class)

/// Binds a kind's subclass of `QelDrwTextAdapter` to every interface that the adapter serves but
/// the moves, for a kind whose moves another class of its own answers. Its frame content is managed
/// by the light extension, which spares the kind the stand-alone text's main extension.
#define GLOSSMARK_BIND_TEXT_KIND_WITHOUT_MOVES(lateType, Class) \
  GLOSSMARK_BIND_TEXT_ROUTES(lateType, Class);                  \
  QEL_BIND(lateType, QelIAnnFrameContentManager, QelDrwTextFrameContentManager)

/// Binds a subclass of `QelDrwTextAdapter` to every interface that the adapter serves. One that a
/// kind left out would be answered by the plain text, without the kind's hooks.
#define GLOSSMARK_BIND_TEXT_KIND(lateType, Class)          \
  GLOSSMARK_BIND_TEXT_KIND_WITHOUT_MOVES(lateType, Class); \
  QEL_BIND_TIE(lateType, QelIMove2D, Class);               \
  QEL_BIND_TIE(lateType, QelIDftEquivMatrixForExplode, Class)
