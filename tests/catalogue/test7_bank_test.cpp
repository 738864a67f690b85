// Test 7's bank against what is known about it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BankCheck.h"
#include "Test7.h"

namespace kvod::bankcheck {
void PrintTo(const Check& check, std::ostream* os) { *os << check.name; }
}  // namespace kvod::bankcheck

namespace {

using namespace kvod::bankcheck;
using kvod::BankEntry;

constexpr Role kAnswerRoles[] = {Role::Correct, Role::Wrong1, Role::Wrong2};
constexpr Role kAllRoles[] = {Role::Question, Role::Correct, Role::Wrong1, Role::Wrong2};

const BankFacts& test7Facts() {
    static const BankFacts facts = [] {
        BankFacts f;
        f.size = 75;
        f.blocks = {{{0, 4},
                     {5, 12},
                     {13, 17},
                     {18, 21},
                     {22, 27},
                     {28, 32},
                     {33, 37},
                     {38, 40},
                     {41, 46},
                     {47, 52},
                     {53, 56},
                     {57, 60},
                     {61, 65},
                     {66, 69},
                     {70, 74}}};
        f.quotedRows = {
            {0,
             {"   Где жили предки древних греков?", "   - на севере Балканского полуострова",
              "   - в Малой Азии", "   - в Междуречье"}},
            {21,
             {"  Кто из греков придумал хитроумный план взятия Трои с помощью ''троянского "
              "коня''?",
              "  Одиссей", "  Менелай", "  Агамемнон"}},
            {38,
             {" Греческие колонисты переселялись группами по 100 - 200 человек. Они везли с "
              "собой скот, оружие, семена, огонь и \u2026",
              "  горсть земли своей отчизны", "  строительные материалы",
              "  копии статуй олимпийских богов"}},
        };
        // First matching rule decides.
        f.leadingBlanks = {
            {0, 9, kAllTexts, {3}},   {10, 74, kAnswers, {2}},  {28, 40, kQuestion, {1}},
            {42, 42, kQuestion, {1}}, {10, 74, kQuestion, {2}},
        };
        f.trailingTotals = {{1, 5}};
        f.trailingAt = {{{4, Role::Question}, 1},
                        {{6, Role::Question}, 1},
                        {{51, Role::Question}, 1},
                        {{65, Role::Question}, 1},
                        {{69, Role::Question}, 1}};
        f.doubleBlanks = {{5, Role::Question},  {15, Role::Question}, {20, Role::Question},
                          {27, Role::Question}, {35, Role::Question}, {45, Role::Question},
                          {55, Role::Question}, {56, Role::Question}, {66, Role::Question},
                          {71, Role::Question}, {10, Role::Correct},  {50, Role::Correct},
                          {74, Role::Wrong1},   {8, Role::Wrong2},    {31, Role::Wrong2}};
        f.ellipsisAllowed = true;
        f.placedCharacters = {
            {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz", {11, 17, 39, 69}},
            {"\u2026", {38}},
        };
        f.quotedTextCount = 9;
        f.quotations = {"''Илиада''", "''Одиссея''", "''Энеида''", "''троянского коня''"};
        f.longestQuestion = {{69, Role::Question}, 307};
        f.longestAnswer = {{31, Role::Wrong2}, 74};
        f.chains = {{13, 14, 15}, {22, 24, 25, 27}, {49, 50, 51}, {59, 60}, {61, 62}};
        return f;
    }();
    return facts;
}

const kvod::TestDefinition& test7() { return kvod::test7::definition(); }

class Test7Bank : public ::testing::TestWithParam<Check> {};

// The bank as the program carries it, in the definition the program starts with.
TEST_P(Test7Bank, HoldsItsFacts) {
    const auto faults = GetParam().run(test7().bank, test7Facts());
    EXPECT_TRUE(faults.empty()) << describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Facts, Test7Bank, ::testing::ValuesIn(kChecks),
                         [](const ::testing::TestParamInfo<Check>& info) {
                             return std::string(info.param.name);
                         });

TEST(Test7Definition, CarriesTheStatedBlockTable) {
    const auto& blocks = test7().blocks;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        EXPECT_EQ(blocks[k].first, test7Facts().blocks[k].first) << "block " << k + 1;
        EXPECT_EQ(blocks[k].last, test7Facts().blocks[k].last) << "block " << k + 1;
    }
}

const BankEntry& entry(int i) { return test7().bank[static_cast<std::size_t>(i)]; }

std::string_view withoutLeadingBlanks(std::string_view text) {
    const auto pos = text.find_first_not_of(' ');
    return pos == std::string_view::npos ? std::string_view() : text.substr(pos);
}

std::vector<std::pair<int, Role>> textsWhere(bool (*holds)(std::string_view)) {
    std::vector<std::pair<int, Role>> found;
    for (std::size_t i = 0; i < test7().bank.size(); ++i) {
        for (const Role role : kAllRoles) {
            if (holds(textOf(test7().bank[i], role))) found.emplace_back(static_cast<int>(i), role);
        }
    }
    return found;
}

// The texts that hold what the bank holds in only a few places.
TEST(Test7Bank, MarkedTextsStandWhereStated) {
    struct Mark {
        const char* what;
        bool (*holds)(std::string_view);
        std::vector<std::pair<int, Role>> texts;
        bool optionsOnly = false;  // a question may hold such a mark of its own
    };
    const auto options = [](std::initializer_list<int> entries) {
        std::vector<std::pair<int, Role>> texts;
        for (const int e : entries) {
            for (const Role role : kAnswerRoles) texts.emplace_back(e, role);
        }
        return texts;
    };
    const Mark marks[] = {
        {"two apostrophes",
         [](std::string_view t) { return t.find("''") != std::string_view::npos; },
         {{19, Role::Correct},
          {19, Role::Wrong1},
          {19, Role::Wrong2},
          {21, Role::Question},
          {34, Role::Question},
          {36, Role::Question},
          {45, Role::Question},
          {54, Role::Question},
          {66, Role::Question}}},
        {"an option led by a hyphen",
         [](std::string_view t) { return withoutLeadingBlanks(t).starts_with("- "); },
         options({0, 7, 8, 12, 23, 68, 72, 74}), true},
        {"a hyphen followed by two blanks",
         [](std::string_view t) { return withoutLeadingBlanks(t).starts_with("-  "); },
         {{8, Role::Wrong2}}},
    };
    for (const Mark& mark : marks) {
        auto found = textsWhere(mark.holds);
        if (mark.optionsOnly) {
            std::erase_if(found, [](const auto& t) { return t.second == Role::Question; });
        }
        EXPECT_EQ(found, mark.texts) << mark.what;
    }
    EXPECT_STREQ(entry(8).wrong2, "   -  на острове Родос");
    EXPECT_STREQ(entry(7).correct, "   - из глины");
    EXPECT_STREQ(entry(23).correct, "  - Дельфийский");
}

// Centuries and Philip's number, in Latin capitals: exactly these numerals.
TEST(Test7Bank, RomanNumeralsAreTheStatedOnes) {
    std::set<std::string> numerals;
    for (const auto& [i, role] : textsWhere([](std::string_view) { return true; })) {
        const std::string_view text = textOf(entry(i), role);
        for (std::size_t pos = 0; pos < text.size();) {
            const auto begin = text.find_first_of("IVXLCDM", pos);
            if (begin == std::string_view::npos) break;
            const auto end = text.find_first_not_of("IVXLCDM", begin);
            numerals.emplace(text.substr(begin, end - begin));
            pos = end;
        }
    }
    EXPECT_EQ(numerals, (std::set<std::string>{"XVI", "XV", "VIII", "VI", "II"}));
    EXPECT_NE(std::string_view(entry(69).question).find("Филипп II "), std::string_view::npos);
}

// How the questions end: asked, broken off at a hyphen, or the three stated endings.
TEST(Test7Bank, QuestionEndings) {
    int asked = 0;
    int brokenOff = 0;
    for (const BankEntry& e : test7().bank) {
        const std::string_view q = e.question;
        asked += q.ends_with("?");
        brokenOff += q.ends_with(" -");
    }
    EXPECT_EQ(asked, 17);
    EXPECT_EQ(brokenOff, 25);
    EXPECT_TRUE(std::string_view(entry(54).question).ends_with(":"));
    EXPECT_TRUE(std::string_view(entry(4).question).ends_with(", "));
    EXPECT_TRUE(std::string_view(entry(38).question).ends_with(" \u2026"));
}

// Entries 15 and 66 hold two blanks in a row twice; every other stated text once.
TEST(Test7Bank, DoubleBlanksInQuestionsFifteenAndSixtySixComeTwice) {
    const auto runs = [](std::string_view text) {
        int count = 0;
        for (auto pos = text.find_first_not_of(' '); pos + 2 < text.size(); ++pos) {
            if (text[pos] != ' ' && text[pos + 1] == ' ' && text[pos + 2] == ' ') ++count;
        }
        return count;
    };
    for (const TextRef& t : test7Facts().doubleBlanks) {
        const int expected = t.role == Role::Question && (t.entry == 15 || t.entry == 66) ? 2 : 1;
        EXPECT_EQ(runs(textOf(entry(t.entry), t.role)), expected)
            << "entry " << t.entry << ", " << roleName(t.role);
    }
}

TEST(Test7Bank, ShortestQuestionIsEntryEighteen) {
    EXPECT_STREQ(entry(18).question, "  Древние греки называли Микены -");
    EXPECT_EQ(codePoints(entry(18).question), 33u);
    for (std::size_t i = 0; i < test7().bank.size(); ++i) {
        if (i == 18) continue;
        EXPECT_GT(codePoints(test7().bank[i].question), 33u) << "entry " << i;
    }
}

// Six option texts stand in two entries each, and no other option text in more than one.
TEST(Test7Bank, RecurringOptionsAreTheStatedSix) {
    std::map<std::string, std::vector<std::pair<int, Role>>> offered;
    for (const auto& [i, role] : textsWhere([](std::string_view) { return true; })) {
        if (role != Role::Question) offered[textOf(entry(i), role)].emplace_back(i, role);
    }
    std::map<std::string, std::vector<std::pair<int, Role>>> recurring;
    for (const auto& [text, where] : offered) {
        std::set<int> entries;
        for (const auto& w : where) entries.insert(w.first);
        if (entries.size() > 1) recurring[text] = where;
    }
    const std::map<std::string, std::vector<std::pair<int, Role>>> stated = {
        {"  Персии", {{53, Role::Correct}, {69, Role::Correct}}},
        {"  Саламин", {{57, Role::Correct}, {64, Role::Wrong1}}},
        {"  язычниками", {{26, Role::Correct}, {40, Role::Wrong1}}},
        {"  периэки", {{33, Role::Wrong1}, {43, Role::Wrong1}}},
        {"  Перикла", {{49, Role::Wrong1}, {59, Role::Correct}}},
        {"  Эвбея", {{47, Role::Wrong2}, {64, Role::Wrong2}}},
    };
    EXPECT_EQ(recurring, stated);
}

}  // namespace
