#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelDrwTextProperty.h"
#include "platform/annotation/QelDrwTextTypes.h"

/// The text properties of the cells that the table's editor has selected, or of every cell when
/// nothing is selected. A first bound below 1 counts as 1 and a last bound below 1 as the table's
/// count; a block that still lies outside the table answers `kQelUnexpected`.
///
/// Cells are visited row by row; a cell without the interface needed is passed over. A read gives
/// the first cell's value and `kQelNotUniform` once another cell differs; a write visits every cell
/// and answers `kQelFail` when one of them refused.
class QelIDftSubTable : public virtual QelBaseUnknown {
  QEL_INTERFACE_WITH_IID(QelIDftSubTable, QelBaseUnknown, "5B1E7C2A-94D3-4F0B-8E61-2C7A9D40F318");

 public:
  /// The frame content of the one selected cell; `kQelUnexpected` unless exactly one is.
  virtual QelResult SetFrameContent(QelBaseUnknown* content) = 0;

  virtual QelResult SetTextParameter(const QelDrwTextParameter& parameter, int value) = 0;
  virtual QelResult SetTextParameter(const QelDrwTextParameter& parameter, double value) = 0;
  virtual QelResult SetProperty(const QelDrwTextProperty& property,
                                const QelUnicodeString& value) = 0;
  virtual QelResult SetProperty(const QelDrwTextProperty& property, const double& value) = 0;
  /// The colour of a whole cell text becomes its graphic colour.
  virtual QelResult SetProperty(const QelDrwTextProperty& property, const int& value) = 0;
  /// `kQelInvalidArg` outside 1 to 9.
  virtual QelResult SetCellAnchor(const int& anchor) = 0;

  virtual QelResult GetCellAnchor(int& anchor) = 0;
  virtual QelResult GetTextParameter(const QelDrwTextParameter& parameter, int& value) = 0;
  virtual QelResult GetTextParameter(const QelDrwTextParameter& parameter, double& value) = 0;
  /// `uniform` is the first cell's own flag: 0 when its runs differ.
  virtual QelResult GetProperty(const QelDrwTextProperty& property, QelUnicodeString& value,
                                int& uniform) = 0;
  virtual QelResult GetProperty(const QelDrwTextProperty& property, double& value,
                                int& uniform) = 0;
  virtual QelResult GetProperty(const QelDrwTextProperty& property, int& value, int& uniform) = 0;

  virtual QelResult GetUnitDisplayMode(QelDrwUnitDisplayMode& mode) = 0;
  virtual QelResult SetUnitDisplayMode(const QelDrwUnitDisplayMode& mode) = 0;
};
using QelIDftSubTable_var = QelHandle<QelIDftSubTable>;
