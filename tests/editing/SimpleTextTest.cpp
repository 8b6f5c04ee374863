/*
 * Checks that a kind of text can inherit the simple text operations without answering the simple
 * text interface. The test registers its own adapter for a feature type, creates such a feature
 * and calls the operations on the adapter directly. Each of them must report a failed check and
 * leave the text alone.
 */
#include "QelDrwSimpleTextDummyAdapter.h"

#include "tests/support/TextFixture.h"

namespace {

class CarrierKind : public QelDrwSimpleTextDummyAdapter {
  QEL_CLASS(CarrierKind, QelDrwSimpleTextDummyAdapter);

  QelIDrwSubText_var GetSubText(int) override { return nullptr; }

  QelResult CheckTextProperty(QelDrwTextProperty, int, int) override { return kQelOk; }
  QelResult CheckTextParameter(QelDrwTextParameter) override { return kQelOk; }
  QelResult CheckLinkTarget(const QelBaseUnknown_var&, const QelUnicodeString&) override {
    return kQelOk;
  }
  QelResult CheckString(const QelUnicodeString&, int, int) override { return kQelOk; }
  // Both anchor checks name the general text adapter explicitly and so pass over the direct base
  // class.
  QelResult CheckAnchorPointToSet(int& code) override {
    return QelDrwTextAdapter::CheckAnchorPointToSet(code);
  }
  QelResult CheckStoredAnchorPoint(int& code) override {
    return QelDrwTextAdapter::CheckStoredAnchorPoint(code);
  }
  QelResult CanChangeWrapping() override { return kQelOk; }
  bool SupportsLinks() override { return true; }
};

using SimpleTextTest = TextFixture;

TEST_F(SimpleTextTest, AKindCarriesTheOperationsWithoutAnsweringTheInterface) {
  // Registered before the feature is made, so that the feature gets this adapter.
  const QelRegistration kind = QelRegistration::Make<QelIDrwText, CarrierKind>("DftDatumTarget");
  const QelIDrwText_var text = NewFeature("DftDatumTarget");
  EXPECT_FALSE(QelAnswers<QelIDrwSimpleText>(text));
  auto* carrier = QelCast<CarrierKind>(text.Get());
  ASSERT_NE(carrier, nullptr);
  text->SetString("A1", 0, 1);
  carrier->RemoveCharacters(1, 2);
  EXPECT_EQ(carrier->GetSimpleAnchor(), 0);
  EXPECT_FALSE(carrier->GetSubTextList());
  // One failed check for each of the three calls above: the removal, the anchor and the list.
  EXPECT_EQ(TakeFailedChecks("QelIDrwSimpleText implementation not"), 3);
  EXPECT_EQ(StringOf(text), "A1");
}

}  // namespace
