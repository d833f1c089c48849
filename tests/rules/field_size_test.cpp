#include "tests/support/fixtures.h"
#include <gtest/gtest.h>
