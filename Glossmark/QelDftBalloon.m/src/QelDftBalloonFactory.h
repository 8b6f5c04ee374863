#pragma once

#include "QelDftTextGenericFactory.h"

class QelIDftBalloon;

/// Creates the balloons of a view.
class GLOSSMARK_API QelDftBalloonFactory : public QelDftTextGenericFactory {
 public:
  using QelDftTextGenericFactory::QelDftTextGenericFactory;

  /// A balloon at `position` whose leader ends at `anchor`. The output must arrive null. A failure
  /// leaves no feature behind.
  QelResult CreateBalloon(const double anchor[2], const double position[2],
                          const QelUnicodeString& string, QelIDftBalloon** balloon);

 protected:
  /// Unless the style says otherwise, a balloon keeps its size and its leaders run straight.
  QelResult ApplyStyle(const QelISpecObject_var& feature) override;
  std::string_view GetStyleType() const override;
  std::string_view GetStartupName() const override;
};
