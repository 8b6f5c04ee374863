/*
 * Builds a welding symbol in a live view, edits it through its annotation interfaces and hands
 * back the display that results, so that tests can compare the two. Each test owns a fresh
 * `welding`, made once the base class has set up `view`. The setters change the annotation alone;
 * `Rep()` and `Drawn()` update it first, so a test may make several edits and then look. Recorded
 * texts come in view coordinates and must pass through `Local()` before they are compared with the
 * rep.
 */
#pragma once

#include "QelDrwComplexTextRep.h"
#include "QelDrwWelding2DBagRep.h"
#include "QelIAnnFactory.h"

#include "platform/annotation/QelIDftElementWithLeader.h"
#include "platform/annotation/QelIDftTextRange.h"
#include "platform/annotation/QelIDftWelding.h"
#include "platform/annotation/QelIDrwEltWithLeader.h"
#include "platform/feature/QelISpecObject.h"
#include "platform/visu/QelI2DGeoVisu.h"
#include "tests/support/Recorder.h"
#include "tests/support/ViewTest.h"

/// A welding symbol at `kOrigin` in a view at full size, whose reference line starts there; its
/// rep is looked at in the symbol's own coordinates.
class WeldingRepTest : public ViewTest {
 protected:
  static constexpr QelMathPoint2D kOrigin{40, 60};
  static constexpr double kTextSize = 3.5;

  explicit WeldingRepTest(std::string_view standard = DftStandardName_ISO) : ViewTest(standard) {}

  static QelIDftWelding_var NewWelding(const QelIView_var& in) {
    QelIDftWelding_var made;
    const double position[] = {kOrigin.x, kOrigin.y};
    // EXPECT, since ASSERT cannot be used in a function that returns a value; after a failure the
    // caller goes on with whatever handle it got.
    EXPECT_EQ(QelIAnnFactory_var(in)->CreateDftWelding(position, made.Out(), nullptr, nullptr),
              kQelOk);
    return made;
  }
  void SetText(int number, const char* text) const { SetText(welding, number, text); }
  static void SetText(const QelIDftWelding_var& of, int number, const char* text) {
    QelIDftTextRange_var range;
    ASSERT_EQ(of->GetTextRange(number, range.Out()), kQelOk);
    range->SetString(QelUnicodeString(text).ToWide().c_str());
  }
  void SetWeld(int side, const char* symbol, const char* contour = "NoWelding") const {
    SetWeld(welding, side, symbol, contour);
  }
  static void SetWeld(const QelIDftWelding_var& of, int side, const char* symbol,
                      const char* contour = "NoWelding") {
    // Both names are written on each call, so leaving out the contour resets it to "NoWelding"
    // instead of keeping the former one.
    ASSERT_EQ(of->SetSymbolName(QelUnicodeString(symbol), side, 1), kQelOk);
    ASSERT_EQ(of->SetContourName(QelUnicodeString(contour), side, 1), kQelOk);
  }
  void RemoveLeaders() const {
    const QelIDrwEltWithLeader_var element = welding;
    while (element->GetNbLeader() > 0) element->RemoveLeader(1);
  }
  /// The rep, rebuilt.
  QelDrwWelding2DBagRep& Rep() const { return RepOf(welding); }
  static QelDrwWelding2DBagRep& RepOf(const QelIDftWelding_var& of) {
    QelISpecObject_var(of)->Update();
    const QelI2DGeoVisu_var visu = of;
    auto* rep = QelCast<QelDrwWelding2DBagRep>(visu->GiveRep().Get());
    EXPECT_NE(rep, nullptr);
    return *rep;
  }
  Recorder Drawn() const {
    // Called for its update alone; without it the recorder could show the state before the last
    // edit.
    Rep();
    return Recorder(welding);
  }
  /// The laid-out texts, in the order of the layout, in the symbol's coordinates.
  static std::vector<QelDrwComplexTextRep*> TextsOf(const QelDrwWelding2DBagRep& rep) {
    std::vector<QelDrwComplexTextRep*> texts;
    for (const auto& child : rep.GetChildren()) {
      if (auto* text = QelCast<QelDrwComplexTextRep>(child.Get())) texts.push_back(text);
    }
    return texts;
  }
  /// The recorded text with that string, moved into the symbol's coordinates.
  static Recorder::Text Local(Recorder::Text text) {
    // The shift is (-40, -60): a text recorded at (45, 62) ends up at (5, 2).
    const QelMathVector2D back = QelMathPoint2D{} - kOrigin;
    text.start += back;
    text.end += back;
    text.box = text.box.Transformed(QelMathTransformation2D::Translation(back));
    return text;
  }

  QelIDftWelding_var welding = NewWelding(view);
};
