// The default table of a document: a copy of a table with one cell, no sizes, no links and no
// leaders, from which later tables take the rest of their settings and their lines' look. A default
// made from a bill's table keeps its tie to the bill, but no table made from it takes that tie.

#include "Glossmark.h"
#include "QelDftCreationGuard.h"
#include "QelDrwAssociativeLinks.h"
#include "QelDrwTableBOMTie.h"

#include "platform/annotation/QelIDftTable.h"
#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwDefault.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelSpecCopy.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

using Keys = QelKeySetDraftCatalog;

/// What a default table does not keep besides its cells.
constexpr QelAttrKey (*kUnsetKeys[])() = {
    &Keys::GetKeyDrwTableInvertAtt,         &Keys::GetKeyDrwTableSizeColRowList,
    &Keys::GetKeyDrwTableColSize,           &Keys::GetKeyDrwTableRowSize,
    &Keys::GetKeyDrwTableCellAttributeList, &Keys::GetKeyDrwTableSizeColRowTable,
    &Keys::GetKeyDrwTablePSLinks,           &Keys::GetKeyDrwTableNextTable,
    &Keys::GetKeyDrwAnnotationDrwAliasName,
};

/// The lines of the table itself, all their properties.
void CopyLook(const QelIVisProperties_var& source, const QelIVisProperties_var& target) {
  if (!source || !target) return;
  const auto copied = [](QelResult step) {
    QelGoOn(step, "lines whose look cannot be copied keep the default's own");
  };
  QelVisPropertiesValues values;
  copied(source->GetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines,
                                  QelVisSubElement::Shapes));
  copied(target->SetPropertiesAtt(values, QelVisPropertyType::All, QelVisGeometry::Lines,
                                  QelVisSubElement::Shapes));
}

/// Keeps the cell (1, 1) alone, as the first of the list.
void KeepFirstCell(QelISpecAttrAccess& access, const QelIDftTable_var& table) {
  const QelAttrKey key = Keys::GetKeyDrwTableCellList();
  const int count = access.GetListSize(key);
  if (count <= 1) return;
  const auto strip = [](QelResult step) {
    QelGoOn(step, "a default keeps the cells it cannot strip");
  };
  if (table) {
    QelISpecObject_var first;
    strip(table->GetCell(1, 1, QelISpecObject::kIID, reinterpret_cast<void**>(first.Out())));
    if (const int position = first ? access.Locate(key, first) : 0; position > 1) {
      strip(access.MoveElement(key, position, 1));
    }
  }
  for (int position = count; position >= 2; --position) strip(access.RemoveElement(key, position));
}

void RemoveLink(const QelBaseUnknown_var& link) {
  const QelISpecObject_var feature = link;
  const QelISpecObject_var father = feature ? feature->GetFather() : nullptr;
  if (father) father->Remove(feature);
}

/// What both storing and taking a default strip from the copy.
void ResetDefaultCopy(const QelISpecObject_var& copy) {
  const QelIDrwAnnotation_var annotation = copy;
  if (!annotation) return;
  if (const QelISpecAttrAccess_var access = copy) {
    KeepFirstCell(*access, copy);
    for (const auto key : kUnsetKeys) {
      if (access->HasValue(key()))
        QelGoOn(access->Unset(key()), "a value that cannot be unset stays in the default");
    }
  }
  if (const QelIDrwEltWithLeader_var owner = copy) {
    for (int leader = owner->GetNbLeader(); leader >= 1; --leader) owner->RemoveLeader(leader);
  }
  const QelDrwAssociativeLinks links(*annotation);
  RemoveLink(links.position);
  RemoveLink(links.orientation);
}

}  // namespace

class QelDrwTableDefault : public virtual QelIDrwDefault {
  GLOSSMARK_CLASS(QelDrwTableDefault, QelBaseUnknown);

 public:
  /// Replaces the document's default table; when no copy can be made, it stays.
  void StoreAsDefault(const char* context) override {
    const QelISpecObject_var feature = this;
    if (!feature) return;
    const QelIDrwDefaultContainer_var defaults = QelDefaultsOf(feature->GetFeatContainer());
    if (!defaults) return;
    const QelISpecObject_var existing = defaults->FindDefault(feature->GetType().ToUtf8(), u"");
    const QelISpecObject_var copy = InstanciateForCopy(feature, defaults);
    if (!copy) return;
    if (existing) QelDftModelToolbox::DeleteSpec(existing);
    CopyLook(feature, copy);
    ResetDefaultCopy(copy);
    const QelAttrKey contextKey = Keys::GetKeyDrwAnnotationContext();
    const QelISpecAttrAccess_var access = copy;
    if (!access->HasAttribute(contextKey)) copy->AddAttribute(contextKey);
    QelGoOn(access->SetString(contextKey, QelUnicodeString(context ? context : "")),
            "a default that refuses its context keeps the one copied with it");
  }

  /// A table of the stored default in the container, or none; it shows no bill. The name is not
  /// read.
  QelISpecObject_var CreateFromDefault(const QelUnicodeString&,
                                       const QelIContainer_var& container) override {
    if (!QEL_CHECK_HANDLE(container)) return nullptr;
    const QelIDrwDefaultContainer_var defaults = QelDefaultsOf(container);
    const QelISpecObject_var feature = this;
    if (!defaults || !feature) return nullptr;
    const QelISpecObject_var model = defaults->FindDefault(feature->GetType().ToUtf8(), u"");
    if (!model) return nullptr;
    QelISpecObject_var copy = InstanciateForCopy(model, container);
    if (!copy) return nullptr;
    QelDftCreationGuard guard(copy);
    ResetDefaultCopy(copy);
    CopyLook(model, copy);
    if (QelFailed(QelDropBOMTie(copy))) return nullptr;
    return guard.Keep();
  }
};

QEL_BIND_BOA(DfDrwTable, QelIDrwDefault, QelDrwTableDefault);
