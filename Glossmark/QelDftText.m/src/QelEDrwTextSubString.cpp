#include "QelEDrwTextSubStringAdapter.h"

/// The sub-string of a free text.
class QelEDrwTextSubString : public QelEDrwTextSubStringAdapter {
  GLOSSMARK_CLASS(QelEDrwTextSubString, QelEDrwTextSubStringAdapter);
};

QEL_BIND_BOA("DrwText", QelIDrwSubString, QelEDrwTextSubString);
