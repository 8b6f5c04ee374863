// The look of the two datum kinds: a text without lines through or along its characters, in the
// one frame of its kind. A datum target's symbol is its size specifier.

#include <algorithm>
#include <array>

#include "QelAnnTextPropertiesBaseAdapter.h"
#include "QelDftDatumKind.h"

#include "platform/annotation/QelIDrwTextProperties.h"
#include "platform/system/QelBuffer.h"

namespace {

constexpr QelDrwAnchorType kFeatureAnchorTypes[] = {QelDrwAnchorType::WithFrame};

/// A target's symbols, by its size specifier.
constexpr std::array<std::u16string_view, 3> kSpecifierSymbols = {u"NoSymbol", u"<DIAMETER>",
                                                                  u"<SQUARE>"};

/// The frame types of a datum feature, which take a rectangle under the host's switch.
std::span<const QelDrwFrameType> FeatureFrameTypes() {
  // The list of supported types and the check of a single type both start here, so what is offered
  // and what is accepted follow the switch together.
  if (QelDatumLabelIsFree()) return kDatumFeatureFrameTypesWithRectangle;
  return kDatumFeatureFrameTypes;
}

}  // namespace

/// What the two kinds share; each answers only where it differs.
class GLOSSMARK_API QelDftDatumTextProperties : public QelAnnTextPropertiesBaseAdapter {
  GLOSSMARK_CLASS(QelDftDatumTextProperties, QelAnnTextPropertiesBaseAdapter);

 public:
  // The three lines behave alike: reading gives off as a class value, and writing is refused
  // whatever the argument, so even a request to switch a line off gets kQelNotImplemented.
  QelResult GetUnderline(QelBoolean& on) override { return NoLine(on); }
  QelResult SetUnderline(QelBoolean) override { return kQelNotImplemented; }
  QelResult GetOverline(QelBoolean& on) override { return NoLine(on); }
  QelResult SetOverline(QelBoolean) override { return kQelNotImplemented; }
  QelResult GetStrikeThru(QelBoolean& on) override { return NoLine(on); }
  QelResult SetStrikeThru(QelBoolean) override { return kQelNotImplemented; }

 protected:
  /// Answers as a whole list does: `kQelClassValue` for a single type.
  QelResult GiveTypes(std::span<const QelDrwFrameType> supported, int& count,
                      QelDrwFrameType** types) {
    // The caller passes the address of a null pointer. One that already points somewhere is
    // refused before count or the pointer is touched, so an earlier list is not overwritten.
    if (!types || *types) return kQelFail;
    QEL_TRY_OR_FAIL(GiveFrameTypes(supported, count, types));
    return supported.size() == 1 ? kQelClassValue : kQelOk;
  }

  // Neither a colour change nor a frame change sets off further work for these kinds.
  QelResult AfterColorChange(unsigned, unsigned, unsigned, unsigned) override { return kQelOk; }
  QelResult AfterFrameChange() override { return kQelOk; }

 private:
  QelResult NoLine(QelBoolean& on) {
    // If this check fails, the caller's value stays as it was.
    QEL_TRY(QelLiving(this));
    on = 0;
    return kQelClassValue;
  }
};

// Adds the frame and anchor lists of a datum feature. It overrides no symbol method, unlike the
// target's class.
class QelEDftDatumFeatureTextProperties : public QelDftDatumTextProperties {
  GLOSSMARK_CLASS(QelEDftDatumFeatureTextProperties, QelDftDatumTextProperties);

 public:
  QelResult GetSupportedFrameTypes(int& count, QelDrwFrameType** types) override {
    return GiveTypes(FeatureFrameTypes(), count, types);
  }

  QelResult GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) override {
    return GiveAnchorTypes(kFeatureAnchorTypes, count, types);
  }

 protected:
  bool IsFrameTypeAllowed(QelDrwFrameType type, bool forSubString) override {
    // A frame belongs to the whole text, so a substring is refused whatever the type. The iterator
    // found in one span is compared with the end of a second one, which works because both calls
    // view the same array as long as the switch does not change between them.
    return !forSubString &&
           std::ranges::find(FeatureFrameTypes(), type) != FeatureFrameTypes().end();
  }
};

// Translates between symbol names and the target's size specifier number, which is the index into
// kSpecifierSymbols. Reordering that array would change the meaning of the numbers passed to and
// from the target.
class QelEDftDatumTargetTextProperties : public QelDftDatumTextProperties {
  GLOSSMARK_CLASS(QelEDftDatumTargetTextProperties, QelDftDatumTextProperties);

 public:
  QelResult GetSupportedFrameTypes(int& count, QelDrwFrameType** types) override {
    return GiveTypes(kDatumTargetFrameTypes, count, types);
  }

  QelResult GetSupportedSymbols(QelListValQelUnicodeString& names) override {
    QEL_TRY(QelLiving(this));
    // Names are appended in specifier order behind whatever the list already holds.
    for (const std::u16string_view name : kSpecifierSymbols) names.Append(QelUnicodeString(name));
    return kQelClassValue;
  }

  QelResult GetSymbol(QelUnicodeString& name) override {
    QEL_TRY(QelLiving(this));
    // The name is set before the target is asked, so the later error returns still leave
    // "NoSymbol" in it.
    name = QelUnicodeString(kSpecifierSymbols[0]);
    const QelIDftDatumTarget_var target = this;
    if (!QEL_CHECK_POINTER(target)) return kQelUnexpected;
    int specifier = 0;
    const QelResult result = target->GetSizeSpecifier(&specifier);
    // Specifier 2 gives "<SQUARE>". Zero, a negative number or 3 and above keeps "NoSymbol", and
    // the target's own result is still returned.
    if (QelSucceeded(result) && specifier > 0 &&
        specifier < static_cast<int>(kSpecifierSymbols.size())) {
      name = QelUnicodeString(kSpecifierSymbols[static_cast<std::size_t>(specifier)]);
    }
    return result;
  }

  QelResult SetSymbol(const QelUnicodeString& name) override {
    // The name must match an entry exactly; an unknown one is refused before the target is
    // touched. "<DIAMETER>" is found at index 1, so 1 is what the target receives.
    const auto* found = std::ranges::find(kSpecifierSymbols, name.View());
    if (found == kSpecifierSymbols.end()) return kQelInvalidArg;
    const QelIDftDatumTarget_var target = this;
    if (!QEL_CHECK_POINTER(target)) return kQelUnexpected;
    return target->SetSizeSpecifier(static_cast<int>(found - kSpecifierSymbols.begin()));
  }

 protected:
  bool IsFrameTypeAllowed(QelDrwFrameType type, bool forSubString) override {
    return !forSubString && std::ranges::count(kDatumTargetFrameTypes, type) != 0;
  }
};

// Only the two derived classes are bound; the shared base leaves the supported frame types to
// them.
QEL_BIND_BOA(DfDftDatumFeature, QelIDrwTextProperties, QelEDftDatumFeatureTextProperties);
QEL_BIND_BOA(DfDftDatumTarget, QelIDrwTextProperties, QelEDftDatumTargetTextProperties);
