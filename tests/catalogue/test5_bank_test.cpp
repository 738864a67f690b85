// Test 5's bank against what is known about it.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BankSuite.h"
#include "Test5.h"

namespace {

using namespace kvod::bankcheck;
using kvod::BankEntry;

const BankFacts& test5Facts() {
    static const BankFacts facts = [] {
        BankFacts f;
        f.size = 82;
        f.blocks = {{{0, 4},
                     {5, 10},
                     {11, 15},
                     {16, 20},
                     {21, 25},
                     {26, 30},
                     {31, 35},
                     {36, 41},
                     {42, 47},
                     {48, 54},
                     {55, 59},
                     {60, 65},
                     {66, 70},
                     {71, 76},
                     {77, 81}}};
        f.quotedRows = {
            {4,
             {"   Первый индоевропейский народ, создавший в древности могущественное государство -",
              "   хетты", "   евреи", "   филистимляне"}},
            {62,
             {"  Название ''Иран'' означает - страна …", "  ариев", "  аграриев", "  аграмантов"}},
            {79,
             {" Правление царя Соломона:", "  965 - 926 годы до н.э.", "  1965 -1926 годы до н.э.",
              "  926 - 965 годы н.э."}},
        };
        // First matching rule decides.
        f.leadingBlanks = {
            {0, 9, kAllTexts, {3}},   {10, 81, kAnswers, {2}},  {28, 40, kQuestion, {1}},
            {42, 42, kQuestion, {1}}, {75, 81, kQuestion, {1}}, {10, 81, kQuestion, {2}},
        };
        f.trailingTotals = {{1, 27}, {2, 1}};
        for (const int entry :
             {1, 2, 7, 18, 19, 26, 30, 32, 37, 38, 43, 44, 46, 48, 50, 51, 53, 68, 69, 70, 72}) {
            f.trailingAt.push_back({{entry, Role::Question}, 1});
        }
        f.trailingAt.push_back({{36, Role::Question}, 2});
        f.trailingAt.insert(f.trailingAt.end(), {{{57, Role::Correct}, 1},
                                                 {{59, Role::Wrong1}, 1},
                                                 {{59, Role::Wrong2}, 1},
                                                 {{60, Role::Wrong2}, 1},
                                                 {{66, Role::Wrong1}, 1},
                                                 {{66, Role::Wrong2}, 1}});
        for (const int entry : {3, 35, 45, 56, 58, 66, 72}) {
            f.doubleBlanks.push_back({entry, Role::Question});
        }
        f.doubleBlanks.push_back({12, Role::Wrong2});
        f.doubleBlanks.push_back({37, Role::Wrong1});
        // Roman numerals may stand anywhere; the others only where stated.
        f.placedCharacters = {{"IVX", {}}, {"…", {62}}, {"ёЁ", {28}}};
        f.quotedTextCount = 4;
        f.quotations = {"''Иран''"};
        f.longestQuestion = {{51, Role::Question}, 247};
        f.longestAnswer = {{19, Role::Wrong1}, 96};
        f.sharedAnswers = {{4, 6}, {48, 54}};
        // The stated groups, with the others the bank holds.
        f.chains = {{0, 4},       {17, 18}, {26, 27}, {39, 40},
                    {48, 53, 54}, {62, 63}, {71, 72}, {79, 80}};
        return f;
    }();
    return facts;
}

kvod::bankcheck::Bank bank() { return kvod::test5::definition().bank; }

KVOD_BANK_SUITE(Test5, kvod::test5::definition(), test5Facts())

template <typename Visit>
void forEachText(Visit visit) {
    const auto texts = bank();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (int r = 0; r < kRoleCount; ++r) {
            const Role role = static_cast<Role>(r);
            visit(static_cast<int>(i), role, std::string_view(textOf(texts[i], role)));
        }
    }
}

// The bank check lets any printable ASCII but the double quote and the
// ampersand through; this bank holds fewer.
TEST(Test5Texts, UseOnlyTheirClosedCharacterSet) {
    const std::u32string punctuation = U" '(),-.:?\u2026";
    forEachText([&](int entry, Role role, std::string_view text) {
        for (const char32_t c : decoded(text)) {
            const bool letter = (c >= 0x0410 && c <= 0x044F) || c == 0x0401 || c == 0x0451;
            const bool ok = letter || (c >= U'0' && c <= U'9') || c == U'I' || c == U'V' ||
                            c == U'X' || punctuation.find(c) != std::u32string::npos;
            EXPECT_TRUE(ok) << "entry " << entry << ", " << roleName(role) << " \"" << text
                            << "\" holds U+" << std::hex << static_cast<unsigned>(c);
        }
    });
}

TEST(Test5Texts, HoldTheLetterYoExactlyOnce) {
    int count = 0;
    forEachText([&](int, Role, std::string_view text) {
        for (const char32_t c : decoded(text)) count += c == 0x0451 || c == 0x0401;
    });
    EXPECT_EQ(count, 1);
}

TEST(Test5Texts, ShortestQuestionIsEntry13) {
    const auto texts = bank();
    EXPECT_EQ(codePoints(texts[13].question), 24u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i == 13) continue;
        EXPECT_GT(codePoints(texts[i].question), 24u) << "entry " << i;
    }
}

TEST(Test5Texts, QuoteOnlyInTheStatedQuestions) {
    std::set<int> quoting;
    forEachText([&](int entry, Role role, std::string_view text) {
        if (text.find("''") == std::string_view::npos) return;
        EXPECT_EQ(role, Role::Question) << "entry " << entry << " quotes in an answer";
        quoting.insert(entry);
    });
    EXPECT_EQ(quoting, (std::set<int>{35, 42, 55, 62}));
}

// Words the bank must hold where stated: the Roman numerals given as examples,
// and both ends of the two links across blocks that the bank is allowed.
struct StatedWords {
    int entry;
    Role role;
    const char* words;
};

void PrintTo(const StatedWords& w, std::ostream* os) {
    *os << "entry " << w.entry << " " << roleName(w.role) << ": " << w.words;
}

class Test5StatedWords : public ::testing::TestWithParam<StatedWords> {};

TEST_P(Test5StatedWords, StandWhereStated) {
    const StatedWords& w = GetParam();
    const std::string_view text = textOf(bank()[static_cast<std::size_t>(w.entry)], w.role);
    EXPECT_NE(text.find(w.words), std::string_view::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Bank, Test5StatedWords,
                         ::testing::Values(StatedWords{7, Role::Question, "XVI"},
                                           StatedWords{78, Role::Correct, "XIV-XIII"},
                                           // Entry 26 tells what entry 41 asks.
                                           StatedWords{26, Role::Question, "вавилонян"},
                                           StatedWords{41, Role::Correct, "Вавилон"},
                                           // Horse breeding, then the horse.
                                           StatedWords{16, Role::Correct, "лошадей"},
                                           StatedWords{25, Role::Correct, "лошадь"}));

}  // namespace
