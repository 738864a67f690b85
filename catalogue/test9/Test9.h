// Test 9, "Древний Рим", part 1: from the founding of the city through the
// republic and its wars to Julius Caesar and Octavian Augustus.
#pragma once

#include "TestDefinition.h"

namespace kvod::test9 {

const TestDefinition& definition();

}  // namespace kvod::test9
