/*
 * Lets GoogleTest failure messages show strings as quoted UTF-8 text.
 */
#pragma once

#include <ostream>

#include "platform/system/QelUnicodeString.h"

inline void PrintTo(const QelUnicodeString& text, std::ostream* out) {
  *out << '"' << text.ToUtf8() << '"';
}
