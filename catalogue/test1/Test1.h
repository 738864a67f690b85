// Test 1, "Введение. Мир древней истории": what history is, its sources, and
// how years, centuries and eras are counted.
#pragma once

#include "TestDefinition.h"

namespace kvod::test1 {

// Built and checked on first use; lives as long as the program.
const TestDefinition& definition();

}  // namespace kvod::test1
