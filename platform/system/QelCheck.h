#pragma once

// Internal checks. A failed check logs one line and the program goes on; it never aborts.
//
// QEL_CHECK… is an expression that tells whether the check held. QEL_REQUIRE… is a statement that
// returns kQelUnexpected when it did not. For any other exit, combine the first with an `if`:
//
//   if (!QEL_CHECK(!name.IsEmpty())) return kQelInvalidArg;

#include "platform/system/QelExport.h"
#include "platform/system/QelResult.h"

constexpr char kQelCheckOnPointer[] = "ON POINTER ";
constexpr char kQelCheckOnBool[] = "BOOL IS FALSE";

/// Logs a failed check and answers false. Use the macros, which know the place.
QEL_API bool QelReportFailedCheck(const char* kind, const char* message, const char* file,
                                  int line);
/// The same for a check of an integer, whose value is logged.
QEL_API bool QelReportFailedCheck(int value, const char* message, const char* file, int line);

#define QEL_CHECK_AS(kind, condition, message) \
  (static_cast<bool>(condition) || QelReportFailedCheck(kind, message, __FILE__, __LINE__))

/// Kind "BOOL IS FALSE".
#define QEL_CHECK(condition) QEL_CHECK_AS(kQelCheckOnBool, condition, "")
#define QEL_CHECK_MSG(condition, message) QEL_CHECK_AS(kQelCheckOnBool, condition, message)
/// Kind "ON POINTER ".
#define QEL_CHECK_POINTER(pointer) QEL_CHECK_AS(kQelCheckOnPointer, pointer, "")
#define QEL_CHECK_POINTER_MSG(pointer, message) QEL_CHECK_AS(kQelCheckOnPointer, pointer, message)
#define QEL_CHECK_HANDLE(handle) QEL_CHECK_POINTER_MSG(handle, "NULL handler")
/// Kind "ON INT VALUE (VAL=…)".
#define QEL_CHECK_VALUE(condition, value, message) \
  QEL_CHECK_AS(static_cast<int>(value), condition, message)
/// Logs a check without kind, unconditionally.
#define QEL_REPORT(message) static_cast<void>(QelReportFailedCheck("", message, __FILE__, __LINE__))

#define QEL_REQUIRE_THAT(check)          \
  do {                                   \
    if (!(check)) return kQelUnexpected; \
  } while (false)

#define QEL_REQUIRE(condition) QEL_REQUIRE_THAT(QEL_CHECK(condition))
#define QEL_REQUIRE_MSG(condition, message) QEL_REQUIRE_THAT(QEL_CHECK_MSG(condition, message))
#define QEL_REQUIRE_POINTER(pointer) QEL_REQUIRE_THAT(QEL_CHECK_POINTER(pointer))
#define QEL_REQUIRE_POINTER_MSG(pointer, message) \
  QEL_REQUIRE_THAT(QEL_CHECK_POINTER_MSG(pointer, message))
#define QEL_REQUIRE_HANDLE(handle) QEL_REQUIRE_THAT(QEL_CHECK_HANDLE(handle))
