#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Generator.h"
#include "Numbers.h"
#include "Tally.h"

namespace kvod {
namespace {

TEST(Numbers, WholePartRoundsDownAndNearestTakesHalvesToEven) {
    struct Row {
        double x;
        int whole, nearest;
    };
    const Row rows[] = {{0.0, 0, 0},
                        {0.5, 0, 0},
                        {1.5, 1, 2},
                        {2.5, 2, 2},
                        {3.5, 3, 4},
                        {2.49, 2, 2},
                        {2.51, 2, 3},
                        {14.5, 14, 14},
                        {9.99, 9, 10},
                        {-0.5, -1, 0},
                        {0.9999999403953552 * 15, 14, 15}};
    for (const Row& r : rows) {
        EXPECT_EQ(wholePart(r.x), r.whole) << r.x;
        EXPECT_EQ(nearestEven(r.x), r.nearest) << r.x;
    }
}

TEST(Numbers, PaletteHasSixteenDistinctConsoleColours) {
    std::set<std::uint32_t> seen;
    for (int i = 0; i < 16; ++i) seen.insert(paletteColour(i).value);
    EXPECT_EQ(seen.size(), 16u);
    EXPECT_EQ(paletteColour(0), Colour::rgb(0, 0, 0));
    EXPECT_EQ(paletteColour(10), Colour::rgb(0, 255, 0));
    EXPECT_EQ(paletteColour(15), Colour::rgb(255, 255, 255));
}

TEST(Generator, StartsAlikeAtEveryLaunchStaysBelowOneAndReseedsApart) {
    Generator a(nullptr), b(nullptr);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(a.next(), b.next());

    // The largest output stands for the largest float below 1, never for 1.
    EXPECT_EQ(Generator::toUnit(~std::uint64_t{0}), std::nextafter(1.0f, 0.0f));
    EXPECT_EQ(Generator::toUnit(0), 0.0f);
    Generator g(nullptr);
    for (int i = 0; i < 1000000; ++i) {
        const float r = g.next();
        ASSERT_LT(r, 1.0f);
        ASSERT_GE(r, 0.0f);
    }

    Generator c(nullptr), d(nullptr);
    c.reseed(100.001);
    d.reseed(100.002);
    EXPECT_NE(c.next(), d.next());

    // A reseed folds the reading into what the generator holds: two
    // generators that have drawn differently stay apart after the same reading.
    Generator e(nullptr), f(nullptr);
    f.next();
    e.reseed(1.79e9);
    f.reseed(1.79e9);
    EXPECT_NE(e.next(), f.next());
}

TEST(Grade, FollowsTheTableOnceTwoAnswersAreRecorded) {
    const int expected[16] = {0, 1, 2, 2, 3, 3, 4, 5, 5, 6, 7, 7, 8, 8, 9, 10};
    for (int correct = 0; correct <= 15; ++correct) {
        RunTally t;
        t.AnswerCount = 15;
        if (correct > 0) t.CorrectCount = static_cast<std::int16_t>(correct);
        ComputeGrade(t);
        EXPECT_EQ(t.Grade, expected[correct]) << correct << " correct";
    }
    RunTally one;
    one.AnswerCount = 1;
    ComputeGrade(one);
    EXPECT_EQ(one.Grade, 1) << "a single wrong answer";
    one.CorrectCount = 1;
    ComputeGrade(one);
    EXPECT_EQ(one.Grade, 1) << "a single right answer";
}

TEST(Tally, EmptyCountsShowAsEmptyTextAndCountAsZero) {
    EXPECT_EQ(countText(std::nullopt), "");
    EXPECT_EQ(countText(Count{0}), "0");
    EXPECT_EQ(countText(Count{15}), "15");
    EXPECT_EQ(valueOf(std::nullopt) + 1, 1);
}

}  // namespace
}  // namespace kvod
