/*
 * Reads and writes a leader's stored points, version and anchor symbol directly in its feature's
 * attributes. Points go through the shared points helper, and are written only when their
 * coordinates are admissible and the stored lists agree in size. The anchor symbol is looked up on
 * the leader first and on its father second, and both encodings are turned into one enumeration.
 */
#include "QelDrwLeaderPoints.h"
#include "QelDrwLeaderServices.h"
#include "QelIDrwLeaderModel.h"

#include "platform/drafting/QelDrwAnnotVersioningToolbox.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/math/QelMathConstants.h"
#include "platform/visu/QelSymbolType.h"

namespace {

using Keys = QelKeySetDraftCatalog;

QelLeaderAnchorSymbol FromOwnerSymbol(DftAnchorSymbol symbol) {
  // The owner's symbols are a separate enumeration, so they are matched by name and not cast by
  // number. A value without a match gives no symbol, and is not reported.
  switch (symbol) {
    case DftAnchorSymbol::Flag:
      return QelLeaderAnchorSymbol::Flag;
    case DftAnchorSymbol::Circle:
      return QelLeaderAnchorSymbol::Circle;
    case DftAnchorSymbol::FlagAndCircle:
      return QelLeaderAnchorSymbol::FlagAndCircle;
    default:
      return QelLeaderAnchorSymbol::None;
  }
}

// The old circle is tested before the range check, so that its number is neither taken for another
// symbol nor reported as corrupted.
QelLeaderAnchorSymbol FromStoredSymbol(int stored) {
  // Older documents hold the circle as the type of an end symbol.
  if (QelSymbolType{stored} == QelSymbolType::SymetricCircle) return QelLeaderAnchorSymbol::Circle;
  if (const QelLeaderAnchorSymbol symbol{stored}; IsValid(symbol)) return symbol;
  QEL_REPORT("Corrupted data");
  return QelLeaderAnchorSymbol::None;
}

}  // namespace

/// The stored points, the version and the anchor symbol of a 2D leader.
class QelEDrwLeaderModel : public virtual QelIDrwLeaderModel {
  GLOSSMARK_CLASS(QelEDrwLeaderModel, QelBaseUnknown);

 public:
  QelResult SetFirstPoint(double x, double y) override {
    if (!QelAreAdmissible(x, y)) return kQelInvalidArg;
    QelDrwLeaderPoints points(AttributesOf(this));
    if (!points.HaveEqualSizes()) return kQelFail;
    // Replaces point 1 or, where that does not succeed, inserts the point at the front, so a
    // leader without points can get its first one here.
    return QelOkIf(points.Set(1, {x, y}) || points.Insert(0, {x, y}));
  }

  QelResult SetPoint(int index, double x, double y) override {
    if (!QelAreAdmissible(x, y)) return kQelInvalidArg;
    QelDrwLeaderPoints points(AttributesOf(this));
    // Refuses index 1, which belongs to `SetFirstPoint`, and never adds a point.
    return QelOkIf(index > 1 && points.HaveEqualSizes() && points.Set(index, {x, y}));
  }

  QelResult StampLeaderVersion() override {
    const int version = QelDrwAnnotVersioningToolbox::GetCurrentLeaderVersion();
    if (version < 1) return kQelFail;
    QelISpecAttrAccess& attributes = AttributesOf(this);
    const QelAttrKey key = Keys::GetKeyDrwLeaderLeadAngletype();
    // The version shares one integer with the lead angle type. It is merged into the value just
    // read, because writing it alone would lose the rest of that integer.
    return attributes.SetInteger(key,
                                 kQelLeaderVersionField.With(attributes.GetInteger(key), version));
  }

  QelResult GetLeaderVersion(int& version) override {
    QEL_TRY(QelLiving(this));
    version = kQelLeaderVersionField.Read(
        AttributesOf(this).GetInteger(Keys::GetKeyDrwLeaderLeadAngletype()));
    return kQelOk;
  }

  QelResult GetAnchorSymbol(QelLeaderAnchorSymbol& symbol) override {
    // Set before anything can fail, so a caller that ignores the result still reads a defined
    // symbol.
    symbol = QelLeaderAnchorSymbol::None;
    const QelISpecAttrAccess& attributes = AttributesOf(this);
    // Tests for presence, not for a value: a leader that stores `None` shows no symbol, even if
    // its owner holds one for all its leaders.
    if (const QelAttrKey key = Keys::GetKeyDrwLeaderSymbolTypeTail(); attributes.HasValue(key)) {
      symbol = FromStoredSymbol(attributes.GetInteger(key));
      return kQelOk;
    }
    const QelISpecAttrAccess_var father = FatherOf(this);
    QEL_REQUIRE_HANDLE(father);
    symbol = FromOwnerSymbol(DftAnchorSymbol{
        father->GetInteger(Keys::GetKeyDrwAnnotationComponentAnchorLeaderSymbol())});
    return kQelOk;
  }

  QelResult SetAnchorSymbol(QelLeaderAnchorSymbol symbol) override {
    if (!QEL_CHECK(IsValid(symbol))) return kQelInvalidArg;
    return AttributesOf(this).SetInteger(Keys::GetKeyDrwLeaderSymbolTypeTail(),
                                         static_cast<int>(symbol));
  }
};

QEL_BIND_BOA("DrwLeader", QelIDrwLeaderModel, QelEDrwLeaderModel);
