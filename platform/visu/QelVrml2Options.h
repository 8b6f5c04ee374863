#pragma once

#include <string>

#include "platform/math/QelMatrix.h"
#include "platform/visu/Qel2DPrimitives.h"

class QelRep;

/// A VRML 2 export in progress.
class QEL_API QelVrml2Options {
 public:
  virtual ~QelVrml2Options() = default;

  /// Opens a group, under `matrix` and named after `rep` where they are given. An export may
  /// refuse a rep by answering false; the group is then not to be closed.
  virtual bool OpenGroupNode(const Qel4x4Matrix* matrix, const QelRep* rep);
  virtual void CloseGroupNode();

  /// The colour of the primitives that follow. Ignored while a colour is inherited.
  void SetColor(QelGraphicAttributeSet attributes);
  bool GetInheritanceMode() const { return inheritsColor_; }
  void SetInheritanceMode(bool inheritsColor) { inheritsColor_ = inheritsColor; }
  /// Whether the colours of single primitives are being written.
  bool GetEditMode() const { return editMode_; }
  void SetEditMode(bool editMode) { editMode_ = editMode; }

  /// Masks and pick areas cannot be written.
  static bool HasMaker(const Qel2DGraphicPrimitive& primitive);
  void Write(const Qel2DGraphicPrimitive& primitive);

  const std::string& GetText() const { return text_; }

 private:
  std::string text_ = "#VRML V2.0 utf8\n";
  QelColor color_;
  bool inheritsColor_ = false;
  bool editMode_ = false;
};
