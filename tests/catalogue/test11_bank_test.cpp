// Test 11's bank against what is known about it.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BankSuite.h"
#include "Test11.h"

namespace {

using namespace kvod::bankcheck;
using kvod::BankEntry;

constexpr Role kRoles[] = {Role::Question, Role::Correct, Role::Wrong1, Role::Wrong2};
constexpr Role kAnswerRoles[] = {Role::Correct, Role::Wrong1, Role::Wrong2};

const BankFacts& test11Facts() {
    static const BankFacts facts = [] {
        BankFacts f;
        f.size = 65;
        f.blocks = {{{0, 2},
                     {3, 5},
                     {6, 9},
                     {10, 13},
                     {14, 16},
                     {17, 20},
                     {21, 25},
                     {26, 29},
                     {30, 32},
                     {33, 36},
                     {37, 41},
                     {42, 47},
                     {48, 51},
                     {52, 57},
                     {58, 64}}};
        f.quotedRows = {
            {0,
             {"   Кого древние греки и римляне называли варварами?",
              "   - всех чужеземцев, говоривших на непонятных им языках и чуждых их культуре",
              "   - германцев", "   - славян"}},
            {38,
             {" Несколько родов у славян объединялись в более крупную группу - племя - по признаку",
              "  кровного родства", "  места проживания", "  рода деятельности"}},
            {61,
             {"  Дух бани в поверьях восточных славян, пугающий людей и требующий жертв, которые "
              "ему оставляли в бане после мытья -",
              "  Банник", "  Баян", "  Кощей "}},
        };
        // First matching rule decides.
        f.leadingBlanks = {
            {0, 9, kAllTexts, {3}},   {10, 64, kAnswers, {2}},  {28, 40, kQuestion, {1}},
            {42, 42, kQuestion, {1}}, {10, 64, kQuestion, {2}},
        };
        f.trailingTotals = {{1, 11}};
        for (const int entry : {5, 25, 29, 31, 40, 47, 48, 52, 60, 62}) {
            f.trailingAt.push_back({{entry, Role::Question}, 1});
        }
        f.trailingAt.push_back({{61, Role::Wrong2}, 1});
        f.doubleBlanks = {{14, Role::Question}};
        f.quotedTextCount = 1;
        f.quotations = {"''нечистых''"};
        f.placedCharacters = {
            {"IVX", {3, 4, 5, 21, 23, 34, 35, 36, 40}}, {"ё", {56}}, {"і", {20, 58, 59, 62, 64}}};
        f.longestQuestion = {{41, Role::Question}, 328};
        f.longestAnswer = {{0, Role::Correct}, 77};
        f.chains = {{3, 4, 5}, {8, 9}, {30, 31, 32}, {50, 51}};
        return f;
    }();
    return facts;
}

const kvod::TestDefinition& test11() { return kvod::test11::definition(); }

KVOD_BANK_SUITE(Test11, kvod::test11::definition(), test11Facts())

std::string_view unblanked(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Options written as "- answer" in 21 entries; how the 65 questions end.
TEST(Test11Bank, QuestionsAndTheShapeOfTheirOptions) {
    const std::set<int> dashed = {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 12,
                                  17, 21, 22, 23, 24, 28, 44, 49, 50, 51};
    const std::set<int> sentences = {5, 23};  // dashed options after an open sentence
    const std::set<int> dashEnded = {11, 30, 58, 61, 63, 64};
    const auto& bank = test11().bank;
    std::set<int> asking;
    std::set<int> dashes;
    std::set<int> stops;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int entry = static_cast<int>(i);
        const std::string_view question = bank[i].question;
        if (endsWith(question, "?")) asking.insert(entry);
        if (endsWith(question, "-")) dashes.insert(entry);
        if (endsWith(question, ".")) stops.insert(entry);
        for (const Role role : kAnswerRoles) {
            const bool withDash = unblanked(textOf(bank[i], role)).starts_with("- ");
            EXPECT_EQ(withDash, dashed.contains(entry))
                << "entry " << entry << ", " << roleName(role) << ": " << textOf(bank[i], role);
        }
        if (dashed.contains(entry) && !sentences.contains(entry)) {
            EXPECT_TRUE(endsWith(question, "?")) << "entry " << entry;
        }
    }
    EXPECT_EQ(asking.size(), 21u);
    EXPECT_EQ(dashes, dashEnded);
    EXPECT_EQ(stops, std::set<int>{16});
}

// Cyrillic letters (with the Belarusian і), digits, the Roman I, V and X,
// the blank and ' ( ) , - . : ? and nothing else; ё once.
TEST(Test11Bank, HoldsOnlyItsCharacters) {
    const std::u32string allowed = U"IVX0123456789 '(),-.:?";
    const auto& bank = test11().bank;
    int yo = 0;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        for (const Role role : kRoles) {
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

// The sizes the bank is known by: the shortest question, the shortest
// options, and the characters of all 260 texts together.
TEST(Test11Bank, Sizes) {
    const auto& bank = test11().bank;
    EXPECT_EQ(codePoints(bank[6].question), 34u);
    EXPECT_EQ(std::string(bank[37].correct), "  дед");
    std::size_t total = 0;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        if (i != 6) {
            EXPECT_GT(codePoints(bank[i].question), 34u) << "entry " << i;
        }
        for (const Role role : kAnswerRoles) {
            EXPECT_GE(codePoints(textOf(bank[i], role)), 5u)
                << "entry " << i << ", " << roleName(role);
        }
        for (const Role role : kRoles) total += codePoints(textOf(bank[i], role));
    }
    EXPECT_EQ(total, 10564u);
}

// No two entries share a correct answer; the opening of the three questions
// on the groups of Slavs is one text of 211 characters; the two kinds of
// priests swap roles between entries 50 and 51; the Belarusian words stand
// where they belong.
TEST(Test11Bank, SharedAndPlacedTexts) {
    const auto& bank = test11().bank;
    std::set<std::string> correct;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        EXPECT_TRUE(correct.insert(bank[i].correct).second) << "entry " << i;
    }

    const std::string_view a = bank[30].question;
    const std::string_view b = bank[31].question;
    const std::string_view c = bank[32].question;
    const auto common = [](std::string_view x, std::string_view y) {
        return static_cast<std::size_t>(
            std::mismatch(x.begin(), x.end(), y.begin(), y.end()).first - x.begin());
    };
    std::size_t shared = std::min({common(a, b), common(b, c), common(a, c)});
    // Back off to the start of a letter the three texts only begin alike.
    while (shared > 0 && (static_cast<unsigned char>(a[shared]) & 0xC0) == 0x80) --shared;
    EXPECT_EQ(codePoints(a.substr(0, shared)), 211u);

    EXPECT_EQ(std::string(bank[50].wrong1), bank[51].correct);
    EXPECT_EQ(std::string(bank[51].wrong1), bank[50].correct);
    EXPECT_EQ(std::string(bank[50].correct), "  - волхвы-кощунники");
    EXPECT_EQ(std::string(bank[51].correct), "  - волхвы-обереги");

    struct Placed {
        int entry;
        Role role;
        const char* text;
    };
    const Placed placed[] = {
        {58, Role::Correct, "  домовой (дамавік)"}, {59, Role::Correct, "  обереги (засцярогі)"},
        {58, Role::Wrong1, "  оберег (засцярог)"},  {64, Role::Wrong1, "  Купальницы (Пярэсны)"},
        {20, Role::Wrong1, "  Пярун-грамабой"},     {56, Role::Correct, "  конём"},
    };
    for (const Placed& p : placed) {
        EXPECT_EQ(std::string(textOf(bank[static_cast<std::size_t>(p.entry)], p.role)), p.text)
            << "entry " << p.entry << ", " << roleName(p.role);
    }
    EXPECT_NE(std::string_view(bank[62].question).find("(по-белорусски лесавік)"),
              std::string_view::npos);
}

}  // namespace
