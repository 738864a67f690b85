#include "RunProgram.h"

#include <QApplication>
#include <QFile>
#include <QIcon>

#include "Engine.h"
#include "QtPlatform.h"

namespace kvod {

ProgramArguments::ProgramArguments(std::string_view programName) : name_(programName) {
    argv_[0] = name_.data();
}

int runProgram(const TestDefinition& definition) {
    ProgramArguments arguments(definition.programName);
    QApplication application(arguments.argc(), arguments.argv());
    // The programs carry their icon as this resource; every window shows it.
    const QString icon = QStringLiteral(":/kvod/kvod.ico");
    if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));
    QtPlatform platform;
    Engine engine(definition, platform);
    engine.start();
    return platform.run();
}

}  // namespace kvod
