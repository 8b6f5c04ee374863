#pragma once

// What every class of the library starts from.

#include "platform/object/QelObject.h"

/// Marks what other frameworks may link against.
#if defined(QEL_BUILDING_GLOSSMARK)
#define GLOSSMARK_API QEL_EXPORT
#else
#define GLOSSMARK_API QEL_IMPORT
#endif

/// `QEL_CLASS` and `QEL_NOTIFICATION` for the classes of this framework.
#define GLOSSMARK_CLASS(Class, Base) QEL_FRAMEWORK_CLASS("Glossmark", Class, Base)
#define GLOSSMARK_NOTIFICATION(Class, Base) QEL_FRAMEWORK_NOTIFICATION("Glossmark", Class, Base)
