#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "Fixture.h"

namespace kvod {
namespace {

using fixture::countdownShown;
using fixture::Harness;
using fixture::onDisplay;
using fixture::recordsOf;
using Change = ScriptedPlatform::Change;
using S = ScreenId;

const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);

std::string timeText(int seconds) {
    auto two = [](int v) { return (v < 10 ? "0" : "") + std::to_string(v); };
    return two(seconds / 60) + "-" + two(seconds % 60);
}

// What the countdown's place shows at t seconds after the question screen came up.
std::string expectedAt(double t) {
    if (t >= 495) return "Время вышло!";
    if (t < 30) return "08-00";
    const int k = static_cast<int>(t / 15);  // the k-th time label, k = 2 to 32
    return timeText(480 - 15 * (k - 1));
}

TEST(Countdown, TimelineOfARunWithoutAnswers) {
    for (bool pictureFirst : {false, true}) {
        Harness h(fixture::definition({}, pictureFirst));
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        std::vector<double> times;
        for (int k = 0; k <= 32; ++k) {
            times.push_back(15.0 * k + 0.01);
            times.push_back(15.0 * k + 14.99);
        }
        times.push_back(495.01);
        for (double t : times) {
            p.at(t).probe([&p, t] {
                ASSERT_EQ(onDisplay(p), std::vector<S>{S::Form2}) << t;
                EXPECT_EQ(countdownShown(p), expectedAt(t)) << "at " << t << " s";
            });
        }
        p.at(495.99).probe([&] { EXPECT_EQ(countdownShown(p), "Время вышло!"); });
        p.at(496.01).probe([&] {
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
            EXPECT_EQ(p.control(S::Form3, "Label8").text, "");
            EXPECT_EQ(p.control(S::Form3, "Label9").text, "");
            EXPECT_EQ(p.control(S::Form3, "Label10").text, "0");
        });
        h.play();
        const auto shown = recordsOf(p, Change::Show, S::Form3);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_DOUBLE_EQ(shown[0].time, 496.0);
        EXPECT_EQ(p.pendingActions(), 0u);
    }
}

TEST(Countdown, BoxLeftOpenPastALabelsEndHoldsTheCountdown) {
    Harness h(fixture::definition());
    auto& p = h.platform;
    p.signIn("Иванов", "Пётр", "5Б");
    // Answered at 20 s; the box stays open until 40 s, past the end of
    // "08-00" at 30 s. That label goes as soon as the box is closed, the next
    // one stays its full 15 s, and the run ends 10 s later.
    p.at(20).select(S::Form2, "Option2").click(S::Form2, "Command2").holdBox(20);
    p.at(39.9).probe([&] { EXPECT_EQ(countdownShown(p), "08-00"); });
    p.at(40.1).probe([&] { EXPECT_EQ(countdownShown(p), "07-45"); });
    p.at(54.9).probe([&] { EXPECT_EQ(countdownShown(p), "07-45"); });
    p.at(55.1).probe([&] { EXPECT_EQ(countdownShown(p), "07-30"); });
    h.play();
    const auto shown = recordsOf(p, Change::Show, S::Form3);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_DOUBLE_EQ(shown[0].time, 506.0);
    EXPECT_EQ(p.control(S::Form3, "Label8").text, "1");
}

TEST(Countdown, RunEndedByTheLastAnswerOrACloseStopsIt) {
    enum class End { FifteenthAnswer, Close };
    for (End end : {End::FifteenthAnswer, End::Close}) {
        Harness h(fixture::definition());
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        for (int i = 0; i < 15; ++i) {
            p.at(20.0 * (i + 1)).select(S::Form2, "Option1").click(S::Form2, "Command2");
            if (end == End::Close && i == 6) {
                p.after(1).close(S::Form2, CloseReason::CloseBox);
                break;
            }
        }
        p.at(600).probe([] {});
        h.play();
        const double endedAt = end == End::Close ? 141.0 : 300.0;
        for (const auto& r : recordsOf(p, Change::Visible, S::Form2)) {
            EXPECT_LE(r.time, endedAt) << r.control;
            EXPECT_NE(r.control, "Text4");
        }
        EXPECT_EQ(recordsOf(p, Change::Show, S::Form3).size(), 1u);
        EXPECT_EQ(recordsOf(p, Change::Text, S::Form3, "Label8").size(), 1u);
        EXPECT_EQ(p.control(S::Form3, "Label8").text, end == End::Close ? "7" : "15");
    }
}

TEST(Countdown, AnswerDuringTheLastSecond) {
    for (int earlier : {0, 14}) {
        Harness h(fixture::definition());
        auto& p = h.platform;
        p.signIn("Иванов", "Пётр", "5Б");
        for (int i = 0; i < earlier; ++i) p.select(S::Form2, "Option1").click(S::Form2, "Command2");
        p.at(495.5).select(S::Form2, "Option2").click(S::Form2, "Command2");
        if (earlier == 0) {
            p.after(0.1).probe([&] {
                EXPECT_EQ(countdownShown(p), "Время вышло!");
                EXPECT_EQ(p.screen(S::Form2).caption, "5Б  Иванов  Пётр    задание 2     из 15");
            });
        }
        h.play();
        const auto shown = recordsOf(p, Change::Show, S::Form3);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_DOUBLE_EQ(shown[0].time, earlier ? 495.5 : 496.0);
        EXPECT_EQ(p.control(S::Form3, "Label8").text, std::to_string(earlier + 1));
    }
}

// The end of the run in the last second, and the time-out itself, in every
// mode of leaving the question screen: the result is filled and shown once,
// from the tally the run ended with.
TEST(Countdown, EndOfTheRunAroundTheTimeOutInEveryMode) {
    enum class During { Nothing, FifteenthAnswer, OtherAnswer, Close, CloseWhileBoxOpen };
    struct Row {
        During during;
        const char* answers;  // Label8 at the end
        double shownAt;       // when the result screen comes up
        bool endedByClose;
    };
    const Row rows[] = {
        {During::Nothing, "", 496.0, false},          {During::FifteenthAnswer, "15", 495.5, false},
        {During::OtherAnswer, "1", 496.0, false},     {During::Close, "", 495.5, true},
        {During::CloseWhileBoxOpen, "", 495.7, true},
    };
    for (LeaveMode m :
         {LeaveMode::HideScreen, LeaveMode::HideAndCloseScreen, LeaveMode::CloseScreen}) {
        for (const Row& row : rows) {
            Harness h(fixture::definition(fixture::allModes(m)));
            auto& p = h.platform;
            p.signIn("Иванов", "Пётр", "5Б");
            if (row.during == During::FifteenthAnswer) {
                for (int i = 0; i < 14; ++i)
                    p.select(S::Form2, "Option1").click(S::Form2, "Command2");
            }
            switch (row.during) {
                case During::Nothing:
                    break;
                case During::FifteenthAnswer:
                case During::OtherAnswer:
                    p.at(495.5).select(S::Form2, "Option2").click(S::Form2, "Command2");
                    break;
                case During::Close:
                    p.at(495.5).close(S::Form2, CloseReason::CloseBox);
                    break;
                case During::CloseWhileBoxOpen:
                    p.at(495.5).select(S::Form2, "Option2").click(S::Form2, "Command2").holdBox(2);
                    p.at(495.7).close(S::Form2, CloseReason::SessionEnd);
                    break;
            }
            p.at(600).probe([] {});
            h.play();
            SCOPED_TRACE("mode " + std::to_string(int(m)) + ", row " +
                         std::to_string(int(row.during)));
            const auto shown = recordsOf(p, Change::Show, S::Form3);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_DOUBLE_EQ(shown[0].time, row.shownAt);
            EXPECT_EQ(recordsOf(p, Change::Text, S::Form3, "Label8").size(), 1u);
            EXPECT_EQ(p.control(S::Form3, "Label8").text, row.answers);
            EXPECT_EQ(onDisplay(p), std::vector<S>{S::Form3});
            const bool kept = m == LeaveMode::HideScreen && !row.endedByClose;
            EXPECT_EQ(p.screen(S::Form2).exists, kept);
        }
    }
}

// Every flashing label at the generator's extremes and at a half: the index
// is the nearest whole number to r x 15, halves to the even neighbour.
TEST(Flashing, ColoursAtTheGeneratorsExtremes) {
    struct Row {
        float r;
        Colour colour;
    };
    const Row rows[] = {{0.0f, Colour::rgb(0, 0, 0)},
                        {0.5f, Colour::rgb(128, 128, 128)},  // 7.5 goes to 8
                        {kLargestBelowOne, Colour::rgb(255, 255, 255)}};
    Harness h(fixture::definition());
    auto& p = h.platform;
    p.signIn("Иванов", "Пётр", "5Б");
    // Every half second the start frame, the result frame and both of the
    // question screen's labels draw once each: four numbers.
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const Row& row = rows[i];
        p.at(0.3 + 0.5 * static_cast<double>(i)).probe([&p, row] {
            p.queueRandom(std::vector<float>(4, row.r));
        });
        p.at(0.6 + 0.5 * static_cast<double>(i)).probe([&p, row] {
            EXPECT_EQ(p.control(S::Form1, "Label4").back, row.colour) << row.r;
            EXPECT_EQ(p.control(S::Form3, "Label11").back, row.colour) << row.r;
            EXPECT_EQ(p.control(S::Form2, "Label1").fore, row.colour) << row.r;
            EXPECT_EQ(p.control(S::Form2, "Label2").fore, row.colour) << row.r;
        });
    }
    p.close(S::Form2, CloseReason::CloseBox);
    h.play();
}

TEST(Countdown, OnlyTheLastThirtyAndFortyFiveSecondsFlash) {
    Harness h(fixture::definition());
    auto& p = h.platform;
    p.signIn("Иванов", "Пётр", "5Б");
    p.at(10).probe([] {});
    h.play();
    auto changesWhileShown = [&](const char* label) {
        int n = 0;
        for (const auto& r : recordsOf(p, Change::ForeColour, S::Form2, label)) {
            if (r.time >= 450 && r.time < 480) ++n;
        }
        return n;
    };
    EXPECT_EQ(changesWhileShown("Label1"), 60);
    EXPECT_EQ(changesWhileShown("Label2"), 60);
    EXPECT_TRUE(recordsOf(p, Change::ForeColour, S::Form2, "Label3").empty());
    EXPECT_TRUE(recordsOf(p, Change::ForeColour, S::Form2, "Label4").empty());
    // The colour draws never reseed: only the question screen's creation did.
    EXPECT_EQ(p.reseeds(), 2);
}

}  // namespace
}  // namespace kvod
