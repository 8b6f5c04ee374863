#pragma once

#include "host/DraftingDocument.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/feature/QelLateType.h"
#include "platform/feature/QelOsmSUHandler.h"
#include "tests/support/Geometry.h"
#include "tests/support/Test.h"

/// A document with one view, which lies on the origin of its sheet at full size.
class ViewTest : public testing::Test {
 protected:
  explicit ViewTest(std::string_view standard = DftStandardName_ISO) : document(standard) {}

  /// A feature as its startup gives it, in no view.
  QelISpecObject_var NewFeature(std::string_view lateType) const {
    return QelOsmSUHandler(*QelLateType::Find(lateType)).Instanciate(document.Container());
  }
  /// The same among the annotations of the view.
  QelISpecObject_var NewAnnotation(std::string_view lateType) const {
    QelISpecObject_var annotation = NewFeature(lateType);
    view->GetDressUp()->AddAnnotation(annotation);
    return annotation;
  }
  QelIDftViewMakeUp_var MakeUp() const { return QelDftModelToolbox::FindMakeup(view); }

  DraftingDocument document;
  QelIView_var view = document.AddView();
};
