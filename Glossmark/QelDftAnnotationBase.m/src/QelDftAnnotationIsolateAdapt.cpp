/*
 * By default a kind has no further links to cut.
 */
#include "QelDftAnnotationIsolateAdapt.h"

void QelDftAnnotationIsolateAdapt::IsolateOwnData() {}
