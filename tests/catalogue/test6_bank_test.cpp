// Test 6's bank against what is known about it.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BankCheck.h"
#include "Test6.h"

namespace kvod::bankcheck {
void PrintTo(const Check& check, std::ostream* os) { *os << check.name; }
}  // namespace kvod::bankcheck

namespace {

using namespace kvod::bankcheck;
using kvod::BankEntry;

const BankFacts& test6Facts() {
    static const BankFacts facts = [] {
        BankFacts f;
        f.size = 95;
        f.blocks = {{{0, 7},
                     {8, 13},
                     {14, 19},
                     {20, 24},
                     {25, 34},
                     {35, 40},
                     {41, 47},
                     {48, 52},
                     {53, 57},
                     {58, 63},
                     {64, 66},
                     {67, 72},
                     {73, 77},
                     {78, 84},
                     {85, 94}}};
        f.quotedRows = {
            {0,
             {"   Где расположена удивительная страна - Индия?", "   на юге Азии",
              "   в Малой Азии", "   в Передней Азии"}},
            {3,
             {"   Название ''Индия'' было дано этой стране позднее древними греками в честь",
              "   реки Инд", "   популярной в древности домашней птицы - индейки",
              "   реки Индерагири"}},
            {47,
             {"  Китайцы первыми в мире стали производить тонкие и легкие шелковые ткани. Нить для "
              "них получали",
              "  используя тутовый шелкопряд ", "  из рисовой соломки", "  из рисового зерна"}},
        };
        // First matching rule decides.
        f.leadingBlanks = {
            {0, 9, kAllTexts, {3}},   {10, 94, kAnswers, {2}},  {28, 40, kQuestion, {1}},
            {42, 42, kQuestion, {1}}, {75, 84, kQuestion, {1}}, {86, 87, kQuestion, {1}},
            {89, 89, kQuestion, {1}}, {92, 94, kQuestion, {1}}, {10, 94, kQuestion, {2}},
        };
        f.trailingTotals = {{1, 12}};
        for (const int entry : {4, 62, 63, 77, 78, 85, 86, 87, 90, 93, 94}) {
            f.trailingAt.push_back({{entry, Role::Question}, 1});
        }
        f.trailingAt.push_back({{47, Role::Correct}, 1});
        f.doubleBlanks = {
            {83, Role::Question}, {93, Role::Question}, {70, Role::Correct}, {77, Role::Wrong1}};
        f.placedCharacters = {{"IV", {13, 29, 32, 45, 48, 53, 71}}, {"ё", {37}}};
        f.quotedTextCount = 7;
        f.quotations = {"''Индия''"};
        f.longestQuestion = {{60, Role::Question}, 233};
        f.longestAnswer = {{70, Role::Correct}, 94};
        f.sharedAnswers = {{53, 57}};
        f.chains = {{20, 21, 22}, {26, 30, 31, 32, 33}, {28, 34}, {48, 49, 50, 52}, {49, 50},
                    {73, 74},     {89, 90, 91}};
        return f;
    }();
    return facts;
}

const std::vector<BankEntry>& bank() {
    static const std::vector<BankEntry> entries(kvod::test6::definition().bank.begin(),
                                                kvod::test6::definition().bank.end());
    return entries;
}

constexpr Role kAnswerRoles[] = {Role::Correct, Role::Wrong1, Role::Wrong2};

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::u32string decode(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < utf8.size(); ++k) {
            code = (code << 6) |
                   (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
        }
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

class Test6Bank : public ::testing::TestWithParam<Check> {};

// The bank as the program carries it, in the definition the program starts with.
TEST_P(Test6Bank, HoldsItsFacts) {
    const auto faults = GetParam().run(kvod::test6::definition().bank, test6Facts());
    EXPECT_TRUE(faults.empty()) << describe(faults);
}

INSTANTIATE_TEST_SUITE_P(Facts, Test6Bank, ::testing::ValuesIn(kChecks),
                         [](const ::testing::TestParamInfo<Check>& info) {
                             return std::string(info.param.name);
                         });

TEST(Test6Definition, CarriesTheStatedBlockTable) {
    const auto& blocks = kvod::test6::definition().blocks;
    for (std::size_t k = 0; k < blocks.size(); ++k) {
        EXPECT_EQ(blocks[k].first, test6Facts().blocks[k].first) << "block " << k + 1;
        EXPECT_EQ(blocks[k].last, test6Facts().blocks[k].last) << "block " << k + 1;
    }
}

// Ten questions ask, the rest break off for the answer, eleven of them after
// " -"; only the answers of the two asking questions that want sentences end
// with a full stop.
TEST(Test6Texts, EndAsStated) {
    const std::set<int> asking = {0, 1, 2, 22, 35, 44, 51, 59, 70, 71};
    const std::set<int> sentenceAnswers = {22, 51};
    int dashEndings = 0;
    for (int i = 0; i < static_cast<int>(bank().size()); ++i) {
        const BankEntry& e = bank()[static_cast<std::size_t>(i)];
        const std::string_view question = e.question;
        EXPECT_EQ(endsWith(question, "?"), asking.count(i) == 1)
            << "entry " << i << ": " << question;
        EXPECT_FALSE(endsWith(question, ".")) << "entry " << i << ": " << question;
        if (endsWith(question, " -")) ++dashEndings;
        for (const Role role : kAnswerRoles) {
            EXPECT_EQ(endsWith(textOf(e, role), "."), sentenceAnswers.count(i) == 1)
                << "entry " << i << ", " << roleName(role) << ": " << textOf(e, role);
        }
    }
    EXPECT_EQ(dashEndings, 11);
}

// Cyrillic letters, digits, the Latin I and V, the blank and ' ( ) , - . : ?
// and nothing else; the Roman numerals only in the stated texts, ё only once.
TEST(Test6Texts, UseOnlyTheStatedCharactersWhereStated) {
    const std::u32string punctuation = U" '(),-.:?";
    const auto numeralsAllowed = [](int entry, Role role) {
        const std::set<int> questions = {13, 29, 32, 45, 48, 53};
        return role == Role::Question ? questions.count(entry) == 1 : entry == 71;
    };
    int yo = 0;
    int numeralTexts = 0;
    for (int i = 0; i < static_cast<int>(bank().size()); ++i) {
        for (const Role role : {Role::Question, Role::Correct, Role::Wrong1, Role::Wrong2}) {
            const char* text = textOf(bank()[static_cast<std::size_t>(i)], role);
            bool numerals = false;
            for (const char32_t c : decode(text)) {
                const bool cyrillic = c >= 0x0410 && c <= 0x044F;
                const bool numeral = c == U'I' || c == U'V';
                EXPECT_TRUE(cyrillic || numeral || c == 0x0451 || (c >= U'0' && c <= U'9') ||
                            punctuation.find(c) != std::u32string::npos)
                    << "entry " << i << ", " << roleName(role) << " holds U+" << std::hex
                    << static_cast<unsigned>(c) << std::dec << ": " << text;
                numerals = numerals || numeral;
                if (c == 0x0451) {
                    ++yo;
                    EXPECT_TRUE(i == 37 && role == Role::Correct) << "ё in entry " << i;
                }
            }
            if (numerals) {
                EXPECT_TRUE(numeralsAllowed(i, role)) << "entry " << i << ", " << roleName(role);
                ++numeralTexts;
            }
        }
    }
    EXPECT_EQ(yo, 1);
    // Six questions and the three options of entry 71.
    EXPECT_EQ(numeralTexts, 9);
}

TEST(Test6Texts, ShortestQuestionAndOptionsAreTheStatedOnes) {
    EXPECT_EQ(codePoints(bank()[52].question), 28u);
    EXPECT_STREQ(bank()[81].wrong1, "  50");
    EXPECT_STREQ(bank()[81].wrong2, "  10");
    for (int i = 0; i < static_cast<int>(bank().size()); ++i) {
        const BankEntry& e = bank()[static_cast<std::size_t>(i)];
        if (i != 52) {
            EXPECT_GT(codePoints(e.question), 28u) << "entry " << i << ": " << e.question;
        }
        for (const Role role : kAnswerRoles) {
            if (i == 81 && role != Role::Correct) continue;
            EXPECT_GT(codePoints(textOf(e, role)), 4u)
                << "entry " << i << ", " << roleName(role) << ": " << textOf(e, role);
        }
    }
}

TEST(Test6Texts, EntryFiftyKeepsItsBlankBeforeTheComma) {
    EXPECT_NE(std::string_view(bank()[50].question).find("Цинь Шихуанди , с целью"),
              std::string_view::npos);
}

// Nine option texts stand in more than one entry, none in more than three;
// "  Инь" and "  Джоу" are the wrong answers of entries 48, 53 and 57.
TEST(Test6Texts, NineOptionTextsRecur) {
    std::map<std::string, std::set<int>> entriesOf;
    for (int i = 0; i < static_cast<int>(bank().size()); ++i) {
        for (const Role role : kAnswerRoles) {
            entriesOf[textOf(bank()[static_cast<std::size_t>(i)], role)].insert(i);
        }
    }
    std::string recurring;
    int count = 0;
    for (const auto& [text, entries] : entriesOf) {
        if (entries.size() < 2) continue;
        ++count;
        recurring += "\"" + text + "\" ";
        EXPECT_LE(entries.size(), 3u) << text;
    }
    EXPECT_EQ(count, 9) << recurring;
    const std::set<int> zhouAndYin = {48, 53, 57};
    EXPECT_EQ(entriesOf["  Инь"], zhouAndYin);
    EXPECT_EQ(entriesOf["  Джоу"], zhouAndYin);
    for (const int i : zhouAndYin) {
        EXPECT_STREQ(bank()[static_cast<std::size_t>(i)].wrong1, "  Инь");
        EXPECT_STREQ(bank()[static_cast<std::size_t>(i)].wrong2, "  Джоу");
    }
}

}  // namespace
