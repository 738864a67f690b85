// The whole content of one test: everything in which the eleven programs
// differ. Built once when the program starts, never changed afterwards.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>

#include "ScreenLayout.h"

namespace kvod {

// One task of a bank. Texts are UTF-8 and keep every blank they were written with.
struct BankEntry {
    const char* question;
    const char* correct;
    const char* wrong1;
    const char* wrong2;
};

// The largest bank whose indices fit the run's 8-bit question index.
inline constexpr std::size_t kMaxBankSize = 256;
inline constexpr int kBlockCount = 15;

struct Block {
    int first = 0;  // both inclusive
    int last = 0;
    constexpr int size() const { return last - first + 1; }
    constexpr bool holds(int index) const { return first <= index && index <= last; }
};

using BlockTable = std::array<Block, kBlockCount>;

enum class LeaveMode { HideScreen, HideAndCloseScreen, CloseScreen };

struct ScreenTransition {
    LeaveMode LeaveStart = LeaveMode::HideScreen;
    LeaveMode LeaveSignIn = LeaveMode::HideScreen;
    LeaveMode LeaveQuestions = LeaveMode::HideScreen;
    LeaveMode CloseQuestions = LeaveMode::HideScreen;
    LeaveMode LeaveResult = LeaveMode::HideScreen;
};

struct TestDefinition {
    int testNumber = 0;
    std::string programName;
    ScreenLayout start;     // Form1
    ScreenLayout signIn;    // Form4
    ScreenLayout question;  // Form2
    ScreenLayout result;    // Form3
    std::span<const BankEntry> bank;
    BlockTable blocks{};
    int aboutYear = 0;
    ScreenTransition transitions;
};

class InvalidDefinition : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Checks what the engine relies on: a bank of 1 to 256 entries whose texts are
// not blank, three different answers per entry, no entry twice, 15 blocks
// that cover the bank exactly, and layouts that hold every control the engine
// reaches by name. Throws InvalidDefinition naming the first fault.
void validate(const TestDefinition& definition);

// Number of Unicode code points of a UTF-8 text.
std::size_t codePointCount(std::string_view utf8);

}  // namespace kvod
