#include "RunProgram.h"
#include "Test2.h"

int main() { return kvod::runProgram(kvod::test2::definition()); }
