// Test 10, "Древний Рим", part 2: the emperors and the city, poets, gods and
// buildings, the rise of Christianity and the end of the Western empire.
#pragma once

#include "TestDefinition.h"

namespace kvod::test10 {

const TestDefinition& definition();

}  // namespace kvod::test10
