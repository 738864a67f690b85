// Test 8, "Древняя Греция", part 2: school and learning, temples, art, the
// theatre, the Olympic Games, daily life, Alexandria and the wonders of the world.
#pragma once

#include "TestDefinition.h"

namespace kvod::test8 {

const TestDefinition& definition();

}  // namespace kvod::test8
