#include "QelDrwCpxText2DBagRep.h"
#include "QelDrwTextVisuExt.h"

#include "platform/visu/QelIDrwPrintable.h"

namespace {

constexpr std::string_view kLateTypes[] = {"AnnAppText", "DrwText"};

}  // namespace

/// Prints a text with the login name, time and date of the moment. It lives beside the text's
/// display, whose rep it leaves alone.
class QelEAnnAppTextDrwPrint : public QelDrwTextVisuExt, public virtual QelIDrwPrintable {
  GLOSSMARK_CLASS(QelEAnnAppTextDrwPrint, QelDrwTextVisuExt);

 public:
  QelRef<Qel2DRep> GetPrintableRep() override {
    QelRef<Qel2DRep> rep = BuildTextRep({.solveApplicativeValues = true});
    if (!rep) rep = QelMake<QelDrwCpxText2DBagRep>();
    SetGraphicAttribut(*rep);
    return rep;
  }
};

QEL_BIND_TIE(kLateTypes, QelIDrwPrintable, QelEAnnAppTextDrwPrint);
