#pragma once

// The text properties that are read and written as one get and set pair, alike through
// `QelIDrwTextProperties` (by reference) and `QelIDftTextProperties` (by pointer). Each list calls
// X once per property, in the order of the interfaces; forwarders are generated from them.

/// The character flags: X(name in the operations, `QelDrwTextProperty`).
#define QEL_TEXT_CHARACTER_FLAGS(X) \
  X(Bold, Bold)                     \
  X(Italic, Italic)                 \
  X(Underline, Underline)           \
  X(Overline, Overline)             \
  X(StrikeThru, Strike)             \
  X(Superscript, Superscript)       \
  X(Subscript, Subscript)           \
  X(Kerning, Kerning)

/// The other settings of one value: X(name in the operations, type).
#define QEL_TEXT_SINGLE_SETTINGS(X)               \
  X(FontSize, double)                             \
  X(Justification, QelDrwJustification)           \
  X(AnchorPoint, int)                             \
  X(FrameType, QelDrwFrameType)                   \
  X(FrameThickness, unsigned)                     \
  X(FrameLineType, unsigned)                      \
  X(FrameFill, int)                               \
  X(AutoFlip, QelBoolean)                         \
  X(LineSpacingMode, QelDrwLineSpacingDefinition) \
  X(LineSpacing, double)                          \
  X(Mirroring, QelDrwMirroringDefinition)         \
  X(FontRatio, double)                            \
  X(FontSlant, double)                            \
  X(FontPitch, QelDrwPitchDefinition)             \
  X(CharacterSpacing, double)                     \
  X(UnitDisplayMode, QelDrwUnitDisplayMode)       \
  X(ScaleMode, int)                               \
  X(TextBoxDisplay, QelDftTextBoxDisplay)         \
  X(TextBackField, int)                           \
  X(SuperscriptOffsetFactor, double)              \
  X(SubscriptOffsetFactor, double)                \
  X(SuperscriptSizeFactor, double)                \
  X(SubscriptSizeFactor, double)                  \
  X(Blanking, int)                                \
  X(ShapesThickness, unsigned)                    \
  X(ShapesLineType, unsigned)

/// The colours, in red, green, blue and alpha: X(name in the operations).
#define QEL_TEXT_COLORS(X) \
  X(FrameColor)            \
  X(FrameFillColor)        \
  X(ShapesColor)
