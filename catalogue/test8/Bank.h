// The question bank of test 8, "Древняя Греция", part 2.
#pragma once

#include <array>

#include "TestDefinition.h"

namespace kvod::test8 {

inline constexpr int kBankSize = 50;
extern const std::array<BankEntry, kBankSize> kBank;

}  // namespace kvod::test8
