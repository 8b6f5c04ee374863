#pragma once

#include "QelDftTextGenericFactory.h"

#include "platform/annotation/QelIDrwText.h"

class QelIDftText;
class QelIDrwLeader;
enum class QelSymbolType : int;

/// Creates the stand-alone texts of a view. A failure gives `kQelFail` or an empty handle, and
/// leaves no feature behind. An output pointer must arrive null.
class GLOSSMARK_API QelDrwTextAnnFactory : public QelDftTextGenericFactory {
 public:
  using QelDftTextGenericFactory::QelDftTextGenericFactory;

  /// An empty text.
  QelResult CreateText(const double position[2], QelIDftText** text);
  /// A copy of `source` whose links, and whose position or leader, are bound to `target`, a
  /// `QelIDrwAttachTarget`. `position` may be null.
  QelResult CreateAttachedText(QelIDrwText** text, QelBaseUnknown* source, QelBaseUnknown* target,
                               const double position[2]);
  /// The leader ends at the position too. A symbol below `Automatic` leaves it that of the style.
  QelIDrwText_var CreateTextWithLeader(QelSymbolType symbol, QelIDrwLeader** leader, double x,
                                       double y, const QelUnicodeString& string);
  /// With `targets`, the links are bound to their namesakes among them. Both may be null.
  QelIDrwText_var CreateTextCopy(const QelBaseUnknown_var& source, const double position[2],
                                 const QelListValQelISpecObject_var* targets);
  QelIDrwText_var CreateTextAt(double x, double y, const QelUnicodeString& string);
  QelIDrwText_var CreateDefaultText();

 protected:
  std::string_view GetStyleType() const override;
  std::string_view GetStartupName() const override;
};
