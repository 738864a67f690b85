// Every test definition this build holds, in the order of the course.
#pragma once

#include <vector>

#include "TestDefinition.h"

namespace kvod::catalogue {

std::vector<const TestDefinition*> all();

}  // namespace kvod::catalogue
