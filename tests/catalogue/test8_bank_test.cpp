// Test 8's bank against what is known about it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "BankCheck.h"
#include "Test8.h"

namespace kvod::bankcheck {
void PrintTo(const Check& check, std::ostream* os) { *os << check.name; }
}  // namespace kvod::bankcheck

namespace {

using namespace kvod::bankcheck;
using kvod::BankEntry;

const BankFacts& test8Facts() {
    static const BankFacts facts = [] {
        BankFacts f;
        f.size = 50;
        f.blocks = {{{0, 2},
                     {3, 5},
                     {6, 8},
                     {9, 12},
                     {13, 15},
                     {16, 18},
                     {19, 21},
                     {22, 24},
                     {25, 27},
                     {28, 29},
                     {30, 33},
                     {34, 36},
                     {37, 40},
                     {41, 45},
                     {46, 49}}};
        f.quotedRows = {
            {2,
             {"   Древнегреческое слово ''схоле'' в современном значении - ''школа''. А какое "
              "значение имело это слово первоначально?",
              "   - свободное время", "   - умственная гимнастика", "   - выходной день"}},
            {30,
             {" Когда состоялись первые Олимпийские игры в истории человечества?",
              "  в 776 году до н.э.", "  в 1-м году н.э.", "  в 776 году н.э."}},
            {45,
             {"  Где было одно из семи чудес света - 36-метровая  статуя бога солнца Гелиоса?",
              "  на острове Родос", "  на европейском побережье Геллеспонта", "  в Гелиополе"}},
        };
        // First matching rule decides.
        f.leadingBlanks = {
            {0, 9, kAllTexts, {3}},   {10, 49, kAnswers, {2}},  {28, 40, kQuestion, {1}},
            {42, 42, kQuestion, {1}}, {10, 49, kQuestion, {2}},
        };
        f.trailingTotals = {{1, 4}};
        f.trailingAt = {{{16, Role::Question}, 1},
                        {{31, Role::Question}, 1},
                        {{37, Role::Question}, 1},
                        {{40, Role::Question}, 1}};
        f.doubleBlanks = {{25, Role::Question}, {45, Role::Question}};
        f.quotedTextCount = 5;
        f.quotations = {"''схоле''", "''школа''"};
        f.placedCharacters = {{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", {12, 41}}};
        f.longestQuestion = {{37, Role::Question}, 262};
        f.longestAnswer = {{1, Role::Wrong2}, 83};
        f.sharedAnswers = {{28, 29}};
        f.exchangedAnswers = {{17, 18}};
        f.chains = {{10, 11}, {17, 18}, {28, 29}, {35, 36}};
        return f;
    }();
    return facts;
}

const kvod::TestDefinition& test8() { return kvod::test8::definition(); }

class Test8Bank : public ::testing::TestWithParam<Check> {};

// The bank as the program carries it, in the definition the program starts with.
TEST_P(Test8Bank, HoldsItsFacts) {
    const auto faults = GetParam().run(test8().bank, test8Facts());
    EXPECT_TRUE(faults.empty()) << describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Facts, Test8Bank, ::testing::ValuesIn(kChecks),
                         [](const ::testing::TestParamInfo<Check>& info) {
                             return std::string(info.param.name);
                         });

TEST(Test8Definition, CarriesTheStatedBlockTable) {
    const auto& blocks = test8().blocks;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        EXPECT_EQ(blocks[k].first, test8Facts().blocks[k].first) << "block " << k + 1;
        EXPECT_EQ(blocks[k].last, test8Facts().blocks[k].last) << "block " << k + 1;
    }
}

bool hasLatin(const char* text) {
    return std::any_of(text, text + std::char_traits<char>::length(text),
                       [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); });
}

// Which texts hold what the bank may hold in only a few places: two
// apostrophes and Roman numerals stand in exactly these texts.
TEST(Test8Bank, QuotationsAndRomanNumeralsStandInTheirTextsOnly) {
    struct Mark {
        const char* what;
        bool (*holds)(const char*);
        std::vector<TextRef> texts;
    };
    const Mark marks[] = {
        {"two apostrophes",
         [](const char* t) { return std::string_view(t).find("''") != std::string_view::npos; },
         {{2, Role::Question},
          {4, Role::Question},
          {21, Role::Question},
          {25, Role::Question},
          {42, Role::Question}}},
        {"Roman numerals", hasLatin, {{12, Role::Question}, {41, Role::Wrong2}}},
    };
    const auto& bank = test8().bank;
    for (const Mark& mark : marks) {
        std::vector<std::pair<int, Role>> found;
        for (std::size_t i = 0; i < bank.size(); ++i) {
            for (const Role role : {Role::Question, Role::Correct, Role::Wrong1, Role::Wrong2}) {
                if (mark.holds(textOf(bank[i], role)))
                    found.emplace_back(static_cast<int>(i), role);
            }
        }
        std::vector<std::pair<int, Role>> stated;
        for (const TextRef& ref : mark.texts) stated.emplace_back(ref.entry, ref.role);
        EXPECT_EQ(found, stated) << mark.what;
    }
}

// After the longest question (entry 37) come entries 19 and 29; every other
// question is shorter than 201 characters.
TEST(Test8Bank, NextLongestQuestions) {
    const auto& bank = test8().bank;
    EXPECT_EQ(codePoints(bank[19].question), 243u);
    EXPECT_EQ(codePoints(bank[29].question), 201u);
    for (std::size_t i = 0; i < bank.size(); ++i) {
        if (i == 19 || i == 29 || i == 37) continue;
        EXPECT_LT(codePoints(bank[i].question), 201u) << "entry " << i;
    }
}

// Neighbouring entries offer the same names, each entry with its own copy.
TEST(Test8Bank, NamesThatRecurAmongNeighbours) {
    struct Offered {
        int entry;
        Role role;
        const char* text;
    };
    const Offered offered[] = {
        {10, Role::Correct, "  Сократ"},    {10, Role::Wrong1, "  Демокрит"},
        {11, Role::Wrong1, "  Сократ"},     {11, Role::Wrong2, "  Демокрит"},
        {19, Role::Correct, "  Фидий"},     {43, Role::Wrong1, "  Фидий"},
        {27, Role::Wrong1, "  Эсхил"},      {27, Role::Wrong2, "  Софокл"},
        {28, Role::Correct, "  Аристофан"}, {28, Role::Wrong1, "  Эсхил"},
        {28, Role::Wrong2, "  Софокл"},
    };
    const auto& bank = test8().bank;
    for (const Offered& o : offered) {
        EXPECT_EQ(std::string(textOf(bank[static_cast<std::size_t>(o.entry)], o.role)), o.text)
            << "entry " << o.entry << ", " << roleName(o.role);
    }
}

}  // namespace
