#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "QelAnnCalloutTextProxy.h"

#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/drafting/QelDftModelToolbox.h"
#include "platform/drafting/QelIDftStyle.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "tests/support/TextFixture.h"

/// Callout texts standing alone in a view, as the callout's factory makes them, and proxies on
/// them.
class CalloutTextFixture : public TextFixture {
 protected:
  /// Built once.
  QelIDrwText_var NewCalloutText(const QelUnicodeString& string,
                                 QelMathPoint2D position = {}) const {
    const QelIDrwText_var text = NewAnnotation(DfAnnCalloutText);
    text->SetPosition(position.x, position.y);
    EXPECT_EQ(text->SetString(string, 0, 0), kQelOk);
    QelISpecObject_var(text)->Update();
    return text;
  }

  static QelBaseUnknown_var ProxyOf(const QelIDrwText_var& text) {
    return QelAnnCalloutTextProxy::Create(text.Get());
  }

  static QelMathPoint2D PositionOf(const QelIDrwText_var& text) {
    QelMathPoint2D position;
    text->GetPosition(position.x, position.y);
    return position;
  }

  /// The style types that an element gives, which it allocates for the caller.
  static std::vector<std::wstring> StyleTypesOf(const QelIDftElementWithStyle_var& element) {
    wchar_t** types = nullptr;
    int count = 0;
    EXPECT_EQ(element->GetStyleTypes(&types, &count), kQelOk);
    std::vector<std::wstring> names;
    for (int i = 0; i < count; ++i) {
      names.emplace_back(types[i]);
      std::free(types[i]);
    }
    std::free(types);
    return names;
  }

  static double FontSizeOf(const QelIDrwTextProperties_var& properties) {
    double size = 0;
    EXPECT_EQ(properties->GetFontSize(size), kQelOk);
    return size;
  }
};
