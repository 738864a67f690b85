// The whole of a program's main: one test run on the real screens.
#pragma once

#include "TestDefinition.h"

namespace kvod {

// Opens the start screen and runs until the program ends. Returns the exit code.
int runProgram(const TestDefinition& definition);

}  // namespace kvod
