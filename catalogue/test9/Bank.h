// The question bank of test 9, "Древний Рим", part 1.
#pragma once

#include <array>

#include "TestDefinition.h"

namespace kvod::test9 {

inline constexpr int kBankSize = 75;
extern const std::array<BankEntry, kBankSize> kBank;

}  // namespace kvod::test9
