#pragma once

#include "platform/annotation/QelAnnotationCodes.h"
#include "platform/math/QelMath3D.h"
#include "platform/visu/QelSymbolType.h"

/// What a 3D leader is drawn with, apart from its points.
struct QelDrwLeaderAndArrowVisuData {
  QelSymbolType headSymbol = QelSymbolType::SimpleArrow;
  float symbolLength = 1;
  /// The half angle of an arrow, in degrees.
  float symbolAngle = 1;

  int anchorPoint = 0;
  QelLeaderAnchorSymbol anchorSymbol = QelLeaderAnchorSymbol::None;
  double anchorSymbolSize = 3;
  /// In the plane, from the anchor point towards the bend.
  QelMathVector2D anchorDirection{};
  /// The plane of the annotation.
  QelMathPlane plane{};

  /// The mark of a movable datum target. The sign of its size tells the side.
  bool movable = false;
  double movableSize = 0;

  bool blanking = false;
  /// 0 none, 1 around the symbol, 2 also on the geometry pointed at.
  int blankingMode = 0;
  double symbolBlankingMargin = 0;
  double geometryBlankingMargin = 0;
  bool movableBlanking = false;
  double movableBlankingMargin = 0;
};
