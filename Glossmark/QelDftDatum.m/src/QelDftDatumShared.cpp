// The moves, selections, editors and isolations of the two datum kinds, which are the same for
// both.

#include "QelDftAnnotationIsolateAdapt.h"
#include "QelDftKindDescription.h"
#include "QelEDrwTextSubStringAdapter.h"

#include "platform/annotation/QelDrwAnnotation.h"
#include "platform/annotation/QelEDrwAnnotationEditor.h"
#include "platform/annotation/QelIDftDatumFeature.h"
#include "platform/annotation/QelIDftDatumTarget.h"
#include "platform/annotation/QelIDrwTextProperties.h"

/// The moves of a datum. One out of a ditto that never fixed its scale keeps the size it was
/// shown with.
class QelDftDatumMove : public QelDrwAnnotation {
  GLOSSMARK_CLASS(QelDftDatumMove, QelDrwAnnotation);

 public:
  QelResult EquivMove(const QelMathTransformation2D& transformation) override {
    if (const QelIDrwTextProperties_var properties = this) {
      int scaled = 0;
      if (properties->GetScaleMode(scaled) == kQelNotUniform) QEL_TRY(properties->SetScaleMode(1));
    }
    return QelDrwAnnotation::EquivMove(transformation);
  }
};

/// A datum's editor offers no application zone for the symbol of a leader.
class QelDftDatumAnnEditor : public QelEDrwAnnotationEditor {
  GLOSSMARK_CLASS(QelDftDatumAnnEditor, QelEDrwAnnotationEditor);

 protected:
  QelResult DoGetAuthorizedApplicationZones(QelIDrwLeader*, QelRawCollint&) override {
    return kQelOk;
  }
};

/// An isolated datum has no type of its own: its leaders keep the symbols they have.
class QelDftDatumAnnIsolate : public QelDftAnnotationIsolateAdapt {
  GLOSSMARK_CLASS(QelDftDatumAnnIsolate, QelDftAnnotationIsolateAdapt);

 protected:
  QelResult GetIsolateType(QelDrwAnnotationType&) override { return kQelFail; }
};

GLOSSMARK_KIND_BOA(DfDftDatumFeature, QelIMove2D, QelEDftDatumFeatureMove, QelDftDatumMove);
QEL_BIND_TIE(DfDftDatumFeature, QelIDftEquivMatrixForExplode, QelEDftDatumFeatureMove);
GLOSSMARK_KIND_BOA(DfDftDatumTarget, QelIMove2D, QelEDftDatumTargetMove, QelDftDatumMove);
QEL_BIND_TIE(DfDftDatumTarget, QelIDftEquivMatrixForExplode, QelEDftDatumTargetMove);

GLOSSMARK_KIND_BOA(DfDftDatumFeature, QelIDrwSubString, QelEDftDatumFeatureSubString,
                   QelEDrwTextSubStringAdapter);
GLOSSMARK_KIND_BOA(DfDftDatumTarget, QelIDrwSubString, QelEDftDatumTargetSubString,
                   QelEDrwTextSubStringAdapter);

GLOSSMARK_KIND_BOA(DfDftDatumFeature, QelIDrwAnnotationEditor, QelEDftDatumFeatureAnnEditor,
                   QelDftDatumAnnEditor);
GLOSSMARK_KIND_BOA(DfDftDatumTarget, QelIDrwAnnotationEditor, QelEDftDatumTargetAnnEditor,
                   QelDftDatumAnnEditor);

GLOSSMARK_KIND_BOA(DfDftDatumFeature, QelIAnnIsolate, QelEDftDatumFeatureAnnIsolate,
                   QelDftDatumAnnIsolate);
GLOSSMARK_KIND_BOA(DfDftDatumTarget, QelIAnnIsolate, QelEDftDatumTargetAnnIsolate,
                   QelDftDatumAnnIsolate);
