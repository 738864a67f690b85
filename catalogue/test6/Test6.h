// Test 6, "Индия и Китай в древности, Древняя Америка": ancient India, ancient
// China and the first peoples of America.
#pragma once

#include "TestDefinition.h"

namespace kvod::test6 {

// Built and checked on first use; lives as long as the program.
const TestDefinition& definition();

}  // namespace kvod::test6
