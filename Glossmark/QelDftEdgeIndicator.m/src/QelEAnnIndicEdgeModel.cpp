// The stored data of an edge indicator.

#include "GlossmarkLimits.h"
#include "QelDftEdgeIndicatorKind.h"
#include "QelDftTextRange.h"
#include "QelIAnnIndicEdgeModel.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelISpecAttrAccess.h"

namespace {

using Keys = QelKeySetAnnCatalog;

// The sixth point of the symbol line, 6 + 30. Reading and writing must agree on it, because
// `SetAnchorPosition` skips storing the very value that `GetAnchorPosition` gives for a missing
// attribute.
constexpr int kUnsetAnchor = 36;
// This and the next are counts, not highest values: 3 admits 0, 1 and 2.
constexpr unsigned kBlankingModes = 3;
constexpr unsigned kScaleModes = 2;

/// The code that an anchor code counts as: 1 to 9 and 11 to 19 name a point of the symbol.
constexpr int Normalized(int code) {
  // Codes 5 and 15 both become 35, the first by adding 30 and the second by adding 20, while 25
  // and 35 stay as they are.
  constexpr int kSymbolLine = 30;
  constexpr int kTextLine = 20;
  constexpr int kPoints = 9;
  if (code <= kPoints) return code + kSymbolLine;
  if (code <= kTextLine - 1) return code + kTextLine;
  return code;
}

// Leaves out the tens: code 10 normalizes to 30 and is refused, as is 20.
constexpr bool IsAnchorCode(int code) {
  return (code >= 21 && code <= 29) || (code >= 31 && code <= 39);
}

QelAttrKey VersionKey() { return QelKeySetDraftCatalog::GetKeyDrwAnnotationComponentVersion(); }

}  // namespace

// Keeps no state of its own: each access goes to the object's attributes, after a check that the
// object is living and has that interface.
class QelEAnnIndicEdgeModel : public virtual QelIAnnIndicEdgeModel {
  GLOSSMARK_CLASS(QelEAnnIndicEdgeModel, QelBaseUnknown);

 public:
  QelResult GetTextRange(int slot, QelIDftTextRange_var& range) override {
    if (slot < 1 || slot > kEdgeIndicatorSlots) return kQelFail;
    QEL_TRY(QelLiving(this));
    QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    // The range takes over the attribute handle, which therefore has to be checked before the
    // move.
    range = QelDftTextRange::Over(std::move(attributes),
                                  Keys::GetKeyAnnIndicatorEdgeRtfStringList(), slot, 0, 0);
    return range ? kQelOk : kQelFail;
  }

  QelResult RemoveExtraTexts() override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    const QelAttrKey key = Keys::GetKeyAnnIndicatorEdgeRtfStringList();
    // Runs from the end so that a removal doesn't shift the elements still to be removed. Element
    // 1 stays, and a list of none or one is left alone. A failure stops the loop with the later
    // elements already gone.
    for (int last = attributes->GetListSize(key); last >= 2; --last) {
      QEL_TRY(attributes->RemoveElement(key, last));
    }
    return kQelOk;
  }

  QelResult SetAnchorPosition(int code) override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    const int normalized = Normalized(code);
    if (!IsAnchorCode(normalized)) return kQelFail;
    const QelAttrKey key = Keys::GetKeyAnnIndicatorEdgeAnchorPosition();
    // An indicator without the attribute already reads as this anchor, so asking for 6, 16 or 36
    // succeeds without creating it. Once a value is stored, 36 is written like the others.
    if (!attributes->HasValue(key) && normalized == kUnsetAnchor) return kQelOk;
    return attributes->SetInteger(key, normalized);
  }

  QelResult GetAnchorPosition(int* code) override {
    if (!code) return kQelFail;
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    const QelAttrKey key = Keys::GetKeyAnnIndicatorEdgeAnchorPosition();
    *code = attributes->HasValue(key) ? attributes->GetInteger(key) : kUnsetAnchor;
    return kQelOk;
  }

  QelResult SetVersion(const int& version) override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    if (version != QelDrwAnnotVersioningToolbox::GetCurrentAnnotVersion()) {
      QEL_REPORT("Invalid version number");
    }
    return attributes->SetInteger(VersionKey(), version);
  }
  QelResult GetVersion(int& version) override { return Read(VersionKey(), version); }

  QelResult SetBlanking(const int& blanking) override {
    return WriteBelow(Keys::GetKeyAnnIndicatorEdgeBlanking(), blanking, kBlankingModes);
  }
  QelResult GetBlanking(int& blanking) override {
    return Read(Keys::GetKeyAnnIndicatorEdgeBlanking(), blanking);
  }

  QelResult SetScale(const int& scale) override {
    return WriteBelow(Keys::GetKeyAnnIndicatorEdgeScale(), scale, kScaleModes);
  }
  QelResult GetScale(int& scale) override {
    return Read(Keys::GetKeyAnnIndicatorEdgeScale(), scale);
  }

  QelResult SetLineSpacing(const double& spacing) override {
    // Refused before the object is looked at, so an inadmissible spacing never reaches the
    // attributes.
    if (!IsAdmissibleLineSpacing(spacing)) return kQelInvalidArg;
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    return attributes->SetDouble(Keys::GetKeyAnnIndicatorEdgeLineSpacing(), spacing);
  }
  QelResult GetLineSpacing(double& spacing) override {
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    spacing = attributes->GetDouble(Keys::GetKeyAnnIndicatorEdgeLineSpacing());
    return kQelOk;
  }

 private:
  /// Clears the output first.
  QelResult Read(QelAttrKey key, int& value) {
    // A caller that ignores the result thus sees 0 and not a leftover value.
    value = 0;
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    value = attributes->GetInteger(key);
    return kQelOk;
  }

  QelResult WriteBelow(QelAttrKey key, int value, unsigned bound) {
    // The cast folds both limits into one test: -1 becomes the largest unsigned value and fails
    // like a value that is too high.
    QEL_REQUIRE(static_cast<unsigned>(value) < bound);
    QEL_TRY(QelLiving(this));
    const QelISpecAttrAccess_var attributes = this;
    QEL_REQUIRE_HANDLE(attributes);
    return attributes->SetInteger(key, value);
  }
};

QEL_BIND_BOA(DfAnnIndicatorEdge, QelIAnnIndicEdgeModel, QelEAnnIndicEdgeModel);
