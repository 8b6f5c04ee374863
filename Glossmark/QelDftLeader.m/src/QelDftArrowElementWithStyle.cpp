#include "QelDftDressUpObjectElementWithStyle.h"

#include "platform/annotation/QelIDftArrow.h"
#include "platform/visu/QelIVisProperties.h"
#include "platform/visu/QelSymbolType.h"

namespace {

struct EndStyle {
  DftArrowExtremity extremity;
  std::string_view key;
  /// What a style without that key gives, and its name.
  QelSymbolType usual;
  std::u16string_view usualName;
};

constexpr EndStyle kEnds[] = {
    {DftArrowExtremity::Head, "HeadSymbol", QelSymbolType::Automatic, u"Automatic"},
    {DftArrowExtremity::Tail, "TailSymbol", QelSymbolType::None, u"None"}};
constexpr std::string_view kScaleKey = "ApplyScaleOnExtremities";
constexpr std::string_view kGraphicGroup = "Graphic";

}  // namespace

/// Moves the symbols, the scale flag and the line properties of an arrow from and to a style.
class QelDftArrowElementWithStyle : public QelDftDressUpObjectElementWithStyle {
  GLOSSMARK_CLASS(QelDftArrowElementWithStyle, QelDftDressUpObjectElementWithStyle);

 public:
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode, DftApplyContext) override {
    if (!style) return kQelFail;
    // A style applies what it can: the arrow keeps what it refuses.
    QelGoOn(ApplyArrowParameters(*style, ""), "each group of a style stands alone");
    if (const QelIVisProperties_var properties = this)
      QelGoOn(SetGraphicProperties(*style, kGraphicGroup, *properties),
              "each group of a style stands alone");
    return kQelOk;
  }

  QelResult UpdateStyle(QelIDftStyle* style) override {
    if (!style) return kQelFail;
    // The style takes what can be read; the rest keeps its defaults.
    QelGoOn(StoreArrowParameters(*style, ""), "each group of a style stands alone");
    QelGoOn(UpdateGraphicStyle(*style, kGraphicGroup), "each group of a style stands alone");
    return kQelOk;
  }

 protected:
  QelResult GetStyleType(QelUnicodeString& type) override {
    type = u"Arrow";
    return kQelOk;
  }

  virtual QelResult ApplyArrowParameters(const QelIDftStyle& style, std::string_view prefix) {
    const QelIDftArrow_var arrow = this;
    if (!arrow) return kQelFail;
    // Every parameter is written; the first refusal is the answer.
    QelResult result = kQelOk;
    for (const EndStyle& end : kEnds) {
      const QelUnicodeString* name = style.GetString({prefix, end.key});
      const bool isUsual = !name || name->View() == end.usualName;
      const QelResult written =
          arrow->SetSymbolType(isUsual ? end.usual : GetSymbolType(*name), end.extremity);
      if (QelSucceeded(result)) result = written;
    }
    const QelResult scaled = arrow->SetScaleOnExtremities(style.Reads({prefix, kScaleKey}, u"Yes"));
    return QelFailed(result) ? result : scaled;
  }

  virtual QelResult StoreArrowParameters(QelIDftStyle& style, std::string_view prefix) {
    const QelIDftArrow_var arrow = this;
    if (!arrow) return kQelFail;
    for (const EndStyle& end : kEnds) {
      QelSymbolType symbol = end.usual;
      QelGoOn(arrow->GetSymbolType(&symbol, end.extremity),
              "an end not read is stored with the usual symbol");
      QelUnicodeString name;
      QEL_TRY(GetSymbolName(symbol, name));
      style.SetString({prefix, end.key}, std::move(name));
    }
    bool scaled = false;
    const QelResult read = arrow->GetScaleOnExtremities(scaled);
    style.SetString({prefix, kScaleKey}, QelSucceeded(read) && scaled ? u"Yes" : u"No");
    return QelFailed(read) ? read : kQelOk;
  }
};

QEL_BIND_BOA("DftArrow", QelIDftElementWithStyle, QelDftArrowElementWithStyle);
