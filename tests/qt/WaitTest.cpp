// Processing pending events until a deadline, as the countdown's wait does:
// it handles what is queued, returns by the deadline, and sleeps in between.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QCoreApplication>
#include <QObject>
#include <QTimer>

#include "Fixture.h"

namespace kvod::qttest {
namespace {

double cpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

TEST(Wait, ReturnsByItsDeadlineOrAtTheFirstEventAndHandlesWhatIsPending) {
    struct Case {
        const char* what;
        double deadlineIn;  // seconds from now
        int eventInMs;      // -1: none
        double earliest;
        double latest;
    };
    const std::vector<Case> cases = {
        {"nothing happens", 0.2, -1, 0.199, 0.3},
        {"an event comes first", 5.0, 20, 0.015, 1.0},
        {"an event is already pending", 5.0, 0, 0.0, 1.0},
        {"the deadline has passed", -1.0, 0, 0.0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Started s;
        QCoreApplication::processEvents();  // nothing left over from building the platform
        bool handled = false;
        if (c.eventInMs >= 0) QTimer::singleShot(c.eventInMs, [&] { handled = true; });
        const double start = s.platform.now();
        s.platform.processEventsUntil(start + c.deadlineIn);
        const double took = s.platform.now() - start;
        EXPECT_GE(took, c.earliest);
        EXPECT_LE(took, c.latest);
        EXPECT_EQ(handled, c.eventInMs >= 0);
    }
}

// The wait runs nested inside a handler, as the countdown runs inside the
// question screen's activation, with a deferred delete of Qt's own pending
// that the nested loop may not deliver. It must sleep, not spin.
TEST(Wait, ANestedWaitSleepsInsteadOfSpinning) {
    Started s;
    s.platform.createScreen(ScreenId::Form2, screen("Form2", {timer("Timer1", 500)}));
    int passes = 0;
    double cpu = 0;
    double wall = 0;
    QTimer::singleShot(0, [&] {
        (new QObject)->deleteLater();
        const double start = s.platform.now();
        const double cpuStart = cpuSeconds();
        const double deadline = start + 0.6;
        while (s.platform.now() < deadline) {
            s.platform.processEventsUntil(deadline);
            ++passes;
        }
        cpu = cpuSeconds() - cpuStart;
        wall = s.platform.now() - start;
    });
    pumpFor(s.platform, 0.05);
    while (wall == 0) s.platform.processEventsUntil(s.platform.now() + 1);

    EXPECT_GE(wall, 0.6);
    EXPECT_LT(passes, 20) << "one pass per event or deadline";
    EXPECT_LT(cpu, 0.01 * wall) << "CPU seconds used while waiting: under 1 % of a core";
}

}  // namespace
}  // namespace kvod::qttest
