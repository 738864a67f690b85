// Test 3, "Древний Египет": the Nile, the pharaohs' state, its gods, writing
// and dates.
#pragma once

#include "TestDefinition.h"

namespace kvod::test3 {

// Built and checked on first use; lives as long as the program.
const TestDefinition& definition();

}  // namespace kvod::test3
