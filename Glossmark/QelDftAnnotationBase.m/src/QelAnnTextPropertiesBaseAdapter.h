#pragma once

#include <span>

#include "QelAnnPartProperties.h"

#include "platform/annotation/QelDrwExtITextProperties.h"
#include "platform/annotation/QelDrwTextProperty.h"

/// The text properties that every kind built on a text has: font, colour, anchor, frame and shapes.
/// Character properties go through the annotation's `QelIDrwSubString`, settings through its
/// `QelIDrwText`; without that interface the answer is `kQelFail`.
///
/// An annotation is called old when it does not keep its colours apart (`HasSeparateColors`).
class GLOSSMARK_API QelAnnTextPropertiesBaseAdapter : public QelDrwExtITextProperties {
  GLOSSMARK_CLASS(QelAnnTextPropertiesBaseAdapter, QelDrwExtITextProperties);

 public:
  QelResult Refresh(int mode) override;

  // Characters.
  QelResult GetFontName(QelUnicodeString& name) override { return Read(Property::Font, name); }
  QelResult SetFontName(const QelUnicodeString& name) override {
    return Write(Property::Font, name);
  }
  QelResult GetFontSize(double& size) override { return Read(Property::Size, size); }
  QelResult SetFontSize(double size) override;
  QelResult GetTextColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override;
  QelResult GetColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override;
  /// An old annotation takes the colour as a whole, and its runs stay as they are.
  QelResult SetTextColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;
  QelResult SetColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;
  QelResult GetBold(QelBoolean& on) override { return ReadFlag(Property::Bold, on); }
  QelResult SetBold(QelBoolean on) override { return WriteFlag(Property::Bold, on); }
  QelResult GetItalic(QelBoolean& on) override { return ReadFlag(Property::Italic, on); }
  QelResult SetItalic(QelBoolean on) override { return WriteFlag(Property::Italic, on); }
  QelResult GetUnderline(QelBoolean& on) override { return ReadFlag(Property::Underline, on); }
  QelResult SetUnderline(QelBoolean on) override { return WriteFlag(Property::Underline, on); }
  QelResult GetOverline(QelBoolean& on) override { return ReadFlag(Property::Overline, on); }
  QelResult SetOverline(QelBoolean on) override { return WriteFlag(Property::Overline, on); }
  QelResult GetStrikeThru(QelBoolean& on) override { return ReadFlag(Property::Strike, on); }
  QelResult SetStrikeThru(QelBoolean on) override { return WriteFlag(Property::Strike, on); }

  // Settings of the whole text.
  QelResult GetAnchorPoint(int& code) override;
  QelResult SetAnchorPoint(int code) override;
  QelResult GetSupportedAnchorTypes(int& count, QelDrwAnchorType** types) override;
  QelResult GetScaleMode(int& mode) override;
  QelResult SetScaleMode(int mode) override;
  QelResult GetTextBoxDisplay(QelDftTextBoxDisplay& display) override;
  QelResult SetTextBoxDisplay(QelDftTextBoxDisplay display) override;
  QelResult GetBlanking(int& blanking) override;
  QelResult SetBlanking(int blanking) override;

  // The frame of the selection, or of the whole text.
  QelResult GetSupportedFrameTypes(int& count, QelDrwFrameType** types) override;
  QelResult GetFrameType(QelDrwFrameType& type) override;
  QelResult SetFrameType(QelDrwFrameType type) override { return ChangeFrame(type, nullptr); }
  QelResult GetFrameName(QelUnicodeString& name) override;
  QelResult SetFrameName(const QelUnicodeString& name) override;

  // Lines. Their colours cannot be reached while there is a sub-string.
  QelResult GetFrameColor(unsigned& red, unsigned& green, unsigned& blue, unsigned& alpha) override;
  QelResult SetFrameColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;
  QelResult GetFrameThickness(unsigned& thickness) override;
  QelResult SetFrameThickness(unsigned thickness) override;
  QelResult GetFrameLineType(unsigned& lineType) override;
  QelResult SetFrameLineType(unsigned lineType) override;
  QelResult GetShapesColor(unsigned& red, unsigned& green, unsigned& blue,
                           unsigned& alpha) override;
  QelResult SetShapesColor(unsigned red, unsigned green, unsigned blue, unsigned alpha) override;
  QelResult GetShapesThickness(unsigned& thickness) override;
  QelResult SetShapesThickness(unsigned thickness) override;
  QelResult GetShapesLineType(unsigned& lineType) override;
  QelResult SetShapesLineType(unsigned lineType) override;

 protected:
  using Property = QelDrwTextProperty;
  using Parameter = QelDrwTextParameter;

  // The hooks of a kind.

  /// Follows a colour written to the runs, and gets it as stored. The result is ignored.
  virtual QelResult AfterColorChange(unsigned red, unsigned green, unsigned blue,
                                     unsigned alpha) = 0;
  /// Whether a frame goes around the selection, when there is one.
  virtual bool AcceptsSubStringFrame() { return false; }
  virtual bool IsFrameTypeAllowed(QelDrwFrameType type, bool forSubString) = 0;
  /// Follows every accepted write of the whole text's frame, also one that changed nothing.
  virtual QelResult AfterFrameChange() = 0;
  /// A failure leaves `version` as it is.
  virtual QelResult GetAnnotationVersion(int& version);
  /// Those of an old annotation answer `kQelNotImplemented`.
  virtual QelAnnPartProperties FrameLines();

  // What the operations of a kind are made of.

  bool IsOldAnnotation();
  /// Tells the current transaction, if there is one, that the frame is concerned.
  void RegisterFrameModification();
  /// Gives the result of `change()`, called between two registrations.
  template <class Change>
  QelResult RecordFrameChange(Change change) {
    RegisterFrameModification();
    const QelResult result = change();
    RegisterFrameModification();
    return result;
  }
  /// The answer of `GetSupportedFrameTypes` for a list of the kind's own; `kQelFail`, with nothing
  /// handed out, once the annotation is deleted.
  QelResult GiveFrameTypes(std::span<const QelDrwFrameType> supported, int& count,
                           QelDrwFrameType** types);
  /// The same for the anchor types of a kind's own.
  QelResult GiveAnchorTypes(std::span<const QelDrwAnchorType> supported, int& count,
                            QelDrwAnchorType** types);
  static QelBoolean ToBoolean(int value) { return value != 0 ? 1 : 0; }

  /// Character properties of the sub-string.
  QelResult Read(Property property, QelUnicodeString& value);
  QelResult Read(Property property, double& value);
  QelResult Read(Property property, int& value);
  QelResult ReadFlag(Property property, QelBoolean& on);
  QelResult Write(Property property, const QelUnicodeString& value);
  QelResult Write(Property property, double value);
  QelResult Write(Property property, int value);
  QelResult WriteFlag(Property property, QelBoolean on) { return Write(property, ToBoolean(on)); }
  /// Colours the runs, always opaquely, and calls `AfterColorChange`.
  QelResult WriteRunColor(unsigned red, unsigned green, unsigned blue);

  /// Settings of the text.
  QelResult Read(Parameter parameter, double& value);
  QelResult Read(Parameter parameter, int& value);
  QelResult Write(Parameter parameter, double value);
  QelResult Write(Parameter parameter, int value);

 private:
  /// `name` is the name of the type, when the frame was asked for by it.
  QelResult ChangeFrame(QelDrwFrameType type, const QelUnicodeString* name);
  QelResult ChangeGlobalFrame(QelDrwFrameType type, const QelUnicodeString* name);
  QelAnnPartProperties Lines(QelVisSubElement part);
  QelAnnPartProperties ShapeLines() { return Lines(QelVisSubElement::Shapes); }
  bool ActsOnWholeText();
};
