// The question screen of the Windows program kvod_2 waiting for an answer:
// how much processor time it takes over 60 s of its countdown, and how late
// each countdown label is hidden against its due time. The program is made as
// its main makes it; a pupil signs in from a timer through the screens' own
// windows. Runs under wine or on Windows.
//
// Usage: bench_idle_win32
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Engine.h"
#include "Test2.h"
#include "Win32Platform.h"

namespace {

using kvod::ScreenId;

constexpr double kMeasured = 60.0;
constexpr double kLabelSeconds = 15.0;

kvod::Win32Platform* platform = nullptr;

double cpuSeconds() {
    FILETIME created, ended, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &ended, &kernel, &user);
    auto s = [](const FILETIME& t) {
        return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) /
               1e7;
    };
    return s(kernel) + s(user);
}

struct Label {
    std::string name;
    int position = 0;
    HWND hwnd = nullptr;
    double hiddenAt = -1;
};

std::vector<Label> labels;
double shownAt = 0;
double cpuAtShow = 0;

// Watches the labels from a thread of its own, every millisecond; its own
// processor time is left out of the figure.
std::atomic<bool> watching{false};
HANDLE watcher = nullptr;

double threadSeconds(HANDLE thread) {
    FILETIME created, ended, kernel, user;
    if (thread == nullptr || !GetThreadTimes(thread, &created, &ended, &kernel, &user)) return 0;
    auto s = [](const FILETIME& t) {
        return static_cast<double>((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime) /
               1e7;
    };
    return s(kernel) + s(user);
}

DWORD WINAPI watchLabels(void*) {
    while (watching) {
        const double now = platform->now();
        for (Label& l : labels) {
            if (l.hiddenAt == -1 && !IsWindowVisible(l.hwnd)) l.hiddenAt = now;
        }
        Sleep(1);
    }
    return 0;
}

void CALLBACK report(HWND, UINT, UINT_PTR, DWORD) {
    const double wall = platform->now() - shownAt;
    const double cpu = cpuSeconds() - cpuAtShow - threadSeconds(watcher);
    std::printf("Processor time over %.3f s of wall time: %.3f s = %.3f %% of one core\n", wall,
                cpu, 100.0 * cpu / wall);
    double latest = 0;
    int hidden = 0;
    for (const Label& l : labels) {
        const double due = kLabelSeconds * l.position;
        if (due > kMeasured) break;
        if (l.hiddenAt == -2) continue;
        if (l.hiddenAt < 0) {
            std::printf("%-8s due %6.3f s, MISSED\n", l.name.c_str(), due);
            continue;
        }
        const double late = (l.hiddenAt - shownAt - due) * 1000.0;
        latest = std::max(latest, late);
        ++hidden;
        std::printf("%-8s due %6.3f s, late %7.3f ms\n", l.name.c_str(), due, late);
    }
    std::printf("Maximum lateness: %.3f ms over %d labels\n", latest, hidden);
    std::fflush(stdout);
    std::_Exit(0);
}

void click(ScreenId screen, const char* name) {
    SendMessageW(platform->control(screen, name), BM_CLICK, 0, 0);
}

void CALLBACK watchQuestionScreen(HWND, UINT, UINT_PTR watch, DWORD) {
    const HWND question = platform->window(ScreenId::Form2);
    if (question == nullptr || !IsWindowVisible(question)) return;
    KillTimer(nullptr, watch);
    shownAt = platform->now();
    cpuAtShow = cpuSeconds();
    int position = 0;
    for (const kvod::ControlInfo& c : platform->controls(ScreenId::Form2)) {
        if (c.className != "Label") continue;
        labels.push_back(Label{c.name, ++position, platform->control(ScreenId::Form2, c.name)});
    }
    // The praise line is not on display to begin with; it is never watched.
    for (Label& l : labels) {
        if (!IsWindowVisible(l.hwnd)) l.hiddenAt = -2;
    }
    watching = true;
    watcher = CreateThread(nullptr, 0, &watchLabels, nullptr, 0, nullptr);
    SetTimer(nullptr, 0, static_cast<UINT>(kMeasured * 1000 + 500), &report);
}

void CALLBACK signIn(HWND, UINT, UINT_PTR id, DWORD) {
    KillTimer(nullptr, id);
    click(ScreenId::Form1, "Command2");
    SetWindowTextW(platform->control(ScreenId::Form4, "Text1"), L"Иванова");
    SetWindowTextW(platform->control(ScreenId::Form4, "Text2"), L"Мария");
    SetWindowTextW(platform->control(ScreenId::Form4, "Text3"), L"5Б");
    // The question screen is made inside this click; watch it from the first
    // moment it is on display.
    SetTimer(nullptr, 0, 1, &watchQuestionScreen);
    // Returns only when the run ends: the countdown runs inside this click.
    click(ScreenId::Form4, "Command1");
}

}  // namespace

int main() {
    kvod::Win32Platform p;
    platform = &p;
    kvod::Engine engine(kvod::test2::definition(), p);
    engine.start();
    SetTimer(nullptr, 0, 0, &signIn);
    return p.run();
}
