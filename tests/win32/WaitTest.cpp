// Processing pending events until a deadline, as the countdown's wait does:
// it handles what is queued, returns by the deadline, and sleeps in between.
#include <gtest/gtest.h>

#include "Fixture.h"

namespace kvod::win32test {
namespace {

double cpuSeconds() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    auto seconds = [](const FILETIME& t) {
        return ((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7;
    };
    return seconds(kernel) + seconds(user);
}

bool handled = false;
void CALLBACK markHandled(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    handled = true;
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
        {"nothing happens", 0.2, -1, 0.195, 0.3},
        {"an event comes first", 5.0, 50, 0.03, 1.0},
        {"an event is already pending", 5.0, 0, 0.0, 1.0},
        {"the deadline has passed", -1.0, 0, 0.0, 0.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Started s;
        MSG m;
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
        handled = false;
        if (c.eventInMs > 0) SetTimer(nullptr, 0, static_cast<UINT>(c.eventInMs), &markHandled);
        if (c.eventInMs == 0) {
            // A timer callback posted as a message that is already waiting.
            const UINT_PTR id = SetTimer(nullptr, 0, 100000, &markHandled);
            PostThreadMessageW(GetCurrentThreadId(), WM_TIMER, id,
                               reinterpret_cast<LPARAM>(&markHandled));
        }
        const double start = s.platform.now();
        s.platform.processEventsUntil(start + c.deadlineIn);
        const double took = s.platform.now() - start;
        EXPECT_GE(took, c.earliest);
        EXPECT_LE(took, c.latest);
        EXPECT_EQ(handled, c.eventInMs >= 0);
    }
}

// The wait runs nested inside a handler, as the countdown runs inside the
// sign-in's click, with a timer of its screen ticking. It must sleep, not spin.
TEST(Wait, ANestedWaitSleepsInsteadOfSpinning) {
    Started s;
    s.platform.createScreen(ScreenId::Form2, screen("Form2", {button("Command1", 0, 0, 900, 300),
                                                              timer("Timer1", 500)}));
    int passes = 0;
    double cpu = 0;
    double wall = 0;
    s.events.whenClicked = [&](ScreenId, std::string_view) {
        const double start = s.platform.now();
        const double cpuStart = cpuSeconds();
        const double deadline = start + 0.6;
        while (s.platform.now() < deadline) {
            s.platform.processEventsUntil(deadline);
            ++passes;
        }
        cpu = cpuSeconds() - cpuStart;
        wall = s.platform.now() - start;
    };
    PostMessageW(s.platform.control(ScreenId::Form2, "Command1"), BM_CLICK, 0, 0);
    while (wall == 0) s.platform.processEventsUntil(s.platform.now() + 1);

    EXPECT_GE(wall, 0.6);
    EXPECT_LT(passes, 20) << "one pass per event or deadline";
    EXPECT_LT(cpu, 0.02 * wall) << "CPU seconds used while waiting: under 2 % of a core";
}

}  // namespace
}  // namespace kvod::win32test
