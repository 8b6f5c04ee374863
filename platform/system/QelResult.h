#pragma once

#include <concepts>
#include <cstdint>

/// The outcome of an operation: negative on failure. Callers test the sign, with `QelFailed` or
/// `QelSucceeded`, since there are several ways to succeed. A result is never dropped: it is
/// returned, tested, or handed to `QelGoOn` (or `QelCleanUp`) where the operation means not to look
/// at it.
enum [[nodiscard]] QelResult : std::int32_t{
    kQelOk = 0,
    /// Succeeded with nothing to do, or answered "no".
    kQelFalse = 1,
    /// The value is supplied by the annotation's kind and not stored.
    kQelClassValue = 0x00040201,
    /// The value differs over the range asked for, or was never set.
    kQelNotUniform = 0x00040202,
    /// The values are those of the drafting standard.
    kQelStandardValue = 0x00040203,

    kQelNotImplemented = static_cast<std::int32_t>(0x80004001),
    kQelNoInterface = static_cast<std::int32_t>(0x80004002),
    kQelFail = static_cast<std::int32_t>(0x80004005),
    /// An internal check failed.
    kQelUnexpected = static_cast<std::int32_t>(0x8000FFFF),
    /// A bad argument, or an output that did not arrive empty.
    kQelInvalidArg = static_cast<std::int32_t>(0x80070057),
};

constexpr bool QelFailed(QelResult result) { return result < 0; }
constexpr bool QelSucceeded(QelResult result) { return result >= 0; }

/// For steps that all run: `earlier` if it failed, else `later` if that failed, else `earlier`.
constexpr QelResult QelFirstFailure(QelResult earlier, QelResult later) {
  return QelFailed(earlier) || QelSucceeded(later) ? earlier : later;
}

/// Lets go of the result of a step whose failure does not fail the operation that takes it, where
/// that operation means not to look at it.
constexpr void QelIgnoreResult(QelResult) {}

/// Goes on whatever a step gave, where the operation is meant to: `why` says so in a few words, as
/// "each field of a style stands alone" or "the rep is drawn again at its next build".
constexpr void QelGoOn(QelResult, const char* /*why*/) {}

/// Lets go of the result of a step that undoes or cleans up on a path that already fails: the
/// first failure is the one that is answered.
constexpr void QelCleanUp(QelResult) {}

/// `kQelOk` if `condition` holds, and `kQelFail` if not: for an answer that names no finer failure.
/// A pointer or a handle holds when it is set. A result code is no condition: test it with
/// `QelSucceeded`.
template <typename Condition>
requires(!std::same_as<Condition, QelResult>) constexpr QelResult
    QelOkIf(const Condition& condition) {
  return condition ? kQelOk : kQelFail;
}

/// Evaluates an expression that gives a result code, and returns that code if it is a failure.
#define QEL_TRY(...)                                                                    \
  do {                                                                                  \
    if (const QelResult qelTried = (__VA_ARGS__); QelFailed(qelTried)) return qelTried; \
  } while (false)

/// Evaluates an expression that gives a result code, and returns `kQelFail` if it is a failure,
/// whichever failure it was.
#define QEL_TRY_OR_FAIL(...)                       \
  do {                                             \
    if (QelFailed((__VA_ARGS__))) return kQelFail; \
  } while (false)
