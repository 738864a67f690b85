// Test 3's bank against what is known about it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "BankSuite.h"
#include "Test3.h"

namespace {

using namespace kvod::bankcheck;
using kvod::BankEntry;

const std::vector<int> kRomanNumeralEntries = {11, 12, 65, 66, 67, 69, 75, 76, 78, 79};

const BankFacts& test3Facts() {
    static const BankFacts facts = [] {
        BankFacts f;
        f.size = 80;
        f.blocks = {{{0, 4},
                     {5, 7},
                     {8, 14},
                     {15, 17},
                     {18, 22},
                     {23, 27},
                     {28, 32},
                     {33, 40},
                     {41, 47},
                     {48, 52},
                     {53, 57},
                     {58, 62},
                     {63, 66},
                     {67, 71},
                     {72, 79}}};
        f.quotedRows = {
            {0,
             {"   В древности берега Нила зарастали густым высоким тростником -", "   папирусом",
              "   пушицей", "   комбрезией"}},
            {22,
             {"  Почему царей Древнего Египта мы называем фараонами?",
              "  Потому что греки их так назвали, переведя словосочетание ''pr-oh'' (великий дом), "
              "которое египтяне использовали, говоря о царях",
              "  Потому что путь царям Египта рабы освещали фарами (фонарями)",
              "  Потому что цари Египта носили корону в виде фары"}},
            {57,
             {"  Рабочий день египетского ремесленника длился примерно 8 часов: с 8 утра до 12 "
              "часов и с 16 до 20 часов вечера. ''Неделей'' считалась десятидневка с выходными "
              "днями. Кроме того, египтяне отдыхали в общегосударственные праздники. По подсчетам "
              "ученых, таких нерабочих дней набиралось за год до …",
              "  160", "  100", "  50"}},
        };
        // First matching rule decides.
        f.leadingBlanks = {
            {0, 9, kAllTexts, {3}},   {10, 79, kAnswers, {2}},  {28, 40, kQuestion, {1}},
            {42, 42, kQuestion, {1}}, {75, 79, kQuestion, {1}}, {10, 79, kQuestion, {2}},
        };
        f.trailingTotals = {{1, 13}};
        for (const int entry : {1, 4, 8, 12, 21, 28, 34, 37, 48, 54, 56}) {
            f.trailingAt.push_back({{entry, Role::Question}, 1});
        }
        f.trailingAt.push_back({{61, Role::Correct}, 1});
        f.trailingAt.push_back({{47, Role::Wrong1}, 1});
        f.doubleBlanks = {{74, Role::Question}};
        f.ellipsisAllowed = true;
        f.placedCharacters = {{"IVXLCDM", kRomanNumeralEntries}, {"proh", {22}}, {"…", {57}}};
        f.quotedTextCount = 13;
        f.quotations = {"''pr-oh''", "''Неделей''"};
        f.longestQuestion = {{1, Role::Question}, 305};
        f.longestAnswer = {{22, Role::Correct}, 129};
        f.chains = {{0, 1}, {55, 56}};
        return f;
    }();
    return facts;
}

const BankEntry& entry(int index) {
    return kvod::test3::definition().bank[static_cast<std::size_t>(index)];
}

std::string_view text(int index, Role role) { return textOf(entry(index), role); }

// The text without its outer blanks and with inner runs of blanks made single.
std::string normalised(std::string_view t) {
    std::string out;
    bool pendingBlank = false;
    for (const char c : t) {
        if (c == ' ') {
            pendingBlank = !out.empty();
            continue;
        }
        if (pendingBlank) out.push_back(' ');
        pendingBlank = false;
        out.push_back(c);
    }
    return out;
}

KVOD_BANK_SUITE(Test3, kvod::test3::definition(), test3Facts())

TEST(Test3Bank, QuotesExactlyInTheStatedTexts) {
    const std::vector<std::pair<int, Role>> stated = {
        {16, Role::Question}, {23, Role::Question}, {44, Role::Question}, {57, Role::Question},
        {18, Role::Correct},  {18, Role::Wrong1},   {18, Role::Wrong2},   {47, Role::Correct},
        {47, Role::Wrong1},   {47, Role::Wrong2},   {22, Role::Correct},  {77, Role::Correct},
        {77, Role::Wrong2},
    };
    for (int i = 0; i < 80; ++i) {
        for (const Role role : {Role::Question, Role::Correct, Role::Wrong1, Role::Wrong2}) {
            const bool quotes = text(i, role).find("''") != std::string_view::npos;
            const bool listed =
                std::find(stated.begin(), stated.end(), std::pair{i, role}) != stated.end();
            EXPECT_EQ(quotes, listed) << "entry " << i << ", " << roleName(role);
        }
    }
}

TEST(Test3Bank, EveryStatedEntryHoldsARomanNumeral) {
    for (const int i : kRomanNumeralEntries) {
        bool found = false;
        for (const Role role : {Role::Question, Role::Correct, Role::Wrong1, Role::Wrong2}) {
            found = found || text(i, role).find_first_of("IVX") != std::string_view::npos;
        }
        EXPECT_TRUE(found) << "entry " << i;
    }
}

TEST(Test3Bank, LongestQuestionsAndShortestOptionsAreTheStatedOnes) {
    std::vector<std::pair<std::size_t, int>> questions;
    std::vector<std::pair<int, Role>> shortest;
    std::size_t shortestLength = 1000;
    for (int i = 0; i < 80; ++i) {
        questions.push_back({codePoints(text(i, Role::Question)), i});
        for (const Role role : {Role::Correct, Role::Wrong1, Role::Wrong2}) {
            const std::size_t length = codePoints(text(i, role));
            if (length < shortestLength) shortest.clear();
            if (length <= shortestLength) {
                shortestLength = length;
                shortest.push_back({i, role});
            }
        }
    }
    std::sort(questions.rbegin(), questions.rend());
    const std::vector<std::pair<std::size_t, int>> longest(questions.begin(),
                                                           questions.begin() + 3);
    EXPECT_EQ(longest, (std::vector<std::pair<std::size_t, int>>{{305, 1}, {299, 74}, {294, 57}}));
    EXPECT_EQ(shortestLength, 4u);
    EXPECT_EQ(shortest,
              (std::vector<std::pair<int, Role>>{{37, Role::Wrong2}, {57, Role::Wrong2}}));
}

// Each entry holds its own copy of a shared option; no other option recurs.
TEST(Test3Bank, OnlyTheStatedOptionsRecur) {
    using Places = std::vector<std::pair<int, Role>>;
    const std::map<std::string, Places> stated = {
        {"  XX век до н.э.", {{65, Role::Wrong1}, {66, Role::Wrong1}, {67, Role::Wrong1}}},
        {"  XXX век до н.э.", {{65, Role::Wrong2}, {66, Role::Wrong2}, {67, Role::Wrong2}}},
        {"  земледелие", {{15, Role::Correct}, {21, Role::Wrong2}}},
        {"  большинства египтян", {{25, Role::Wrong1}, {42, Role::Correct}}},
        {std::string(text(48, Role::Wrong1)), {{48, Role::Wrong1}, {49, Role::Wrong1}}},
        {std::string(text(48, Role::Wrong2)), {{48, Role::Wrong2}, {49, Role::Wrong2}}},
    };
    std::map<std::string, Places> found;
    for (int i = 0; i < 80; ++i) {
        for (const Role role : {Role::Correct, Role::Wrong1, Role::Wrong2}) {
            found[normalised(text(i, role))].push_back({i, role});
        }
    }
    std::map<std::string, Places> recurring;
    for (const auto& [t, places] : found) {
        if (places.size() > 1) recurring[t] = places;
    }
    std::map<std::string, Places> expected;
    for (const auto& [t, places] : stated) {
        for (const auto& [i, role] : places) EXPECT_EQ(text(i, role), t) << "entry " << i;
        expected[normalised(t)] = places;
    }
    EXPECT_EQ(recurring, expected);
    EXPECT_NE(text(48, Role::Correct), text(49, Role::Correct));
}

// A chained question repeats the stem of the other entry together with its answer.
TEST(Test3Bank, ChainedQuestionsRepeatTheStemWithItsAnswer) {
    for (const auto& [stem, chained] : {std::pair{0, 1}, std::pair{55, 56}}) {
        const std::string repeated =
            normalised(text(stem, Role::Question)) + " " + normalised(text(stem, Role::Correct));
        EXPECT_EQ(normalised(text(chained, Role::Question)).rfind(repeated, 0), 0u)
            << "entry " << chained << " does not begin with \"" << repeated << "\"";
    }
}

// The links across blocks that a run may show: a text of one entry holds what
// another asks for or says.
TEST(Test3Bank, StatedLinksAcrossBlocksHold) {
    struct Link {
        int from;
        Role fromRole;
        int to;
        Role toRole;
        const char* shared;
    };
    const Link links[] = {
        {12, Role::Question, 68, Role::Correct, "1270 года до н.э."},
        {71, Role::Question, 72, Role::Correct, "Восточной Африке"},
        {75, Role::Question, 65, Role::Correct, "XV ве"},
        {69, Role::Question, 79, Role::Question, "Перс"},
    };
    for (const Link& link : links) {
        EXPECT_NE(text(link.from, link.fromRole).find(link.shared), std::string_view::npos)
            << "entry " << link.from << " lacks \"" << link.shared << "\"";
        EXPECT_NE(text(link.to, link.toRole).find(link.shared), std::string_view::npos)
            << "entry " << link.to << " lacks \"" << link.shared << "\"";
    }
}

}  // namespace
