// The question bank of test 10, "Древний Рим", part 2.
#pragma once

#include <array>

#include "TestDefinition.h"

namespace kvod::test10 {

inline constexpr int kBankSize = 60;
extern const std::array<BankEntry, kBankSize> kBank;

}  // namespace kvod::test10
