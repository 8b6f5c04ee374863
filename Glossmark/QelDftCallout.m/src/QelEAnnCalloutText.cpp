#include "QelEAnnCalloutText.h"

#include "platform/drafting/QelIDrwAssociativePosition.h"

namespace {

/// The middle of the text's box, around which a callout's text is always laid out.
constexpr int kMiddleCentre = 5;

/// Logs that an operation that the callout owns was asked of its text, and answers `result`.
template <class Result>
Result Refuse(const char* message, Result result) {
  QEL_REPORT(message);
  return result;
}

void Refuse(const char* message) { QEL_REPORT(message); }

}  // namespace

QelResult QelEAnnCalloutText::GetAssociativePosition(QelBaseUnknown_var&) {
  return Refuse("Shouldn't use QelIDrwAnnotation::GetAssociativePosition", kQelNotImplemented);
}

QelResult QelEAnnCalloutText::GetAssociativePosition(QelHandle<QelIDrwAssociativePosition>&) {
  return kQelNotImplemented;
}

QelResult QelEAnnCalloutText::SetAssociativePosition(QelBaseUnknown*) {
  return Refuse("Shouldn't use QelIDrwAnnotation::SetAssociativePosition", kQelNotImplemented);
}

QelResult QelEAnnCalloutText::SetAssociativePosition(const QelHandle<QelIDrwAssociativePosition>&) {
  return Refuse("Shouldn't use QelIDrwAnnotation::SetAssociativePosition", kQelNotImplemented);
}

QelResult QelEAnnCalloutText::GetAssociativeOrientation(QelHandle<QelIDrwAssociativeOrientation>&) {
  return kQelNotImplemented;
}

QelResult QelEAnnCalloutText::GetAssociativeOrientation(QelBaseUnknown_var&) {
  return Refuse("Shouldn't use QelIDrwAnnotation::GetAssociativeOrientation", kQelNotImplemented);
}

QelResult QelEAnnCalloutText::SetAssociativeOrientation(
    const QelHandle<QelIDrwAssociativeOrientation>&) {
  return Refuse("Shouldn't use QelIDrwAnnotation::SetAssociativeOrientation", kQelNotImplemented);
}

QelResult QelEAnnCalloutText::SetAssociativeOrientation(QelBaseUnknown*) {
  return Refuse("Shouldn't use QelIDrwAnnotation::SetAssociativeOrientation", kQelNotImplemented);
}

void QelEAnnCalloutText::Move(const QelMathTransformation2D&) {
  Refuse("Shouldn't use QelIMove2D::Move");
}

QelListValQelBaseUnknown_var QelEAnnCalloutText::GetMovable() {
  return Refuse("Shouldn't use QelIMove2D::GetMovable", QelListValQelBaseUnknown_var());
}

QelResult QelEAnnCalloutText::BeforeMove() {
  return Refuse("Shouldn't use QelIMove2D::BeforeMove", kQelNotImplemented);
}

QelResult QelEAnnCalloutText::AfterMove() {
  return Refuse("Shouldn't use QelIMove2D::AfterMove", kQelNotImplemented);
}

QelResult QelEAnnCalloutText::BeforeEquivMove() {
  return Refuse("Shouldn't use QelIDftEquivMatrixForExplode::BeforeEquivMove", kQelNotImplemented);
}

QelResult QelEAnnCalloutText::AfterEquivMove() {
  return Refuse("Shouldn't use QelIDftEquivMatrixForExplode::AfterEquivMove", kQelNotImplemented);
}

QelResult QelEAnnCalloutText::EquivMove(const QelMathTransformation2D&) {
  return Refuse("Shouldn't use QelIDftEquivMatrixForExplode::EquivMove", kQelNotImplemented);
}

QelResult QelEAnnCalloutText::SetTextBoxDisplay(QelDftTextBoxDisplay) { return kQelNotImplemented; }

QelResult QelEAnnCalloutText::GetTextBoxDisplay(QelDftTextBoxDisplay& display) {
  display = QelDftTextBoxDisplay::Value;
  return kQelClassValue;
}

QelIDrwLeader_var QelEAnnCalloutText::GetLeader(int) {
  return Refuse("Shouldn't use QelIDrwEltWithLeader::GetLeader", QelIDrwLeader_var());
}

int QelEAnnCalloutText::GetNbLeader() {
  return Refuse("Shouldn't use QelIDrwEltWithLeader::GetNbLeader", 0);
}

void QelEAnnCalloutText::AddLeader(const QelIDrwLeader_var&) {
  Refuse("Shouldn't use QelIDrwEltWithLeader::AddLeader");
}

void QelEAnnCalloutText::RemoveLeader(int) { Refuse("Shouldn't use QelIDrwText::RemoveLeader"); }

void QelEAnnCalloutText::RemoveLeader(const QelIDrwLeader_var&) {
  Refuse("Shouldn't use QelIDrwEltWithLeader::RemoveLeader");
}

void QelEAnnCalloutText::GetLeaderAnchorPoints(QelList<QelMathPoint2D>&, QelRawCollint&) {
  Refuse("Shouldn't use QelIDrwEltWithLeader::GetLeaderAnchorPoints");
}

QelMathPoint2D QelEAnnCalloutText::GetLeaderAnchorPoint(int) {
  return Refuse("Shouldn't use QelIDrwEltWithLeader::GetLeaderAnchorPoint", QelMathPoint2D{});
}

QelResult QelEAnnCalloutText::GetAnchorDeltas(QelRawColldouble&) {
  return Refuse("Shouldn't use QelIDrwEltWithLeader::GetAnchorDeltas", kQelNotImplemented);
}

QelResult QelEAnnCalloutText::GetAnchorDeltasAndVectors(QelRawColldouble&,
                                                        QelList<QelMathDirection2D>&) {
  return Refuse("Shouldn't use QelIDrwEltWithLeader::GetAnchorDeltasAndVectors",
                kQelNotImplemented);
}

void QelEAnnCalloutText::SetLeadersVisualization(int) {
  Refuse("Shouldn't use QelIDrwEltWithLeader::SetLeadersVisualization");
}

int QelEAnnCalloutText::GetLeadersVisualization() {
  return Refuse("Shouldn't use QelIDrwEltWithLeader::GetLeadersVisualization", 0);
}

QelResult QelEAnnCalloutText::SetAnchorPoint(int code) {
  return code == kMiddleCentre ? kQelOk : kQelInvalidArg;
}

QelResult QelEAnnCalloutText::GetAnchorPoint(int& code) {
  code = kMiddleCentre;
  return kQelClassValue;
}

GLOSSMARK_BIND_TEXT_KIND(DfAnnCalloutText, QelEAnnCalloutText);
