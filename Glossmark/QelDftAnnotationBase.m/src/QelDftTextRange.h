#pragma once

#include <functional>

#include "QelDrwTextRunCache.h"
#include "QelIDftTextRangeEditor.h"

#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDrwPrivateText.h"

/// Some characters of a rich text that a feature keeps in a string attribute, or in one element of
/// a list of strings.
///
/// Each range has its own runs of the whole text, a cache of the stored string. Before it writes,
/// a range takes in what another path, another range included, has stored since it read the text,
/// and follows the characters that it covers; it refuses the write where they were replaced or
/// removed. Reads see such a change after the next write or `CleanListOfGroup`.
class GLOSSMARK_API QelDftTextRange : public virtual QelIDftTextRange,
                                      public virtual QelIDrwPrivateText,
                                      public virtual QelIDftTextRangeEditor {
  GLOSSMARK_CLASS(QelDftTextRange, QelBaseUnknown);

 public:
  /// Why the text is stored. Only a derived range makes a difference.
  enum class encodingMode : int { Edit = 0, WholeText = 1 };

  /// `index` counts from 1 in a list, and is 0 for a string. Positions count from 1 and include
  /// both ends; (0, 0) stands for the whole text.
  QelDftTextRange(QelISpecAttrAccess_var owner, QelAttrKey key, int index, int start, int end);
  /// Another range of the same text, which writes only while the parent's could.
  QelDftTextRange(int start, int end, const QelDftTextRange* parent);

  /// A range as the first constructor makes it, over a feature that lives: none over a deleted
  /// one, on which every operation of a range fails.
  static QelIDftTextRange_var Over(QelISpecAttrAccess_var owner, QelAttrKey key, int index,
                                   int start, int end);

  // The stored string and its runs.
  /// An element that the list lacks reads empty.
  QelResult GetEncodedString(QelUnicodeString& encoded) override;
  QelResult SetEncodedString(const QelUnicodeString& encoded) override;
  /// A list that is too short is filled up with empty strings.
  virtual QelResult SetEncodedString(const QelUnicodeString& encoded, encodingMode mode);
  QelResult GetListOfGroup(QelListPtrQelDrwTextGroup*& runs) override;
  QelResult CleanListOfGroup() override;
  QelResult UpdateAfterUndoRedo() override { return CleanListOfGroup(); }

  // Reading.
  QelResult GetStart(int* start) override;
  QelResult GetLength(int* length) override;
  QelResult GetSelection(int& start, int& end) const;
  QelResult SetSelection(int start, int end);
  QelResult GetString(QelUnicodeString& text) override;
  QelResult GetString(wchar_t** text) override;
  QelResult GetTextRange(QelIDftTextRange** range, int start, int end) override;
  QelResult GetTextProperties(QelIDftTextProperties** properties) override;

  // Edits that an open edition holds back. Every write answers `kQelInvalidArg` and changes nothing
  // where the range no longer lies in the stored text; one at the range's place also where that
  // lies before the text: the start for `InsertBefore`, the end + 1 for `InsertAfter`, the range,
  // its bounds put in order, for a property.
  QelResult OpenEdition() override;
  /// `kQelInvalidArg`, storing nothing, when another path has changed the text since an edit that
  /// the edition held back: the edits held back are dropped, and the range stands where it stood
  /// before them. Any write of the open edition that finds such a change does the same.
  QelResult CloseEdition() override;
  QelResult SetString(const QelUnicodeString& text) override;
  QelResult SetString(const wchar_t* text) override;
  QelResult InsertAfter(const QelUnicodeString& text) override;
  QelResult InsertAfter(const wchar_t* text) override;
  QelResult InsertSymbol(const QelUnicodeString& name, int position) override;
  QelResult InsertSymbolAfter(const QelUnicodeString& name) override;

  // Edits that are stored at once, together with what was held back.
  QelResult InsertBefore(const wchar_t* text) override;
  /// The range does not grow.
  QelResult InsertSymbol(const wchar_t* character, int start, int end,
                         const wchar_t* fontName) override;
  /// The range does not grow for a symbol.
  QelResult InsertTextGroup(const QelDrwTextGroup* run, int start, int end) override;
  QelResult ApplyScale(QelDrwTextProperty property, double factor) override;

  // What only a text feature provides.
  QelResult Find(const wchar_t*, QelIDftTextRange**) override { return kQelNotImplemented; }
  QelResult InsertVariable(int, QelBaseUnknown*) override { return kQelNotImplemented; }
  QelResult GetVariablePositions(QelBaseUnknown*, QelRawCollint&) override {
    return kQelNotImplemented;
  }
  QelResult RefreshGunRep() override { return kQelNotImplemented; }
  QelResult UpdateSemanticLinkFrom(const QelBaseUnknown_var&) override {
    return kQelNotImplemented;
  }
  QelResult CleanVariables() override { return kQelNotImplemented; }
  QelResult SwapVariable(const QelBaseUnknown_var&, const QelBaseUnknown_var&, int&) override {
    return kQelNotImplemented;
  }
  QelResult ComputeMirrorMode(bool, QelDrwMirrorCode, float, DftOrientationReference, float,
                              QelDrwMirrorCode&, float&) override {
    return kQelNotImplemented;
  }
  QelResult GetOwnerType(QelDrwTextOwnerType&, QelBaseUnknown_var*) override {
    return kQelNotImplemented;
  }
  QelResult AddSubscriptionTo(QelISpecAttrAccess*, QelAttrKey, int) override {
    return kQelNotImplemented;
  }
  QelResult RemoveSubscriptionTo(QelISpecAttrAccess*, QelAttrKey, int) override {
    return kQelNotImplemented;
  }
  int IsConnected() override { return 0; }
  QelResult GetExternalLinksInfos(QelDrwTextExternalLinksInfos*) override {
    return kQelNotImplemented;
  }
  QelResult GetVersion(int&) override { return kQelNotImplemented; }
  QelResult SetVersion(int) override { return kQelNotImplemented; }
  QelResult Isolate(int) override { return kQelNotImplemented; }
  QelResult SetSymbol(const QelUnicodeString&, int, int) override { return kQelNotImplemented; }
  QelResult GetFrameBox(QelMathPoint2D&, QelMathPoint2D&, QelMathPoint2D&,
                        QelMathPoint2D&) override {
    return kQelNotImplemented;
  }
  QelResult CleanAppText() override { return kQelNotImplemented; }
  QelResult UpdateValuesAppKey(const QelBaseUnknown_var&) override { return kQelNotImplemented; }

 protected:
  using Runs = QelListPtrQelDrwTextGroup;

  enum class RunsMode : int {
    AsStored = 0,
    /// No text, in the format of the first stored run.
    Emptied = 1,
  };

  /// For a derived range, which fills the fields and then calls `Init`.
  QelDftTextRange() = default;
  /// For a text whose element a change of its feature can move: whether element `index` of the
  /// list still holds the text that the range was taken over.
  using PlaceCheck = std::function<bool(const QelISpecAttrAccess& owner, int index)>;
  /// Reads the text, and gives a range of (0, 0) its extent.
  void Init();
  /// `kQelFail` once the feature that holds the text is deleted.
  QelResult CheckOwner() const;

  /// The runs, with the shared header group holding their fonts and colours.
  Runs& GetRuns();
  /// Reads the runs anew from the stored string.
  Runs& InitListOfGroup(RunsMode mode);
  /// Stores the runs. After a failure they keep their changes.
  QelResult UpdateEncodedString(encodingMode mode);

  QelISpecAttrAccess_var owner_;
  QelAttrKey key_ = nullptr;
  int index_ = 0;
  int start_ = 0;
  int end_ = 0;
  /// None for a text that stays where it is.
  PlaceCheck place_;

 private:
  friend class QelEDftTextRangeTextProperties;

  /// For an int, a double or a string. Where the characters differ the answer is `kQelFalse`.
  template <class Value>
  QelResult GetParam(QelDrwTextProperty property, Value& value);
  template <class Value>
  QelResult SetParam(QelDrwTextProperty property, const Value& value);

  /// `kQelFail` once the text has left the element where the range found it.
  QelResult CheckPlace() const;
  /// Before a write: the runs take in what is stored, and the range follows its characters.
  QelResult FollowStoredText();
  /// The same before a write from `start` to `end`, which must not start before the text: an
  /// insertion gives its one position, a write over the range both of its ends.
  QelResult FollowStoredTextAt(int start, int end = 0);
  /// The stored text in place of the runs, unless edits are held back under a change.
  QelResult TakeInStoredText();
  /// Back to the text that the edits held back started from; answers `kQelInvalidArg`.
  QelResult DropHeldBack();
  /// The path of the edits that put a run in at `start`, whatever the end.
  template <class Insert>
  QelResult InsertRunAt(int start, Insert insert);
  void Grow(int count);
  QelResult StoreUnlessInEdition(encodingMode mode);

  QelDrwTextRunCache runCache_;
  bool inEdition_ = false;
  /// Whether the runs hold edits that an open edition has not stored, and where the range stood
  /// before them.
  bool heldBack_ = false;
  int heldStart_ = 0;
  int heldEnd_ = 0;
};
