#pragma once

#include "platform/object/QelObject.h"

inline constexpr char DfAnnRasterImageStream[] = "AnnRasterImageStream";
inline constexpr char DfAnnVectorImageStream[] = "AnnVectorImageStream";
inline constexpr std::string_view kQelImageTypes[] = {DfAnnRasterImageStream,
                                                      DfAnnVectorImageStream};

/// An image, of pixels or of lines, that a view or the frame of a text shows.
class QelIAnnImageStreamEditor : public virtual QelBaseUnknown {
  QEL_INTERFACE(QelIAnnImageStreamEditor, QelBaseUnknown);

 public:
  /// Whether a frame may size the image; if not, the image sizes the frame. Fails for a deleted
  /// one.
  virtual QelResult IsResizable(bool& resizable) = 0;
  virtual void SetResizable(bool resizable) = 0;
};
using QelIAnnImageStreamEditor_var = QelHandle<QelIAnnImageStreamEditor>;
