// Test 1's bank against what is known about it.
#include <gtest/gtest.h>

#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "BankCheck.h"
#include "Test1.h"

namespace kvod::bankcheck {
void PrintTo(const Check& check, std::ostream* os) { *os << check.name; }
}  // namespace kvod::bankcheck

namespace {

using namespace kvod::bankcheck;
using kvod::BankEntry;

const BankFacts& test1Facts() {
    static const BankFacts facts = [] {
        BankFacts f;
        f.size = 50;
        f.blocks = {{{0, 2},
                     {3, 5},
                     {6, 10},
                     {11, 15},
                     {16, 19},
                     {20, 22},
                     {23, 24},
                     {25, 27},
                     {28, 29},
                     {30, 31},
                     {32, 37},
                     {38, 40},
                     {41, 43},
                     {44, 47},
                     {48, 49}}};
        f.quotedRows = {
            {1,
             {"   Одно из значений слова ''история'' -", "   рассказ о прошедшем, об узнанном",
              "   воспоминание о будущем", "   репортаж о происходящем событии"}},
            {2,
             {"   Одно из значений слова ''история'' -",
              "   это сами события, жизнь людей в близком или отдаленном прошлом",
              "   это жизнь людей в прошлом и будущем", "   это прогнозируемые события "}},
            {44,
             {"  Время с первого года от рождения Христа и до наших дней назвали …",
              "  нашей эрой (сокращенно - н.э.)", "  эрой", "  современной эрой"}},
        };
        // First matching rule decides.
        f.leadingBlanks = {
            {0, 9, kAllTexts, {3}},   {10, 49, kAnswers, {2}},  {28, 32, kQuestion, {1}},
            {34, 35, kQuestion, {1}}, {38, 39, kQuestion, {1}}, {42, 42, kQuestion, {1}},
            {24, 24, kQuestion, {3}}, {46, 49, kQuestion, {3}}, {10, 49, kQuestion, {2}},
        };
        f.trailingTotals = {{1, 14}};
        f.trailingAt = {{{2, Role::Wrong2}, 1}};
        f.doubleBlanks = {{38, Role::Question}, {30, Role::Wrong2}};
        f.ellipsisAllowed = true;
        f.placedCharacters = {{"IVXLCDM", {10, 33, 34}}, {"…", {43, 44}}};
        f.quotedTextCount = 10;
        f.quotations = {"''история''", "''человека умелого''", "''человека прямоходящего''",
                        "''археология''", "''следы жизни ''"};
        f.longestQuestion = {{7, Role::Question}, 213};
        f.longestAnswer = {{2, Role::Correct}, 65};
        f.repeatedQuestions = {{1, 2},   {12, 13}, {12, 14}, {12, 15},
                               {13, 14}, {13, 15}, {14, 15}, {38, 39}};
        // The stated groups with the others that the bank holds.
        f.chains = {{1, 2},   {4, 5},   {6, 7, 8, 9, 10}, {11, 12, 13, 14, 15}, {23, 24}, {30, 31},
                    {38, 39}, {41, 42}, {45, 46}};
        f.joinedAnswers = {5, 23, 32};
        return f;
    }();
    return facts;
}

const kvod::TestDefinition& definition() { return kvod::test1::definition(); }

std::string text(int entry, Role role) {
    return textOf(definition().bank[static_cast<std::size_t>(entry)], role);
}

// The text without its outer blanks and with inner runs of blanks made single.
std::string normalised(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != ' ') {
            out.push_back(s[i]);
        } else if (!out.empty() && out.back() != ' ') {
            out.push_back(' ');
        }
    }
    if (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

class Test1Bank : public ::testing::TestWithParam<Check> {};

// The bank as the program carries it, in the definition the program starts with.
TEST_P(Test1Bank, HoldsItsFacts) {
    const auto faults = GetParam().run(definition().bank, test1Facts());
    EXPECT_TRUE(faults.empty()) << describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Facts, Test1Bank, ::testing::ValuesIn(kChecks),
                         [](const ::testing::TestParamInfo<Check>& info) {
                             return std::string(info.param.name);
                         });

TEST(Test1Definition, CarriesTheStatedBlockTable) {
    const auto& blocks = definition().blocks;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        EXPECT_EQ(blocks[k].first, test1Facts().blocks[k].first) << "block " << k + 1;
        EXPECT_EQ(blocks[k].last, test1Facts().blocks[k].last) << "block " << k + 1;
    }
}

TEST(Test1Texts, EllipsisEndsTheTwoQuestionsAsPlaced) {
    const std::string ellipsis = "…";
    const struct {
        int entry;
        const char* before;  // what stands right before the ellipsis
        bool blank;
    } cases[] = {{43, "after the last word", false}, {44, "after a blank", true}};
    for (const auto& c : cases) {
        const std::string q = text(c.entry, Role::Question);
        ASSERT_GE(q.size(), ellipsis.size() + 1) << c.entry;
        EXPECT_EQ(q.substr(q.size() - ellipsis.size()), ellipsis)
            << "entry " << c.entry << " ends \"" << q << "\"";
        EXPECT_EQ(q[q.size() - ellipsis.size() - 1] == ' ', c.blank)
            << "entry " << c.entry << ": the ellipsis should stand " << c.before;
    }
}

// Each of the three entries holds a Roman numeral, and it stands in the question.
TEST(Test1Texts, RomanNumeralsStandInTheQuestionsOfTheirEntries) {
    const std::regex numeral("(^|[^A-Za-z])[IVXLCDM]+($|[^A-Za-z])");
    for (const int entry : {10, 33, 34}) {
        EXPECT_TRUE(std::regex_search(text(entry, Role::Question), numeral))
            << "entry " << entry << ": \"" << text(entry, Role::Question) << "\"";
    }
}

TEST(Test1Texts, OnlyEntries33To37AnswerWithBareNumbers) {
    const std::regex bare(" *[0-9]+ *");
    for (int i = 0; i < static_cast<int>(definition().bank.size()); ++i) {
        for (const Role role : {Role::Correct, Role::Wrong1, Role::Wrong2}) {
            EXPECT_EQ(std::regex_match(text(i, role), bare), i >= 33 && i <= 37)
                << "entry " << i << ", " << roleName(role) << ": \"" << text(i, role) << "\"";
        }
    }
}

TEST(Test1Texts, QuotesNothingButTheStatedQuotations) {
    const std::regex quotation("''[^']*''");
    const auto& stated = test1Facts().quotations;
    for (int i = 0; i < static_cast<int>(definition().bank.size()); ++i) {
        for (const Role role : {Role::Question, Role::Correct, Role::Wrong1, Role::Wrong2}) {
            const std::string t = text(i, role);
            for (std::sregex_iterator it(t.begin(), t.end(), quotation), end; it != end; ++it) {
                EXPECT_NE(std::find(stated.begin(), stated.end(), it->str()), stated.end())
                    << "entry " << i << ", " << roleName(role) << " quotes " << it->str();
            }
        }
    }
}

TEST(Test1Texts, RepeatedQuestionsAreTheSameTextOrDifferOnlyInBlanks) {
    const struct {
        std::vector<int> entries;
        bool identical;
    } groups[] = {{{1, 2}, true}, {{12, 13, 14, 15}, true}, {{38, 39}, false}};
    for (const auto& g : groups) {
        const std::string first = text(g.entries.front(), Role::Question);
        for (const int entry : g.entries) {
            if (entry == g.entries.front()) continue;
            const std::string q = text(entry, Role::Question);
            EXPECT_EQ(normalised(q), normalised(first)) << "entry " << entry;
            EXPECT_EQ(q == first, g.identical) << "entry " << entry << ": \"" << q << "\"";
        }
    }
}

// Entries 7, 8 and 9 are one sentence cut at three places.
TEST(Test1Texts, ThreeQuestionsAreCutFromOneSentence) {
    EXPECT_EQ(text(7, Role::Question).rfind(text(8, Role::Question), 0), 0u);
    EXPECT_EQ(text(8, Role::Question).rfind(text(9, Role::Question), 0), 0u);
    EXPECT_LT(text(9, Role::Question).size(), text(8, Role::Question).size());
}

// The one stated link across blocks: entry 44, a block later, restates the
// answer of entry 43.
TEST(Test1Texts, Entry44RestatesTheAnswerOfEntry43) {
    EXPECT_NE(text(44, Role::Question).find(normalised(text(43, Role::Correct))),
              std::string::npos);
    EXPECT_TRUE(test1Facts().blocks[12].holds(43));
    EXPECT_TRUE(test1Facts().blocks[13].holds(44));
}

}  // namespace
