// Test 10's bank against what is known about it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BankSuite.h"
#include "Test10.h"

namespace {

using namespace kvod::bankcheck;
using kvod::BankEntry;

const BankFacts& test10Facts() {
    static const BankFacts facts = [] {
        BankFacts f;
        f.size = 60;
        f.blocks = {{{0, 3},
                     {4, 5},
                     {6, 8},
                     {9, 15},
                     {16, 19},
                     {20, 25},
                     {26, 28},
                     {29, 32},
                     {33, 37},
                     {38, 40},
                     {41, 43},
                     {44, 48},
                     {49, 52},
                     {53, 56},
                     {57, 59}}};
        f.quotedRows = {
            {11,
             {"  Центром Рима являлся Палатинский холм с форумом. Каково первоначальное значение "
              "слова ''форум''?",
              "  - рыночная площадь", "  - палаты", "  - холм"}},
            {13,
             {"  Любимым местом отдыха римлян являлись общественные бани -", "  термы", "  сауны",
              "  фригидарии"}},
            {27,
             {"  Какой строительный материал изобрели римляне?", "  - бетон", "  - мел",
              "  - глину"}},
        };
        // First matching rule decides.
        f.leadingBlanks = {
            {0, 9, kAllTexts, {3}},   {10, 59, kAnswers, {2}},  {28, 37, kQuestion, {1}},
            {39, 40, kQuestion, {1}}, {42, 42, kQuestion, {1}}, {10, 59, kQuestion, {2}},
        };
        f.trailingTotals = {{1, 2}};
        f.trailingAt = {{{38, Role::Question}, 1}, {{49, Role::Question}, 1}};
        f.doubleBlanks = {{35, Role::Question}, {41, Role::Question}};
        f.quotedTextCount = 8;
        f.quotations = {"''форум''"};
        f.placedCharacters = {{"IVX", {}}, {"ё", {49}}};
        f.longestQuestion = {{4, Role::Question}, 245};
        f.longestAnswer = {{8, Role::Wrong2}, 72};
        f.chains = {{4, 5},   {6, 7},   {18, 19}, {21, 23, 24, 25},
                    {29, 30}, {34, 37}, {50, 51}, {57, 58, 59}};
        return f;
    }();
    return facts;
}

const kvod::TestDefinition& test10() { return kvod::test10::definition(); }

KVOD_BANK_SUITE(Test10, kvod::test10::definition(), test10Facts())

constexpr Role kAnswerRoles[] = {Role::Correct, Role::Wrong1, Role::Wrong2};

std::string_view unblanked(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Questions that ask ("?") take options written as "- answer"; the others
// are open sentences that the options complete, eleven of them ending in " -".
TEST(Test10Bank, QuestionsAndTheShapeOfTheirOptions) {
    const std::set<int> dashed = {6,  7,  8,  9,  10, 11, 16, 17, 23, 24, 26, 27, 28,
                                  29, 30, 37, 39, 40, 42, 43, 50, 51, 53, 57, 58, 59};
    const auto& bank = test10().bank;
    int asking = 0;
    int dashEnded = 0;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int entry = static_cast<int>(i);
        const std::string_view question = bank[i].question;
        asking += endsWith(question, "?");
        dashEnded += endsWith(question, " -");
        for (const Role role : kAnswerRoles) {
            const bool withDash = unblanked(textOf(bank[i], role)).starts_with("- ");
            EXPECT_EQ(withDash, dashed.contains(entry))
                << "entry " << entry << ", " << roleName(role) << ": " << textOf(bank[i], role);
        }
        if (dashed.contains(entry)) {
            EXPECT_TRUE(endsWith(question, "?")) << "entry " << entry;
        }
    }
    EXPECT_EQ(asking, 32);
    EXPECT_EQ(dashEnded, 11);
}

// Cyrillic letters, digits, the Roman I, V and X, the blank and ' , - . : ?
// and nothing else; the letter ё once.
TEST(Test10Bank, HoldsOnlyItsCharacters) {
    const std::u32string allowed = U"IVX0123456789 ',-.:?";
    const auto& bank = test10().bank;
    int yo = 0;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        for (const Role role : {Role::Question, Role::Correct, Role::Wrong1, Role::Wrong2}) {
            for (const char32_t c : decoded(textOf(bank[i], role))) {
                const bool cyrillic = c >= 0x0400 && c <= 0x047F;
                const bool ascii = c < 0x80 && allowed.find(c) != std::u32string::npos;
                EXPECT_TRUE(cyrillic || ascii) << "entry " << i << ", " << roleName(role) << ": U+"
                                               << std::hex << static_cast<unsigned>(c);
                yo += c == U'ё';
            }
        }
    }
    EXPECT_EQ(yo, 1);
}

// The shortest texts: the question of entry 38 and two options of six
// characters; everything else is longer.
TEST(Test10Bank, ShortestTexts) {
    const auto& bank = test10().bank;
    EXPECT_EQ(std::string(bank[38].question), "  Христианство появилось в ");
    EXPECT_EQ(codePoints(bank[38].question), 27u);
    EXPECT_EQ(std::string(bank[15].wrong2), "  избы");
    EXPECT_EQ(std::string(bank[33].wrong1), "  Марс");
    for (std::size_t i = 0; i < bank.size(); ++i) {
        if (i != 38) {
            EXPECT_GT(codePoints(bank[i].question), 27u) << "entry " << i;
        }
        for (const Role role : kAnswerRoles) {
            if ((i == 15 && role == Role::Wrong2) || (i == 33 && role == Role::Wrong1)) continue;
            EXPECT_GT(codePoints(textOf(bank[i], role)), 6u)
                << "entry " << i << ", " << roleName(role);
        }
    }
}

// Fourteen option texts stand in two entries each, none in more; the ones
// the course pairs up on purpose are among them.
TEST(Test10Bank, OptionsThatRecur) {
    const auto& bank = test10().bank;
    std::map<std::string, std::set<int>> entriesOf;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        for (const Role role : kAnswerRoles) {
            entriesOf[textOf(bank[i], role)].insert(static_cast<int>(i));
        }
    }
    int recurring = 0;
    for (const auto& [text, entries] : entriesOf) {
        EXPECT_LE(entries.size(), 2u) << "\"" << text << "\"";
        recurring += entries.size() == 2;
    }
    EXPECT_EQ(recurring, 14);

    // The two emperors: each one's answer is the other's first wrong answer.
    EXPECT_EQ(std::string(bank[4].correct), "   Нерон");
    EXPECT_EQ(std::string(bank[5].correct), "   Траян");
    EXPECT_EQ(std::string(bank[4].wrong1), bank[5].correct);
    EXPECT_EQ(std::string(bank[5].wrong1), bank[4].correct);
    EXPECT_EQ(std::string(bank[21].correct), "  Овидий");
    EXPECT_EQ(std::string(bank[25].correct), "  Овидий");

    // One set of answers in two grammatical cases, in blocks 8 and 9.
    const std::vector<std::string> nominative{bank[31].correct, bank[31].wrong1, bank[31].wrong2};
    const std::vector<std::string> genitive{bank[35].correct, bank[35].wrong1, bank[35].wrong2};
    EXPECT_EQ(nominative, (std::vector<std::string>{"  Веста", "  Юнона", "  Монета"}));
    EXPECT_EQ(genitive, (std::vector<std::string>{"  Весты", "  Юноны", "  Монеты"}));
}

}  // namespace
