#pragma once

#include <cstdint>

#include "platform/system/QelExport.h"
#include "platform/system/QelUnicodeString.h"

// The platform's file layer. A file is known by a number that `QelFOpen` hands out. Results are
// negative on failure.

/// Opens the file at `path` for reading, in text mode "r" or "rt": a carriage return right before a
/// line feed is dropped. Any other mode fails.
QEL_API int QelFOpen(const QelUnicodeString& path, const char* mode, unsigned int* fileNumber);
/// The size of the file in bytes, as stored.
QEL_API int QelFSize(unsigned int fileNumber, std::uint32_t* size);
/// Reads at most `capacity` - 1 bytes into `buffer` and stops after a line feed, which stays in the
/// buffer; the bytes read are followed by a zero. Gives the number of bytes read, or a negative
/// result when the read fails or nothing is left to read.
QEL_API int QelFGets(char* buffer, int capacity, unsigned int fileNumber);
/// 1 while there may be more to read, 0 once a read has reached the end of the file.
QEL_API int QelFEof(unsigned int fileNumber);
QEL_API int QelFClose(unsigned int fileNumber);
