/*
 * Finds the earlier late type that matches an annotation's own one, through a linear search of a
 * small table of current and previous names.
 */
#include "QelDrwAnnotationDefaultAdapter.h"

#include "platform/annotation/QelIDftBalloon.h"
#include "platform/annotation/QelIDrwBalloon.h"

/// The default object of balloons; it also knows the earlier types of the two datum kinds.
class QelDftBalloonDatumDefault : public QelDrwAnnotationDefaultAdapter {
  GLOSSMARK_CLASS(QelDftBalloonDatumDefault, QelDrwAnnotationDefaultAdapter);

 public:
  QelResult GetPreviousLateType(QelUnicodeString& lateType) override {
    static constexpr std::pair<std::string_view, std::string_view> kPreviousTypes[] = {
        {DfDftBalloon, DfDrwBalloon},
        {"DftDatumFeature", "DrwDatumFeature"},
        {"DftDatumTarget", "DrwDatumTarget"}};
    for (const auto& [current, previous] : kPreviousTypes) {
      if (current != GetImpl()->IsA()) continue;
      lateType = previous;
      return kQelOk;
    }
    // A type that is not in the table fails and leaves lateType as the caller passed it.
    return kQelFail;
  }
};

QEL_BIND_BOA(DfDftBalloon, QelIDrwDefault, QelDftBalloonDatumDefault);
