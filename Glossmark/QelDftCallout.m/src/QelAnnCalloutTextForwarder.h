#pragma once

#include <type_traits>

#include "QelAnnCalloutTextProxy.h"

#include "platform/system/QelCheck.h"

/// The `I` of the text that the proxy, which `extension` extends, stands for. The text is found
/// anew at every call; empty, after a check that names the place of the call, when `extension`
/// extends no proxy, or the text is gone or does not answer.
template <class I>
QelHandle<I> QelProxiedText(const QelBaseUnknown& extension, const char* file = __builtin_FILE(),
                            int line = __builtin_LINE()) {
  const auto report = [file, line](const char* message) {
    QelReportFailedCheck(kQelCheckOnPointer, message, file, line);
  };
  const auto* proxy = QelCast<QelAnnCalloutTextProxy>(extension.GetImpl());
  if (!proxy) {
    report("");
    return {};
  }
  QelHandle<I> text = proxy->GetText();
  if (!text) report("NULL handler");
  return text;
}

/// The base of the extensions of a callout text's proxy that hand their calls on to the text's own
/// `I`. Without the text a call fails and changes nothing.
template <class I>
class QelAnnCalloutTextForwarder : public virtual I {
 protected:
  using Target = I;

  /// `call(text)`, or `failure` without a text.
  template <class Call, class Result = std::invoke_result_t<Call, I&>>
  Result ForwardOr(Result failure, Call call, const char* file = __builtin_FILE(),
                   int line = __builtin_LINE()) const {
    const QelHandle<I> text = QelProxiedText<I>(*this, file, line);
    return text ? call(*text) : failure;
  }

  /// `call(text)`: an operation with a result code fails with `kQelUnexpected`, one without does
  /// nothing.
  template <class Call>
  auto Forward(Call call, const char* file = __builtin_FILE(), int line = __builtin_LINE()) const {
    if constexpr (std::is_void_v<std::invoke_result_t<Call, I&>>) {
      if (const QelHandle<I> text = QelProxiedText<I>(*this, file, line)) call(*text);
    } else {
      return ForwardOr(kQelUnexpected, call, file, line);
    }
  }
};
