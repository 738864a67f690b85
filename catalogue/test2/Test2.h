// Test 2, "От первобытности к цивилизации": the way from the first humans to
// the first states.
#pragma once

#include "TestDefinition.h"

namespace kvod::test2 {

// Built and checked on first use; lives as long as the program.
const TestDefinition& definition();

}  // namespace kvod::test2
