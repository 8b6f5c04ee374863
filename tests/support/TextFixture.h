#pragma once

#include "QelDrwTextAnnFactory.h"

#include "platform/annotation/QelIDrwLeader.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/feature/QelISpecAttrAccess.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/visu/QelSymbolType.h"
#include "tests/support/ViewTest.h"

/// A document with a view, and texts in it.
class TextFixture : public ViewTest {
 protected:
  using ViewTest::ViewTest;

  /// In the style of the standard, with its top left corner at `position`.
  QelIDrwText_var NewText(const QelUnicodeString& string, QelMathPoint2D position = {}) const {
    return QelDrwTextAnnFactory(view).CreateTextAt(position.x, position.y, string);
  }

  /// The same with one leader.
  QelIDrwText_var NewTextWithLeader(const QelUnicodeString& string, QelMathPoint2D position,
                                    QelMathPoint2D tip) const {
    QelIDrwLeader_var leader;
    QelIDrwText_var text = QelDrwTextAnnFactory(view).CreateTextWithLeader(
        QelSymbolType::Automatic, leader.Out(), position.x, position.y, string);
    leader->SetPoint(1, tip.x, tip.y);
    text->Build();
    return text;
  }

  /// The plain string, in UTF-8.
  static std::string StringOf(const QelIDrwText_var& text) {
    QelUnicodeString string;
    EXPECT_EQ(text->GetString(string, 0, 0), kQelOk);
    return string.ToUtf8();
  }

  static QelUnicodeString StoredStringOf(const QelISpecAttrAccess_var& text) {
    return text->GetString(QelKeySetDraftCatalog::GetKeyDrwTextRTFString());
  }
};
