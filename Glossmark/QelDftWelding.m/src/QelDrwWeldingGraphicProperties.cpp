// The graphic properties of a welding symbol: those of its texts and glyphs, its shapes and its
// lines, and the line style of its arrow lines, which are its leaders.

#include "QelDftWeldingData.h"
#include "QelIDrwWeldingModel.h"

#include "platform/annotation/QelDftAnnVisPropertiesAdapter.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/visu/QelILineicGraphicProperties.h"

/// What the symbol does not set itself is that of its first leader.
class QelDrwWeldingGraphicProp : public QelExtILineicGraphicProperties {
  GLOSSMARK_CLASS(QelDrwWeldingGraphicProp, QelExtILineicGraphicProperties);

 public:
  /// Non-zero when the symbol, or else its first leader, has a colour of its own.
  int GetColor(int& red, int& green, int& blue) override {
    if (const int own = Base::GetColor(red, green, blue)) return own;
    const QelILineicGraphicProperties_var leader = FirstLeader();
    return leader ? leader->GetColor(red, green, blue) : 0;
  }
  int GetLineType() override {
    return OwnOrLeader(Base::GetLineType(), &QelILineicGraphicProperties::GetLineType);
  }
  int GetThickness() override {
    return OwnOrLeader(Base::GetThickness(), &QelILineicGraphicProperties::GetThickness);
  }

 private:
  using Base = QelExtILineicGraphicProperties;

  QelILineicGraphicProperties_var FirstLeader() {
    const QelIDrwEltWithLeader_var leaders = this;
    if (!leaders || leaders->GetNbLeader() < 1) return nullptr;
    return QelILineicGraphicProperties_var(leaders->GetLeader(1));
  }

  int OwnOrLeader(int own, int (QelILineicGraphicProperties::*get)()) {
    if (own != 0) return own;
    const QelILineicGraphicProperties_var leader = FirstLeader();
    return leader ? ((*leader).*get)() : 0;
  }
};

QEL_BIND_TIE(DfDrwWelding, QelILineicGraphicProperties, QelDrwWeldingGraphicProp);

/// The graphic properties cover the texts that the symbol's version has.
class QelDrwWeldingVisProperties : public QelDftAnnVisPropertiesAdapter {
  GLOSSMARK_CLASS(QelDrwWeldingVisProperties, QelDftAnnVisPropertiesAdapter);

 protected:
  /// A text that cannot be had is left out.
  QelResult GetTextElements(QelListValQelBaseUnknown_var& texts) override {
    const QelIDftWelding_var welding = this;
    if (!welding) return kQelOk;
    int version = 0;
    GetAnnotationVersion(version);
    for (int number = 1; number <= QelDftWeldingData::GetTextCount(version); ++number) {
      QelIDftTextRange_var range;
      QelGoOn(welding->GetTextRange(number, range.Out()), "a text that cannot be had is left out");
      if (QEL_CHECK_POINTER(range)) texts.Append(range);
    }
    return kQelOk;
  }

  void GetAnnotationVersion(int& version) override {
    if (QelAnswers<QelIDrwWeldingModel>(this)) {
      version = QelDftWeldingData::GetLayoutVersion(this);
    }
  }
};

QEL_BIND_BOA(DfDrwWelding, QelIVisProperties, QelDrwWeldingVisProperties);
