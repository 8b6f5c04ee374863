#pragma once

#include "QelAnnTextPropertiesBaseAdapter.h"

class QelIDrwAnnFrame;

/// The text properties of kinds with more styling, such as balloons: it adds the fill of the frame,
/// the mirroring and the proportions of the font.
class GLOSSMARK_API QelAnnTextPropertiesAdvancedAdapter : public QelAnnTextPropertiesBaseAdapter {
  GLOSSMARK_CLASS(QelAnnTextPropertiesAdvancedAdapter, QelAnnTextPropertiesBaseAdapter);

 public:
  /// Colours the runs, also those of an old annotation.
  QelResult SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;

  QelResult GetFrameFill(int& fill) override;
  QelResult SetFrameFill(int fill) override;
  QelResult GetFrameFillColor(unsigned& red, unsigned& green, unsigned& blue,
                              unsigned& alpha) override;
  QelResult SetFrameFillColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;

  QelResult GetAutoFlip(QelBoolean& on) override;
  QelResult SetAutoFlip(QelBoolean on) override {
    return Write(Parameter::AutoFlip, ToBoolean(on));
  }
  QelResult GetMirroring(QelDrwMirroringDefinition& mirroring) override;
  QelResult SetMirroring(QelDrwMirroringDefinition mirroring) override;

  /// A TrueType font keeps the ratio 1, with the answer `kQelClassValue`.
  QelResult GetFontRatio(double& ratio) override;
  QelResult SetFontRatio(double ratio) override;
  QelResult GetFontSlant(double& slant) override { return Read(Parameter::CharacterSlant, slant); }
  QelResult SetFontSlant(double slant) override { return Write(Parameter::CharacterSlant, slant); }
  QelResult GetFontPitch(QelDrwPitchDefinition& pitch) override;
  QelResult SetFontPitch(QelDrwPitchDefinition pitch) override;
  QelResult GetCharacterSpacing(double& spacing) override {
    return Read(Property::Expansion, spacing);
  }
  QelResult SetCharacterSpacing(double spacing) override {
    return Write(Property::Expansion, spacing);
  }

 protected:
  /// The frame of an old annotation counts among its shapes.
  QelAnnPartProperties FrameLines() override;
  /// `kQelFail` when the annotation has no frame.
  QelResult GetGlobalFrame(QelHandle<QelIDrwAnnFrame>& frame);

  /// Whether the units show after the values, kept with the text's parameters, for the kinds that
  /// offer it. A change rewrites the fields.
  QelResult ReadUnitDisplay(QelDrwUnitDisplayMode& mode);
  QelResult WriteUnitDisplay(QelDrwUnitDisplayMode mode);

 private:
  QelAnnPartProperties FrameFill();
  bool HasTrueTypeFont();
};
