/*
 * Gives four kinds of indicators one public interface over a stored model. The operations on
 * caption and symbol ask the object for its model, check it and read or write there, while the
 * type is derived from the late type instead. Caption texts go through QelAnnIndicatorCaption,
 * which is handed AddCaption as a callback where a caption may have to be shown. The bindings at
 * the end give each kind a class of its own over this shared code.
 */
#include "QelEAnnAdjacentIndicator.h"

#include <algorithm>
#include <iterator>

#include "QelAnnIndicatorCaption.h"
#include "QelDftKindDescription.h"

namespace {

using Type = QelAnnAdjacentIndicatorType;

/// The symbol tags of indicators, by their stored index from 1; 0 is no symbol.
constexpr std::u16string_view kSymbolTags[] = {u"<ANGULAR>", u"<CIRCULARRUNOUT>", u"<PARALLEL>",
                                               u"<PERPENDICULAR>", u"<SYMMETRY>"};

struct TypeRow {
  std::string_view lateType;
  Type type;
};

// Each late type bound at the end of the file needs its row here, or GetType fails its check for
// that kind.
constexpr TypeRow kTypes[] = {{DfAnnIntersectionPlaneIndicator, Type::IntersectionPlane},
                              {DfAnnOrientationPlaneIndicator, Type::OrientationPlane},
                              {DfAnnCollectionPlaneIndicator, Type::CollectionPlane},
                              {DfAnnDirectionFeatureIndicator, Type::DirectionFeature}};

}  // namespace

// Asked anew at each call and null when the object offers no model, so callers must check it or
// hand it to code that does.
QelIAnnAdjacentIndicatorModel_var QelEAnnAdjacentIndicator::Model() {
  return QelIAnnAdjacentIndicatorModel_var(this);
}

QelResult QelEAnnAdjacentIndicator::GetCaption(QelUnicodeString& caption) {
  return QelAnnIndicatorCaption::Get(Model(), caption);
}

QelResult QelEAnnAdjacentIndicator::SetCaption(const QelUnicodeString& caption) {
  // The callback holds this object by its bare pointer, so it must not outlive the object.
  return QelAnnIndicatorCaption::Set(Model(), caption, [this] { return AddCaption(); });
}

QelResult QelEAnnAdjacentIndicator::GetCaptionTextRange(QelIDftTextRange** range) {
  return QelAnnIndicatorCaption::GetRange(Model(), range, [this] { return AddCaption(); });
}

QelResult QelEAnnAdjacentIndicator::GetType(Type* type) {
  QEL_REQUIRE_POINTER(type);
  const std::string_view lateType = GetImpl()->IsA();
  // The late type must equal a row exactly; an object whose type is only derived from a listed one
  // is refused.
  const auto row = std::ranges::find(kTypes, lateType, &TypeRow::lateType);
  QEL_REQUIRE(row != std::end(kTypes));
  *type = row->type;
  return kQelOk;
}

QelResult QelEAnnAdjacentIndicator::GetSymbol(QelUnicodeString& tag) {
  const QelIAnnAdjacentIndicatorModel_var model = Model();
  QEL_REQUIRE_POINTER(model);
  const int index = model->GetSymbol();
  // Cleared before the check, or a bad index would leave the caller's old tag in place. The -1
  // that the model gives without attribute access is such an index.
  tag.Clear();
  QEL_REQUIRE(index >= 0 && index <= std::ssize(kSymbolTags));
  // The stored index is one more than the place in the table: 2 reads kSymbolTags[1],
  // "<CIRCULARRUNOUT>".
  if (index > 0) tag = QelUnicodeString(kSymbolTags[index - 1]);
  return kQelOk;
}

QelResult QelEAnnAdjacentIndicator::SetSymbol(const QelUnicodeString& tag) {
  const QelIAnnAdjacentIndicatorModel_var model = Model();
  QEL_REQUIRE_POINTER(model);
  const auto known = std::ranges::find(kSymbolTags, tag.View());
  QEL_REQUIRE(known != std::end(kSymbolTags));
  // The reverse of GetSymbol: "<PARALLEL>" lies at offset 2 and is stored as 3. An empty tag is
  // not in the table, so 0 is never written from here.
  QEL_TRY(model->SetSymbol(static_cast<int>(known - std::begin(kSymbolTags)) + 1));
  return kQelOk;
}

QelResult QelEAnnAdjacentIndicator::GetHasCaption(QelBoolean* shown) {
  const QelIAnnAdjacentIndicatorModel_var model = Model();
  QEL_REQUIRE_POINTER(model && shown);
  *shown = model->GetHasCaption();
  return kQelOk;
}

QelResult QelEAnnAdjacentIndicator::RemoveCaption() {
  const QelIAnnAdjacentIndicatorModel_var model = Model();
  QEL_REQUIRE_POINTER(model);
  // Only the flag changes. The caption text stays stored, and AddCaption shows it again.
  return model->SetHasCaption(0);
}

QelResult QelEAnnAdjacentIndicator::AddCaption() {
  const QelIAnnAdjacentIndicatorModel_var model = Model();
  QEL_REQUIRE_POINTER(model);
  return model->SetHasCaption(1);
}

GLOSSMARK_KIND_BOA(DfAnnIntersectionPlaneIndicator, QelIAnnAdjacentIndicator,
                   QelEAnnIntersectionPlaneIndicator, QelEAnnAdjacentIndicator);
GLOSSMARK_KIND_BOA(DfAnnOrientationPlaneIndicator, QelIAnnAdjacentIndicator,
                   QelEAnnOrientationPlaneIndicator, QelEAnnAdjacentIndicator);
GLOSSMARK_KIND_BOA(DfAnnCollectionPlaneIndicator, QelIAnnAdjacentIndicator,
                   QelEAnnCollectionPlaneIndicator, QelEAnnAdjacentIndicator);
GLOSSMARK_KIND_BOA(DfAnnDirectionFeatureIndicator, QelIAnnAdjacentIndicator,
                   QelEAnnDirectionFeatureIndicator, QelEAnnAdjacentIndicator);
