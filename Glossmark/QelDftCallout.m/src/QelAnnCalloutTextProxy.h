#pragma once

#include "Glossmark.h"

#include "platform/object/QelHandle.h"

/// The type under which the extensions of a proxy are bound: its class name.
inline constexpr char DfQelAnnCalloutTextProxy[] = "QelAnnCalloutTextProxy";

/// Stands for one text of a view callout wherever the host needs an object of its own for it: the
/// texts that a callout hands out, and the end of the path of a picked text. It only points at the
/// text, and its extensions hand most calls on to it; once the text is gone they fail.
class GLOSSMARK_API QelAnnCalloutTextProxy : public QelBaseUnknown {
  GLOSSMARK_CLASS(QelAnnCalloutTextProxy, QelBaseUnknown);

 public:
  explicit QelAnnCalloutTextProxy(QelBaseUnknown* text);
  ~QelAnnCalloutTextProxy() override;
  QelAnnCalloutTextProxy(const QelAnnCalloutTextProxy&) = delete;
  QelAnnCalloutTextProxy& operator=(const QelAnnCalloutTextProxy&) = delete;

  /// A new proxy in a handle that holds its only reference.
  static QelBaseUnknown_var Create(QelBaseUnknown* text);
  /// The text without a reference, or null once it is gone: query it at once.
  QelBaseUnknown* GetText() const;

 private:
  QelBaseUnknown_WR text_;
};
