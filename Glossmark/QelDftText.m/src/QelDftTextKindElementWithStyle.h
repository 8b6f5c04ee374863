#pragma once

#include "QelDftKindDescription.h"
#include "QelDftTextElementWithStyleBase.h"

/// The style extension of a kind built on a text whose style has no values of its own: its type,
/// its paths and whether its leaders are styled come from the kind's
/// description.
class GLOSSMARK_API QelDftTextKindElementWithStyle : public QelDftTextElementWithStyleBase {
  GLOSSMARK_CLASS(QelDftTextKindElementWithStyle, QelDftTextElementWithStyleBase);

 protected:
  QelResult GetStylePath(std::string_view name, std::string_view& path) override {
    return FindStylePath(Kind().style.paths, name, path);
  }

  QelResult ApplyExtraStyle(const QelIDftStyle&, std::string_view, QelIDrwTextProperties&,
                            DftApplyMode, DftApplyContext) override {
    return kQelOk;
  }
  QelResult UpdateExtraStyle(QelIDftStyle&, std::string_view, QelIDrwTextProperties&) override {
    return kQelOk;
  }
  bool StylesLeaders() override { return Kind().style.leaders; }

 private:
  const QelDftKindDescription& Kind() const { return QelDftKindDescription::Of(*this); }
};
