// The moves, selections, editors and isolations of the two datum kinds, which are the same for
// both.

#include "QelDftAnnotationIsolateAdapt.h"
#include "QelDftKindAnnEditor.h"
#include "QelDftKindDescription.h"
#include "QelDftTextKindMove.h"
#include "QelEDrwTextSubStringAdapter.h"

#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"

/// An isolated datum has no type of its own: its leaders keep the symbols they have.
class QelDftDatumAnnIsolate : public QelDftAnnotationIsolateAdapt {
  GLOSSMARK_CLASS(QelDftDatumAnnIsolate, QelDftAnnotationIsolateAdapt);

 protected:
  QelResult GetIsolateType(QelDrwAnnotationType&) override { return kQelFail; }
};

GLOSSMARK_KIND_BOA(DfDftDatumFeature, QelIMove2D, QelEDftDatumFeatureMove, QelDftTextKindMove);
QEL_BIND_TIE(DfDftDatumFeature, QelIDftEquivMatrixForExplode, QelEDftDatumFeatureMove);
GLOSSMARK_KIND_BOA(DfDftDatumTarget, QelIMove2D, QelEDftDatumTargetMove, QelDftTextKindMove);
QEL_BIND_TIE(DfDftDatumTarget, QelIDftEquivMatrixForExplode, QelEDftDatumTargetMove);

GLOSSMARK_KIND_BOA(DfDftDatumFeature, QelIDrwSubString, QelEDftDatumFeatureSubString,
                   QelEDrwTextSubStringAdapter);
GLOSSMARK_KIND_BOA(DfDftDatumTarget, QelIDrwSubString, QelEDftDatumTargetSubString,
                   QelEDrwTextSubStringAdapter);

GLOSSMARK_KIND_BOA(DfDftDatumFeature, QelIDrwAnnotationEditor, QelEDftDatumFeatureAnnEditor,
                   QelDftKindAnnEditor);
GLOSSMARK_KIND_BOA(DfDftDatumTarget, QelIDrwAnnotationEditor, QelEDftDatumTargetAnnEditor,
                   QelDftKindAnnEditor);

GLOSSMARK_KIND_BOA(DfDftDatumFeature, QelIAnnIsolate, QelEDftDatumFeatureAnnIsolate,
                   QelDftDatumAnnIsolate);
GLOSSMARK_KIND_BOA(DfDftDatumTarget, QelIAnnIsolate, QelEDftDatumTargetAnnIsolate,
                   QelDftDatumAnnIsolate);
