// Test 11, "Древние германцы и славяне": the ancient Germanic peoples and
// their wars with Rome, and the ancient Slavs, their life, gods and spirits.
#pragma once

#include "TestDefinition.h"

namespace kvod::test11 {

const TestDefinition& definition();

}  // namespace kvod::test11
