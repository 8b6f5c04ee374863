#pragma once

#include "platform/drafting/QelDrwFrameData.h"
#include "platform/visu/Qel2DCustomRep.h"

/// The frame around a whole text: its mask, its fill and its lines. It is ready as soon as it is
/// made.
class QEL_API QelDrwAnnFrameRep : public Qel2DCustomRep {
  QEL_CLASS(QelDrwAnnFrameRep, Qel2DCustomRep);

 public:
  /// Empty when the type of `frame` names no shape. The lines take `attributes`. Only datums give
  /// `firstRunSize`, from which their margins follow.
  static QelRef<QelDrwAnnFrameRep> CreateFrameRep(const Qel2DBoundingBox& textBox,
                                                  const QelDrwFrameData& frame,
                                                  QelGraphicAttributeSet attributes,
                                                  QelDrwTextKind kind = QelDrwTextKind::Text,
                                                  double firstRunSize = 0);

  /// The line type that sets and symmetry frames always have; nothing for the other frames.
  static std::optional<int> GetImposedLineType(QelDrwFrameType type);

  /// The box of the lines.
  Qel2DBoundingBox GetBox() const { return GetBoundingElement(); }

  /// Gives the colour and the opacity to the fill.
  void ApplyMeshVisProperties(const QelVisPropertiesValues& values) {
    ApplyFillProperties(QelVisPropertyType::All, values);
  }
};
