// Test 2's bank against what is known about it, and the bank check itself
// against a small bank with deliberate faults.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "BankCheck.h"
#include "Test2.h"

namespace kvod::bankcheck {
void PrintTo(const Check& check, std::ostream* os) { *os << check.name; }
}  // namespace kvod::bankcheck

namespace {

using namespace kvod::bankcheck;
using kvod::BankEntry;

const BankFacts& test2Facts() {
    static const BankFacts facts = [] {
        BankFacts f;
        f.size = 102;
        f.blocks = {{{0, 4},
                     {5, 14},
                     {15, 23},
                     {24, 33},
                     {34, 39},
                     {40, 47},
                     {48, 55},
                     {56, 66},
                     {67, 73},
                     {74, 77},
                     {78, 81},
                     {82, 85},
                     {86, 89},
                     {90, 93},
                     {94, 101}}};
        f.quotedRows = {
            {6,
             {"   ''Человек умелый'' пришел на смену человекообразной обезьяне",
              "   более 2 миллионов лет назад", "   около 1 миллиарда лет назад",
              "   12 тысяч лет назад"}},
            {22,
             {"  У неандертальцев  впервые появились представления о загробной жизни. Они хоронили "
              "умерших в ",
              "  ямах-могилах", "  ямах ", "  могилах "}},
            {100,
             {"    Для поддержания порядка и для защиты от внешней угрозы в земледельческих "
              "общинах",
              " было создано государство", " были использованы наемники",
              " привлекались богатыри"}},
        };
        // First matching rule decides.
        f.leadingBlanks = {
            {0, 9, kAllTexts, {3}},     {10, 99, kAnswers, {2}},   {28, 40, kQuestion, {1}},
            {42, 42, kQuestion, {1}},   {75, 84, kQuestion, {1}},  {86, 87, kQuestion, {1}},
            {89, 89, kQuestion, {1}},   {92, 99, kQuestion, {1}},  {10, 99, kQuestion, {2}},
            {100, 100, kQuestion, {4}}, {100, 100, kAnswers, {1}}, {101, 101, kAllTexts, {1}},
        };
        f.trailingTotals = {{1, 52}, {2, 1}};
        f.trailingAt = {{{71, Role::Question}, 2},
                        {{22, Role::Question}, 1},
                        {{22, Role::Wrong1}, 1},
                        {{22, Role::Wrong2}, 1}};
        f.doubleBlanks = {{11, Role::Question},
                          {22, Role::Question},
                          {23, Role::Question},
                          {42, Role::Question},
                          {29, Role::Correct}};
        f.quotedTextCount = 11;
        f.quotations = {"''Человек умелый''", "''Неандертальцы''", "''картинная галерея''",
                        "''сородичами''"};
        f.longestQuestion = {{97, Role::Question}, 270};
        f.longestAnswer = {{30, Role::Correct}, 101};
        f.sharedAnswers = {{82, 83}};
        // The stated chains with the others that the bank holds.
        f.chains = {{2, 3},
                    {5, 7},
                    {8, 9, 10, 11},
                    {13, 14},
                    {19, 20},
                    {22, 23},
                    {24, 26},
                    {32, 33},
                    {36, 37},
                    {45, 46},
                    {51, 52},
                    {53, 54},
                    {67, 68, 69, 70, 71, 72, 73},
                    {82, 83, 85},
                    {87, 88, 89},
                    {90, 91},
                    {96, 97, 98, 99},
                    {100, 101}};
        f.joinedAnswers = {14, 22, 23, 24, 30, 34, 101};
        return f;
    }();
    return facts;
}

class Test2Bank : public ::testing::TestWithParam<Check> {};

// The bank as the program carries it, in the definition the program starts with.
TEST_P(Test2Bank, HoldsItsFacts) {
    const auto faults = GetParam().run(kvod::test2::definition().bank, test2Facts());
    EXPECT_TRUE(faults.empty()) << describe(faults);
}

TEST(Test2Definition, CarriesTheStatedBlockTable) {
    const auto& blocks = kvod::test2::definition().blocks;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        EXPECT_EQ(blocks[k].first, test2Facts().blocks[k].first) << "block " << k + 1;
        EXPECT_EQ(blocks[k].last, test2Facts().blocks[k].last) << "block " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(Facts, Test2Bank, ::testing::ValuesIn(kChecks),
                         [](const ::testing::TestParamInfo<Check>& info) {
                             return std::string(info.param.name);
                         });

// A bank of 16 entries, one per block but the last, which holds two; each
// entry shows one of the facts the check knows about.
struct Fixture {
    std::vector<std::array<std::string, 4>> texts;
    BankFacts facts;
    std::vector<BankEntry> entries;

    Fixture() {
        for (int i = 0; i < 16; ++i) {
            const std::string n = std::to_string(i);
            texts.push_back({"  Вопрос " + n, "  Верный ответ " + n, "  Первый неверный ответ " + n,
                             "  Второй неверный ответ " + n});
        }
        texts[1][0] = "  Вопрос 1 ";
        texts[2][0] = "  Вопрос  2";
        texts[3][0] = "  Вопрос ''три''";
        texts[4][0] = "  Самый длинный вопрос 4";
        texts[5][1] = "  Самый длинный верный ответ 5";
        texts[7] = {"  Вопрос 7", texts[6][1], texts[6][2], texts[6][3]};
        texts[10] = {"  Вопрос 10", "  лук и стрелы", "  лук", "  стрелы"};

        for (int k = 0; k < 15; ++k) facts.blocks[static_cast<std::size_t>(k)] = {k, k};
        facts.blocks[14] = {14, 15};
        facts.size = 16;
        facts.quotedRows = {{0,
                             {"  Вопрос 0", "  Верный ответ 0", "  Первый неверный ответ 0",
                              "  Второй неверный ответ 0"}}};
        facts.leadingBlanks = {{0, 15, kAllTexts, {2}}};
        facts.trailingTotals = {{1, 1}};
        facts.trailingAt = {{{1, Role::Question}, 1}};
        facts.doubleBlanks = {{2, Role::Question}};
        facts.quotedTextCount = 1;
        facts.quotations = {"''три''"};
        facts.longestQuestion = {{4, Role::Question}, 24};
        facts.longestAnswer = {{5, Role::Correct}, 30};
        facts.sharedAnswers = {{6, 7}};
        facts.chains = {{14, 15}};
        facts.joinedAnswers = {10};
        // Every correct answer here is the shortest; only the length cue's
        // own case holds the fixture to the real bound.
        facts.lengthCueBound = 15;
    }

    std::vector<Fault> check() {
        entries.clear();
        for (const auto& t : texts) {
            entries.push_back({t[0].c_str(), t[1].c_str(), t[2].c_str(), t[3].c_str()});
        }
        return checkAll(entries, facts);
    }
};

TEST(BankCheckFixture, CleanBankPasses) {
    Fixture fixture;
    const auto faults = fixture.check();
    EXPECT_TRUE(faults.empty()) << describe(faults);
}

struct FaultCase {
    const char* name;
    std::function<void(Fixture&)> spoil;
    const char* check;
    const char* message;  // part of the message that must name the fault
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class BankCheckCatches : public ::testing::TestWithParam<FaultCase> {};

TEST_P(BankCheckCatches, TheFault) {
    Fixture fixture;
    GetParam().spoil(fixture);
    const auto faults = fixture.check();
    const bool found = std::any_of(faults.begin(), faults.end(), [](const Fault& f) {
        return f.check == GetParam().check &&
               f.message.find(GetParam().message) != std::string::npos;
    });
    EXPECT_TRUE(found) << "expected [" << GetParam().check << "] ... " << GetParam().message
                       << "\ngot:\n"
                       << describe(faults);
}

const FaultCase kFaultCases[] = {
    {"ExtraTrailingBlank", [](Fixture& f) { f.texts[12][3] += " "; }, "trailing blanks",
     "2 texts end with exactly 1 blanks, stated 1: 1 question, 12 second wrong answer"},
    {"LatinLetter", [](Fixture& f) { f.texts[11][1] = "  Bерный ответ 11"; }, "characters",
     "entry 11, correct answer \"  Bерный ответ 11\": holds the character U+0042 at position 2"},
    {"RepeatedEntry", [](Fixture& f) { f.texts[13] = f.texts[12]; }, "entries",
     "entry 13: repeats entry 12"},
    {"UnstatedDoubleBlank", [](Fixture& f) { f.texts[9][2] = "  Первый  неверный ответ 9"; },
     "double blanks", "entry 9, first wrong answer"},
    {"WrongLeadingBlanks", [](Fixture& f) { f.texts[8][0] = "   Вопрос 8"; }, "leading blanks",
     "entry 8, question \"   Вопрос 8\": begins with 3 blanks, stated 2"},
    {"QuestionLongerThanLongest",
     [](Fixture& f) { f.texts[13][0] = "  Вопрос еще длиннее самого длинного 13"; },
     "longest texts", "entry 13, question"},
    {"ChainAcrossBlocks",
     [](Fixture& f) {
         f.facts.chains = {{13, 14}};
     },
     "chains", "entry 14"},
    {"WrongAnswerNotJoined", [](Fixture& f) { f.texts[10][3] = "  копье"; }, "joined answers",
     "entry 10, second wrong answer"},
    {"UnstatedSharedAnswers",
     [](Fixture& f) {
         for (int r = 1; r < 4; ++r) f.texts[12][r] = f.texts[11][r];
     },
     "shared answers", "entry 12: has the same three answers as entry 11"},
    {"RomanNumeralOutOfPlace",
     [](Fixture& f) {
         f.facts.placedCharacters = {{"IVX", {3}}};
         f.texts[3][0] = "  Вопрос ''три'' о IV веке";
         f.texts[4][0] = "  Самый длинный о X веке";
     },
     "characters", "entry 4, question \"  Самый длинный о X веке\": holds the character U+0058"},
    {"ExchangedAnswersWithTheSameCorrectOne",
     [](Fixture& f) {
         f.facts.exchangedAnswers = {{8, 9}};
         f.texts[9] = {"  Вопрос 9", f.texts[8][1], f.texts[8][3], f.texts[8][2]};
     },
     "shared answers", "entry 9: has the correct answer of entry 8"},
    {"ShortestIsAlwaysRight", [](Fixture& f) { f.facts.lengthCueBound = 6; }, "length cue",
     "always choosing the shortest option expects 13"},
    {"LongestWinsTies",
     [](Fixture& f) {
         f.facts.lengthCueBound = 6;
         for (auto& t : f.texts) t[1] = t[2] + "ы";
     },
     "length cue", "always choosing the longest option expects 14"},
};

INSTANTIATE_TEST_SUITE_P(Faults, BankCheckCatches, ::testing::ValuesIn(kFaultCases),
                         [](const ::testing::TestParamInfo<FaultCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
