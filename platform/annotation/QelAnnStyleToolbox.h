#pragma once

#include "platform/drafting/QelIDftStyle.h"

class QelIDrwTextProperties;

/// Moves one group of a style's values to or from text properties. A value that the style lacks, or
/// a property that the annotation lacks or holds several values of, is passed over.
struct QEL_API QelAnnStyleToolbox {
  /// Name, Size, Bold, Italic, Underline, Strikethrough, Overline, Color, Slant, Ratio and Spacing.
  static QelResult ApplyFontStyle(const QelIDftStyle& style, std::string_view group,
                                  QelIDrwTextProperties& properties);
  static QelResult ApplyFontProperties(QelIDftStyle& style, std::string_view group,
                                       QelIDrwTextProperties& properties);

  /// Frame, the name of a frame type.
  static QelResult ApplyFrameStyle(const QelIDftStyle& style, std::string_view group,
                                   QelIDrwTextProperties& properties);
  /// Like `ApplyFontProperties`, this writes into the style.
  static QelResult ApplyFrameProperties(QelIDftStyle& style, std::string_view group,
                                        QelIDrwTextProperties& properties);
};
