/*
 * Supplies the answers that its base class asks for when it styles a balloon: the name of the
 * style, the anchor code to start from, and the path under which each style entry is found.
 */
#include "QelDftTextElementWithStyleBase.h"

#include "platform/annotation/QelDrwTextTypes.h"
#include "platform/annotation/QelIDftBalloon.h"

/// The style "Balloon": that of a text, without the display of units.
class QelDftBalloonElementWithStyle : public QelDftTextElementWithStyleBase {
  GLOSSMARK_CLASS(QelDftBalloonElementWithStyle, QelDftTextElementWithStyleBase);

 protected:
  QelResult GetStyleType(QelUnicodeString& type) override {
    type = u"Balloon";
    return kQelOk;
  }

  QelResult GetDefaultAnchorCode(int& code) override {
    code = static_cast<int>(QelDrwAnchorType::WithFrame);
    return kQelOk;
  }

  QelResult GetStylePath(std::string_view name, std::string_view& path) override {
    // Several names may share one path: "AnchorPoint" and "Blanking" both map to "Text", while
    // "ApplyScale" has its own entry, "Text.ApplyScale".
    static constexpr StylePath kPaths[] = {{"AnchorPoint", "Text"},
                                           {"ApplyScale", "Text.ApplyScale"},
                                           {"Display", "Text.Display"},
                                           {"OrientationAndAngle", "Text"},
                                           {"Blanking", "Text"}};
    return FindStylePath(kPaths, name, path);
  }
};

QEL_BIND_BOA(DfDftBalloon, QelIDftElementWithStyle, QelDftBalloonElementWithStyle);
