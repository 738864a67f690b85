#include "RunProgram.h"

#include "Engine.h"
#include "Win32Platform.h"

namespace kvod {

int runProgram(const TestDefinition& definition) {
    Win32Platform platform;
    Engine engine(definition, platform);
    engine.start();
    return platform.run();
}

}  // namespace kvod
