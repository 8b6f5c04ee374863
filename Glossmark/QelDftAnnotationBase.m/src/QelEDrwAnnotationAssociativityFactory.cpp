/*
 * Stores an associative link on its annotation, as position or orientation, and derives the link
 * flag from the annotation's type.
 */
#include "QelDrwAssociativityFactoryAdapter.h"

#include "platform/annotation/QelIDrwAnnotation.h"

/// Makes the associative position and orientation of any annotation.
class QelEDrwAnnotationAssociativityFactory : public QelDrwAssociativityFactoryAdapter {
  GLOSSMARK_CLASS(QelEDrwAnnotationAssociativityFactory, QelDrwAssociativityFactoryAdapter);

 protected:
  QelResult SetInContext(QelBaseUnknown* link) override {
    const QelIDrwAnnotation_var annotation = this;
    if (!annotation) return kQelFail;
    // Position is tried first, so a link that answers both interfaces is set as a position only,
    // and a failure there is returned without trying the orientation.
    if (const QelIDrwAssociativePosition_var position = link) {
      return annotation->SetAssociativePosition(position);
    }
    const QelIDrwAssociativeOrientation_var orientation = link;
    return orientation ? annotation->SetAssociativeOrientation(orientation) : kQelFail;
  }

  /// Only a roughness symbol must stay on its element.
  bool GetLinkFlag() override {
    // The two types are looked up once, on the first call, and then shared by all instances.
    static const QelMetaClass& roughness = QelMetaClass::Named("DftRough");
    static const QelMetaClass& earlierRoughness = QelMetaClass::Named("DrwRough");
    const QelMetaClass& type = GetImpl()->MetaObject();
    return type != roughness && type != earlierRoughness;
  }
};

QEL_BIND_BOA("DrwAnnotation", QelIDrwAssociativityFactory, QelEDrwAnnotationAssociativityFactory);
