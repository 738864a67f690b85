// The real start of test 2's program, made as its main makes it, ending as
// soon as the start screen's first paint has been drawn.
#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "Engine.h"
#include "QtPlatform.h"
#include "RunProgram.h"
#include "Test2.h"

namespace {

// Application-wide, so that it is in place before the start screen exists.
class ExitAfterStartScreenPaint final : public QObject {
  public:
    explicit ExitAfterStartScreenPaint(const kvod::QtPlatform& platform) : platform_(platform) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ &&
            watched == platform_.window(kvod::ScreenId::Form1)) {
            seen_ = true;
            // Queued, so the paint in progress (the window and every control
            // on it) is finished and flushed first. _Exit: what is measured
            // ends here; tearing down is not start-up.
            QTimer::singleShot(0, [] { std::_Exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    const kvod::QtPlatform& platform_;
    bool seen_ = false;
};

}  // namespace

int main() {
    const kvod::TestDefinition& definition = kvod::test2::definition();
    kvod::ProgramArguments arguments(definition.programName);
    QApplication application(arguments.argc(), arguments.argv());
    kvod::QtPlatform platform;
    kvod::Engine engine(definition, platform);
    ExitAfterStartScreenPaint exitAfterPaint(platform);
    application.installEventFilter(&exitAfterPaint);
    engine.start();
    return platform.run();
}
