#include <gtest/gtest.h>

#include <algorithm>

#include "Fixture.h"

namespace kvod {
namespace {

using fixture::allModes;
using fixture::Harness;
using fixture::onDisplay;
using fixture::recordsOf;
using Change = ScriptedPlatform::Change;
using S = ScreenId;

const char* const kEmptyField = "Необходимо заполнить все поля: Фамилия, Имя, Класс";
const char* const kNotFinished = "Вы не закончили тест!";

// Answers n tasks, each with the given option.
void answer(ScriptedPlatform& p, int n, const char* option = "Option1") {
    for (int i = 0; i < n; ++i) {
        p.select(S::Form2, option);
        p.click(S::Form2, "Command2");
    }
}

TEST(SignIn, KeepsFieldsAsTypedInThePupilLineAndWritesInOrder) {
    Harness h(fixture::definition());
    auto& p = h.platform;
    p.signIn("А", "Б", "5");
    p.probe([&] {
        EXPECT_EQ(p.control(S::Form3, "Label7").text, "5  А  Б");
        EXPECT_EQ(p.screen(S::Form2).caption, "5  А  Б");
        EXPECT_EQ(p.control(S::Form2, "Text2").text, "5  А  Б");
    });
    p.click(S::Form2, "Command2");  // nothing chosen yet: the run goes on
    h.play();

    // Result screen first, then the question screen with task 1 on it before its caption.
    std::vector<std::string> order;
    for (const auto& r : p.records()) {
        if (r.change == Change::Create)
            order.push_back("create " + std::string(screenName(r.screen)));
        if (r.change == Change::Caption) order.push_back("caption");
        if (r.change == Change::Text && r.control == "Text1" && r.screen == S::Form2)
            order.push_back("question");
    }
    const std::vector<std::string> expected = {"create Form1", "create Form4", "create Form3",
                                               "create Form2", "question",     "caption"};
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + 6), expected);
}

TEST(SignIn, BlanksAreNotEmptyButAnEmptyFieldKeepsTheScreen) {
    struct Row {
        const char *surname, *firstName, *className;
        bool accepted;
    };
    const Row rows[] = {{" ", "  ", "   ", true},
                        {"", "Иван", "5А", false},
                        {"Петров", "", "5А", false},
                        {"Петров", "Иван", "", false},
                        {"", "", "", false}};
    for (const Row& row : rows) {
        Harness h(fixture::definition());
        auto& p = h.platform;
        p.signIn(row.surname, row.firstName, row.className);
        h.play();
        const bool signedIn = p.screen(S::Form2).exists;
        EXPECT_EQ(signedIn, row.accepted) << row.surname << "|" << row.firstName;
        if (row.accepted) {
            EXPECT_EQ(p.control(S::Form3, "Label7").text,
                      std::string(row.className) + "  " + row.surname + "  " + row.firstName);
            continue;
        }
        ASSERT_EQ(p.boxes().size(), 1u);
        EXPECT_EQ(p.boxes()[0].text, kEmptyField);
        EXPECT_EQ(p.boxes()[0].shownTitle, "Ошибка!");
        EXPECT_EQ(p.boxes()[0].icon, MessageIcon::Question);
        EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form4});
        EXPECT_EQ(p.control(S::Form4, "Text2").text, row.firstName);
        EXPECT_FALSE(p.screen(S::Form3).exists);
    }
}

// After the box the pupil fills the missing field and tries again.
TEST(SignIn, SucceedsOnTheRetryAfterTheEmptyFieldBox) {
    Harness h(fixture::definition());
    auto& p = h.platform;
    p.signIn("Петров", "", "5А");
    p.type(S::Form4, "Text2", "Иван").click(S::Form4, "Command1");
    p.probe([&] {
        EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form2});
        EXPECT_EQ(p.screen(S::Form2).caption, "5А  Петров  Иван");
    });
    p.close(S::Form2, CloseReason::CloseBox);
    h.play();
    ASSERT_EQ(p.boxes().size(), 2u);
    EXPECT_EQ(p.boxes()[0].text, kEmptyField);
    EXPECT_EQ(p.boxes()[1].text, kNotFinished);
    EXPECT_EQ(p.control(S::Form3, "Label7").text, "5А  Петров  Иван");
    EXPECT_EQ(recordsOf(p, Change::Create, S::Form2).size(), 1u);
}

// How each place leaves its screen, for every mode: what the records show for
// the screen being left, and whether it still exists afterwards.
TEST(ScreenTransition, EveryModeAtEveryPlace) {
    for (LeaveMode m :
         {LeaveMode::HideScreen, LeaveMode::HideAndCloseScreen, LeaveMode::CloseScreen}) {
        Harness h(fixture::definition(allModes(m)));
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        answer(p, 15);
        p.probe([&] {
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
            EXPECT_EQ(p.control(S::Form3, "Label8").text, "15");
        });
        p.click(S::Form3, "Command2");
        h.play();
        EXPECT_TRUE(p.quitCalled());
        for (S s : {S::Form1, S::Form4, S::Form2, S::Form3}) {
            const auto hides = recordsOf(p, Change::Hide, s);
            const auto destroys = recordsOf(p, Change::Destroy, s);
            SCOPED_TRACE(std::string(screenName(s)) + " mode " + std::to_string(int(m)));
            EXPECT_EQ(hides.size(), m == LeaveMode::CloseScreen ? 0u : 1u);
            EXPECT_EQ(destroys.size(), m == LeaveMode::HideScreen ? 0u : 1u);
            if (!hides.empty() && !destroys.empty()) {
                EXPECT_LE(hides[0].time, destroys[0].time);
            }
        }
        EXPECT_EQ(recordsOf(p, Change::Show, S::Form3).size(), 1u);
    }
}

TEST(ScreenTransition, MixedModesAsTheFirstTestUsesThem) {
    // Sign-in closes itself from inside its own click step; the rest of the step goes on.
    ScreenTransition t{LeaveMode::HideAndCloseScreen, LeaveMode::CloseScreen,
                       LeaveMode::HideAndCloseScreen, LeaveMode::HideAndCloseScreen,
                       LeaveMode::HideScreen};
    Harness h(fixture::definition(t));
    auto& p = h.platform;
    p.signIn("Иванов", "Пётр", "5Б");
    p.probe([&] {
        EXPECT_FALSE(p.screen(S::Form4).exists);
        EXPECT_FALSE(p.screen(S::Form1).exists);
        EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form2});
    });
    answer(p, 3, "Option2");
    p.close(S::Form2, CloseReason::CloseBox);
    h.play();
    EXPECT_EQ(p.control(S::Form3, "Label8").text, "3");
    EXPECT_EQ(p.control(S::Form3, "Label9").text, "");
    EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
    EXPECT_FALSE(p.screen(S::Form2).exists);
}

TEST(AbortTest, EndsTheRunWithTheTallySoFarInEveryModeForEveryReason) {
    for (LeaveMode m :
         {LeaveMode::HideScreen, LeaveMode::HideAndCloseScreen, LeaveMode::CloseScreen}) {
        for (CloseReason reason :
             {CloseReason::CloseBox, CloseReason::SessionEnd, CloseReason::Terminate}) {
            for (int answers : {0, 2}) {
                Harness h(fixture::definition(allModes(m)));
                auto& p = h.platform;
                p.signIn("Иванов", "Пётр", "5Б");
                answer(p, answers, "Option3");
                p.after(5).close(S::Form2, reason);
                p.holdBox(2);
                p.after(1).probe([&] {
                    // Only the box stands, or the question screen under it where it is closed.
                    const bool over = m == LeaveMode::CloseScreen;
                    EXPECT_EQ(onDisplay(p), over ? std::vector<S>{S::Form2} : std::vector<S>{});
                });
                p.after(100).probe([&] {});
                h.play();
                SCOPED_TRACE("mode " + std::to_string(int(m)) + ", reason " +
                             std::to_string(int(reason)) + ", answers " + std::to_string(answers));
                const auto& last = p.boxes().back();
                EXPECT_EQ(last.text, kNotFinished);
                EXPECT_EQ(last.shownTitle, "Ошибка!");
                EXPECT_EQ(last.icon, MessageIcon::Question);
                EXPECT_EQ(p.control(S::Form3, "Label8").text, answers ? "2" : "");
                EXPECT_EQ(p.control(S::Form3, "Label9").text, "");
                EXPECT_EQ(p.control(S::Form3, "Label10").text, "0");
                EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
                EXPECT_FALSE(p.screen(S::Form2).exists);
                EXPECT_EQ(recordsOf(p, Change::Show, S::Form3).size(), 1u);
                // The countdown stopped with the run: no label hidden after the close.
                for (const auto& r : recordsOf(p, Change::Visible, S::Form2))
                    EXPECT_LT(r.time, 6.0);
            }
        }
    }
}

// While "Вы не закончили тест!" is open, further requests to close the
// question screen (the session ending, a request to terminate) are part of the
// close under way: no second box, one result.
TEST(AbortTest, FurtherCloseRequestsWhileItsBoxIsOpenChangeNothing) {
    for (LeaveMode m :
         {LeaveMode::HideScreen, LeaveMode::HideAndCloseScreen, LeaveMode::CloseScreen}) {
        Harness h(fixture::definition(allModes(m)));
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        answer(p, 2);
        p.after(5).close(S::Form2, CloseReason::CloseBox).holdBox(3);
        p.after(1).close(S::Form2, CloseReason::SessionEnd);
        p.after(1).close(S::Form2, CloseReason::Terminate);
        p.after(3).probe([&] { EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3}); });
        h.play();
        SCOPED_TRACE("mode " + std::to_string(int(m)));
        EXPECT_EQ(std::count_if(p.boxes().begin(), p.boxes().end(),
                                [](const auto& b) { return b.text == kNotFinished; }),
                  1);
        EXPECT_EQ(recordsOf(p, Change::Text, S::Form3, "Label8").size(), 1u);
        EXPECT_EQ(recordsOf(p, Change::Show, S::Form3).size(), 1u);
        EXPECT_EQ(recordsOf(p, Change::Destroy, S::Form2).size(), 1u);
        EXPECT_EQ(p.control(S::Form3, "Label9").text, "2");
        EXPECT_FALSE(p.quitCalled());
    }
}

TEST(Closing, StartOrSignInClosedByThePupilEndsTheProgramInEveryMode) {
    for (LeaveMode m :
         {LeaveMode::HideScreen, LeaveMode::HideAndCloseScreen, LeaveMode::CloseScreen}) {
        {
            Harness h(fixture::definition(allModes(m)));
            h.platform.close(S::Form1, CloseReason::CloseBox).click(S::Form1, "Command2");
            h.play();
            EXPECT_TRUE(h.platform.quitCalled());
            EXPECT_FALSE(h.platform.screen(S::Form4).exists);
        }
        {
            Harness h(fixture::definition(allModes(m)));
            auto& p = h.platform;
            p.click(S::Form1, "Command2").type(S::Form4, "Text1", "Петров");
            p.close(S::Form4, CloseReason::CloseBox);
            h.play();
            EXPECT_TRUE(p.quitCalled());
            EXPECT_TRUE(onDisplay(p).empty());
            EXPECT_FALSE(p.screen(S::Form2).exists);
            EXPECT_TRUE(p.boxes().empty());
        }
    }
}

// Once the pupil has signed in, a request to close the sign-in screen left
// hidden closes that screen only; the run goes on.
TEST(Closing, SignInClosedAfterSignInLeavesTheRunGoingOn) {
    for (CloseReason reason : {CloseReason::SessionEnd, CloseReason::Terminate}) {
        Harness h(fixture::definition());
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        p.after(2).close(S::Form4, reason);
        p.after(1).probe([&] {
            EXPECT_FALSE(p.quitCalled());
            EXPECT_FALSE(p.screen(S::Form4).exists);
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form2});
        });
        answer(p, 15);
        h.play();
        SCOPED_TRACE(int(reason));
        EXPECT_FALSE(p.quitCalled());
        EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
        EXPECT_EQ(p.control(S::Form3, "Label8").text, "15");
    }
}

TEST(ResultScreen, AboutShowsTheCreditAndExitEndsEverything) {
    Harness h(fixture::definition());
    auto& p = h.platform;
    p.signIn("Иванов", "Пётр", "5Б");
    answer(p, 15);
    p.click(S::Form3, "Command1");
    p.holdBox(3);
    p.after(1).probe([&] { EXPECT_TRUE(onDisplay(p).empty()); });
    p.after(5).close(S::Form3, CloseReason::CloseBox);  // no close box: it stays
    p.probe([&] {
        EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
        EXPECT_EQ(p.control(S::Form3, "Label7").text, "5Б  Иванов  Пётр");
        EXPECT_EQ(p.control(S::Form3, "Label8").text, "15");
        EXPECT_EQ(p.control(S::Form3, "Label9").text, "15");
        EXPECT_EQ(p.control(S::Form3, "Label10").text, "10");
    });
    p.click(S::Form3, "Command2");
    p.after(10).click(S::Form3, "Command1");
    h.play();
    const auto& about = p.boxes().back();
    EXPECT_EQ(about.text, "Тест и программа теста созданы в Велтарис г. Дорвика, 2013");
    EXPECT_EQ(about.shownTitle, "kvod_fixture");
    EXPECT_FALSE(about.title.has_value());
    EXPECT_EQ(about.icon, MessageIcon::None);
    EXPECT_TRUE(p.quitCalled());
    // Nothing happens after the end: the records stop at it.
    EXPECT_EQ(p.records().back().change, Change::Quit);
    EXPECT_TRUE(onDisplay(p).empty());
}

TEST(ResultScreen, FrameFlashesFromSignInOnAndTheSessionEndClosesIt) {
    Harness h(fixture::definition());
    auto& p = h.platform;
    p.signIn("Иванов", "Пётр", "5Б");
    answer(p, 1);
    p.after(10).close(S::Form2, CloseReason::CloseBox);
    p.after(3).endSession(CloseReason::SessionEnd);
    h.play();
    const auto flashes = recordsOf(p, Change::BackColour, S::Form3, "Label11");
    ASSERT_FALSE(flashes.empty());
    EXPECT_LT(flashes.front().time, 1.0);  // already flashing before the result is shown
    EXPECT_TRUE(p.quitCalled());
    EXPECT_EQ(p.control(S::Form3, "Label10").text, "1");
}

// A close request for the question screen once the run has ended shows nothing
// and leaves the result as it was.
TEST(MendedFaults, LateCloseOfTheQuestionScreenChangesNothing) {
    for (CloseReason reason : {CloseReason::SessionEnd, CloseReason::Terminate}) {
        Harness h(fixture::definition());
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        answer(p, 15, "Option2");
        p.after(2).close(S::Form2, reason);
        h.play();
        EXPECT_TRUE(p.boxes().size() == 15u) << "no further box";
        EXPECT_EQ(recordsOf(p, Change::Text, S::Form3, "Label8").size(), 1u);
        EXPECT_EQ(recordsOf(p, Change::Show, S::Form3).size(), 1u);
        EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
        EXPECT_FALSE(p.screen(S::Form2).exists);
    }
}

// The session ends while "Правильно!" is open: the run ends there, and the
// answer step stops after its box instead of counting on a closed screen.
TEST(MendedFaults, StepResumingAfterItsBoxStopsWhenTheRunEnded) {
    for (bool fifteenth : {false, true}) {
        Harness h(fixture::definition(allModes(LeaveMode::CloseScreen)));
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        answer(p, fifteenth ? 14 : 3);
        p.select(S::Form2, "Option1").click(S::Form2, "Command2");
        p.holdBox(4);
        p.after(1).close(S::Form2, CloseReason::SessionEnd);
        h.play();
        const int counted = fifteenth ? 14 : 3;
        SCOPED_TRACE(fifteenth ? "15th answer" : "4th answer");
        EXPECT_EQ(p.control(S::Form3, "Label8").text, std::to_string(counted));
        EXPECT_EQ(p.control(S::Form3, "Label9").text, std::to_string(counted));
        EXPECT_EQ(p.boxes().back().text, kNotFinished);
        EXPECT_EQ(recordsOf(p, Change::Show, S::Form3).size(), 1u);
        EXPECT_FALSE(p.screen(S::Form2).exists);
    }
}

}  // namespace
}  // namespace kvod
