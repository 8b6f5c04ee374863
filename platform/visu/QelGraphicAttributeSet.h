#pragma once

#include <algorithm>
#include <cstdint>

#include "platform/system/QelBitField.h"
#include "platform/visu/QelColor.h"

// Line types and thicknesses are indexes into the tables of the output device.
constexpr int kQelSolidLine = 1;
constexpr int kQelDashedLine = 2;
/// That of the symmetry frames.
constexpr int kQelDottedLine = 3;
/// That of highlight outlines, axes and cutting lines.
constexpr int kQelChainLine = 4;

constexpr int kQelThinLine = 1;
/// That of underlines.
constexpr int kQelMediumLine = 2;
constexpr int kQelBoldLine = 3;

enum class QelColorIndex : int { Default = 253, Highlight = 254, TrueColor = 255 };

/// How a primitive is drawn, packed into two words. The default is solid, black and shown.
class QelGraphicAttributeSet {
 public:
  static constexpr int kMaxPriority = 15;
  static constexpr int kMaxThickness = 55;

  constexpr bool IsHidden() const { return kHidden.Read(style_) != 0; }
  constexpr void SetHidden(bool hidden) { Set(kHidden, hidden); }

  /// What has the higher priority is drawn later, and so lies on top.
  constexpr int GetPriority() const { return kPriority.Read(style_); }
  constexpr void SetPriority(int priority) {
    Set(kPriority, std::clamp(priority, 0, kMaxPriority));
  }
  constexpr void DecreasePriority(int steps) { SetPriority(GetPriority() - steps); }

  constexpr int GetThickness() const { return kThickness.Read(style_); }
  /// A value outside 0 to 55 stores the thin line.
  constexpr void SetThickness(int thickness) {
    Set(kThickness, thickness >= 0 && thickness <= kMaxThickness ? thickness : kQelThinLine);
  }

  constexpr int GetLineType() const { return kLineType.Read(style_); }
  /// A value outside 0 to 63 stores the solid line.
  constexpr void SetLineType(int type) {
    Set(kLineType, kLineType.Fits(type) ? type : kQelSolidLine);
  }

  constexpr QelColorIndex GetColorIndex() const { return QelColorIndex{kColorIndex.Read(style_)}; }
  constexpr void SetColorIndex(QelColorIndex index) { Set(kColorIndex, static_cast<int>(index)); }

  constexpr QelColor GetColorRGBA() const { return QelColor::FromWord(color_); }
  /// Also makes the colour index that of true colours.
  constexpr void SetColorRGBA(const QelColor& color) {
    color_ = color.ToWord();
    SetColorIndex(QelColorIndex::TrueColor);
  }

  constexpr std::uint32_t GetStyleWord() const { return style_; }
  constexpr std::uint32_t GetColorWord() const { return color_; }

  friend constexpr bool operator==(QelGraphicAttributeSet, QelGraphicAttributeSet) = default;

 private:
  static constexpr BitField kHidden{.shift = 3, .width = 1};
  static constexpr BitField kPriority{.shift = 8, .width = 4};
  static constexpr BitField kThickness{.shift = 12, .width = 6};
  static constexpr BitField kLineType{.shift = 18, .width = 6};
  static constexpr BitField kColorIndex{.shift = 24, .width = 8};

  constexpr void Set(BitField field, int value) { style_ = field.With(style_, value); }

  std::uint32_t style_ = 0xFD040400;
  std::uint32_t color_ = kQelBlack.ToWord();
};
