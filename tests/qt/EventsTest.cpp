// What the screens report to the engine: clicks, timer ticks and close
// requests, and how taking a screen away or ending the program silences them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <csignal>

#include "Fixture.h"

namespace kvod::qttest {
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

// Either Enter key presses the focused button, as Space does; other keys do not.
TEST(Events, EnterOrSpaceOnAFocusedButtonIsAClick) {
    struct Row {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    const Row rows[] = {{Qt::Key_Return, Qt::NoModifier, 1},
                        {Qt::Key_Enter, Qt::KeypadModifier, 1},
                        {Qt::Key_Space, Qt::NoModifier, 1},
                        {Qt::Key_A, Qt::NoModifier, 0}};
    for (const Row& row : rows) {
        Started s;
        s.platform.createScreen(ScreenId::Form4, withButtonAndTimer("Form4", 100000));
        s.platform.showScreen(ScreenId::Form4);
        QWidget* command = s.platform.widget(ScreenId::Form4, "Command1");
        command->setFocus();
        QTest::keyClick(command, row.key, row.modifiers);
        EXPECT_EQ(s.events.count("click Form4 Command1"), row.clicks) << row.key;
    }
}

TEST(Events, TheCloseBoxIsReportedAndRefusedTheEngineDecides) {
    Started s;
    ScreenLayout result = withButtonAndTimer("Form3", 100000);
    result.closeBox = false;  // a window manager's shortcut is reported all the same
    s.platform.createScreen(ScreenId::Form2, withButtonAndTimer("Form2", 100000));
    s.platform.createScreen(ScreenId::Form3, result);
    for (ScreenId id : {ScreenId::Form2, ScreenId::Form3}) {
        s.platform.showScreen(id);
        s.platform.window(id)->windowHandle()->close();
        EXPECT_TRUE(s.platform.window(id)->isVisible());
    }
    EXPECT_EQ(s.events.log, (std::vector<std::string>{"close Form2 0", "close Form3 0"}));
}

// Taking the screen away from inside its own handler must not free the widget
// whose handler is still running (AddressSanitizer watches), and nothing of
// the screen reaches the engine afterwards.
TEST(Events, DestroyingAScreenFromItsOwnClickOrCloseHandlerIsSafeAndSilencesIt) {
    for (const bool byClose : {false, true}) {
        SCOPED_TRACE(byClose ? "close handler" : "click handler");
        Started s;
        s.platform.createScreen(ScreenId::Form1, withButtonAndTimer("Form1"));
        s.platform.showScreen(ScreenId::Form1);
        QPointer<QWidget> window = s.platform.window(ScreenId::Form1);
        auto* command = qobject_cast<QPushButton*>(s.platform.widget(ScreenId::Form1, "Command1"));
        auto destroy = [&](ScreenId id) {
            s.platform.destroyScreen(id);
            pumpFor(s.platform, 0.05);  // nested events run while the handler is on the stack
        };
        s.events.whenClicked = [&](ScreenId id, std::string_view) { destroy(id); };
        s.events.whenCloseRequested = [&](ScreenId id, CloseReason) { destroy(id); };

        if (byClose) {
            window->windowHandle()->close();
        } else {
            QTest::mouseClick(command, Qt::LeftButton);
        }
        ASSERT_EQ(s.events.log.back(), byClose ? "close Form1 0" : "click Form1 Command1");
        const auto reported = s.events.log.size();
        EXPECT_EQ(s.platform.window(ScreenId::Form1), nullptr);
        ASSERT_FALSE(window.isNull()) << "still alive while its handler unwinds";
        EXPECT_FALSE(window->isVisible());

        command->click();
        window->close();
        pumpFor(s.platform, 0.1);
        EXPECT_EQ(s.events.log.size(), reported);
        EXPECT_TRUE(window.isNull()) << "freed once the handlers have returned";
    }
}

// SIGINT and SIGHUP are requests to terminate as SIGTERM is. Once the
// platform has gone, as it goes while the program ends, a further one is
// dropped and the process still lives.
TEST(Events, TerminationSignalsAskEveryScreenVisibleOnesFirstAndTheProcessLivesOn) {
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        SCOPED_TRACE(signal);
        {
            Started s;
            for (ScreenId id :
                 {ScreenId::Form1, ScreenId::Form4, ScreenId::Form2, ScreenId::Form3}) {
                s.platform.createScreen(id,
                                        withButtonAndTimer(std::string(screenName(id)), 100000));
            }
            s.platform.showScreen(ScreenId::Form2);
            // The first request takes Form4 away; it is not asked again.
            s.events.whenCloseRequested = [&](ScreenId id, CloseReason) {
                if (id == ScreenId::Form2) s.platform.destroyScreen(ScreenId::Form4);
            };

            ASSERT_EQ(std::raise(signal), 0);
            const double deadline = s.platform.now() + 5;
            while (s.events.log.size() < 3 && s.platform.now() < deadline) {
                s.platform.processEventsUntil(deadline);
            }
            pumpFor(s.platform, 0.05);
            EXPECT_EQ(s.events.log, (std::vector<std::string>{"close Form2 3", "close Form1 3",
                                                              "close Form3 3"}));
        }
        ASSERT_EQ(std::raise(signal), 0);
        // A request left over from before reaches no later platform.
        Started later;
        later.platform.createScreen(ScreenId::Form1, withButtonAndTimer("Form1", 100000));
        pumpFor(later.platform, 0.05);
        EXPECT_TRUE(later.events.log.empty());
    }
}

TEST(Events, SessionEndReachesEveryScreenWithItsReason) {
    Started s;
    s.platform.createScreen(ScreenId::Form1, withButtonAndTimer("Form1", 100000));
    s.platform.createScreen(ScreenId::Form3, withButtonAndTimer("Form3", 100000));
    s.platform.showScreen(ScreenId::Form3);
    s.platform.requestCloseAll(CloseReason::SessionEnd);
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
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(30, [&] {
            qobject_cast<QPushButton*>(s.platform.widget(ScreenId::Form3, "Command1"))->click();
        });
        const double start = s.platform.now();
        while (s.platform.now() < start + 10 && !waitReturned) {
            s.platform.processEventsUntil(start + 10);
            if (!s.platform.window(ScreenId::Form3)->isVisible()) waitReturned = true;
        }
    });

    const double start = s.platform.now();
    EXPECT_EQ(s.platform.run(), 0);
    EXPECT_LT(s.platform.now() - start, 5);
    EXPECT_TRUE(waitReturned);
    EXPECT_FALSE(s.platform.window(ScreenId::Form1)->isVisible());
    const auto reported = s.events.log.size();
    QTest::qWait(100);
    s.platform.requestCloseAll(CloseReason::Terminate);
    EXPECT_EQ(s.events.log.size(), reported) << "no tick, no close request after the end";
}

}  // namespace
}  // namespace kvod::qttest
