#pragma once

#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/visu/QelColor.h"

/// The text properties of an earlier kind that keeps one size and one colour for all its texts, in
/// the attributes `size` and `color` of its feature. The colour has no alpha of its own: it reads
/// as opaque.
template <const QelAttrKey& size, const QelAttrKey& color>
class EarlierTextProperties : public QelDrwExtITextProperties {
 public:
  QelResult GetFontSize(double& value) override {
    value = Attributes()->GetDouble(size);
    return kQelOk;
  }
  QelResult SetFontSize(double value) override { return Attributes()->SetDouble(size, value); }
  QelResult GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    const auto stored = QelColor::FromWord(static_cast<unsigned>(Attributes()->GetInteger(color)));
    red = static_cast<unsigned>(stored.red);
    green = static_cast<unsigned>(stored.green);
    blue = static_cast<unsigned>(stored.blue);
    alpha = static_cast<unsigned>(stored.alpha);
    return kQelOk;
  }
  QelResult SetColor(unsigned red, unsigned green, unsigned blue, unsigned) override {
    const QelColor stored{static_cast<int>(red), static_cast<int>(green), static_cast<int>(blue)};
    return Attributes()->SetInteger(color, static_cast<int>(stored.ToWord()));
  }
  QelResult GetTextColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override {
    return GetColor(red, green, blue, alpha);
  }

 protected:
  QelISpecAttrAccess_var Attributes() { return this; }
};
