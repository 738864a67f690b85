// The question bank of test 7, "Древняя Греция", part 1.
#pragma once

#include <array>

#include "TestDefinition.h"

namespace kvod::test7 {

inline constexpr int kBankSize = 75;
extern const std::array<BankEntry, kBankSize> kBank;

}  // namespace kvod::test7
