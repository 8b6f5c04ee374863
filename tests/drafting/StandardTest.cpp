/*
 * Tests how a drafting standard and stored defaults decide the look of new features, and how
 * values, symbol sizes and glyphs are looked up. An annotation type made for the tests, Stamp,
 * carries a single height: StampStyle fills it from a style, and StampFactory creates stamps
 * through the generic factory, which either copies a stored default or applies the style. Other
 * tests change the standard of the fixture's document and read the outcome back through features
 * or toolboxes.
 */
#include "platform/annotation/QelDftAnnotationToolBox.h"
#include "platform/annotation/QelTextBasicServices.h"
#include "platform/drafting/QelDftStandardToolbox.h"
#include "platform/drafting/QelDrwGenericFactory.h"
#include "platform/drafting/QelIDrwDefaultContainer.h"
#include "platform/feature/QelKeySetDraftCatalog.h"
#include "platform/feature/QelSpecCopy.h"
#include "tests/support/ViewTest.h"

namespace {

// This must stand before kStamp, whose definition uses it, because such objects are initialised in
// the order in which they appear.
const QelAttrKey kHeight = QelISpecAttrKey::Intern("Height", kQelRealAttr);
[[maybe_unused]] const QelLateType& kStamp =
    QelLateType::Define("Stamp", "DrwAnnotation", "Tests", {{kHeight}});

class StampStyle : public virtual QelIDftElementWithStyle {
  QEL_CLASS(StampStyle, QelBaseUnknown);

 public:
  // The height becomes the font size of the style, whatever the mode and context. The style has to
  // hold that value, as the result is dereferenced directly.
  QelResult ApplyStyle(QelIDftStyle* style, DftApplyMode, DftApplyContext) override {
    return QelISpecAttrAccess_var(this)->SetDouble(kHeight, *style->GetReal({"Font", "Size"}));
  }
  // This and the methods below leave their output parameters untouched, so a caller has to look at
  // the result first.
  QelResult GetStyle(QelIDftStyle**) override { return kQelNotImplemented; }
  QelResult UpdateStyle(QelIDftStyle*) override { return kQelNotImplemented; }
  QelResult CreateStyle(QelIDftStyle**) override { return kQelNotImplemented; }
  QelResult GetStyleTypes(wchar_t***, int*) override { return kQelNotImplemented; }
};
QEL_BIND("Stamp", QelIDftElementWithStyle, StampStyle);

class StampFactory : public QelDrwGenericFactory {
 public:
  using QelDrwGenericFactory::QelDrwGenericFactory;

  // GetInstance makes the feature and sets fromDefault according to its source. The stamp is
  // placed in the context only if that succeeded.
  QelISpecAttrAccess_var Create() {
    QelISpecObject_var stamp;
    if (QelSucceeded(GetInstance(stamp, fromDefault))) SetInContext(stamp);
    return stamp;
  }

  bool fromDefault = false;

 private:
  // The overrides can stay private, since the base class reaches them through its virtual
  // functions.
  QelResult ApplyStyle(const QelISpecObject_var& feature) override {
    return QelDftStandardToolbox::ApplyStyle(feature, "Text");
  }
  // The context has to be a view, as the stamp joins the annotations of its dress-up.
  QelResult Aggregate(const QelISpecObject_var& feature) override {
    return QelIView_var(GetContext())->GetDressUp()->AddAnnotation(feature);
  }
  // Both names have to agree with those given to Define for kStamp.
  Startup GetInitSUH() const override { return {"Stamp", "Tests"}; }
};

using StandardTest = ViewTest;

TEST_F(StandardTest, FactoryGivesTheLookOfTheStyleUnlessThereIsADefault) {
  StampFactory factory(view);
  const QelISpecAttrAccess_var styled = factory.Create();
  EXPECT_FALSE(factory.fromDefault);
  EXPECT_EQ(styled->GetDouble(kHeight), 3.5);
  EXPECT_EQ(QelDftModelToolbox::FindView(styled), view);

  // The 7 differs from the 3.5 of the style, so the height of the next stamp tells which source it
  // came from.
  styled->SetDouble(kHeight, 7);
  const QelISpecObject_var stored = InstanciateForCopy(
      styled, QelIDrwAccessContainer_var(document.Container())->GetDefaultContainer());
  // The attribute is added before its value is set. It belongs to the stored default alone and
  // must not travel to the stamps copied from it.
  const QelAttrKey context =
      stored->AddAttribute(QelKeySetDraftCatalog::GetKeyDrwAnnotationContext());
  QelISpecAttrAccess_var(stored)->SetString(context, kQelDetailContext);
  EXPECT_EQ(QelAnnViewContAccessTool::GetDrwStandardName(stored), "ISO");

  const QelISpecAttrAccess_var copied = factory.Create();
  EXPECT_TRUE(factory.fromDefault);
  EXPECT_EQ(copied->GetDouble(kHeight), 7);
  EXPECT_FALSE(copied->HasAttribute(context));
  // Applying the style by request replaces the height that came from the default.
  QelDftStandardToolbox::ApplyStyle(copied, "Text");
  EXPECT_EQ(copied->GetDouble(kHeight), 3.5);

  // Once its context is gone, the factory has nowhere to place a stamp and yields none.
  QelDeleteFeature(view);
  EXPECT_FALSE(factory.Create());
}

TEST_F(StandardTest, StyleFindsAValueHoweverItsNameIsSplit) {
  const QelIDftStyle_var style = document.Standard().CreateStyle();
  style->SetInteger({"A.B", "C"}, 4);
  EXPECT_EQ(style->GetInteger("A.B.C"), 4);
  EXPECT_EQ(style->GetInteger({"", "A.B.C"}), 4);
  // An integer can be read as a real, 4 as 4.0, but the next check shows that it is not turned
  // into a string.
  EXPECT_EQ(style->GetReal({"A", "B.C"}), 4.0);
  EXPECT_FALSE(style->GetString("A.B.C"));
  EXPECT_FALSE(style->GetInteger("A.B"));
  // A.B exists as a node because it leads to C, though it has no value of its own. Nothing lies
  // below C, so the longer name finds no node.
  EXPECT_TRUE(style->HasNode("A.B"));
  EXPECT_FALSE(style->HasNode("A.B.C.D"));
}

TEST_F(StandardTest, VariantStaysInItsOwnDocument) {
  document.Standard().SetParameter("Symbol.Arrow.Length", 5.0);
  // With the parameter gone, the angle falls back to 15, while the length keeps the 5 set above.
  document.Standard().RemoveParameter("Symbol.Arrow.Angle");
  const DraftingDocument other(DftStandardName_ASME);
  const auto arrowOf = [](const QelBaseUnknown_var& feature) {
    const QelDrwSymbolSize size =
        QelTextBasicServices::GetSymbolStandard(feature, QelSymbolType::FilledArrow);
    return std::pair(size.length, size.angle);
  };
  EXPECT_EQ(arrowOf(NewFeature("Stamp")), std::pair(5.0f, 15.0f));
  // The second document keeps the 3 and 10 of its own standard, untouched by both changes.
  EXPECT_EQ(arrowOf(other.Sheet()), std::pair(3.0f, 10.0f));
  // Without a feature there is no document to ask, so the fallback sizes apply, and the length is
  // 2 instead of 5.
  EXPECT_EQ(arrowOf(nullptr), std::pair(2.0f, 15.0f));
}

TEST_F(StandardTest, EachSymbolTakesTheSizeOfItsFamily) {
  QelDftStandard& standard = document.Standard();
  // Each family gets a length of its own, so a symbol looked up in the wrong one is noticed. Only
  // the triangle is given another angle; the others read 15.
  standard.SetParameter("Symbol.Arrow.Length", 3.0);
  standard.SetParameter("Symbol.Triangle.Length", 4.0);
  standard.SetParameter("Symbol.Triangle.Angle", 40.0);
  standard.SetParameter("Symbol.Dot.Length", 5.0);
  standard.SetParameter("Symbol.Mark.Length", 6.0);
  const QelBaseUnknown_var feature = NewFeature("Stamp");
  using enum QelSymbolType;
  // FilledCircle takes its size from Dot, but Circle from Mark, together with the cross and the
  // square. The unknown code -7 is treated as an arrow.
  const std::pair<QelSymbolType, std::pair<float, float>> cases[] = {
      {SimpleArrow, {3, 15}},    {WaveArrow, {3, 15}},         {Triangle, {4, 40}},
      {FilledTriangle, {4, 40}}, {FilledCircle, {5, 15}},      {Circle, {6, 15}},
      {Cross, {6, 15}},          {BlackFilledSquare, {6, 15}}, {QelSymbolType{-7}, {3, 15}}};
  for (const auto& [symbol, expected] : cases) {
    SCOPED_TRACE(static_cast<int>(symbol));
    const QelDrwSymbolSize size = QelTextBasicServices::GetSymbolStandard(feature, symbol);
    EXPECT_EQ(std::pair(size.length, size.angle), expected);
  }
}

TEST_F(StandardTest, ResolvesEverySymbolThatItNames) {
  QelUnicodeString font, glyphs;
  EXPECT_EQ(document.Standard().GetSymbol("<NONE>", font, glyphs), kQelFail);
  for (const QelUnicodeString& name : document.Standard().GetSymbolNames()) {
    // Success is asked for in general, not kQelOk in particular, because a lookup may answer with
    // another code.
    EXPECT_TRUE(QelSucceeded(document.Standard().GetSymbol(name, font, glyphs)));
  }
  EXPECT_EQ(document.Standard().GetSymbol("<DIAMETER>", font, glyphs), kQelOk);
  // U+2300 is the diameter sign of Unicode. The two output strings are reused, so each has to be
  // checked before the next call.
  EXPECT_EQ(glyphs, u"\u2300");
  // ANSI answers this name with kQelClassValue in place of kQelOk, and the font is still filled
  // in.
  EXPECT_EQ(QelDftStandard("ANSI").GetSymbol("<PARALLEL>", font, glyphs), kQelClassValue);
  EXPECT_EQ(font, "SYM1.font");
}

TEST(MirrorLimitTest, VerticalTextReadsFromTheRight) {
  // The outside range begins just above 90 degrees and includes 270. Full turns do not matter: -90
  // counts as 270 and is outside, 450 counts as 90 and is not.
  const std::pair<double, bool> cases[] = {{0, false},  {90, false}, {91, true},   {180, true},
                                           {270, true}, {-90, true}, {271, false}, {450, false}};
  for (const auto& [degrees, outside] : cases) {
    // The conversion to float rounds the angle, so 90 degrees arrives slightly off a quarter turn
    // and must still count as inside.
    const auto angle = static_cast<float>(degrees * QelDegreeToRadian);
    EXPECT_EQ(QelDftAnnotationToolBox::AngleIsOutsideMirrorLimit(angle), outside) << degrees;
  }
}

}  // namespace
