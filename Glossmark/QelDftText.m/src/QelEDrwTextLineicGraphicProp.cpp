#include <optional>

#include "Glossmark.h"
#include "QelDftKindDescription.h"

#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/annotation/QelIDrwSubString.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/visu/QelColor.h"
#include "platform/visu/QelILineicGraphicProperties.h"

namespace {

/// The line type and the thickness of a text that has nothing to take them from.
constexpr int kThinAndSolid = 1;

QelColor ColorOf(QelILineicGraphicProperties& lines) {
  QelColor color;
  lines.GetColor(color.red, color.green, color.blue);
  return color;
}

/// The colour of the frame, or else of the first leader, unless a leader has another.
std::optional<QelColor> CommonColor(const QelILineicGraphicProperties_var& frame,
                                    QelIDrwEltWithLeader& carrier) {
  const QelILineicGraphicProperties_var reference =
      frame ? frame : QelILineicGraphicProperties_var(carrier.GetLeader(1));
  if (!reference) return std::nullopt;
  const QelColor color = ColorOf(*reference);
  for (int i = 1; i <= carrier.GetNbLeader(); ++i) {
    const QelILineicGraphicProperties_var leader = carrier.GetLeader(i);
    if (leader && ColorOf(*leader) != color) return std::nullopt;
  }
  return color;
}

}  // namespace

/// The lines of a text, which are its frame and its leaders. They cannot be changed while there is
/// a sub-string, and are read from these parts when the text has no values of its own.
class QelEDrwTextLineicGraphicProp : public QelExtILineicGraphicProperties {
  GLOSSMARK_CLASS(QelEDrwTextLineicGraphicProp, QelExtILineicGraphicProperties);

 public:
  void SetColor(int red, int green, int blue) override {
    if (ActsOnWholeText()) Base::SetColor(red, green, blue);
  }

  int GetColor(int& red, int& green, int& blue) override {
    if (const int own = Base::GetColor(red, green, blue)) return own;
    const QelIDrwEltWithLeader_var carrier = QelOwnLeaders(this);
    if (!carrier || !ActsOnWholeText()) return 0;
    const std::optional<QelColor> common = CommonColor(Frame(), *carrier);
    const QelColor color = common.value_or(kQelBlack);
    red = color.red;
    green = color.green;
    blue = color.blue;
    return common ? 1 : 0;
  }

  void SetThickness(int thickness) override {
    if (ActsOnWholeText()) Base::SetThickness(thickness);
  }

  int GetThickness() override {
    return OwnOrFrames(Base::GetThickness(), &QelILineicGraphicProperties::GetThickness);
  }

  void SetLineType(int lineType) override {
    if (ActsOnWholeText()) Base::SetLineType(lineType);
  }

  int GetLineType() override {
    return OwnOrFrames(Base::GetLineType(), &QelILineicGraphicProperties::GetLineType);
  }

 private:
  using Base = QelExtILineicGraphicProperties;

  bool ActsOnWholeText() {
    const QelIDrwSubString_var subString = this;
    int start = 0, end = 0;
    return subString &&
           QelFailed(subString->GetSubString(start, end, QelDrwSubStringMode::Positions));
  }

  QelILineicGraphicProperties_var Frame() {
    const QelIDrwText_var text = this;
    return text ? text->GetGlobalFrame() : nullptr;
  }

  int OwnOrFrames(int own, int (QelILineicGraphicProperties::*get)()) {
    if (own != 0) return own;
    const QelILineicGraphicProperties_var frame = ActsOnWholeText() ? Frame() : nullptr;
    return frame ? ((*frame).*get)() : kThinAndSolid;
  }
};

QEL_BIND_TIE("DrwText", QelILineicGraphicProperties, QelEDrwTextLineicGraphicProp);
