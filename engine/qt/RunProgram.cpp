#include "RunProgram.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QScreen>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "Engine.h"
#include "QtPlatform.h"

namespace kvod {

namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string(name) + " unset"
                            : std::string(name) + "=\"" + value + "\"";
}

// While the application is being made, Qt reports a display it cannot open
// as a fatal error that aborts, with advice to reinstall. The program ends
// instead with a plain message and a failure status. Qt's other messages of
// that moment are held back and passed on once the application stands.
struct Starting {
    const char* programName = nullptr;
    QtMessageHandler previous = nullptr;
    struct Held {
        QtMsgType type;
        std::string category;
        QString text;
    };
    std::mutex lock;  // Qt may report from its own threads too
    std::vector<Held> held;
};
Starting* starting = nullptr;

void whileStarting(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // What Qt said before it gave up names the cause; its advice to
        // reinstall is left out.
        std::string reason;
        for (const Starting::Held& m : starting->held) {
            if (m.type != QtDebugMsg) reason += "; " + m.text.toStdString();
        }
        std::fprintf(stderr, "%s: no display could be opened (%s, %s)%s\n",
                     starting->programName, environment("DISPLAY").c_str(),
                     environment("QT_QPA_PLATFORM").c_str(), reason.c_str());
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    }
    const std::lock_guard<std::mutex> guard(starting->lock);
    starting->held.push_back({type, context.category ? context.category : "", text});
}

// A scale of zero, a negative one or one that is not a number gives the
// screen no usable size; nothing can be placed on it.
// Its size is read from the corners in 64 bits: QRect's own width overflows
// on such a screen. No real screen is a million pixels wide.
bool usable(const QScreen* screen) {
    if (screen == nullptr) return false;
    const double ratio = screen->devicePixelRatio();
    const QRect area = screen->availableGeometry();
    const auto sensible = [](qint64 first, qint64 last) {
        return first > INT_MIN && last - first + 1 >= 1 && last - first + 1 <= 1000000;
    };
    return std::isfinite(ratio) && ratio > 0 && sensible(area.left(), area.right()) &&
           sensible(area.top(), area.bottom());
}

}  // namespace

ProgramArguments::ProgramArguments(std::string_view programName) : name_(programName) {
    argv_[0] = name_.data();
}

int runProgram(const TestDefinition& definition) {
    ProgramArguments arguments(definition.programName);
    Starting state;
    state.programName = arguments.argv()[0];
    starting = &state;
    state.previous = qInstallMessageHandler(whileStarting);
    QApplication application(arguments.argc(), arguments.argv());
    qInstallMessageHandler(state.previous);
    starting = nullptr;
    for (const Starting::Held& m : state.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, m.category.c_str());
        qt_message_output(m.type, context, m.text);
    }

    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!usable(screen)) {
        std::fprintf(stderr, "%s: the screen has no usable size (scale %g, %s)\n",
                     arguments.argv()[0], screen != nullptr ? screen->devicePixelRatio() : 0.0,
                     environment("QT_SCALE_FACTOR").c_str());
        return EXIT_FAILURE;
    }
    // The programs carry their icon as this resource; every window shows it.
    const QString icon = QStringLiteral(":/kvod/kvod.ico");
    if (QFile::exists(icon)) QApplication::setWindowIcon(QIcon(icon));

    QtPlatform platform;
    Engine engine(definition, platform);
    engine.start();
    return platform.run();
}

}  // namespace kvod
