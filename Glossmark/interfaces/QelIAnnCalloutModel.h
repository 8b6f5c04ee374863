#pragma once

#include <cstdint>

#include "Glossmark.h"

#include "platform/annotation/QelDrwTextTypes.h"

/// The stored data of a view callout, the one code that reads and writes it.
///
/// Operations 1 to 43 are validated: they check ranges, and a stored value out of range reads as
/// its default with `kQelUnexpected`. They send no event and rebuild nothing. Operations 44 to 90
/// read and write single stored items: a reader gives the default of an absent item with
/// `kQelOk`, a writer checks no range. An extremity other than `First` or `Second` gives
/// `kQelInvalidArg`.
class QelIAnnCalloutModel : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIAnnCalloutModel, QelBaseUnknown,
                         "4B20ABEA-FBC3-41D0-A430-DEBB3B776CAC");

 public:
  enum Extremity : int { First = 0, Second = 1 };

  /// Ends the old subscriptions, stores the definition, links both texts to the parameter that it
  /// supplies and subscribes to it and its view.
  virtual QelResult SetDefinition(const QelBaseUnknown_var& definition) = 0;
  /// `kQelFalse` when there is none.
  virtual QelResult GetDefinition(QelBaseUnknown_var& definition) = 0;
  virtual QelResult RemoveDefinition() = 0;
  virtual QelResult GetExtThick(unsigned int& thickness) = 0;
  virtual QelResult SetExtThick(unsigned int thickness) = 0;
  virtual QelResult GetExtLineType(unsigned int& lineType) = 0;
  virtual QelResult SetExtLineType(unsigned int lineType) = 0;
  virtual QelResult GetExtLength(double& length) = 0;
  virtual QelResult SetExtLength(double length) = 0;
  virtual QelResult GetExtremityOffsets(double& first, double& second) = 0;
  virtual QelResult GetArrowPos(unsigned int& percent) = 0;
  virtual QelResult SetArrowPos(unsigned int percent) = 0;
  virtual QelResult GetArrowTailLength(double& length) = 0;
  virtual QelResult SetArrowTailLength(double length) = 0;
  /// True when the tail touches the extremity.
  virtual QelResult GetArrowAttachMode(bool& tail) = 0;
  virtual QelResult SetArrowAttachMode(int mode) = 0;
  /// In degrees.
  virtual QelResult GetArrowHeadAngle(double& angle) = 0;
  virtual QelResult SetArrowHeadAngle(double angle) = 0;
  virtual QelResult GetArrowHeadLength(double& length) = 0;
  virtual QelResult SetArrowHeadLength(double length) = 0;
  virtual QelResult GetArrowSymbol(unsigned int& symbol) = 0;
  virtual QelResult SetArrowSymbol(unsigned int symbol) = 0;
  virtual QelResult GetArrowThick(unsigned int& thickness) = 0;
  virtual QelResult SetArrowThick(unsigned int thickness) = 0;
  virtual QelResult GetCornersLength(double& length) = 0;
  virtual QelResult SetCornersLength(double length) = 0;
  virtual QelResult GetCutLineThick(unsigned int& thickness) = 0;
  virtual QelResult SetCutLineThick(unsigned int thickness) = 0;
  virtual QelResult GetCutLineLineType(unsigned int& lineType) = 0;
  virtual QelResult SetCutLineLineType(unsigned int lineType) = 0;
  virtual QelResult GetGlobalColor(unsigned int& red, unsigned int& green, unsigned int& blue) = 0;
  /// Also recolours both texts.
  virtual QelResult SetGlobalColor(unsigned int red, unsigned int green, unsigned int blue) = 0;
  virtual QelResult GetRepType(unsigned int& type) = 0;
  virtual QelResult SetRepType(unsigned int type) = 0;
  /// Always true, with `kQelClassValue`.
  virtual QelResult GetViewScaleDependant(bool& dependant) = 0;
  /// Nothing is stored: `kQelNotImplemented` for 0 or 1, `kQelInvalidArg` for another value.
  virtual QelResult SetViewScaleDependant(QelBoolean dependant) = 0;
  virtual QelResult GetTextAttachMode(unsigned int& mode) = 0;
  virtual QelResult SetTextAttachMode(unsigned int mode) = 0;
  virtual QelResult GetTextOffset(Extremity extremity, double& u, double& v) = 0;
  virtual QelResult SetTextOffset(Extremity extremity, double u, double v) = 0;
  virtual QelResult GetTextFreePos(bool& free) = 0;
  /// Stores, as the texts' offsets, where they stand now, then the flag; a flag other than 0 or 1
  /// is refused.
  virtual QelResult SetTextFreePos(QelBoolean free) = 0;
  virtual QelResult SetExtremityOffset(Extremity extremity, double offset) = 0;

  virtual QelResult SetStoredOffsetForPlane(double offset) = 0;
  virtual QelResult GetStoredOffsetForPlane(double& offset) = 0;
  /// Null unsets it. A definition of another document gives `kQelInvalidArg`.
  virtual QelResult SetStoredDefinition(const QelBaseUnknown_var& definition) = 0;
  /// `kQelFalse` and an empty handle when there is none.
  virtual QelResult GetStoredDefinition(QelBaseUnknown_var& definition) = 0;
  /// Links both texts to the parameter; null unlinks them.
  virtual QelResult LinkTexts(const QelBaseUnknown_var& parameter) = 0;
  virtual QelResult GetStoredExtThick(std::uint16_t& thickness) = 0;
  virtual QelResult SetStoredExtThick(std::uint16_t thickness) = 0;
  virtual QelResult GetStoredExtLineType(std::uint16_t& lineType) = 0;
  virtual QelResult SetStoredExtLineType(std::uint16_t lineType) = 0;
  virtual QelResult GetStoredExtLength(double& length) = 0;
  virtual QelResult SetStoredExtLength(double length) = 0;
  virtual QelResult GetStoredArrowPos(std::uint16_t& percent) = 0;
  virtual QelResult SetStoredArrowPos(std::uint16_t percent) = 0;
  virtual QelResult GetStoredArrowTailLength(double& length) = 0;
  virtual QelResult SetStoredArrowTailLength(double length) = 0;
  virtual QelResult GetStoredArrowAttachMode(std::uint16_t& mode) = 0;
  virtual QelResult SetStoredArrowAttachMode(std::uint16_t mode) = 0;
  virtual QelResult GetStoredArrowHeadAngle(double& angle) = 0;
  virtual QelResult SetStoredArrowHeadAngle(double angle) = 0;
  virtual QelResult GetStoredArrowHeadLength(double& length) = 0;
  virtual QelResult SetStoredArrowHeadLength(double length) = 0;
  virtual QelResult GetStoredArrowSymbol(std::uint16_t& symbol) = 0;
  virtual QelResult SetStoredArrowSymbol(std::uint16_t symbol) = 0;
  virtual QelResult GetStoredArrowThick(std::uint16_t& thickness) = 0;
  virtual QelResult SetStoredArrowThick(std::uint16_t thickness) = 0;
  virtual QelResult GetStoredCornersLength(double& length) = 0;
  virtual QelResult SetStoredCornersLength(double length) = 0;
  virtual QelResult GetStoredCutLineThick(std::uint16_t& thickness) = 0;
  virtual QelResult SetStoredCutLineThick(std::uint16_t thickness) = 0;
  virtual QelResult GetStoredCutLineLineType(std::uint16_t& lineType) = 0;
  virtual QelResult SetStoredCutLineLineType(std::uint16_t lineType) = 0;
  /// Packed 0xRRGGBBFF.
  virtual QelResult GetStoredGlobalColor(std::uint32_t& color) = 0;
  virtual QelResult SetStoredGlobalColor(std::uint32_t color) = 0;
  virtual QelResult GetStoredRepType(std::uint16_t& type) = 0;
  virtual QelResult SetStoredRepType(std::uint16_t type) = 0;
  /// 1 with `kQelClassValue`; nothing is stored.
  virtual QelResult GetStoredViewScaleDependant(std::uint16_t& dependant) = 0;
  /// `kQelNotImplemented`.
  virtual QelResult SetStoredViewScaleDependant(std::uint16_t dependant) = 0;
  virtual QelResult GetStoredTextAttachMode(std::uint16_t& mode) = 0;
  virtual QelResult SetStoredTextAttachMode(std::uint16_t mode) = 0;
  virtual QelResult GetStoredTextOffsetU(Extremity extremity, double& u) = 0;
  virtual QelResult GetStoredTextOffsetV(Extremity extremity, double& v) = 0;
  virtual QelResult SetStoredTextOffsetU(Extremity extremity, double u) = 0;
  virtual QelResult SetStoredTextOffsetV(Extremity extremity, double v) = 0;
  virtual QelResult GetStoredExtremityOffset(Extremity extremity, double& offset) = 0;
  virtual QelResult SetStoredExtremityOffset(Extremity extremity, double offset) = 0;
  virtual QelResult GetStoredTextFreePos(std::uint16_t& free) = 0;
  virtual QelResult SetStoredTextFreePos(std::uint16_t free) = 0;
};
using QelIAnnCalloutModel_var = QelHandle<QelIAnnCalloutModel>;
