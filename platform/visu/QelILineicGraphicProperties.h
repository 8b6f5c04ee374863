#pragma once

#include "platform/object/QelObject.h"

/// The earlier way to the graphic properties of lines. A line type or thickness of 0 stands for
/// no value of the object's own.
class QelILineicGraphicProperties : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelILineicGraphicProperties, QelBaseUnknown);

 public:
  virtual void SetColor(int red, int green, int blue) = 0;
  /// Answers 1 when the object has a colour of its own; else 0, with black.
  virtual int GetColor(int& red, int& green, int& blue) = 0;
  virtual void SetLineType(int lineType) = 0;
  virtual int GetLineType() = 0;
  virtual void SetThickness(int thickness) = 0;
  virtual int GetThickness() = 0;
  virtual void SetShowMode(bool shown) = 0;
  virtual bool GetShowMode() = 0;
  virtual void SetPickMode(bool pickable) = 0;
  virtual bool GetPickMode() = 0;
  /// Takes over the values that `source` has.
  virtual void SetValue(QelILineicGraphicProperties& source) = 0;
};
using QelILineicGraphicProperties_var = QelHandle<QelILineicGraphicProperties>;

/// Works on the same values as `QelIVisProperties` for the lines of the whole. Every feature has
/// it unless its type binds another.
class QEL_API QelExtILineicGraphicProperties : public virtual QelILineicGraphicProperties {
  QEL_CLASS(QelExtILineicGraphicProperties, QelBaseUnknown);

 public:
  void SetColor(int red, int green, int blue) override;
  int GetColor(int& red, int& green, int& blue) override;
  void SetLineType(int lineType) override;
  int GetLineType() override;
  void SetThickness(int thickness) override;
  int GetThickness() override;
  void SetShowMode(bool shown) override;
  bool GetShowMode() override;
  void SetPickMode(bool pickable) override;
  bool GetPickMode() override;
  void SetValue(QelILineicGraphicProperties& source) override;
};
