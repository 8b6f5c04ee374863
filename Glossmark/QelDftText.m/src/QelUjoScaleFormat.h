#pragma once

#include "Glossmark.h"

#include "platform/knowledge/QelUjoFormat.h"

/// The format in which a text shows the scale of a view.
class GLOSSMARK_API QelUjoScaleFormat : public QelUjoRatioFormat {
  GLOSSMARK_CLASS(QelUjoScaleFormat, QelUjoRatioFormat);
};
