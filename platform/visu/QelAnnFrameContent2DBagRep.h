#pragma once

// What a text shows inside its frame in place of characters.

#include <optional>

#include "platform/visu/Qel2DBagRep.h"

class QEL_API QelAnnFrameContent2DBagRep : public Qel2DBagRep {
  QEL_CLASS(QelAnnFrameContent2DBagRep, Qel2DBagRep);

 public:
  struct Size {
    double width;
    double height;
  };

  QelAnnFrameContent2DBagRep() = default;
  QelAnnFrameContent2DBagRep(double width, double height) : size_(Size{width, height}) {}

  /// The size that a viewer keeps the content at; none when it is free.
  const std::optional<Size>& GetSize() const { return size_; }

 private:
  std::optional<Size> size_;
};

/// Lets a frame content say where its anchor points lie.
class QEL_API QelAnnFrameContentBehavior : public QelBaseUnknown {
  QEL_CLASS(QelAnnFrameContentBehavior, QelBaseUnknown);

 public:
  /// The translation that brings the anchor point with that code onto the origin; none leaves it to
  /// the content's box.
  virtual std::optional<QelMathVector2D> GetTranslationToAnchorPoint(int /*anchorCode*/) {
    return std::nullopt;
  }
};
