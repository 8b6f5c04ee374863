#pragma once

#include "QelAnnTextPropertiesAdvancedAdapter.h"
#include "QelDftKindDescription.h"

/// The text properties of a kind with more styling whose frame types its description lists. The
/// reactions to a change of colour or frame stay the kind's own.
class GLOSSMARK_API QelDftKindTextProperties : public QelAnnTextPropertiesAdvancedAdapter {
  GLOSSMARK_CLASS(QelDftKindTextProperties, QelAnnTextPropertiesAdvancedAdapter);

 public:
  QelResult GetSupportedFrameTypes(int& count, QelDrwFrameType** types) override {
    const auto supported = Kind().frame.types;
    if (supported.empty()) {
      return QelAnnTextPropertiesAdvancedAdapter::GetSupportedFrameTypes(count, types);
    }
    return GiveFrameTypes(supported, count, types);
  }

 protected:
  /// Without a list, the whole text takes any frame type.
  bool IsFrameTypeAllowed(QelDrwFrameType type, bool forSubString) override {
    const QelDftKindDescription& kind = Kind();
    return !forSubString && (kind.frame.types.empty() || kind.TakesFrame(type));
  }

 private:
  const QelDftKindDescription& Kind() const { return QelDftKindDescription::Of(*this); }
};
