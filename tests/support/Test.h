#pragma once

// What every test file starts from.

#include <gmock/gmock.h>

#include "tests/support/FailedChecks.h"
#include "tests/support/Printers.h"
