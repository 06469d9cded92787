// Precompiled once for the test programs: the common set plus GoogleTest, which every
// test includes and which is the largest single header a test parses.
#pragma once

#include "Common.h"

#include <gtest/gtest.h>
