// Table associations: a title, column titles and values, row after row, that a table shows.

#include "platform/annotation/QelIDrwTableAssociation.h"
#include "platform/drafting/DrawingModel.h"
#include "platform/feature/QelOsmSUHandler.h"

namespace {

const QelAttrKey kTitle = QelISpecAttrKey::Intern("AssociationTitle", kQelStringAttr);
const QelAttrKey kColumnTitles = QelISpecAttrKey::Intern("ColumnTitles", kQelStringListAttr);
const QelAttrKey kValues = QelISpecAttrKey::Intern("Values", kQelStringListAttr);

// Has to stay below the keys: objects of one file are initialised in order, and this definition
// reads all three.
const QelLateType& kAssociation = QelLateType::Define(DfDrwTableAssociation, "", kQelDraftCatalog,
                                                      {{kTitle}, {kColumnTitles}, {kValues}});

// Holds no data of its own; the contents live in the feature's attributes.
class AssociationExt : public FeatureExtension, public virtual QelIDrwTableAssociation {
  QEL_CLASS(AssociationExt, FeatureExtension);

 public:
  QelResult GetContents(int mode, QelUnicodeString& title, QelIDftStringList_var& columnTitles,
                        QelListValQelUnicodeString& values, int& columns) override {
    // Cleared before the mode is checked, so a refused call leaves no old columns or values
    // behind.
    columnTitles = {};
    values.RemoveAll();
    columns = 0;
    if (mode != 0) return kQelInvalidArg;
    title = Attributes().GetString(kTitle);
    const QelListValQelUnicodeString& titles = Attributes().GetStrings(kColumnTitles);
    columnTitles = QelMake<QelDftStringListImpl>(titles);
    values = Attributes().GetStrings(kValues);
    // The width that cuts the flat `values` into rows. With 3 titles and 6 values there are 2
    // rows, and the second starts at position 4.
    columns = titles.Size();
    return kQelOk;
  }

  QelResult SetContents(const QelUnicodeString& title,
                        const QelListValQelUnicodeString& columnTitles,
                        const QelListValQelUnicodeString& values) override {
    // The first failure ends the call, and attributes written before it keep their new contents.
    QEL_TRY(Attributes().SetString(kTitle, title));
    QEL_TRY(Attributes().SetStrings(kColumnTitles, columnTitles));
    return Attributes().SetStrings(kValues, values);
  }
};

}  // namespace

QEL_BIND(DfDrwTableAssociation, QelIDrwTableAssociation, AssociationExt);

// Gives an empty handle without a container; otherwise the new feature is asked for the interface
// bound above.
QelIDrwTableAssociation_var QelNewTableAssociation(const QelIContainer_var& container) {
  if (!container) return {};
  return QelIDrwTableAssociation_var(QelOsmSUHandler(kAssociation).Instanciate(container));
}
