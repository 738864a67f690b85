// Test 4, "Передняя Азия в древности", part 1: Mesopotamia from the first
// farmers to the New Babylonian kingdom.
#pragma once

#include "TestDefinition.h"

namespace kvod::test4 {

// Built and checked on first use; lives as long as the program.
const TestDefinition& definition();

}  // namespace kvod::test4
