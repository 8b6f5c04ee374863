/*
 * Defines the feature type "Tag" and gives it behaviour by binding small subclasses of the
 * annotation bases to the interfaces through which a tag is reached. The subclasses don't call
 * each other directly: one that needs another takes an interface handle on itself, and the binding
 * leads to the class that serves it. Their shared state is the font size attribute, which the text
 * properties read and write and which the style reaches through them. MakeTag creates a tag and
 * places it in a view, and PositionOf reads the place back.
 */
#include "tests/annotation/TagKind.h"

#include "platform/annotation/QelAnnLeadersAnchorAdapt.h"
#include "platform/annotation/QelAnnStyleToolbox.h"
#include "platform/annotation/QelAnnSubstituteColorAdapter.h"
#include "platform/annotation/QelAnnotationAnnIsolateAdapt.h"
#include "platform/annotation/QelDftElementWithStyle.h"
#include "platform/annotation/QelDrwAnnotationCCPAdapter.h"
#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/annotation/QelExtIAnnElementWithFrame.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelLateType.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "platform/system/QelBuffer.h"
#include "platform/visu/QelIVisProperties.h"

namespace {

// Has to stay above kTag: namespace variables of one file are initialised in the order they are
// written, and the definition of the type uses this key.
const QelAttrKey kFontSize = QelISpecAttrKey::Intern("TagFontSize", kQelRealAttr);
const QelLateType& kTag =
    QelLateType::Define("Tag", "DrwAnnotation", "Test.feat", {{kFontSize, 1.0}});

class TagAnchors : public QelAnnLeadersAnchorAdapt {
  QEL_CLASS(TagAnchors, QelAnnLeadersAnchorAdapt);

 public:
  // The count comes from the constant in the header, so a test can compare against the same value.
  QelResult GetNbLeaderAnchors(int& count) override {
    count = kTagAnchorCount;
    return kQelOk;
  }
};

class TagIsolation : public QelAnnotationAnnIsolateAdapt {
  QEL_CLASS(TagIsolation, QelAnnotationAnnIsolateAdapt);

 protected:
  // Fails without writing the type, so a caller must look at the result before using its argument.
  QelResult GetIsolateType(QelDrwAnnotationType&) override { return kQelFail; }
  void IsolateOwnData() override { QelISpecObject_var(this)->SetName("Isolated"); }
};

class TagCutAndPaste : public QelDrwAnnotationCCPAdapter {
  QEL_CLASS(TagCutAndPaste, QelDrwAnnotationCCPAdapter);

 protected:
  // Goes through the interface, so the call lands in whatever class is bound to QelIAnnIsolate for
  // a tag, here TagIsolation.
  QelResult IsolateElement() override {
    return QelIAnnIsolate_var(this)->Isolate(QelIAnnIsolate::ModeToIsolate::All);
  }
};

class TagFrame : public QelExtIAnnElementWithFrame {
  QEL_CLASS(TagFrame, QelExtIAnnElementWithFrame);

 protected:
  bool IsFrameFillAllowed() override { return true; }
};

class TagTextProperties : public QelDrwExtITextProperties {
  QEL_CLASS(TagTextProperties, QelDrwExtITextProperties);

 public:
  // A new tag answers 1.0, the default given with the attribute in kTag.
  QelResult GetFontSize(double& size) override {
    size = QelISpecAttrAccess_var(this)->GetDouble(kFontSize);
    return kQelOk;
  }
  QelResult SetFontSize(double size) override {
    return QelISpecAttrAccess_var(this)->SetDouble(kFontSize, size);
  }
};

class TagStyle : public QelDftElementWithStyle {
  QEL_CLASS(TagStyle, QelDftElementWithStyle);

 public:
  // Mode and context are ignored, so each call applies the font, frame and graphic settings alike.
  // The frame settings are read under "Text", not under a name of their own.
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode, DftApplyContext) override {
    QEL_TRY(SetFontProperties(*style, "Font", *QelIDrwTextProperties_var(this)));
    QEL_TRY(QelAnnStyleToolbox::ApplyFrameStyle(*style, "Text", *QelIDrwTextProperties_var(this)));
    return SetGraphicProperties(*style, "Graphic", *QelIVisProperties_var(this));
  }
  // The opposite direction of ApplyStyle: the tag's current line properties are collected first
  // and then written into the style.
  QelResult UpdateStyle(QelIDftStyle* style) override {
    QelVisPropertiesValues values;
    QelIVisProperties_var(this)->GetPropertiesAtt(values, QelVisPropertyType::All,
                                                  QelVisGeometry::Lines);
    QEL_TRY(UpdateFontProperties(*style, "Font", *QelIDrwTextProperties_var(this)));
    return UpdateGraphicProperties(*style, "Graphic", values);
  }
  // Array and string are both allocated for the caller, and the count has to match the length of
  // the array.
  QelResult GetStyleTypes(wchar_t*** types, int* count) override {
    *types = QelCopyToBuffer(std::array{QelUnicodeString("Text").ToWideBuffer()});
    *count = 1;
    return kQelOk;
  }
};

QEL_BIND("Tag", QelIAnnLeadersAnchor, TagAnchors);
QEL_BIND("Tag", QelIAnnIsolate, TagIsolation);
QEL_BIND("Tag", QelICutAndPastable, TagCutAndPaste);
QEL_BIND("Tag", QelIAnnElementWithFrame, TagFrame);
// TagStyle reaches TagTextProperties through this binding when it applies or updates a font.
QEL_BIND("Tag", QelIDrwTextProperties, TagTextProperties);
QEL_BIND("Tag", QelIDftElementWithStyle, TagStyle);
QEL_BIND("Tag", QelI2DSubstituteColor, QelAnnSubstituteColorAdapter);

}  // namespace

// The view must not be null. The tag is created in the container that holds the view's features,
// joins the dress-up and only then gets its position. It is not built here.
QelIDrwAnnotationComponent_var MakeTag(const QelIView_var& view, QelMathPoint2D position) {
  QelIDrwAnnotationComponent_var tag =
      QelOsmSUHandler(kTag).Instanciate(QelISpecObject_var(view)->GetFeatContainer());
  view->GetDressUp()->AddAnnotation(tag);
  tag->SetPosition(position.x, position.y);
  return tag;
}

QelMathPoint2D PositionOf(const QelIDrwAnnotation_var& annotation) {
  QelMathPoint2D position;
  annotation->GetPosition(position.x, position.y);
  return position;
}
