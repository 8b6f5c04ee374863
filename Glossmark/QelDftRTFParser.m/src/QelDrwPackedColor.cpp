/*
 * Shifts red, green and blue into one integer and back, with the byte positions given once by
 * three bit fields; the low byte is written as 255 and ignored on reading.
 */
#include "QelDrwPackedColor.h"

#include "platform/system/QelBitField.h"
#include "platform/visu/QelColor.h"

namespace {

constexpr BitField kRed{.shift = 24, .width = 8};
constexpr BitField kGreen{.shift = 16, .width = 8};
constexpr BitField kBlue{.shift = 8, .width = 8};
constexpr unsigned kFull = 255;

unsigned Pack(unsigned red, unsigned green, unsigned blue) {
  // Red 255, green 128 and blue 0 give 0xFF8000FF.
  return red << kRed.shift | green << kGreen.shift | blue << kBlue.shift | kFull;
}

template <class Integer>
void Unpack(Integer encoded, Integer& red, Integer& green, Integer& blue) {
  red = kRed.Read(encoded);
  green = kGreen.Read(encoded);
  blue = kBlue.Read(encoded);
}

}  // namespace

QelResult EncodeRGB(unsigned red, unsigned green, unsigned blue, unsigned& encoded) {
  // Set before the check, so that a refused colour still leaves a defined value.
  encoded = kFull;
  if (!QEL_CHECK(red <= kFull && green <= kFull && blue <= kFull)) return kQelInvalidArg;
  encoded = Pack(red, green, blue);
  return kQelOk;
}

void EncodeRGB(int red, int green, int blue, int /*alpha*/, int& encoded) {
  // A red from 128 to 255 sets the top bit, so the packed value is then negative as an `int`.
  encoded = static_cast<int>(Pack(red, green, blue));
}

int PackedColorOf(const QelColor& color) {
  int packed = 0;
  EncodeRGB(color.red, color.green, color.blue, color.alpha, packed);
  return packed;
}

QelResult DecodeRGB(unsigned encoded, unsigned& red, unsigned& green, unsigned& blue) {
  Unpack(encoded, red, green, blue);
  return kQelOk;
}

void DecodeRGB(int encoded, int& red, int& green, int& blue, int& alpha) {
  Unpack(encoded, red, green, blue);
  alpha = kFull;
}
