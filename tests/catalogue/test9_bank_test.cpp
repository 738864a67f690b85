// Test 9's bank against what is known about it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "BankSuite.h"
#include "Test9.h"

namespace {

using namespace kvod::bankcheck;
using kvod::BankEntry;

const std::set<int> kTrailing = {6,  13, 21, 22, 26, 33, 34, 37, 38, 39, 42,
                                 43, 47, 49, 56, 57, 58, 59, 63, 65, 69, 72};

const BankFacts& test9Facts() {
    static const BankFacts facts = [] {
        BankFacts f;
        f.size = 75;
        f.blocks = {{{0, 5},
                     {6, 10},
                     {11, 14},
                     {15, 20},
                     {21, 28},
                     {29, 34},
                     {35, 40},
                     {41, 46},
                     {47, 50},
                     {51, 54},
                     {55, 58},
                     {59, 62},
                     {63, 66},
                     {67, 69},
                     {70, 74}}};
        f.quotedRows = {
            {3,
             {"   Рим, или как его ещё называют ''вечный город'', возник в Центральной Италии, в "
              "низовьях реки …",
              "   Тибр", "   По", "   Арно"}},
            {31,
             {" Воинственные галлы проживали на территории современной", "  Франции", "  Германии",
              "  Турции"}},
            {58,
             {"  В Риме больных и истощенных рабов отправляли умирать на остров посреди реки ",
              "  Тибр", "  По", "  Арно"}},
        };
        // First matching rule decides.
        f.leadingBlanks = {
            {0, 9, kAllTexts, {3}},   {10, 74, kAnswers, {2}},  {28, 40, kQuestion, {1}},
            {42, 42, kQuestion, {1}}, {10, 74, kQuestion, {2}},
        };
        f.trailingTotals = {{1, 22}};
        for (const int entry : kTrailing) f.trailingAt.push_back({{entry, Role::Question}, 1});
        f.doubleBlanks = {
            {28, Role::Wrong2}, {44, Role::Question}, {61, Role::Question}, {68, Role::Question}};
        f.quotedTextCount = 8;
        f.quotations = {"''вето''", "''вечный город''"};
        f.placedCharacters = {{"IVX", {25, 26, 27, 29, 30, 33, 41}}, {"…", {3}}, {"ё", {3}}};
        f.longestQuestion = {{40, Role::Question}, 253};
        f.longestAnswer = {{67, Role::Wrong1}, 46};
        f.sharedAnswers = {{3, 58}, {11, 12}, {16, 18}};
        f.chains = {{4, 5}, {11, 12}, {16, 18}, {35, 36, 37, 39}, {65, 66}};
        return f;
    }();
    return facts;
}

const kvod::TestDefinition& test9() { return kvod::test9::definition(); }

KVOD_BANK_SUITE(Test9, kvod::test9::definition(), test9Facts())

constexpr Role kAnswerRoles[] = {Role::Correct, Role::Wrong1, Role::Wrong2};
constexpr Role kAllRoles[] = {Role::Question, Role::Correct, Role::Wrong1, Role::Wrong2};

std::string_view unblanked(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    const auto last = text.find_last_not_of(' ');
    return first == std::string_view::npos ? std::string_view()
                                           : text.substr(first, last - first + 1);
}

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// How each question ends, seen without its trailing blank: a question mark, a
// hyphen after a blank, a colon, or a word (the ellipsis in entry 3) that the
// answer goes on from. Only the nine entries listed take options written as
// "- answer", and they all ask.
TEST(Test9Bank, QuestionEndingsAndTheShapeOfTheirOptions) {
    const std::set<int> hyphenEnded = {9, 30, 35, 38, 40, 52, 55, 64, 66, 68, 71};
    const std::set<int> dashed = {23, 24, 27, 29, 44, 46, 48, 73, 74};
    const auto& bank = test9().bank;
    int asking = 0;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int entry = static_cast<int>(i);
        const std::string_view question = unblanked(bank[i].question);
        const bool asks = endsWith(question, "?");
        asking += asks;
        EXPECT_EQ(endsWith(question, " -"), hyphenEnded.contains(entry)) << "entry " << entry;
        EXPECT_EQ(endsWith(question, ":"), entry == 25) << "entry " << entry;
        EXPECT_EQ(endsWith(question, " …"), entry == 3) << "entry " << entry;
        if (!asks && !hyphenEnded.contains(entry) && entry != 25 && entry != 3) {
            // Breaks off after a word.
            const auto last = static_cast<unsigned char>(question.back());
            EXPECT_TRUE(last >= 0x80) << "entry " << entry << ": " << question;
        }
        for (const Role role : kAnswerRoles) {
            const bool withDash = unblanked(textOf(bank[i], role)).starts_with("- ");
            EXPECT_EQ(withDash, dashed.contains(entry))
                << "entry " << entry << ", " << roleName(role) << ": " << textOf(bank[i], role);
        }
        if (dashed.contains(entry)) {
            EXPECT_TRUE(asks) << "entry " << entry;
        }
    }
    EXPECT_EQ(asking, 22);
}

// Cyrillic letters, digits, the Roman I, V and X, the blank, ' , - . : ?
// and the one ellipsis, and nothing else; the letter ё once, in question 3.
// Quotations stand in the eight listed questions, every Roman-numeral entry
// holds a numeral.
TEST(Test9Bank, CharactersAndWhereTheyStand) {
    const std::u32string allowed = U"IVX0123456789 ',-.:?";
    const std::set<int> quoting = {3, 23, 26, 33, 38, 65, 66, 71};
    const std::set<int> numbered = {25, 26, 27, 29, 30, 33, 41};
    const auto& bank = test9().bank;
    int yo = 0;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        const int entry = static_cast<int>(i);
        bool numeral = false;
        for (const Role role : kAllRoles) {
            const std::string_view text = textOf(bank[i], role);
            for (const char32_t c : decoded(text)) {
                const bool cyrillic = c >= 0x0400 && c <= 0x047F;
                const bool ascii = c < 0x80 && allowed.find(c) != std::u32string::npos;
                EXPECT_TRUE(cyrillic || ascii || c == U'…')
                    << "entry " << entry << ", " << roleName(role) << ": U+" << std::hex
                    << static_cast<unsigned>(c);
                if (c == U'ё') {
                    ++yo;
                    EXPECT_EQ(role, Role::Question) << "entry " << entry;
                }
                numeral = numeral || c == U'I' || c == U'V' || c == U'X';
            }
            const bool quoted = text.find("''") != std::string_view::npos;
            EXPECT_EQ(quoted, role == Role::Question && quoting.contains(entry))
                << "entry " << entry << ", " << roleName(role);
        }
        EXPECT_EQ(numeral, numbered.contains(entry)) << "entry " << entry;
    }
    EXPECT_EQ(yo, 1);
}

// The shortest question, 19 characters, and the two shortest options, of
// three; every other text is longer. The 300 texts together hold 11805.
TEST(Test9Bank, ShortestTextsAndTheTotal) {
    const auto& bank = test9().bank;
    EXPECT_EQ(codePoints(bank[36].question), 19u);
    EXPECT_EQ(std::string(bank[51].wrong1), "  5");
    EXPECT_EQ(std::string(bank[51].wrong2), "  7");
    std::size_t total = 0;
    for (std::size_t i = 0; i < bank.size(); ++i) {
        if (i != 36) {
            EXPECT_GT(codePoints(bank[i].question), 19u) << "entry " << i;
        }
        for (const Role role : kAnswerRoles) {
            const bool stated = i == 51 && role != Role::Correct;
            if (!stated) {
                EXPECT_GT(codePoints(textOf(bank[i], role)), 3u)
                    << "entry " << i << ", " << roleName(role);
            }
        }
        for (const Role role : kAllRoles) total += codePoints(textOf(bank[i], role));
    }
    EXPECT_EQ(total, 11805u);
}

// The two blocks that offer the rivers, each with its own leading blanks.
TEST(Test9Bank, RiversOfEntries3And58) {
    const auto& bank = test9().bank;
    const char* rivers[] = {"Тибр", "По", "Арно"};
    for (std::size_t a = 0; a < 3; ++a) {
        EXPECT_EQ(textOf(bank[3], kAnswerRoles[a]), "   " + std::string(rivers[a]));
        EXPECT_EQ(textOf(bank[58], kAnswerRoles[a]), "  " + std::string(rivers[a]));
    }
    EXPECT_EQ(std::string(bank[4].correct), "   Ромул");
    EXPECT_EQ(std::string(bank[5].correct), "   Ромул");
}

// The course names the answer of an earlier task in later questions only
// where stated: the founder, Pyrrhus and the Rubicon, and in no other question.
TEST(Test9Bank, AnswersNamedInLaterQuestions) {
    struct Named {
        const char* name;
        std::set<int> questions;
    };
    const Named named[] = {
        {"Ромул", {6, 9, 11}},
        {"Пирр", {36, 37, 39}},
        {"Рубикон", {66, 67}},
    };
    const auto& bank = test9().bank;
    for (const Named& n : named) {
        std::set<int> found;
        for (std::size_t i = 0; i < bank.size(); ++i) {
            if (std::string_view(bank[i].question).find(n.name) != std::string_view::npos) {
                found.insert(static_cast<int>(i));
            }
        }
        EXPECT_EQ(found, n.questions) << n.name;
    }
}

}  // namespace
