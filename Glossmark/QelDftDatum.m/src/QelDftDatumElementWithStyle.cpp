// The styles of the two datum kinds, "DatumFeature" and "DatumTarget". A target's style also gives
// its size specifier and, from version 140, whether it is movable; nothing of them is read back.

#include "QelDftDatumKind.h"
#include "QelDftTextKindElementWithStyle.h"

#include "platform/drafting/QelIDftStyle.h"

namespace {

constexpr int kFirstVersionWithSpecifier = 130;
constexpr int kFirstVersionWithMovable = 140;

enum Specifier : int { kNone = 0, kDiameter = 1, kSquare = 2 };

}  // namespace

class QelDftDatumFeatureElementWithStyle : public QelDftTextKindElementWithStyle {
  GLOSSMARK_CLASS(QelDftDatumFeatureElementWithStyle, QelDftTextKindElementWithStyle);
};

class QelDftDatumTargetElementWithStyle : public QelDftTextKindElementWithStyle {
  GLOSSMARK_CLASS(QelDftDatumTargetElementWithStyle, QelDftTextKindElementWithStyle);

 protected:
  /// The results of the target's setters are not kept.
  QelResult AfterApplyStyle(const QelIDftStyle& style, DftApplyContext) override {
    const QelIDftDatumTarget_var target = this;
    if (!target) return kQelOk;
    const int version = style.GetVersion();
    if (version < kFirstVersionWithSpecifier) {
      if (style.GetString("Diameter")) {
        QEL_TRY(target->SetSizeSpecifier(style.Reads("Diameter", u"Yes") ? kDiameter : kNone));
      }
      return kQelOk;
    }
    if (style.GetString("SizeSpecifier")) {
      const Specifier specifier = style.Reads("SizeSpecifier", u"Diameter") ? kDiameter
                                  : style.Reads("SizeSpecifier", u"Square") ? kSquare
                                                                            : kNone;
      QEL_TRY(target->SetSizeSpecifier(specifier));
    }
    if (version >= kFirstVersionWithMovable && style.GetString("Movable")) {
      QEL_TRY(target->SetMovable(style.Reads("Movable", u"Yes")));
    }
    return kQelOk;
  }
};

QEL_BIND_BOA(DfDftDatumFeature, QelIDftElementWithStyle, QelDftDatumFeatureElementWithStyle);
QEL_BIND_BOA(DfDftDatumTarget, QelIDftElementWithStyle, QelDftDatumTargetElementWithStyle);
