/*
 * Holds the conversions that plain forwarding cannot do: names between wide character pointers and
 * strings, and colours between one packed integer and four channels. Each goes through the
 * adapter's common access to the internal properties and so gives the same answers for a missing
 * target or a null argument.
 */
#include "platform/annotation/QelDftTextPropertiesAdapter.h"

#include "platform/system/QelBitField.h"

namespace {

// Red takes the highest byte and alpha the lowest: red 255, green 128, blue 0 and alpha 255 pack
// to 0xFF8000FF.
constexpr BitField kRed{.shift = 24, .width = 8};
constexpr BitField kGreen{.shift = 16, .width = 8};
constexpr BitField kBlue{.shift = 8, .width = 8};
constexpr BitField kAlpha{.shift = 0, .width = 8};

}  // namespace

QelResult QelDftTextPropertiesAdapter::ReadName(QelResult (Target::*get)(QelUnicodeString&),
                                                wchar_t** name) {
  QelUnicodeString value;
  // A null `name` is passed on as null, so `Read` refuses it and the assignment below is not
  // reached.
  const QelResult result = Read(get, name ? &value : nullptr);
  if (QelSucceeded(result)) *name = value.ToWideBuffer();
  return result;
}

QelResult QelDftTextPropertiesAdapter::WriteName(QelResult (Target::*set)(const QelUnicodeString&),
                                                 const wchar_t* name) {
  const QelIDrwTextProperties_var target = this;
  if (!target) return kQelNotImplemented;
  return name ? ((*target).*set)(QelUnicodeString(name)) : kQelInvalidArg;
}

QelResult QelDftTextPropertiesAdapter::ReadColor(QelResult (Target::*get)(unsigned&, unsigned&,
                                                                          unsigned&, unsigned&),
                                                 int* color) {
  unsigned red = 0, green = 0, blue = 0, alpha = 0;
  // One null among the four is enough for `Read` to refuse the call.
  const QelResult result = Read(get, color ? &red : nullptr, &green, &blue, &alpha);
  if (QelSucceeded(result)) {
    *color = kAlpha.With(kBlue.With(kGreen.With(kRed.With(0, red), green), blue), alpha);
  }
  return result;
}

QelResult QelDftTextPropertiesAdapter::WriteColor(QelResult (Target::*set)(unsigned, unsigned,
                                                                           unsigned, unsigned),
                                                  int color) {
  const auto channel = [color](BitField field) { return static_cast<unsigned>(field.Read(color)); };
  return Write(set, channel(kRed), channel(kGreen), channel(kBlue), channel(kAlpha));
}

QEL_BIND("DrwText", QelIDftTextProperties, QelDftTextPropertiesAdapter);
