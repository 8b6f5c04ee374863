#pragma once

/// The scale modes of a text, as `GetScaleMode` and `SetScaleMode` of its properties take them.
enum QelDrwScaleMode : int {
  /// The text keeps its size on the sheet, whatever the scale of its view.
  kQelKeepsSheetSize = 0,
  /// The text is drawn at the scale of its view.
  kQelFollowsViewScale = 1,
};
