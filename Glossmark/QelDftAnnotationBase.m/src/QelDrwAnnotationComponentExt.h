#pragma once

#include "Glossmark.h"

#include "platform/annotation/QelDrwAnnotationComponent.h"

/// The base of the main extension of every annotation kind that carries leaders.
class GLOSSMARK_API QelDrwAnnotationComponentExt : public QelDrwAnnotationComponent {
  GLOSSMARK_CLASS(QelDrwAnnotationComponentExt, QelDrwAnnotationComponent);

 public:
  /// Also builds the 2D leaders, then the 3D ones.
  QelResult Build() override;

  /// False when a leader of a single point has an associative orientation without an element. A
  /// kind's move then does nothing.
  bool AreLeadersMovable();

 protected:
  /// The build of most kinds: this class's, then the modify event that renews the display.
  QelResult BuildAndRedraw();
};
