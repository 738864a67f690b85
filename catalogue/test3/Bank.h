// The question bank of test 3, "Древний Египет".
#pragma once

#include <array>

#include "TestDefinition.h"

namespace kvod::test3 {

inline constexpr int kBankSize = 80;
extern const std::array<BankEntry, kBankSize> kBank;

}  // namespace kvod::test3
