/*
 * Maps typed text properties onto the stored values that the inherited `Read` and `Write` handle
 * by property or parameter. The frame is reached in two ways: the fill flag through the
 * component's global frame, the colours through a `QelAnnPartProperties` built for each call. Both
 * fill setters make their change inside `RecordFrameChange`. Auto flip and mirroring are two
 * stored parameters offered as one value, so their setter has to keep the two in step.
 */
#include "QelAnnTextPropertiesAdvancedAdapter.h"

#include "GlossmarkLimits.h"

#include "platform/annotation/QelIDrwAnnotation.h"
#include "platform/annotation/QelIDrwPrivateText.h"
#include "platform/annotation/QelIDrwText.h"
#include "platform/drafting/QelIDrwAnnFrame.h"

namespace {

using Adapter = QelAnnTextPropertiesAdvancedAdapter;
using Mirroring = QelDrwMirroringDefinition;

// One table serves both directions of the conversion. `None` has no row, as it is what both
// searches fall back to.
struct MirroringCode {
  Mirroring mirroring;
  QelDrwMirrorCode stored;
};
constexpr MirroringCode kMirrorings[] = {{Mirroring::UpsideDown, QelDrwMirrorCode::UpsideDown},
                                         {Mirroring::LeftToRight, QelDrwMirrorCode::LeftToRight},
                                         {Mirroring::Both, QelDrwMirrorCode::Both}};

Mirroring MirroringOf(QelDrwMirrorCode stored) {
  const auto* row = std::ranges::find(kMirrorings, stored, &MirroringCode::stored);
  return row != std::end(kMirrorings) ? row->mirroring : Mirroring::None;
}

// `AutoFlip` has no row either and would come out as `None`, so `SetMirroring` deals with it
// before it calls this.
QelDrwMirrorCode StoredCodeOf(Mirroring mirroring) {
  const auto* row = std::ranges::find(kMirrorings, mirroring, &MirroringCode::mirroring);
  return row != std::end(kMirrorings) ? row->stored : QelDrwMirrorCode::None;
}

bool IsFillFlag(int fill) { return fill == 0 || fill == 1; }

}  // namespace

QelResult Adapter::SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned /*alpha*/) {
  return WriteRunColor(red, green, blue);
}

QelAnnPartProperties Adapter::FrameLines() {
  // An old annotation has its frame lines under `Shapes`, so addressing `FrameLines` there would
  // miss them.
  const auto part = IsOldAnnotation() ? QelVisSubElement::Shapes : QelVisSubElement::FrameLines;
  // The object itself is asked for the properties interface; when it has none, the part is not
  // available and its operations answer `kQelFail`.
  return {this, QelVisGeometry::Lines, part, kQelFail};
}

QelAnnPartProperties Adapter::FrameFill() {
  return {this, QelVisGeometry::Fill, QelVisSubElement::FrameFill, kQelFail};
}

QelResult Adapter::GetFrameFill(int& fill) {
  // Gives the caller 0 when the frame cannot be reached.
  fill = 0;
  QelIDrwAnnFrame_var frame;
  QEL_TRY(GetGlobalFrame(frame));
  fill = frame->GetFill();
  QEL_REQUIRE(IsFillFlag(fill));
  return kQelOk;
}

QelResult Adapter::SetFrameFill(int fill) {
  // Tested before the frame is fetched, so a value other than 0 or 1 changes and records nothing.
  QEL_REQUIRE(IsFillFlag(fill));
  QelIDrwAnnFrame_var frame;
  QEL_TRY(GetGlobalFrame(frame));
  return RecordFrameChange([&] { return frame->SetFill(fill); });
}

QelResult Adapter::GetGlobalFrame(QelIDrwAnnFrame_var& frame) {
  const QelIDrwAnnotationComponent_var component = this;
  QEL_REQUIRE_HANDLE(component);
  frame = component->GetGlobalFrame();
  // Callers use the frame without a test of their own, so a null one must come back as a failure.
  return QelOkIf(frame);
}

QelResult Adapter::GetFrameFillColor(unsigned& red, unsigned& green, unsigned& blue,
                                     unsigned& alpha) {
  return FrameFill().GetColor(red, green, blue, alpha);
}

QelResult Adapter::SetFrameFillColor(unsigned red, unsigned green, unsigned blue,
                                     unsigned /*alpha*/) {
  const QelAnnPartProperties fill = FrameFill();
  // Tested outside `RecordFrameChange`, so that no change is recorded for a fill that cannot be
  // written.
  if (!fill.IsAvailable()) return kQelFail;
  return RecordFrameChange([&] { return fill.SetColor(red, green, blue); });
}

QelResult Adapter::GetAutoFlip(QelBoolean& on) {
  int stored = 0;
  const QelResult result = Read(Parameter::AutoFlip, stored);
  on = ToBoolean(stored);
  return result;
}

QelResult Adapter::GetMirroring(Mirroring& mirroring) {
  int autoFlip = 0;
  // The value decides, not the result: when it is 1, the stored mirroring is not looked at,
  // whatever it holds.
  if (const QelResult result = Read(Parameter::AutoFlip, autoFlip); autoFlip == 1) {
    mirroring = Mirroring::AutoFlip;
    return result;
  }
  int stored = 0;
  const QelResult result = Read(Parameter::Mirroring, stored);
  mirroring = MirroringOf(QelDrwMirrorCode{stored});
  return result;
}

QelResult Adapter::SetMirroring(Mirroring mirroring) {
  // The stored mirroring is left as it is, since auto flip hides it in `GetMirroring`.
  if (mirroring == Mirroring::AutoFlip) return Write(Parameter::AutoFlip, 1);
  // Auto flip has to go off, or `GetMirroring` would go on answering `AutoFlip` whatever is
  // written next. If the second write fails, it is already off.
  QEL_TRY(Write(Parameter::AutoFlip, 0));
  return Write(Parameter::Mirroring, static_cast<int>(StoredCodeOf(mirroring)));
}

bool Adapter::HasTrueTypeFont() {
  QelUnicodeString name;
  QelGoOn(Read(Property::Font, name), "without a font name to read, the font is no TrueType font");
  // The font is judged by its name alone: "Sample (TrueType)" counts, wherever in the name the
  // mark stands.
  return name.View().find(u"(TrueType)") != std::u16string_view::npos;
}

QelResult Adapter::GetFontRatio(double& ratio) {
  if (!HasTrueTypeFont()) return Read(Property::CharacterScale, ratio);
  // For a TrueType font the ratio is fixed, so the stored character scale is not read.
  ratio = 1.0;
  return kQelClassValue;
}

QelResult Adapter::SetFontRatio(double ratio) {
  // Applies to both sorts of font. An admissible ratio for a TrueType font is then accepted
  // without being stored.
  if (!IsAdmissibleTextSize(ratio)) return kQelInvalidArg;
  return HasTrueTypeFont() ? kQelClassValue : Write(Property::CharacterScale, ratio);
}

QelResult Adapter::GetFontPitch(QelDrwPitchDefinition& pitch) {
  int stored = 0;
  const QelResult result = Read(Parameter::FontPitch, stored);
  pitch = QelDrwPitchDefinition{stored};
  return result;
}

QelResult Adapter::SetFontPitch(QelDrwPitchDefinition pitch) {
  return Write(Parameter::FontPitch, static_cast<int>(pitch));
}

QelResult Adapter::ReadUnitDisplay(QelDrwUnitDisplayMode& mode) {
  QEL_REQUIRE_HANDLE(QelAnswers<QelIDrwText>(this));
  int stored = 0;
  const QelResult result = Read(Parameter::UnitDisplay, stored);
  // Any stored value but 0 reads as shown.
  mode = stored != 0 ? QelDrwUnitDisplayMode::Shown : QelDrwUnitDisplayMode::Hidden;
  return result;
}

QelResult Adapter::WriteUnitDisplay(QelDrwUnitDisplayMode mode) {
  QEL_REQUIRE_HANDLE(QelAnswers<QelIDrwText>(this));
  // Every mode but the hidden one shows the unit.
  const int shown = mode != QelDrwUnitDisplayMode::Hidden;
  int stored = 0;
  QEL_TRY_OR_FAIL(Read(Parameter::UnitDisplay, stored));
  // Compared as flags, so asking for `Shown` when the unit is already shown writes nothing and
  // leaves the links alone.
  if (ToBoolean(stored) == shown) return kQelOk;
  const QelResult written = Write(Parameter::UnitDisplay, shown);
  // The text's links are brought up to date after the write, so that they meet the new mode. Their
  // outcome does not alter the answer, which is the write's.
  if (const QelIDrwPrivateText_var text = this) {
    QelGoOn(text->UpdateSemanticLinkFrom(nullptr),
            "the fields show the new mode when their links are next evaluated, if not now");
  }
  return written;
}
