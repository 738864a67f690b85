#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <random>
#include <set>

#include "Fixture.h"

namespace kvod {
namespace {

using fixture::Harness;
using fixture::recordsOf;
using Change = ScriptedPlatform::Change;
using S = ScreenId;

const float kLargestBelowOne = std::nextafter(1.0f, 0.0f);

struct Placement {
    int top1, top2, top3;
};

// The first draw and the first placement, at chosen random values.
TEST(Draw, FirstTaskAndPlacementAtTheGeneratorsExtremes) {
    struct Row {
        float drawR, placeR;
        int entry;
        Placement tops;
    };
    const Row rows[] = {
        {0.0f, 0.0f, 0, {2520, 3960, 5280}},
        {kLargestBelowOne, kLargestBelowOne, 2, {5280, 3960, 2520}},
        {0.5f, 0.5f, 1, {3960, 2520, 5280}},
        {0.6666666f, 0.3333333f, 1, {2520, 3960, 5280}},
    };
    for (const Row& row : rows) {
        Harness h(fixture::definitionWithBlocks({3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
        auto& p = h.platform;
        p.queueRandom({row.drawR, row.placeR});
        p.signIn("Иванов", "Пётр", "5Б");
        p.probe([&] {
            EXPECT_EQ(p.control(S::Form2, "Text1").text, "q" + std::to_string(row.entry));
            EXPECT_EQ(p.control(S::Form2, "Option1").text, "c" + std::to_string(row.entry));
            EXPECT_EQ(p.control(S::Form2, "Option2").text, "a" + std::to_string(row.entry));
            EXPECT_EQ(p.control(S::Form2, "Option3").text, "b" + std::to_string(row.entry));
            const int tops[3] = {row.tops.top1, row.tops.top2, row.tops.top3};
            const char* names[3] = {"Option1", "Option2", "Option3"};
            for (int i = 0; i < 3; ++i) {
                const auto& o = p.control(S::Form2, names[i]);
                EXPECT_EQ(o.top, tops[i]) << names[i] << " at r=" << row.placeR;
                const char* tip = o.top == 2520   ? "1-й ответ"
                                  : o.top == 3960 ? "2-й ответ"
                                                  : "3-й ответ";
                EXPECT_EQ(o.toolTip, tip) << names[i];
            }
        });
        p.after(1000).probe([] {});
        h.play();
    }
}

// Over many runs: task k always comes from block k, no run repeats an entry,
// and the correct answer stands in every slot while the first wrong answer
// never stands at the bottom and the second never in the middle.
TEST(Draw, TasksFollowTheBlocksAndPlacementsKeepTheirThreeOrders) {
    const std::vector<int> sizes = {3, 4, 2, 5, 2, 3, 2, 6, 2, 2, 4, 2, 3, 2, 8};
    std::set<int> seenEntries;
    int correctAt[3] = {0, 0, 0};
    for (int run = 0; run < 40; ++run) {
        Harness h(fixture::definitionWithBlocks(sizes));
        auto& p = h.platform;
        p.at(0.37 * run).signIn("Иванов", "Пётр", "5Б");
        for (int i = 0; i < 15; ++i) {
            p.after(0.013 * (i + run)).probe([&p, &correctAt] {
                const int top1 = p.control(S::Form2, "Option1").top;
                correctAt[top1 == 2520 ? 0 : top1 == 3960 ? 1 : 2]++;
                EXPECT_NE(p.control(S::Form2, "Option2").top, 5280);
                EXPECT_NE(p.control(S::Form2, "Option3").top, 3960);
                // Every placement renames the slots, not only the first one.
                for (const char* o : {"Option1", "Option2", "Option3"}) {
                    const auto& c = p.control(S::Form2, o);
                    EXPECT_EQ(c.toolTip, c.top == 2520   ? "1-й ответ"
                                         : c.top == 3960 ? "2-й ответ"
                                                         : "3-й ответ")
                        << o;
                }
            });
            p.select(S::Form2, "Option2").click(S::Form2, "Command2");
        }
        h.play();
        const auto shown = recordsOf(p, Change::Text, S::Form2, "Text1");
        ASSERT_EQ(shown.size(), 15u);
        int first = 0;
        for (int k = 0; k < 15; ++k) {
            const int entry = std::stoi(shown[static_cast<std::size_t>(k)].value.substr(1));
            EXPECT_GE(entry, first) << "task " << k + 1;
            EXPECT_LT(entry, first + sizes[static_cast<std::size_t>(k)]) << "task " << k + 1;
            seenEntries.insert(entry);
            first += sizes[static_cast<std::size_t>(k)];
        }
    }
    for (int s = 0; s < 3; ++s) EXPECT_GT(correctAt[s], 100) << "slot " << s;
    EXPECT_GT(seenEntries.size(), 40u);
}

// Every later task drawn at the generator's extremes: the lowest number gives
// the first entry of the block, the highest the last and never one past it.
TEST(Draw, NextTasksAtTheGeneratorsExtremesStayInTheirBlocks) {
    const std::vector<int> sizes = {3, 4, 2, 5, 2, 3, 2, 6, 2, 2, 4, 2, 3, 2, 8};
    for (const float r : {0.0f, kLargestBelowOne}) {
        Harness h(fixture::definitionWithBlocks(sizes));
        auto& p = h.platform;
        p.queueRandom(std::vector<float>(40, r));
        p.signIn("Иванов", "Пётр", "5Б");
        for (int i = 0; i < 15; ++i) p.select(S::Form2, "Option2").click(S::Form2, "Command2");
        h.play();
        const auto shown = recordsOf(p, Change::Text, S::Form2, "Text1");
        ASSERT_EQ(shown.size(), 15u);
        int first = 0;
        for (std::size_t k = 0; k < 15; ++k) {
            const int expected = r == 0.0f ? first : first + sizes[k] - 1;
            EXPECT_EQ(shown[k].value, "q" + std::to_string(expected)) << "task " << k + 1;
            first += sizes[k];
        }
    }
}

// Pearson's chi-square statistic of a table of counts against independence of
// its rows and columns.
double chiSquare(const std::vector<std::vector<int>>& table) {
    std::vector<double> rows(table.size(), 0), columns(table.at(0).size(), 0);
    double total = 0;
    for (std::size_t i = 0; i < table.size(); ++i) {
        for (std::size_t j = 0; j < columns.size(); ++j) {
            rows[i] += table[i][j];
            columns[j] += table[i][j];
            total += table[i][j];
        }
    }
    double chi = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (std::size_t j = 0; j < columns.size(); ++j) {
            const double expected = rows[i] * columns[j] / total;
            if (expected > 0) chi += (table[i][j] - expected) * (table[i][j] - expected) / expected;
        }
    }
    return chi;
}

int slotOf(const ScriptedPlatform& p) {
    const int top = p.control(S::Form2, "Option1").top;
    return top == 2520 ? 0 : top == 3960 ? 1 : 2;
}

int entryOf(const ScriptedPlatform& p) {
    return std::stoi(p.control(S::Form2, "Text1").text.substr(1));
}

// The question screen reseeds twice in a row at its creation, and a wrong
// answer twice in a row for the next task; a real clock moves only
// microseconds between them. Whatever the clock, the slot of the correct
// answer must not follow the entry on display, nor the slot of the task
// before. Each run starts at its own time, as launches do.
TEST(Draw, PlacementIsIndependentOfTheEntryAndOfThePreviousPlacement) {
    using namespace std::chrono;
    struct Clock {
        const char* name;
        double origin;                    // what the clock reads at the first launch
        double step;                      // its creep per read
        std::function<double()> reading;  // else reseeds read this real clock
    };
    const Clock clocks[] = {
        {"time of day, about 1 us per read", 1.79e9, 1e-6, nullptr},
        {"time of day, about 5 us per read", 1.79e9, 5e-6, nullptr},
        {"real time of day", 0, 0,
         [] { return duration<double>(system_clock::now().time_since_epoch()).count(); }},
        {"real monotonic clock", 0, 0,
         [] { return duration<double>(steady_clock::now().time_since_epoch()).count(); }},
    };
    // Block 1 of five entries, block 2 of three.
    const std::vector<int> sizes = {5, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
    constexpr int kRuns = 6000;
    // Chi-square beyond which independence is rejected at p < 0.00001.
    constexpr double kLimit8 = 37.3, kLimit4 = 25.4;
    std::mt19937 launches(20131);
    std::uniform_real_distribution<double> launchGap(0.0, 3600.0);
    for (const Clock& clock : clocks) {
        SCOPED_TRACE(clock.name);
        std::vector<std::vector<int>> entry1(5, std::vector<int>(3)),
            entry2(3, std::vector<int>(3)), slots(3, std::vector<int>(3));
        double launch = clock.origin;
        for (int run = 0; run < kRuns; ++run) {
            Harness h(fixture::definitionWithBlocks(sizes));
            auto& p = h.platform;
            launch += launchGap(launches);
            if (clock.reading) {
                p.seedFrom(clock.reading);
            } else {
                p.creepClock(launch, clock.step);
            }
            int firstSlot = 0;
            p.signIn("Иванов", "Пётр", "5Б");
            p.probe([&] {
                firstSlot = slotOf(p);
                entry1[static_cast<std::size_t>(entryOf(p))][static_cast<std::size_t>(firstSlot)]++;
            });
            p.select(S::Form2, "Option2").click(S::Form2, "Command2");
            p.probe([&] {
                const auto slot = static_cast<std::size_t>(slotOf(p));
                entry2[static_cast<std::size_t>(entryOf(p) - 5)][slot]++;
                slots[static_cast<std::size_t>(firstSlot)][slot]++;
            });
            p.close(S::Form2, CloseReason::Terminate);
            h.play();
        }
        EXPECT_LT(chiSquare(entry1), kLimit8) << "entry of task 1 against its slot";
        EXPECT_LT(chiSquare(entry2), kLimit4) << "entry of task 2 against its slot";
        EXPECT_LT(chiSquare(slots), kLimit4) << "slot of task 1 against the slot of task 2";
    }
}

}  // namespace
}  // namespace kvod
