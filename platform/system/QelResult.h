#pragma once

#include <concepts>
#include <cstdint>

/// The outcome of an operation: negative on failure. Callers test the sign, since there are several
/// ways to succeed.
using QelResult = std::int32_t;

constexpr QelResult kQelOk = 0;
/// Succeeded with nothing to do, or answered "no".
constexpr QelResult kQelFalse = 1;
/// The value is supplied by the annotation's kind and not stored.
constexpr QelResult kQelClassValue = 0x00040201;
/// The value differs over the range asked for, or was never set.
constexpr QelResult kQelNotUniform = 0x00040202;
/// The values are those of the drafting standard.
constexpr QelResult kQelStandardValue = 0x00040203;

constexpr QelResult kQelNotImplemented = static_cast<QelResult>(0x80004001);
constexpr QelResult kQelNoInterface = static_cast<QelResult>(0x80004002);
constexpr QelResult kQelFail = static_cast<QelResult>(0x80004005);
/// An internal check failed.
constexpr QelResult kQelUnexpected = static_cast<QelResult>(0x8000FFFF);
/// A bad argument, or an output that did not arrive empty.
constexpr QelResult kQelInvalidArg = static_cast<QelResult>(0x80070057);

constexpr bool QelFailed(QelResult result) { return result < 0; }
constexpr bool QelSucceeded(QelResult result) { return result >= 0; }
/// `kQelOk` if `condition` holds, and `kQelFail` if not: for an answer that names no finer failure.
/// A pointer or a handle holds when it is set. A result code is no condition: test it with
/// `QelSucceeded`.
template <typename Condition>
requires(!std::same_as<Condition, QelResult>) constexpr QelResult
    QelOkIf(const Condition& condition) {
  return condition ? kQelOk : kQelFail;
}

/// Evaluates an expression that gives a result code, and returns that code if it is a failure.
#define QEL_TRY(...)                                                             \
  do {                                                                           \
    if (const QelResult qelTried = (__VA_ARGS__); qelTried < 0) return qelTried; \
  } while (false)

/// Evaluates an expression that gives a result code, and returns `kQelFail` if it is a failure,
/// whichever failure it was.
#define QEL_TRY_OR_FAIL(...)                       \
  do {                                             \
    if (QelFailed((__VA_ARGS__))) return kQelFail; \
  } while (false)
