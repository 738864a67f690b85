// Test 4's bank against what is known about it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "BankCheck.h"
#include "Test4.h"

namespace kvod::bankcheck {
void PrintTo(const Check& check, std::ostream* os) { *os << check.name; }
}  // namespace kvod::bankcheck

namespace {

using namespace kvod::bankcheck;
using kvod::BankEntry;

Bank bank() { return kvod::test4::definition().bank; }

std::string_view question(int entry) { return bank()[static_cast<std::size_t>(entry)].question; }

// The text as the pupil reads it: without its outer blanks.
std::string_view trimmed(std::string_view text) {
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos) return {};
    return text.substr(begin, text.find_last_not_of(' ') - begin + 1);
}

const BankFacts& test4Facts() {
    static const BankFacts facts = [] {
        BankFacts f;
        f.size = 80;
        f.blocks = {{{0, 4},
                     {5, 10},
                     {11, 15},
                     {16, 22},
                     {23, 28},
                     {29, 34},
                     {35, 40},
                     {41, 47},
                     {48, 52},
                     {53, 56},
                     {57, 62},
                     {63, 65},
                     {66, 70},
                     {71, 74},
                     {75, 79}}};
        f.quotedRows = {
            {1,
             {"   Передняя Азия расположена …", "   к северо-востоку от Египта",
              "   к юго-западу от Египта", "   к северо-западу от Египта"}},
            {24,
             {"  Товары в Междуречье (зерно, шерсть, шкуры и растительное масло) перевозили в "
              "основном",
              "  по рекам", "  на верблюдах ", "  на одногорбых верблюдах"}},
            {63,
             {"  Когда возникли первые города-государства в долине Тигра и Евфрата?",
              "  В  IV  тысячелетии до н.э.", "  В  I  тысячелетии до н.э.",
              "  Во  II  тысячелетии до н.э."}},
        };
        // First matching rule decides.
        f.leadingBlanks = {
            {0, 9, kAllTexts, {3}},   {10, 79, kAnswers, {2}},  {28, 40, kQuestion, {1}},
            {42, 42, kQuestion, {1}}, {75, 79, kQuestion, {1}}, {10, 79, kQuestion, {2}},
        };
        f.trailingTotals = {{1, 10}};
        for (const int entry : {10, 13, 18, 32, 38, 44, 50, 58, 60}) {
            f.trailingAt.push_back({{entry, Role::Question}, 1});
        }
        f.trailingAt.push_back({{24, Role::Wrong1}, 1});
        f.doubleBlanks = {{12, Role::Question}, {65, Role::Question}, {63, Role::Correct},
                          {63, Role::Wrong1},   {63, Role::Wrong2},   {67, Role::Correct},
                          {67, Role::Wrong1},   {67, Role::Wrong2},   {69, Role::Wrong2}};
        f.ellipsisAllowed = true;
        // Roman numerals are the only Latin letters.
        f.placedCharacters = {{"…", {1, 59}}, {"IVX", {}}};
        f.quotedTextCount = 1;
        f.quotations = {"''висячие сады Семирамиды''"};
        f.longestQuestion = {{52, Role::Question}, 252};
        f.longestAnswer = {{5, Role::Wrong2}, 78};
        f.sharedAnswers = {{13, 21}, {54, 55}};
        // The stated chains with the others that the bank holds.
        // The same three options with another of them correct.
        f.exchangedAnswers = {{32, 38}, {47, 48}};
        f.chains = {{0, 2, 3, 4}, {16, 21}, {32, 33}, {38, 39, 40},
                    {50, 51, 52}, {54, 55}, {78, 79}};
        return f;
    }();
    return facts;
}

class Test4Bank : public ::testing::TestWithParam<Check> {};

// The bank as the program carries it, in the definition the program starts with.
TEST_P(Test4Bank, HoldsItsFacts) {
    const auto faults = GetParam().run(bank(), test4Facts());
    EXPECT_TRUE(faults.empty()) << describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Facts, Test4Bank, ::testing::ValuesIn(kChecks),
                         [](const ::testing::TestParamInfo<Check>& info) {
                             return std::string(info.param.name);
                         });

TEST(Test4Definition, CarriesTheStatedBlockTable) {
    const auto& blocks = kvod::test4::definition().blocks;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        EXPECT_EQ(blocks[k].first, test4Facts().blocks[k].first) << "block " << k + 1;
        EXPECT_EQ(blocks[k].last, test4Facts().blocks[k].last) << "block " << k + 1;
    }
}

// The same three options, with another of them correct in each entry.
TEST(Test4Bank, PermutedOptionSetsHaveTheStatedCorrectAnswers) {
    struct Row {
        int entry;
        const char* correct;
        int other;
        const char* otherCorrect;
    };
    const Row rows[] = {{32, "Саргон", 38, "Хаммурапи"}, {47, "Ниневия", 48, "Вавилон"}};
    for (const Row& row : rows) {
        const BankEntry& a = bank()[static_cast<std::size_t>(row.entry)];
        const BankEntry& b = bank()[static_cast<std::size_t>(row.other)];
        EXPECT_EQ(trimmed(a.correct), row.correct) << "entry " << row.entry;
        EXPECT_EQ(trimmed(b.correct), row.otherCorrect) << "entry " << row.other;
        const std::set<std::string_view> optionsA{a.correct, a.wrong1, a.wrong2};
        const std::set<std::string_view> optionsB{b.correct, b.wrong1, b.wrong2};
        EXPECT_EQ(optionsA, optionsB) << "entries " << row.entry << " and " << row.other;
    }
    // The pairs that share their options in the same roles keep the stated answer.
    EXPECT_EQ(std::string_view(bank()[13].correct), "  пятом тысячелетии до н. э.");
    EXPECT_EQ(std::string_view(bank()[54].correct), "  клинопись");
}

TEST(Test4Bank, QuestionEndingsAreCountedAsStated) {
    struct Ending {
        std::string_view suffix;
        std::vector<int> entries;  // empty: only the count is stated
        int count;
    };
    const Ending endings[] = {{"?", {}, 15}, {" -", {}, 15}, {" …", {1, 59}, 2}};
    for (const Ending& ending : endings) {
        std::vector<int> found;
        for (std::size_t i = 0; i < bank().size(); ++i) {
            if (std::string_view(bank()[i].question).ends_with(ending.suffix)) {
                found.push_back(static_cast<int>(i));
            }
        }
        EXPECT_EQ(static_cast<int>(found.size()), ending.count)
            << "questions ending with \"" << ending.suffix << "\"";
        if (!ending.entries.empty()) {
            EXPECT_EQ(found, ending.entries) << ending.suffix;
        }
    }
}

TEST(Test4Bank, NineteenOptionTextsRecurInTwoToFourEntries) {
    std::map<std::string, std::set<int>> entriesOf;  // option as read -> entries
    for (std::size_t i = 0; i < bank().size(); ++i) {
        for (const char* option : {bank()[i].correct, bank()[i].wrong1, bank()[i].wrong2}) {
            entriesOf[std::string(trimmed(option))].insert(static_cast<int>(i));
        }
    }
    int recurring = 0;
    for (const auto& [option, entries] : entriesOf) {
        if (entries.size() < 2) continue;
        ++recurring;
        EXPECT_LE(entries.size(), 4u) << option;
    }
    EXPECT_EQ(recurring, 19);
    EXPECT_EQ(entriesOf["Лагаш"], (std::set<int>{29, 31, 41, 49}));
}

TEST(Test4Bank, ShortestQuestionIsEntry79) {
    EXPECT_EQ(question(79), " Хаммурапи правил");
    EXPECT_EQ(codePoints(question(79)), 17u);
    for (std::size_t i = 0; i + 1 < bank().size(); ++i) {
        EXPECT_GT(codePoints(bank()[i].question), 17u)
            << "entry " << i << ": " << question(static_cast<int>(i));
    }
}

// Stems that take up the answer of another entry: the linking words stand in
// the answer and in the other entry's question (at its start where the
// question opens with them).
TEST(Test4Bank, StatedLinksBetweenAnswersAndQuestions) {
    struct Link {
        int answerEntry;
        int questionEntry;
        std::string_view words;
        bool opensQuestion;
    };
    const Link links[] = {
        {4, 3, "Междуречье", false},           {32, 33, "Саргон", true},
        {50, 51, "Навуходоносор", true},       {50, 52, "Навуходоносор", true},
        {69, 49, "в 612 году до н.э.", false},
    };
    for (const Link& link : links) {
        const std::string_view answer = bank()[static_cast<std::size_t>(link.answerEntry)].correct;
        const std::string_view stem = trimmed(question(link.questionEntry));
        EXPECT_NE(answer.find(link.words), std::string_view::npos)
            << "answer of entry " << link.answerEntry << ": " << answer;
        if (link.opensQuestion) {
            EXPECT_TRUE(stem.starts_with(link.words))
                << "entry " << link.questionEntry << ": " << stem;
        } else {
            EXPECT_NE(stem.find(link.words), std::string_view::npos)
                << "entry " << link.questionEntry << ": " << stem;
        }
    }
}

// Centuries and millennia are Roman numerals, but for the two entries that
// spell the millennium as a word; every Latin letter belongs to a numeral.
TEST(Test4Bank, CenturiesAndMillenniaAreRomanNumerals) {
    const std::regex latinRun("[A-Za-z]+");
    const std::regex numeral("M{0,3}(CM|CD|D?C{0,3})(XC|XL|L?X{0,3})(IX|IV|V?I{0,3})");
    const std::regex period(R"((\S+) +(век|тысячелет))");
    const std::regex romanRange("[IVX]+(-[IVX]+)?");
    const std::set<int> spelledMillennium{13, 21};
    for (std::size_t i = 0; i < bank().size(); ++i) {
        const int entry = static_cast<int>(i);
        for (const char* text :
             {bank()[i].question, bank()[i].correct, bank()[i].wrong1, bank()[i].wrong2}) {
            const std::string s(text);
            for (std::sregex_iterator it(s.begin(), s.end(), latinRun), end; it != end; ++it) {
                const bool standsAlone =
                    (it->position() == 0 || s[std::size_t(it->position()) - 1] == ' ' ||
                     s[std::size_t(it->position()) - 1] == '-') &&
                    (std::size_t(it->position() + it->length()) == s.size() ||
                     std::string(" -,.?").find(s[std::size_t(it->position() + it->length())]) !=
                         std::string::npos);
                EXPECT_TRUE(standsAlone && std::regex_match(it->str(), numeral))
                    << "entry " << entry << ": \"" << it->str() << "\" in \"" << s << "\"";
            }
            for (std::sregex_iterator it(s.begin(), s.end(), period), end; it != end; ++it) {
                if (spelledMillennium.contains(entry)) continue;
                EXPECT_TRUE(std::regex_match((*it)[1].str(), romanRange))
                    << "entry " << entry << ": \"" << it->str() << "\" in \"" << s << "\"";
            }
        }
    }
}

}  // namespace
