/*
 * Exports a laid-out text to VRML 2. Make opens a group for the text and settles who decides the
 * colour; WriteLine then writes the primitives of a visible line under the transformation of that
 * line. Groups and colour inheritance are state of the options object passed in, so what is opened
 * or switched on here has to be closed or switched off again.
 */
#include "QelDrwComplexTextRep.h"

#include "platform/visu/QelRepProtocols.h"
#include "platform/visu/QelVrml2Options.h"

namespace {

// Lifts a plane matrix into space, with z at 0 throughout.
Qel4x4Matrix InSpace(const Qel3x3Matrix& matrix) {
  const auto [first, second, origin] = matrix.GetComponents();
  return {.first = {first.x, first.y, 0},
          .second = {second.x, second.y, 0},
          .origin = {origin.x, origin.y, 0}};
}

void WriteLine(QelVrml2Options& options, const QelDrwComplexTextRep& text,
               const QelDrwComplexTextLine& line) {
  const Qel4x4Matrix placement = InSpace(line.matrix);
  // A line with an identity matrix needs no group. `grouped` remembers whether one was really
  // opened, so that the close below matches.
  const bool grouped = !line.matrix.IsIdentity() && options.OpenGroupNode(&placement, nullptr);
  for (int index = line.firstPrimitive; index < line.EndPrimitive(); ++index) {
    const Qel2DGraphicPrimitive& primitive = *text.GetGP(index);
    if (!QelVrml2Options::HasMaker(primitive)) continue;
    options.SetColor(*text.GetAttribut(index));
    options.Write(primitive);
  }
  if (grouped) options.CloseGroupNode();
}

/// Writes a laid-out text into a VRML 2 export, line by line.
class QelVrml2MakerDrwComplexTextRep : public virtual QelProtocolVrml2Maker {
  GLOSSMARK_CLASS(QelVrml2MakerDrwComplexTextRep, QelBaseUnknown);

 public:
  QelVrml2Outcome Make(QelVrml2Options* options) override {
    const auto* text = QelCast<QelDrwComplexTextRep>(GetImpl());
    if (!options || !text || text->GetGraphicAttributeSet().IsHidden() || text->GetGPSize() < 1) {
      return QelVrml2Outcome::NothingToWrite;
    }
    if (!options->OpenGroupNode(nullptr, text)) return QelVrml2Outcome::Written;

    // If inheritance is already on, the colour from outside stays in force, and the mode must not
    // be switched off at the end.
    const bool imposesColor = text->ImposesColor() && !options->GetInheritanceMode();
    if (imposesColor) {
      options->SetColor(text->GetGraphicAttributeSet());
      options->SetInheritanceMode(true);
    }
    options->SetEditMode(true);
    for (const QelDrwComplexTextLine& line : text->GetVisibleLines()) {
      WriteLine(*options, *text, line);
    }
    if (imposesColor) options->SetInheritanceMode(false);
    options->CloseGroupNode();
    return QelVrml2Outcome::Written;
  }
};

}  // namespace

QEL_BIND("QelDrwComplexTextRep", QelProtocolVrml2Maker, QelVrml2MakerDrwComplexTextRep);
