#include "RunProgram.h"

#include <QApplication>

#include "Engine.h"
#include "QtPlatform.h"

namespace kvod {

ProgramArguments::ProgramArguments(std::string_view programName) : name_(programName) {
    argv_[0] = name_.data();
}

int runProgram(const TestDefinition& definition) {
    ProgramArguments arguments(definition.programName);
    QApplication application(arguments.argc(), arguments.argv());
    QtPlatform platform;
    Engine engine(definition, platform);
    engine.start();
    return platform.run();
}

}  // namespace kvod
