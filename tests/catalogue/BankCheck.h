// Checks a question bank against the facts known about it: sizes, blocks,
// quoted rows, every blank, the character set, quotations, the longest texts,
// shared answers, chains and joined answers. Each test states its own facts in
// a BankFacts value; the checks are the same for all eleven tests.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "TestDefinition.h"

namespace kvod::bankcheck {

enum class Role { Question = 0, Correct = 1, Wrong1 = 2, Wrong2 = 3 };
inline constexpr int kRoleCount = 4;

// Sets of roles for the leading-blank rules.
inline constexpr unsigned kQuestion = 1u << 0;
inline constexpr unsigned kCorrect = 1u << 1;
inline constexpr unsigned kWrong1 = 1u << 2;
inline constexpr unsigned kWrong2 = 1u << 3;
inline constexpr unsigned kAnswers = kCorrect | kWrong1 | kWrong2;
inline constexpr unsigned kAllTexts = kQuestion | kAnswers;

const char* roleName(Role role);
const char* textOf(const BankEntry& entry, Role role);

struct TextRef {
    int entry = 0;
    Role role = Role::Question;
};

// An entry given word for word, every blank included.
struct QuotedRow {
    int entry = 0;
    BankEntry texts{};
};

// The texts of the given roles in entries first..last begin with one of the
// given numbers of blanks. Rules are tried in order and the first that covers
// a text decides; a text that no rule covers is a fault.
struct LeadingRule {
    int first = 0;
    int last = 0;
    unsigned roles = kAllTexts;
    std::vector<int> counts;
};

struct TrailingRun {
    int blanks = 0;  // length of the run of blanks that ends the text
    int texts = 0;   // how many texts end with exactly that run
};

struct PinnedTrailing {
    TextRef text;
    int blanks = 0;
};

struct LongestText {
    TextRef text;
    std::size_t length = 0;  // code points, blanks counted
};

struct PlacedCharacters {
    std::string characters;  // UTF-8
    std::vector<int> entries;
};

struct BankFacts {
    std::size_t size = 0;
    BlockTable blocks{};
    std::vector<QuotedRow> quotedRows;
    std::vector<LeadingRule> leadingBlanks;

    // How many texts end with each length of run of blanks; a length not
    // listed ends no text.
    std::vector<TrailingRun> trailingTotals;
    // Texts whose trailing run is known.
    std::vector<PinnedTrailing> trailingAt;

    // The only texts that hold two blanks in a row between words; no text
    // holds three or more there.
    std::vector<TextRef> doubleBlanks;

    bool latinAllowed = false;
    bool ellipsisAllowed = false;
    // Characters that may stand only in the listed entries (anywhere when the
    // list is empty): Roman numerals, U+2026, a letter the Part places. A
    // character named here is judged by these rules alone.
    std::vector<PlacedCharacters> placedCharacters;

    // Number of texts with a quotation marked by two apostrophes on each
    // side, and quotations (marks included) that must occur.
    int quotedTextCount = 0;
    std::vector<std::string> quotations;

    // The longest question and the longest answer; every other one is shorter.
    LongestText longestQuestion;
    LongestText longestAnswer;

    // Pairs of entries with the same three answers (blanks aside) in the same
    // roles and different questions; no other two entries share their answers.
    std::vector<std::pair<int, int>> sharedAnswers;
    // Pairs of entries that offer the same three answers with another one
    // correct.
    std::vector<std::pair<int, int>> exchangedAnswers;
    // Pairs of entries allowed to have the same question text.
    std::vector<std::pair<int, int>> repeatedQuestions;
    // Entries that restate or answer one another; each group lies in one block.
    std::vector<std::vector<int>> chains;
    // Entries whose correct answer joins the contents of both wrong answers:
    // every word of a wrong answer occurs in the correct answer's letters.
    std::vector<int> joinedAnswers;

    // A pupil who knows nothing and always picks the longest option, the
    // shortest, or the one of middle length, may expect at most this many
    // correct answers in a run (guessing gives 5 of 15).
    double lengthCueBound = 6.0;
};

struct Fault {
    std::string check;
    int entry = -1;            // -1 when the fault is not one entry's
    std::optional<Role> role;  // empty when the fault is not one text's
    std::string message;       // names the entry, its text and what is wrong
};

using Bank = std::span<const BankEntry>;
using CheckFunction = std::vector<Fault> (*)(Bank, const BankFacts&);

struct Check {
    const char* name;
    CheckFunction run;
};

std::vector<Fault> checkBlockTable(Bank bank, const BankFacts& facts);
std::vector<Fault> checkQuotedRows(Bank bank, const BankFacts& facts);
std::vector<Fault> checkEntries(Bank bank, const BankFacts& facts);
std::vector<Fault> checkLeadingBlanks(Bank bank, const BankFacts& facts);
std::vector<Fault> checkTrailingBlanks(Bank bank, const BankFacts& facts);
std::vector<Fault> checkDoubleBlanks(Bank bank, const BankFacts& facts);
std::vector<Fault> checkCharacters(Bank bank, const BankFacts& facts);
std::vector<Fault> checkQuotations(Bank bank, const BankFacts& facts);
std::vector<Fault> checkLongestTexts(Bank bank, const BankFacts& facts);
std::vector<Fault> checkSharedAnswers(Bank bank, const BankFacts& facts);
std::vector<Fault> checkChains(Bank bank, const BankFacts& facts);
std::vector<Fault> checkJoinedAnswers(Bank bank, const BankFacts& facts);
std::vector<Fault> checkLengthCue(Bank bank, const BankFacts& facts);

extern const std::array<Check, 13> kChecks;

// Expected correct answers in one run for "always the longest option",
// "always the shortest" and "always the one of middle length", each block
// weighted as the draw weights it.
std::vector<std::pair<std::string, double>> lengthCueScores(Bank bank, const BankFacts& facts);

std::vector<Fault> checkAll(Bank bank, const BankFacts& facts);

// One line per fault, for test output.
std::string describe(const std::vector<Fault>& faults);

// Length in code points of a UTF-8 text; an invalid sequence counts as one.
std::size_t codePoints(std::string_view utf8);

// The code points of a UTF-8 text; an invalid sequence becomes U+FFFD.
std::u32string decoded(std::string_view utf8);

}  // namespace kvod::bankcheck
