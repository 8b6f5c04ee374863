#pragma once

#include "platform/drafting/QelIDrwAnnFrame.h"
#include "platform/visu/QelVisuToolboxes.h"

enum class QelDrwFrameStandard : int { Iso = 0, Ansi = 1, AsmeDatum = 2, Jis = 3 };

/// The kind of annotation that a text belongs to. Except for a plain text, the text box runs from
/// the last baseline to the first cap line.
enum class QelDrwTextKind : int {
  Text = 0,
  Balloon = 1,
  DatumFeature = 2,
  DatumTarget = 3,
  CoordinateDimension = 4,
};

/// What lies behind a text or a frame.
enum class QelDrwBlankingDisplay : int {
  None = 0,
  /// A shape that can be picked and paints nothing.
  PickOnly = 1,
  /// A mask that leaves geometry visible.
  Background = 2,
  OverGeometry = 3,
};

/// All that is needed to draw the frame around a whole text.
struct QelDrwFrameData {
  QelDrwFrameSize size{};
  QelDrwFrameMargins margins{};
  QelDrwFrameStandard standard = QelDrwFrameStandard::Iso;
  /// Whether the inside is painted, once `fillAttributes` have a colour of their own.
  bool filled = true;
  /// A `QelDrwBlankingDisplay` when the text's mask extends to the frame, and `blankingMargin`
  /// beyond it. Negated, the mask ends at the frame.
  int extendToFrame = 0;
  QelDrwFrameType type = QelDrwFrameType::None;
  double blankingMargin = 0;
  QelAnnVisuPriorities priorities{};
  QelGraphicAttributeSet textAttributes{};
  QelGraphicAttributeSet fillAttributes{};
};
