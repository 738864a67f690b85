#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
}  // namespace kvod
