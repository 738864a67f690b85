// What the screens report to the engine: clicks, timer ticks and the close
// requests with their reasons, and how taking a screen away or ending the
// program silences them.
#include <gtest/gtest.h>

#include "Fixture.h"

namespace kvod::win32test {
namespace {

ScreenLayout withButtonAndTimer(const std::string& name, int intervalMs = 20) {
    return screen(name,
                  {button("Command1", 300, 300, 1500, 375, "Выход"), timer("Timer1", intervalMs)});
}

TEST(Events, ATimerTicksFromCreationWhileItsScreenIsHiddenAndStopsWithIt) {
    Started s;
    s.platform.createScreen(ScreenId::Form3, withButtonAndTimer("Form3"));
    pumpFor(s.platform, 0.2);
    const int neverShown = s.events.count("tick Form3 Timer1");
    EXPECT_GE(neverShown, 3);

    s.platform.showScreen(ScreenId::Form3);
    s.platform.hideScreen(ScreenId::Form3);
    pumpFor(s.platform, 0.2);
    EXPECT_GE(s.events.count("tick Form3 Timer1"), neverShown + 3) << "hidden again";

    s.platform.destroyScreen(ScreenId::Form3);
    const auto before = s.events.log.size();
    pumpFor(s.platform, 0.1);
    EXPECT_EQ(s.events.log.size(), before);
}

TEST(Events, TheCloseBoxAndAltF4AreReportedAndRefusedTheEngineDecides) {
    Started s;
    ScreenLayout result = withButtonAndTimer("Form3", 100000);
    result.closeBox = false;  // Alt+F4 is reported all the same
    s.platform.createScreen(ScreenId::Form2, withButtonAndTimer("Form2", 100000));
    s.platform.createScreen(ScreenId::Form3, result);
    for (ScreenId id : {ScreenId::Form2, ScreenId::Form3}) {
        s.platform.showScreen(id);
        // What the close box, Alt+F4 and a window manager's close all send.
        SendMessageW(s.platform.window(id), WM_SYSCOMMAND, SC_CLOSE, 0);
        pumpFor(s.platform, 0.05);
        EXPECT_TRUE(IsWindowVisible(s.platform.window(id)));
    }
    EXPECT_EQ(s.events.log, (std::vector<std::string>{"close Form2 0", "close Form3 0"}));
}

// Taking the screen away from inside its own handler must not free the window
// whose procedure is still running, and nothing of the screen reaches the
// engine afterwards.
TEST(Events, DestroyingAScreenFromItsOwnClickOrCloseHandlerIsSafeAndSilencesIt) {
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "close handler" : "click handler");
        Started s;
        s.platform.createScreen(ScreenId::Form1, withButtonAndTimer("Form1"));
        s.platform.showScreen(ScreenId::Form1);
        const HWND window = s.platform.window(ScreenId::Form1);
        const HWND command = s.platform.control(ScreenId::Form1, "Command1");
        bool aliveInHandler = false;
        auto destroy = [&](ScreenId id) {
            s.platform.destroyScreen(id);
            pumpFor(s.platform, 0.05);  // nested events run while the handler is on the stack
            aliveInHandler = IsWindow(window) && !IsWindowVisible(window);
        };
        s.events.whenClicked = [&](ScreenId id, std::string_view) { destroy(id); };
        s.events.whenCloseRequested = [&](ScreenId id, CloseReason) { destroy(id); };

        if (byClose) {
            SendMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        } else {
            SendMessageW(command, BM_CLICK, 0, 0);
        }
        ASSERT_FALSE(s.events.log.empty());
        EXPECT_EQ(s.events.log.back(), byClose ? "close Form1 0" : "click Form1 Command1");
        EXPECT_TRUE(aliveInHandler) << "hidden, and alive while its handler unwinds";
        const auto reported = s.events.log.size();
        EXPECT_EQ(s.platform.window(ScreenId::Form1), nullptr);
        pumpFor(s.platform, 0.1);
        EXPECT_EQ(s.events.log.size(), reported) << "no tick after";
        EXPECT_FALSE(IsWindow(window)) << "freed once the handlers have returned";
    }
}

TEST(Events, AnOutsideCloseOfEveryWindowIsOneTerminationForEveryScreenVisibleFirst) {
    Started s;
    for (ScreenId id : {ScreenId::Form1, ScreenId::Form4, ScreenId::Form2, ScreenId::Form3}) {
        s.platform.createScreen(id, withButtonAndTimer(std::string(screenName(id)), 100000));
    }
    s.platform.showScreen(ScreenId::Form2);
    // The first request takes Form4 away; it is not asked again.
    s.events.whenCloseRequested = [&](ScreenId id, CloseReason) {
        if (id == ScreenId::Form2) s.platform.destroyScreen(ScreenId::Form4);
    };
    // As a task manager ends a program: WM_CLOSE to each of its top-level windows.
    for (ScreenId id : {ScreenId::Form1, ScreenId::Form4, ScreenId::Form2, ScreenId::Form3}) {
        PostMessageW(s.platform.window(id), WM_CLOSE, 0, 0);
    }
    PostMessageW(s.platform.programWindow(), WM_CLOSE, 0, 0);
    pumpFor(s.platform, 0.2);
    EXPECT_EQ(s.events.log,
              (std::vector<std::string>{"close Form2 3", "close Form1 3", "close Form3 3"}));
}

TEST(Events, SessionEndReachesEveryScreenOnceWithItsReason) {
    Started s;
    s.platform.createScreen(ScreenId::Form1, withButtonAndTimer("Form1", 100000));
    s.platform.createScreen(ScreenId::Form3, withButtonAndTimer("Form3", 100000));
    s.platform.showScreen(ScreenId::Form3);
    // The system asks every top-level window in turn.
    for (HWND w : {s.platform.window(ScreenId::Form1), s.platform.window(ScreenId::Form3),
                   s.platform.programWindow()}) {
        EXPECT_EQ(SendMessageW(w, WM_QUERYENDSESSION, 0, ENDSESSION_LOGOFF), TRUE);
    }
    EXPECT_EQ(s.events.log, (std::vector<std::string>{"close Form3 2", "close Form1 2"}));
}

// Exit from a handler nested in a wait, as the result screen's button is.
TEST(Events, QuitFromANestedWaitEndsEverythingAndRunReturns) {
    Started s;
    s.platform.createScreen(ScreenId::Form1, withButtonAndTimer("Form1"));
    s.platform.createScreen(ScreenId::Form3, withButtonAndTimer("Form3"));
    s.platform.showScreen(ScreenId::Form1);
    s.platform.showScreen(ScreenId::Form3);
    bool waitReturned = false;
    s.events.whenClicked = [&](ScreenId, std::string_view) { s.platform.quit(); };
    // The wait runs inside a click of Form1; a click of Form3 ends the program.
    int clicks = 0;
    s.events.whenClicked = [&](ScreenId id, std::string_view) {
        ++clicks;
        if (id == ScreenId::Form3) {
            s.platform.quit();
            return;
        }
        PostMessageW(s.platform.control(ScreenId::Form3, "Command1"), BM_CLICK, 0, 0);
        const double start = s.platform.now();
        while (s.platform.now() < start + 10 && !waitReturned) {
            s.platform.processEventsUntil(start + 10);
            if (!IsWindowVisible(s.platform.window(ScreenId::Form3))) waitReturned = true;
        }
    };
    PostMessageW(s.platform.control(ScreenId::Form1, "Command1"), BM_CLICK, 0, 0);

    const double start = s.platform.now();
    EXPECT_EQ(s.platform.run(), 0);
    EXPECT_LT(s.platform.now() - start, 5);
    EXPECT_TRUE(waitReturned);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(IsWindowVisible(s.platform.window(ScreenId::Form1)));
    const auto reported = s.events.log.size();
    MSG m;
    for (int i = 0; i < 10; ++i) {
        while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
        Sleep(10);
    }
    PostMessageW(s.platform.window(ScreenId::Form1), WM_CLOSE, 0, 0);
    SendMessageW(s.platform.window(ScreenId::Form1), WM_SYSCOMMAND, SC_CLOSE, 0);
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&m);
    EXPECT_EQ(s.events.log.size(), reported) << "no tick, no close request after the end";
}

// Quit while a message box is open closes the box too.
TEST(Events, QuitClosesAnOpenMessageBox) {
    Started s;
    s.platform.createScreen(ScreenId::Form2, withButtonAndTimer("Form2", 30));
    int ticks = 0;
    // The box's own loop delivers the ticks; the third ends the program.
    struct Quitter final : PlatformEvents {
        Win32Platform* platform = nullptr;
        int* ticks = nullptr;
        void onClick(ScreenId, std::string_view) override {}
        void onTimer(ScreenId, std::string_view) override {
            if (++*ticks == 3) platform->quit();
        }
        void onCloseRequest(ScreenId, CloseReason) override {}
    } quitter;
    quitter.platform = &s.platform;
    quitter.ticks = &ticks;
    s.platform.start("Тестовая программа", quitter);
    const double start = s.platform.now();
    s.platform.messageBox("Вы не закончили тест!", "Ошибка!", MessageIcon::Question);
    EXPECT_LT(s.platform.now() - start, 5) << "the box went with the program";
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(s.platform.run(), 0);
}

}  // namespace
}  // namespace kvod::win32test
