#pragma once

#include "QelDftKindDescription.h"

#include "platform/annotation/QelEDrwAnnotationEditor.h"

/// What an editor may offer for a kind: the frame's fill and margin and the application zones as
/// the kind's description says, the rest as the platform's editor.
class GLOSSMARK_API QelDftKindAnnEditor : public QelEDrwAnnotationEditor {
  GLOSSMARK_CLASS(QelDftKindAnnEditor, QelEDrwAnnotationEditor);

 public:
  bool IsFrameFillAuthorized() override {
    return Kind().frame.fill.value_or(QelEDrwAnnotationEditor::IsFrameFillAuthorized());
  }
  bool IsFrameMarginAuthorized() override {
    return Kind().frame.margin.value_or(QelEDrwAnnotationEditor::IsFrameMarginAuthorized());
  }

 protected:
  QelResult DoGetAuthorizedApplicationZones(QelIDrwLeader* leader, QelRawCollint& zones) override {
    if (!Kind().applicationZones.value_or(true)) return kQelOk;
    if (!Kind().applicationZoneList.empty()) {
      for (const int zone : Kind().applicationZoneList) zones.Append(zone);
      return kQelOk;
    }
    return QelEDrwAnnotationEditor::DoGetAuthorizedApplicationZones(leader, zones);
  }

 private:
  const QelDftKindDescription& Kind() const { return QelDftKindDescription::Of(*this); }
};
