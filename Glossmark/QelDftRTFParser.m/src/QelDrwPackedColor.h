#pragma once

// A packed colour is 0xRRGGBBAA, with 255 in the low byte.

#include "Glossmark.h"

struct QelColor;

/// A component above 255 is a failed check and `kQelInvalidArg`, and leaves 255.
GLOSSMARK_API QelResult EncodeRGB(unsigned red, unsigned green, unsigned blue, unsigned& encoded);
/// Unchecked: a component above 255 spills into the one before it. `alpha` is not read.
GLOSSMARK_API void EncodeRGB(int red, int green, int blue, int alpha, int& encoded);
/// The same for a colour.
int PackedColorOf(const QelColor& color);

GLOSSMARK_API QelResult DecodeRGB(unsigned encoded, unsigned& red, unsigned& green, unsigned& blue);
/// `alpha` is always 255.
GLOSSMARK_API void DecodeRGB(int encoded, int& red, int& green, int& blue, int& alpha);

/// The same colour with 255 in the low byte, as it comes back from a stored string.
constexpr int OpaqueColor(int encoded) { return encoded | 0xFF; }
