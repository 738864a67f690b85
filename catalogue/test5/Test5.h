// Test 5, "Передняя Азия в древности", part 2: the Hittites, Phoenicia,
// Palestine and the Hebrew kingdoms, the Aryans and the Persian empire.
#pragma once

#include "TestDefinition.h"

namespace kvod::test5 {

// Built and checked on first use; lives as long as the program.
const TestDefinition& definition();

}  // namespace kvod::test5
